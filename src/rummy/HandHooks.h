#pragma once
// What the table's buttons, seats and pop-up ask of the player's hand. The hand sets these when it
// registers; unset, a call does nothing.

#include <functional>
#include <string>

struct HandHooks {
    /// "Group": the selected cards become one group (CardManager.SetCardGroup).
    static inline std::function<void()> Group;
    /// "Sort": the hand sorted by suit and number (CardManager.OnClickShortButton).
    static inline std::function<void()> Sort;
    /// Lays the hand out again and reports its groups (CardManager.CardArrangement).
    static inline std::function<void()> LayOut;
    /// Starts the selected card's move onto the finish slot (CardManager.CardMoveToFinishSlot).
    static inline std::function<void()> MoveToFinishSlot;
    /// Takes the finish slot's card back into the hand (CardManager.FinishCardReturnToMyCards).
    static inline std::function<void()> ReturnFinishCard;

    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};
