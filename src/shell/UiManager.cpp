/*
 * Resolves the objects of the link-detail box from names given by the scene, and hides the box on
 * request. readFields has to run before Awake, which turns the stored names into handles.
 */
#include "shell/UiManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/Text.h"

namespace {

// The box starts inactive: its objects are looked up among inactive ones too.
engine::SceneObject* objectNamed(engine::Engine& e, const std::string& name) {
    // An unset field leaves its name empty; no search is made then and the handle stays null.
    return name.empty() ? nullptr : e.graph().findAny(name);
}

engine::Text* textNamed(engine::Engine& e, const std::string& name) {
    engine::SceneObject* o = objectNamed(e, name);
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
    hrefDetailRect = objectNamed(engine(), rectName_);
    closeButton = objectNamed(engine(), closeName_);
    hrefDetailText = textNamed(engine(), detailTextName_);
    hrefText = textNamed(engine(), textName_);
}

void UiManager::OnCloseButtonClicked() {
    // The two handles are tested separately, so a box without a close button can still be hidden.
    if (hrefDetailRect) hrefDetailRect->setActive(false);
    if (closeButton) closeButton->setActive(false);
}
