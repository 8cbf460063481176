#pragma once
// The rummy hand. The server link calls the handlers below through `Inst`; until the screen is
// built each handler only notes the call in the log.

#include <string>
#include <vector>
#include "engine/core/Handle.h"
#include "rummy/CardController.h"
#include "rummy/MeldRules.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class CardManager : public engine::Singleton<CardManager> {
  public:
    void OnReceivePickCardFromOpenDeck(const engine::Json& data) {
        engine::Log::info("CardManager.OnReceivePickCardFromOpenDeck " + engine::writeJson(data));
    }
    void OnReceivePickCardFromCloseDeck(const engine::Json& data) {
        engine::Log::info("CardManager.OnReceivePickCardFromCloseDeck " + engine::writeJson(data));
    }
    void SetWildCardAndOpenDeck(const engine::Json& data) {
        engine::Log::info("CardManager.SetWildCardAndOpenDeck " + engine::writeJson(data));
    }

    /// The player's hand: groups in display order, each a list of cards in display order.
    std::vector<std::vector<engine::Handle<CardController>>> card_group_list;
    /// The raised cards, in the order they were selected.
    std::vector<engine::Handle<CardController>> SelectedCard;
    /// The card texts of the open deck, oldest first.
    std::vector<std::string> DiscardedCardList;
    /// The card a discard or a finish sends.
    std::string DiscardName;
    std::string FinishcardName;

    /// The meld tests of one group of cards.
    static bool CheckPureSequence(const std::vector<engine::Handle<CardController>>& group);
    static bool CheckImpureSequence(const std::vector<engine::Handle<CardController>>& group);
    static bool CheckSet(const std::vector<engine::Handle<CardController>>& group);
    /// What the meld tests read of a group (cards destroyed meanwhile are left out).
    static std::vector<MeldCard> MeldCards(const std::vector<engine::Handle<CardController>>& group);
};
