#pragma once
// The chess table's pictures by name from the current asset bundle: a name the bundle does not hold (or no
// bundle) leaves the image without a picture.

#include <string>

#include "engine/ui/Image.h"
#include "shell/LoadAssetBundle.h"

namespace ChessTableArt {

inline void SetImage(engine::Image* image, const std::string& name) {
    if (!image) return;
    auto sprite = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(name) : nullptr;
    if (sprite) {
        image->setSprite(std::move(sprite));
    } else {
        image->clearSprite();
    }
}

}  // namespace ChessTableArt
