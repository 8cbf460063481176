#pragma once
// The rummy table chooser: lays a variant's table categories out as the steps of an entry-value slider
// with a marker under each step, shows the selected step's entry value, offers the variant's options
// (players, deals, pool points) and asks to confirm; the message pop-up then sends the join request.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"

struct RummyOption;
struct RummyOptionGroup;
struct RummyVariant;

namespace engine {
class SceneObject;
class Slider;
}  // namespace engine

class GameTypeHandler : public engine::Singleton<GameTypeHandler, engine::SingletonRule::Overwrite> {
  public:
    static constexpr double kPlayUnlockSeconds = 2.0;

    engine::Json SelectGameJsonData = engine::Json::array();
    engine::Json GPTCLData = engine::Json::array();
    std::vector<float> ServerList;
    std::vector<std::string> CatidList;
    std::vector<engine::Vec3> AllpartPos;
    std::vector<std::int32_t> intValues;
    engine::Handle<engine::Slider> SliderPointValue_PointRummy;
    double minval = 50;
    double maxval = 1000;
    float Diff = 0;
    std::int32_t PoolPoint = 101;
    engine::TemplatePtr checkPoint;
    std::string _catid;
    std::string gamemode;
    std::string eventType;

    void Start() override;

    /// The chooser's buttons, by name.
    void OnClickBtns(const std::string& btnName);
    /// A category answer ("GPTC", "GPTCL", "GDTC", "GPUTC"): rebuilds the steps and opens the chooser.
    void SetSelectGameData(const engine::Json& data);
    void SliderPart(std::int32_t NumberOfParts);
    void DestroyCheckPoint();
    /// The entry text of the stored variant for a category value.
    void SetvalueOfRs(float Value);
    void PlusValue();
    void MinusValue();
    void SliderUp();
    void ManageGameTypePopUp(float scale);
    void EnablePlayButtons();
    /// Shows the centre panel of the variant and hides the others'.
    void ShowPanelOf(const RummyVariant& variant);

  private:
    /// Shows `selected` selected and the other options of its group deselected.
    void Select(const RummyOptionGroup& group, const RummyOption& selected);
    void SelectStep(std::size_t step);
    void Confirm();
    void PlaceMarkers();
    void SetCurrencyIcons();
};
