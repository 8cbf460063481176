#pragma once
// The dealing animation: thirteen face-down cards fly from the closed deck towards every taken seat, one
// every 0.1 s, each growing for half a second and shrinking away in flight; 2 s after the start thirteen
// more cover the player's hand and turn away one by one from right to left, uncovering the real cards.
// Every card seen here is a throw-away object made from the template "DealCard", gone 5 s after it was made.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"

class CardAnimationController : public engine::Singleton<CardAnimationController> {
  public:
    static constexpr int kCardsPerSeat = 13;
    static constexpr double kCardGap = 0.1;
    static constexpr double kThrowAwaySeconds = 5;

    /// The throw-away cards laid over the player's hand for the turn.
    std::vector<engine::Handle<engine::SceneObject>> cardList;

    /// The whole animation; ends 2 s after its start while the uncovering goes on.
    engine::Routine StartCardDistribution();
    /// Thirteen cards towards every taken seat, all seats at once.
    engine::Routine StartCardDealing();
    engine::Routine dealingCardAnimation(engine::Handle<engine::SceneObject> startPos,
                                         engine::Handle<engine::SceneObject> targetPos);
    /// Covers the player's hand and uncovers it from right to left; `fromPos` has no effect.
    engine::Routine ShowCardAnimationForUser(engine::Handle<engine::SceneObject> fromPos,
                                             engine::Handle<engine::SceneObject> toPos);
    /// Removes the throw-away card `index` of the hand's cover 0.05 s later.
    engine::Routine DestroyOnbject(int index, int shortingLayer);

  private:
    /// A face-down throw-away card under `parent`, or null.
    engine::SceneObject* makeCard(engine::SceneObject& parent);
};
