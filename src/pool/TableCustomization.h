#pragma once
// The table's look: `TableCustomization` dresses the table's meshes and the cue with the materials of the
// running game's level and sets the main light when the table starts; `LightHandler` is the panel of three
// sliders for the table's spot lights; `CueHideSetColor` tints a sprite with the main camera's background.

#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class SceneObject;
}

class TableCustomization : public engine::Singleton<TableCustomization, engine::SingletonRule::Overwrite> {
  public:
    /// Resource folder of the table's materials; a level and "/Base", "/Border" or "/Stick" follow.
    static constexpr const char* kMaterialFolder = "material/PoolTable_Material/";

    engine::SceneObject* TableBaseBorder = nullptr;
    engine::SceneObject* TableBorder = nullptr;
    engine::SceneObject* TableHole = nullptr;
    engine::SceneObject* TableBase = nullptr;
    engine::SceneObject* TableStick = nullptr;
    engine::SceneObject* Center_SpotLight = nullptr;
    engine::SceneObject* Left_SpotLight = nullptr;
    engine::SceneObject* Right_SpotLight = nullptr;
    engine::SceneObject* MainDirectionalLight = nullptr;

    void Awake() override;
    void Start() override;

    /// The level whose materials dress the table: "Golden" in practice, else the running game's level.
    static std::string TableLevel();
    /// Puts the level's materials on the table's five parts; a missing material leaves its part without.
    void SetTable();
    /// The main light by level: 1.3 for "Golden", "Bronze", "Silver"; 1 for "Crown", "Diamond"; any other
    /// level leaves it as it is.
    void SetLightAccordingToTable(const std::string& tbleType);
};

class LightHandler : public engine::Singleton<LightHandler, engine::SingletonRule::Overwrite> {
  public:
    engine::SceneObject* CenterLightHandler = nullptr;
    engine::SceneObject* LeftLightHandler = nullptr;
    engine::SceneObject* RightLightHandler = nullptr;

    void Awake() override;

    /// The slider's value × 100 becomes the spot light's intensity and is shown in the slider's text.
    void OnValueChangedCenterLight();
    void OnValueChangedLeftLight();
    void OnValueChangedRightLight();
    /// Sets the light panel's scale.
    void OpenLightHandlerScreen(float scale);
    void OnClickCloseBtn();

  private:
    void Apply(engine::SceneObject* slider, const char* light, const char* text, const char* label);
};

class CueHideSetColor : public engine::Component {
  public:
    void Start() override;
};
