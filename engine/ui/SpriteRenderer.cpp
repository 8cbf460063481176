#include "engine/ui/SpriteRenderer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/UiFields.h"

namespace engine {

void SpriteRenderer::readFields(FieldReader& f) {
    f.read("sprite", spritePath_);
    readColor(f, "color", color_);
    f.read("flipX", flipX_);
    f.read("flipY", flipY_);
    f.read("sortingOrder", sortingOrder_);
}

void SpriteRenderer::Awake() {
    if (!spritePath_.empty()) sprite_ = AssetLookup::spriteFor(object(), spritePath_, "sprite renderer");
}

}  // namespace engine
