#pragma once
// An image element: a sprite (an asset, or a picture made at run time), colour, fill amount and an
// optional shared material. The sprite's name reads back as state; a run-time picture is named "" and so
// is no sprite at all (hasSprite tells them apart). Images take pointer hits by default.
//
// Scene fields: "sprite" (resource path), "color", "fillAmount", "type" ("simple", "sliced", "filled"),
// "fillMethod" ("horizontal" from the left, "vertical" from the bottom, "radial360" clockwise from the
// top, the default), "material" (resource path), "raycastTarget".

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/TextureSprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// How a filled image shows its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    Image() : Graphic(true) {}

    /// Sets an asset sprite; null clears it.
    void setSprite(std::shared_ptr<const Sprite> sprite);
    /// Sets a picture made at run time; null clears it.
    void setSprite(std::shared_ptr<const TextureSprite> picture);
    void clearSprite();
    bool hasSprite() const { return sprite_ || picture_; }
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    const std::shared_ptr<const TextureSprite>& picture() const { return picture_; }
    /// The current sprite's asset name; "" for a run-time picture or none.
    std::string spriteName() const;

    /// In 0..1.
    float fillAmount() const { return fill_; }
    /// Clamped to 0..1; NaN is taken as 0.
    void setFillAmount(float fill);
    const std::string& type() const { return type_; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }

    /// The shared material, or null.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// The sprite's pixel width (axis 0) or height (axis 1); 0 without one.
    float preferredSize(int axis) const;

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const TextureSprite> picture_;
    float fill_ = 1;
    std::string type_ = "simple";
    FillMethod fillMethod_ = FillMethod::Radial360;
    std::shared_ptr<Material> material_;
    std::string spritePath_, materialPath_;
};

}  // namespace engine
