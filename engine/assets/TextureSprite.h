#pragma once
// A picture made at run time from a texture: the whole texture with a pivot (the centre by default).
// Copies share the texture; the texture is released with the last sprite or holder that uses it.

#include <memory>
#include <string>

#include "engine/assets/Texture.h"

namespace engine {

struct Pivot {
    float x = 0.5f;  ///< 0 = left edge, 1 = right edge
    float y = 0.5f;  ///< 0 = bottom edge, 1 = top edge
    friend bool operator==(const Pivot&, const Pivot&) = default;
};

class TextureSprite {
  public:
    /// A sprite of the whole texture; a null texture makes an empty sprite.
    explicit TextureSprite(std::shared_ptr<const Texture> texture, Pivot pivot = {});

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    Pivot pivot() const { return pivot_; }
    int width() const { return texture_ ? texture_->width() : 0; }
    int height() const { return texture_ ? texture_->height() : 0; }
    /// Sprites made from decoded pictures have no asset name.
    const std::string& name() const { return name_; }

  private:
    std::shared_ptr<const Texture> texture_;
    Pivot pivot_;
    std::string name_;
};

}  // namespace engine
