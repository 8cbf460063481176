#include "pool/Cues.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shell/AudioManager.h"

void Cues::OpenCueScreen() {
    if (engine::SceneObject* content = engine().find("Content_Cues")) {
        if (auto* rt = content->getComponent<engine::RectTransform>()) {
            engine::Vec3 p = rt->anchoredPosition3D();
            p.y = 0;
            rt->setAnchoredPosition3D(p);
        }
    }
    transform().setLocalScale({1, 1, 1});
}

void Cues::CloseCueScreen() {
    if (AudioManager::Inst) AudioManager::Inst->PlayButtonClickSound();
    transform().setLocalScale({0, 0, 0});
}
