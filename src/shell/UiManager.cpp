#include "shell/UiManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Text.h"

namespace {

engine::Text* textNamed(engine::Engine& e, const std::string& name) {
    engine::SceneObject* o = name.empty() ? nullptr : e.find(name);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

}  // namespace

void UiManager::readFields(engine::FieldReader& fields) {
    fields.read("hrefDetailRect", rectName_);
    fields.read("hrefDetailText", detailTextName_);
    fields.read("hrefText", textName_);
    fields.read("closeButton", closeName_);
}

void UiManager::Awake() {
    if (!rectName_.empty()) hrefDetailRect = engine().find(rectName_);
    if (!closeName_.empty()) closeButton = engine().find(closeName_);
    hrefDetailText = textNamed(engine(), detailTextName_);
    hrefText = textNamed(engine(), textName_);
}

void UiManager::OnCloseButtonClicked() {
    if (hrefDetailRect) hrefDetailRect->setActive(false);
    if (closeButton) closeButton->setActive(false);
}
