/*
 * Holds at most one of an asset sprite and a run-time picture, since setting either empties the
 * other slot. Reading the scene fields only stores resource paths; Awake turns them into the
 * sprite and the material. Enabling and disabling then keep the UI index pointing at this image or
 * at nothing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
    picture_.reset();
    sprite_ = std::move(sprite);
}

void Image::setSprite(std::shared_ptr<const TextureSprite> picture) {
    sprite_.reset();
    picture_ = std::move(picture);
}

void Image::clearSprite() {
    sprite_.reset();
    picture_.reset();
}

std::string Image::spriteName() const {
    return sprite_ ? sprite_->name : std::string();
}

void Image::setFillAmount(float fill) {
    // Both comparisons below are false for NaN, so without this line it would pass through the
    // clamp. An input of 1.5 is stored as 1.
    if (std::isnan(fill)) fill = 0;
    fill_ = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
}

float Image::preferredSize(int axis) const {
    if (sprite_) return static_cast<float>(axis == 0 ? sprite_->width : sprite_->height);
    if (picture_) return static_cast<float>(axis == 0 ? picture_->width() : picture_->height());
    return 0;
}

void Image::readFields(FieldReader& f) {
    Graphic::readFields(f);
    f.read("sprite", spritePath_);
    float fill = fill_;
    f.read("fillAmount", fill);
    // Goes through the setter so that scene values are clamped too.
    setFillAmount(fill);
    readChoice(f, "type", type_,
               {{"simple", std::string("simple")},
                {"sliced", std::string("sliced")},
                {"filled", std::string("filled")},
                {"tiled", std::string("tiled")}});
    readChoice(f, "fillMethod", fillMethod_,
               {{"horizontal", FillMethod::Horizontal},
                {"vertical", FillMethod::Vertical},
                {"radial360", FillMethod::Radial360}});
    f.read("material", materialPath_);
}

void Image::Awake() {
    // A null result leaves the present sprite or picture in place.
    if (auto sprite = AssetLookup::spriteFor(object(), spritePath_, "image")) setSprite(std::move(sprite));
    if (!materialPath_.empty()) material_ = AssetLookup::materialFor(object(), materialPath_, "image");
}

void Image::OnEnable() {
    Graphic::OnEnable();
    if (UiSystem* u = ui()) u->track(object(), &UiIndexEntry::image, this);
}

void Image::OnDisable() {
    Graphic::OnDisable();
    // The template argument is spelled out because it cannot be deduced from nullptr.
    if (UiSystem* u = ui()) u->track<Image>(object(), &UiIndexEntry::image, nullptr);
}

}  // namespace engine
