/*
 * Finds the table's parts and lights by scene name in Awake, and on Start gives the mesh parts the
 * material of the current level and sets the main light's intensity. The light panel works
 * separately: a slider change goes through one shared step that scales the value, sets the
 * matching spot light and writes the result as text. A third component copies the camera's
 * background into a sprite once. Objects or components that the scene lacks are skipped.
 */
#include "pool/TableCustomization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Light.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "shell/HandOver.h"

namespace {

// Gives null both for a missing object and for one without a light, so callers need a single
// check.
engine::Light* LightOf(engine::SceneObject* o) {
    return o ? o->getComponent<engine::Light>() : nullptr;
}

}  // namespace

void TableCustomization::Awake() {
    engine::Engine& e = engine();
    TableBaseBorder = e.find("TableBaseBorder");
    TableBorder = e.find("TableBorder");
    TableHole = e.find("TableHole");
    TableBase = e.find("TableBase");
    TableStick = e.find("TableStick");
    Center_SpotLight = e.find("Center_SpotLight");
    Left_SpotLight = e.find("Left_SpotLight");
    Right_SpotLight = e.find("Right_SpotLight");
    MainDirectionalLight = e.find("MainDirectionalLight");
}

void TableCustomization::Start() {
    SetTable();
    SetLightAccordingToTable(HandOver::TableLevel());
}

std::string TableCustomization::TableLevel() {
    return HandOver::MatchMode() == GameMode::Practice ? "Golden" : HandOver::TableLevel();
}

void TableCustomization::SetTable() {
    // For the level "Silver" the border's path becomes
    // "material/PoolTable_Material/Silver/Border".
    const std::string folder = kMaterialFolder + TableLevel();
    // The hole and the base border use the same material as the base, so three of the five parts
    // change together.
    const std::pair<engine::SceneObject*, const char*> parts[] = {
        {TableBaseBorder, "/Base"}, {TableBorder, "/Border"}, {TableHole, "/Base"},
        {TableBase, "/Base"},       {TableStick, "/Stick"},
    };
    for (const auto& [part, suffix] : parts) {
        auto* mesh = part ? part->getComponent<engine::MeshRenderer>() : nullptr;
        if (!mesh) continue;
        // Clearing on failure keeps a part from still wearing the material of a level set earlier.
        if (!mesh->setMaterial(folder + suffix)) mesh->clearMaterial();
    }
}

void TableCustomization::SetLightAccordingToTable(const std::string& tbleType) {
    engine::Light* light = LightOf(MainDirectionalLight);
    if (!light) return;
    if (tbleType == "Golden" || tbleType == "Bronze" || tbleType == "Silver")
        light->setIntensity(1.3f);
    else if (tbleType == "Crown" || tbleType == "Diamond")
        light->setIntensity(1.0f);
}

void LightHandler::Awake() {
    CenterLightHandler = engine().find("CenterLightHandler");
    LeftLightHandler = engine().find("LeftLightHandler");
    RightLightHandler = engine().find("RightLightHandler");
}

// A slider value of 0.25 gives intensity 25 and the label followed by that number. The light and
// the text are looked up by name on every change, so no pointer to them is kept.
void LightHandler::Apply(engine::SceneObject* slider, const char* light, const char* text,
                         const char* label) {
    auto* s = slider ? slider->getComponent<engine::Slider>() : nullptr;
    engine::Light* l = LightOf(engine().find(light));
    if (!s || !l) {
        engine::Log::warning(std::string("pool: the light panel lacks its slider or the light \"") + light +
                             "\"");
        return;
    }
    l->setIntensity(s->value() * 100);
    // The number is read back from the light, so the text shows what the light holds. A missing
    // text loses only the display, as the light is already set.
    if (engine::SceneObject* t = engine().find(text))
        if (auto* label_ = t->getComponent<engine::Text>())
            label_->setText(label + engine::formatFloat(l->intensity()));
}

void LightHandler::OnValueChangedCenterLight() {
    Apply(CenterLightHandler, "Center_SpotLight", "CenterTxt", "Center : ");
}

void LightHandler::OnValueChangedLeftLight() {
    Apply(LeftLightHandler, "Left_SpotLight", "LeftTxt", "Left : ");
}

void LightHandler::OnValueChangedRightLight() {
    Apply(RightLightHandler, "Right_SpotLight", "RightTxt", "Right : ");
}

// Opening and closing is done by scale alone: 0 collapses the panel on all three axes, and no
// object is created or destroyed.
void LightHandler::OpenLightHandlerScreen(float scale) {
    transform().setLocalScale({scale, scale, scale});
}

void LightHandler::OnClickCloseBtn() {
    OpenLightHandlerScreen(0);
}

// Runs once, so a background that changes later is not followed.
void CueHideSetColor::Start() {
    auto* sprite = getComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!sprite || !camera) return;
    engine::Color c = camera->background();
    // The camera's background may carry an alpha below 1; forcing 1 keeps the sprite's tint
    // opaque.
    c.a = 1;
    sprite->setColor(c);
}
