#pragma once
// One movement page of the chess tutorial: a swipe on it turns the page.

#include "lobby/SwipeCell.h"
#include "lobby/TutorialHandler.h"

class TutorialCell : public lobby::SwipeCell<TutorialCell, TutorialHandler> {
  public:
    /// The page's place; kept for the scene, not used.
    int Index = 0;
};
