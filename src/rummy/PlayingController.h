#pragma once
// The rummy table controller; exists only in scene "Rummy", so that the dispatcher holds the table's
// events while it is absent. It owns the ring of seat views (the player's own seat always at position 0),
// the player's turn phase and standing, the table's card objects and their glows, and starts the table:
// game mode, seat ring, header icons, seating, the waiting alert or countdown, the replay of the held
// events; it plays the turn flow's events (discards, finish, declare, invalid declaration, time-out, drop).
//
// Objects found by name when created: "WildCard", "OpenCard", "CloseCard", "FinishCard", "OpenCardsBg",
// "ExtraCard", "OpenCardGlow", "CloseCardGlow", "FinishCardGlow", "FinishSlotText"; when used: "Users",
// "Bg_UserInviteCode", "UserInviteCode", "icon_chips1_hdr" to "icon_chips4_hdr".

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "rummy/RummyPlayer.h"
#include "shell/SharedEnums.h"

class PlayingController : public engine::Singleton<PlayingController> {
  public:
    /// The seat views in use, in ring order: position 0 is the player's own seat.
    std::vector<engine::Handle<RummyPlayer>> playerList;
    /// The six children of "Users", in scene order.
    std::vector<engine::Handle<engine::SceneObject>> userList;
    GameState _GameState = GameState::None;
    UserStatus _UserStatus = UserStatus::None;
    PlayingStatus _playingStatus = PlayingStatus::Stop;
    /// What the next countdown starts: "newround" or "newgame".
    std::string newGameTypeString;
    engine::Handle<engine::SceneObject> wildCard, openCard, closeCard, finishCard, openCardBg, ExtraCard;
    engine::Handle<engine::SceneObject> openCardGlow, closeCardGlow, finishCardGlow, FinishSlotText;
    /// Chips objects the prize-chips step destroys.
    std::vector<engine::Handle<engine::SceneObject>> tempChipsList;
    /// Seat balance updates held until the boot collection.
    engine::Json UTCList = engine::Json::array();
    /// It is the player's turn.
    bool IsMyTurn = false;

    /// Keeps the screen awake and finds the table objects.
    void Awake() override;
    /// The table's start, in order: music off, game mode, seat ring, header icons, seat rotation and
    /// seating, the waiting alert or the countdown (or the rejoin's rebuild), the replay, glows off.
    void Start() override;

    // Start steps, each callable alone.
    /// The rummy playing mode from the table's private flag (0 quick play, 1 private).
    void SetGameMode();
    /// The invite code, then the seat views the table's seat count uses, in ring order.
    void SetAndShowOnTable();
    /// The header's four chips icons by the money mode.
    void SetHeaderChipsIconBasedOnGameType();
    /// Position p shows server seat (p + own seat) mod n (seat p when the own seat is unknown or out of
    /// range); then every "pi" entry is seated.
    void SetOtherPlayerSitPositionBasedOnMySeatInsex();

    /// "RMJT", and each "pi" entry: seats the player on the empty view that shows its "si".
    void SetAndSitPlayerOnTable(const engine::Json& playerData);
    /// Name, avatar and badge of a seated view.
    void SetPlayerDataOnTable(RummyPlayer& data);
    /// The view's ring stopped, its label by the seat's status, and the player's standing when it is theirs.
    void SetUserTag(RummyPlayer& _player);
    /// Every seat view of the ring has a player.
    bool isAllSeatAllow() const;

    void ShowOpenGlow(bool isShown);
    void ShowCloseGlow(bool isShown);
    /// The open, closed and finish glows inactive.
    void DisableAllGlow();
    /// The invite-code panel: shown with `code` only to the creator of a private table.
    void SetUserInviteCode(const std::string& code);
    /// Hides the invite-code panel "Bg_UserInviteCode".
    void HideInviteButtton();
    /// "Waiting for other players to join." while seats are free and no round is under way.
    void SetUserWaitingInstruction();
    /// Before a new round of a pool table: phase and standing none, glows off, rings reset, labels hidden
    /// except "Eliminated".
    void ManageLableForPool();
    /// Phase and standing none; every ring stopped and every label hidden.
    void ResetUser();

    /// "LT" and "RMLT": a player left the table; the player's own leave (unless "switch") goes back to
    /// the dashboard.
    void OnReceiveLeaveTable(const engine::Json& data);

