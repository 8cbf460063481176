#pragma once
// A page of a paged strip that reads a press and release on it as a swipe and hands the step to the
// strip's screen `Pager` (MoveLeft for the next page, MoveRight for the previous). `Self` is the page's
// own component; each new page takes over its instance.

#include "engine/core/Singleton.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerEvents.h"
#include "lobby/PageStrip.h"

namespace lobby {

template <class Self, class Pager>
class SwipeCell : public engine::Singleton<Self, engine::SingletonRule::Overwrite>,
                  public engine::PointerHandler {
  public:
    /// Pointer position at the press, at the release, and the normalised difference.
    engine::Vec2 firstPressPos, secondPressPos, currentSwipe;

    /// The pointer went down on the page.
    void OnPointerDown() { firstPressPos = pointer_; }
    /// The pointer came up: a leftward swipe shows the next page, a rightward one the previous.
    void OnPointerUp() {
        secondPressPos = pointer_;
        currentSwipe = SwipeOf(firstPressPos, secondPressPos);
        Pager* pager = Pager::Inst.get();
        if (!pager) return;
        const int step = SwipeStep(currentSwipe);
        if (step > 0) pager->MoveLeft();
        if (step < 0) pager->MoveRight();
    }

    bool handlesPointer(engine::PointerEventKind kind) const override {
        return kind == engine::PointerEventKind::Down || kind == engine::PointerEventKind::Up;
    }
    void onPointer(engine::PointerEventKind kind, const engine::PointerEvent& event) override {
        pointer_ = event.position;
        if (kind == engine::PointerEventKind::Down) OnPointerDown();
        if (kind == engine::PointerEventKind::Up) OnPointerUp();
    }

  private:
    engine::Vec2 pointer_;
};

}  // namespace lobby
