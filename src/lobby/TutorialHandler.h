#pragma once
// The chess tutorial of the chess and pool dashboard, in two parts: game play (one page scrolled
// vertically) and movements (a strip of pages 725 units apart turned by swiping, with page dots). Each
// part reopens at its start. First instance wins.
//
// Scene field: "tutorialContent", the name of the page strip ("Content_Tutorial_Movements").

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vec2.h"

namespace engine {
class RectTransform;
}

class TutorialHandler : public engine::Singleton<TutorialHandler> {
  public:
    /// Distance between two movement pages.
    static constexpr float kPageWidth = 725;
    /// Delay of the scroll reset after a part opens.
    static constexpr double kScrollResetSeconds = 0.1;

    std::vector<engine::Handle<engine::SceneObject>> TutorialCellList;
    engine::Handle<engine::RectTransform> tutorialContent;
    std::vector<engine::Handle<engine::SceneObject>> bottomDotList;
    int Counter = 0;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    /// Collects the pages and the dots.
    void Start() override;

    void OpenGamePlayTutorial();
    /// Opens on the first page with the first dot marked.
    void OpenMovementTutorial();
    void CloseChessTutorial();
    /// The game-play page at its top, the strip at its first page; scrolling on again.
    void ScrollFromStart();
    void SetDotObject(int index);
    /// The next page (a leftward swipe), while there is one.
    void MoveLeft();
    /// The previous page (a rightward swipe), while there is one.
    void MoveRight();
    /// Tween steps: the strip's anchored position.
    void leftMovement(engine::Vec2 position);
    void rightMovement(engine::Vec2 position);

  private:
    engine::SceneObject* Below(std::string_view name) const;
    void SetScrolling(std::string_view scrollView, bool on) const;
    std::string contentName_ = "Content_Tutorial_Movements";
};
