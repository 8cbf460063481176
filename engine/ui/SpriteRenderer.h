#pragma once
// A sprite drawn in the world (not UI): a sprite, a colour and flips. Headless the state is only read.
//
// Scene fields: "sprite" (resource path), "color", "flipX", "flipY", "sortingOrder".

#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    /// Null clears it.
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    /// The sprite's asset name, "" without one.
    std::string spriteName() const { return sprite_ ? sprite_->name : std::string(); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    void readFields(FieldReader& fields) override;
    void Awake() override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    std::string spritePath_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
