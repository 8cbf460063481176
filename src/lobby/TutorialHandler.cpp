/*
 * Shows one of the tutorial's two parts at a time by scaling its background to 1 and the other to
 * 0. Opening a part switches its scrolling off and schedules a shared reset that rewinds both
 * parts and switches scrolling on again. Page turns keep `Counter`, the marked dot and the strip's
 * position in step, with the strip moved by a tween that calls back into this object.
 */
#include "lobby/TutorialHandler.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyView.h"
#include "lobby/PageStrip.h"
#include "shell/SceneSearch.h"

namespace {
constexpr const char* kGamePlayView = "Scroll View_Tutorial_GamePlay";
constexpr const char* kMovementView = "Scroll View_Tutorial_Movement";
}  // namespace

void TutorialHandler::readFields(engine::FieldReader& fields) {
    fields.read("tutorialContent", contentName_);
}

// Finds the strip by the name taken from the scene field; Start then passes it on to collect the
// pages, so it has to be resolved first.
void TutorialHandler::Awake() {
    engine::SceneObject* strip = Below(contentName_);
    tutorialContent = strip ? strip->getComponent<engine::RectTransform>() : nullptr;
    if (!tutorialContent)
        engine::Log::warning("the chess tutorial has no page strip \"" + contentName_ + "\"");
}

void TutorialHandler::Start() {
    lobby::CollectPages(tutorialContent.get(), Below("Bg_DotHandler"), "the chess tutorial", TutorialCellList,
                        bottomDotList);
}

engine::SceneObject* TutorialHandler::Below(std::string_view name) const {
    return FindInChildren(object(), name);
}

void TutorialHandler::SetScrolling(std::string_view scrollView, bool on) const {
    engine::SceneObject* o = Below(scrollView);
    if (auto* scroll = o ? o->getComponent<engine::ScrollRect>() : nullptr) scroll->setEnabled(on);
}

void TutorialHandler::OpenGamePlayTutorial() {
    lobby::SetScale(&object(), 1);
    lobby::SetScale(Below("Bg_GamePlay"), 1);
    // Scrolling stays off until ScrollFromStart has run, so a drag cannot move the content before
    // it is rewound.
    SetScrolling(kGamePlayView, false);
    lobby::SetScale(Below("Bg_Movements"), 0);
    invoke("ScrollFromStart", kScrollResetSeconds, &TutorialHandler::ScrollFromStart);
}

void TutorialHandler::OpenMovementTutorial() {
    SetScrolling(kMovementView, false);
    lobby::SetScale(&object(), 1);
    lobby::SetScale(Below("Bg_GamePlay"), 0);
    // The dot and the counter go back to 0 together; the strip itself follows when the delayed
    // reset runs.
    SetDotObject(0);
    Counter = 0;
    lobby::SetScale(Below("Bg_Movements"), 1);
    invoke("ScrollFromStart", kScrollResetSeconds, &TutorialHandler::ScrollFromStart);
}

void TutorialHandler::CloseChessTutorial() {
    lobby::SetScale(&object(), 0);
}

void TutorialHandler::ScrollFromStart() {
    lobby::ToTop(Below("Content_Tutorial_GamePlay"));
    lobby::ToStart(Below("Content_Tutorial_Movements"));
    SetScrolling(kGamePlayView, true);
    SetScrolling(kMovementView, true);
}

void TutorialHandler::SetDotObject(int index) {
    lobby::MarkDot(bottomDotList, index, "the chess tutorial");
}

void TutorialHandler::MoveLeft() {
    // With four pages the last step is from 2 to 3; at 3 the call returns. The cast to int matters
    // for an empty list: 0 - 1 gives -1 and the call returns, where the unsigned size would wrap
    // to a huge number.
    if (Counter >= static_cast<int>(TutorialCellList.size()) - 1) return;
    ++Counter;
    SetDotObject(Counter);
    if (!tutorialContent) return;
    // The strip moves by -725, which brings the following page into view. The tween step holds a
    // handle instead of a bare `this` and checks it on each call, so a step arriving after the
    // tutorial is destroyed does nothing.
    lobby::SlideStrip(*tutorialContent, -kPageWidth,
                      [self = engine::Handle<TutorialHandler>(this)](engine::Vec2 v) {
                          if (self) self->leftMovement(v);
                      });
}

void TutorialHandler::MoveRight() {
    // Page 0 has no predecessor, so the counter never drops below 0 here.
    if (Counter <= 0) return;
    --Counter;
    SetDotObject(Counter);
    if (!tutorialContent) return;
    lobby::SlideStrip(*tutorialContent, kPageWidth,
                      [self = engine::Handle<TutorialHandler>(this)](engine::Vec2 v) {
                          if (self) self->rightMovement(v);
                      });
}

void TutorialHandler::leftMovement(engine::Vec2 position) {
    if (tutorialContent) tutorialContent->setAnchoredPosition(position);
}

void TutorialHandler::rightMovement(engine::Vec2 position) {
    if (tutorialContent) tutorialContent->setAnchoredPosition(position);
}