    // Rebuilding a running table from a table-info message ("RMGTI" or "RJTR" while the table exists, and
    // the table's start after a rejoin). `e` is the whole message.
    /// Everything the table shows is cleared and rebuilt from the message; the loading overlay is hidden
    /// at the end whatever happened. A missing key or a value that does not parse ends the rebuild there
    /// (logged).
    void SitUserOnExistingTable(const engine::Json& e);
    /// Every seat view emptied: no player, no seat number, name and chips texts empty.
    void ResetSeatOnExistingTable();
    /// The rejoin flag cleared, the table UI, the hand and the table cards reset.
    void ResetPlaying();
    /// The player's standing is StandUp when "stdP" lists the player.
    void SetUserIfStandUp(const engine::Json& data);
    /// The rebuild by the table status "tst".
    void ManageTableState(const engine::Json& data);
    /// The between-round countdown from "Timer" (whole seconds).
    void StartRoundTimerOnJoinBack(const engine::Json& data);
    /// The wild-card indicator, the open deck ("oDeck", oldest first) and the closed deck shown.
    void ShowOpenAndWildCardOnJoinBack(const engine::Json& data);
    /// The same after a finish: the last card of "oDeck" lies on the finish slot, not on the open deck.
    void ShowOpenAndWildCardOnJoinBackForFinish(const engine::Json& data);
    /// The standing from "stdP", the score box, and the watching alert for a player who does not play.
    void SetUserTagOnJoinBack(const engine::Json& data);
    /// The player's own cards and stored groups on the hand, laid out.
    void SetUserCardOnJoinBack(const engine::Json& data);
    /// The ring of the player in turn ("trnuid") with "Timer" seconds left, then the turn routine.
    void SetUserTimerOnJoinBack(const engine::Json& data);
    /// The declare banner and declare ring when the player is among the declarers ("asi").
    void ShowFinishViewOnJoinBack(const engine::Json& data);
    /// "DECLARING" on the seat while its player still has to declare.
    void SetDeclaringTagOnUser(RummyPlayer& _player, const std::string& UserStatus);
    /// Too few players for the countdown: the waiting alert, no countdown (a private table offers its
    /// invite code again).
    void CheckAvailablePlayerAvailable();

    // Between two deals.
    /// The alert strip hidden, then ResetPlayingForNewRound.
    void ClearPlayingForNewRound();
    /// Glows, table UI, hand and table cards reset; phase, standing, rings and labels by the kind of
    /// table (pool and deals by `newGameTypeString`); every ring hidden.
    void ResetPlayingForNewRound();
    /// For the player who stood up: phase none, glows off, every ring and label reset.
    void ResetAllUserForStandupPlayer();
    /// A result: after a round of a pool or deals game every seat's badge shows its points ("tdps" on
    /// deals tables, else "dps"); after a game every badge reads "0 PTS" and the header is reset.
    void UpdatePointsOfUser(const engine::Json& data);
    /// The header back to the table's boot value and name.
    void ResetHeaderDataAfterWinnerDeclarlation();
    /// "UPC": on a points table the seat of "si" and "uid" shows its playing cash, two decimals grouped.
    void UpdateUserPlayingCash(const engine::Json& data);
    /// "UTC": held in UTCList until the chips are over.
    void AddUpdatedCashInList(const engine::Json& data);
    /// Too few players for the next deal: the waiting alert and no countdown (a private table in the
    /// waiting statuses only, offering its invite code again).
    void CheckPlayerForNextRound();

