#pragma once
// The promotion choice: a pawn moving to a square the server marked as promoting opens this pop-up; the
// player picks rook, knight, bishop or queen and the pop-up sends the move with the chosen piece's signed
// code. Shown and hidden by scale.

#include <array>
#include <string>

#include "engine/core/Singleton.h"

class Promotion : public engine::Singleton<Promotion, engine::SingletonRule::Overwrite> {
  public:
    std::string TokenName;
    std::array<int, 2> sourceArray{};
    std::array<int, 2> targetArray{};

    /// Keeps the move and shows the pop-up.
    void OpenPromotion(std::array<int, 2> source, std::array<int, 2> dest, const std::string& tokenName);
    /// "rook", "knight", "bishoop", "queen": sends the move with that piece.
    void OnClickBtns(const std::string& btnName);
    void OnClickCloseBtn();
    void ClosePromotion();
    /// The buttons show the local colour's pieces.
    void SetPromtionPopUpTokenBasedOnMyPlayerID();
    bool IsOpen() const;
};
