#pragma once
// The rummy rules screen of the rummy dashboard: three rules pages (points, pool, deals) chosen by tabs,
// and the point-calculation page, a strip of worked examples 720 units apart paged by swiping with a row of
// dots marking the example shown. First instance wins.
//
// Scene field: "pointCalculationContent", the name of the example strip ("Content_PointCalculation").

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

namespace engine {
class RectTransform;
}

class RummyRulesHandler : public engine::Singleton<RummyRulesHandler> {
  public:
    /// Distance between two examples of the strip.
    static constexpr float kExampleWidth = 720;
    /// Delay of the scroll reset after a page opens.
    static constexpr double kScrollResetSeconds = 0.1;

    int Counter = 0;
    std::vector<engine::Handle<engine::SceneObject>> PointCalculationCellList;
    engine::Handle<engine::RectTransform> pointCalculationContent;
    std::vector<engine::Handle<engine::SceneObject>> bottomDotList;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    /// Collects the examples and the dots.
    void Start() override;

    /// Shows the screen on the points rules page.
    void OpenRummyRuledScreen();
    /// "rules", "pointcalculation", "pointrules", "poolrules", "dealrules", "close".
    void OnCliskBtns(const std::string& btnName);
    /// The next example (a leftward swipe), while there is one.
    void MoveLeft();
    /// The previous example (a rightward swipe), while there is one.
    void MoveRight();
    void SetDotObject(int index);
    /// The strip at its first example and every rules page at its top; scrolling on again.
    void ScrollFromStart();

  private:
    engine::SceneObject* Below(std::string_view name) const;
    void SetScrolling(std::string_view scrollView, bool on) const;
    /// "point", "pool" or "deal": its tab selected, its page shown at the top 0.1 s later.
    void ShowRules(const std::string& kind);
    void OpenPointCalculation();
    std::string contentName_ = "Content_PointCalculation";
};