    // The boot collection and the chips.
    /// "CBV": the pot's prize kept (and shown on pool and deals tables), the invite box hidden, then the
    /// boot chips fly from every taken seat to the pot.
    void CollectBootValue(const engine::Json& data);
    /// The held balances applied, then one boot chips object per taken seat tweened to "ChipsCutBg".
    engine::Routine ShowBootCollectionAnimation(engine::Json data);
    /// After 0.5 s every winner's seat glows, with the winner's sound on the player's own seat and the
    /// loser's on the others. Run on the result screen.
    engine::Routine ShowWinnerAnim(std::vector<std::string> winners);
    /// After 0.1 s starts the prize chips on this component. Run on the result screen; `userData` is not
    /// read.
    engine::Routine ShowChipsCutAnim(engine::Json userData, std::vector<std::string> winners,
                                     std::string prize);
    /// The prize chips made on the pot and put on each winner's seat in turn (the last one keeps them);
    /// with no winner's seat at the table they are still removed and the held balances applied.
    engine::Routine ShowWinningChipsOnUserProfile(std::vector<std::string> winners, std::string prize);
    /// 1.7 s later the held balances are applied and the prize chips removed.
    engine::Routine DestroyTotalChips(engine::Handle<RummyPlayer> seat);
    /// Applies every held "UTC" in arrival order, then empties the list.
    void UpdateChipsAfterAnimDone();
    /// One "UTC": the seats of "uid" show the chips (practice) or the cash (cash game).
    void UpdatePlyingUserCash(const engine::Json& data);
    /// Every seat's glow back to "Default" and hidden.
    void StopWinnigGlow();
    /// Every prize chips object left on the pot removed.
    void DestroyPrizeChips();
    /// A chips object from "ChipsCut" below `parent`: the mode's picture and `amount` written on it.
    engine::SceneObject* MakeChipsCut(engine::SceneObject& parent, const std::string& amount);

    // Discards, finish, declare, time-out and drop.
    /// "DSCRD": the card flies from the discarding seat (the player's own hand card) to the open deck.
    void OnReceiveDiscardCard(const engine::Json& data);
    /// One thrown card: to the finish slot (`finish`) or the open deck, out of the player's hand when it
    /// is theirs; `afterFinish` keeps it off the open pile and the open deck.
    engine::Routine CardThrow(std::string userId, int sitIndex, std::string cardName, bool finish,
                              bool afterFinish);
    /// Shows a card on a table card object (the hand's SetOtherCard).
    void SetOtherCard(const std::string& str, engine::SceneObject* obj, CardType card_type);
    /// "DC": the strip of every discarded card.
    void OnReceiveDicardedCard(const engine::Json& data);
    /// A rejoin seat record's groups ("gCards") on the hand, else one group of "cards".
    void AddCardInGroupList(const engine::Json& data);
    /// "FNS": a player finished; the seats in "asi" declare, the player among them with the declare ring.
    void OnReceiveFinishCard(const engine::Json& data);
    /// The declare ring on the player's own seat.
    engine::Routine StartDeclareTimer(float declareTimer);
    void ShowFinishGlow(bool isShown);
    /// "DECL": a seat declared.
    void OnReceiveDeclare(const engine::Json& data);
    /// "INDECL": the finish is undone and play goes on.
    void OnInvalidDeclare(const engine::Json& data);
    /// "TUT": a turn ran out; the server's card ("ctth") is thrown.
    void OnReceiveUserTimeOut(const engine::Json& data);
    engine::Routine OnTimeOutThrowCard(engine::Json data);
    /// "DRC": a seat dropped out of the deal.
    void OnReceiveUserDrop(const engine::Json& data);

    // The deal and the turn start.
    /// "SMC": the player's thirteen cards of a new deal; a deal that does not read as thirteen cards is
    /// refused. Starts the deal routine and returns.
    void SetCardAndStartGame(const engine::Json& data);
    /// The deal: the hand painted, the dealing animation, the hand as one group, the Sort button and the
    /// table cards, "CardsDealt".
    engine::Routine SetCardDataAndStartCardDistributionAnim(engine::Json data);
    /// "RMUTS": the ring of the player in turn; on the player's own turn SetMyTurn.
    void SetAndStartUserTurn(const engine::Json& data);
    /// The player's own turn: sound, Drop and the deck glows, and 1 s later the pick phase (the discard
    /// phase holding 14 cards). A later turn start stops it.
    engine::Routine SetMyTurn(std::string uid);
    /// Removes what the boot collection left on the seats (their children "BootValue").
    void CheckAndDestroyBootValueObject();

    /// The seat view at ring position `position`, or null.
    RummyPlayer* SeatAt(std::size_t position) const;
    /// The first seat view whose player sits at server seat `seatIndex`, or null.
    RummyPlayer* SeatOfPlayer(int seatIndex) const;

  private:
    static void later(const char* handler, const engine::Json& data) {
        engine::Log::info(std::string("PlayingController.") + handler + " " + engine::writeJson(data));
    }
    bool wildLike(const engine::SceneObject* card) const;
};
