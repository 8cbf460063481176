/*
 * Keeps a shared texture with its pivot; name_ stays empty.
 */
#include "engine/assets/TextureSprite.h"

namespace engine {

TextureSprite::TextureSprite(std::shared_ptr<const Texture> texture, Pivot pivot)
    : texture_(std::move(texture)), pivot_(pivot) {}

}  // namespace engine
