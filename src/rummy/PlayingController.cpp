/*
 * Builds the table's ring of seats and keeps it in step with the server: seat entries, leaves, the
 * deal and turn starts arrive as JSON and end up in the seat views, the alerts and the card glows.
 * Start reads the table model in `RummyPlayingManager`, sets up `playerList`, gives its positions
 * server seat numbers and then replays the waiting messages, so handlers find the seats in place.
 * `playerList`, `_UserStatus`, `_GameState` and the model's `_TableData` are the state the
 * handlers share. The deal and the turn's phase change run as coroutines because they wait between
 * steps.
 */
#include "rummy/PlayingController.h"

#include "rummy/MessageFields.h"

#include <algorithm>
#include <optional>

#include "engine/audio/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "link/SocketEventReceiver.h"
#include "rummy/CardAnimationController.h"
#include "rummy/CardManager.h"
#include "rummy/HandHooks.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/TimeManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"
#include "shell/VentrosConfig.h"

namespace {

constexpr const char* kWaitingForPlayers = "Waiting for other players to join.";

// Hides or shows by scale: at scale 0 an object is invisible but stays active, unlike with
// `setActive` below. A null object is ignored, so callers can pass lookup results straight in.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

void setActive(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

// Without the global object the mode is None, which matches neither quick play nor a private
// table, so mode checks simply fail.
RummyPlayingMode playingMode() {
    return GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
}

/// A round is under way (or about to be): no waiting alert then.
bool roundUnderWay(const std::string& status) {
    // "RoundTimerStarted" counts as under way although cards are not dealt yet;
    // `OnReceiveLeaveTable` therefore has its own test for a countdown that loses its players.
    return status == "RoundStarted" || status == "CardsDealt" || status == "Finished" ||
           status == "RoundTimerStarted" || status == "StartDealingCard";
}

void alert(const std::string& msg, float seconds, bool autoClose) {
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->StartAlertMsg(msg, 200, seconds, autoClose);
}

void cancelCountdown() {
    if (TimeManager::Inst) TimeManager::Inst->CancelTimer();
}

}  // namespace

// Looks the card slots and glows up by object name, so renaming one in the scene breaks its link
// here. The later methods read these handles and do no search of their own.
void PlayingController::Awake() {
    engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
    const engine::SceneObject& root = object();
    wildCard = FindInChildren(root, "WildCard");
    openCard = FindInChildren(root, "OpenCard");
    closeCard = FindInChildren(root, "CloseCard");
    finishCard = FindInChildren(root, "FinishCard");
    openCardBg = FindInChildren(root, "OpenCardsBg");
    ExtraCard = FindInChildren(root, "ExtraCard");
    openCardGlow = FindInChildren(root, "OpenCardGlow");
    closeCardGlow = FindInChildren(root, "CloseCardGlow");
    finishCardGlow = FindInChildren(root, "FinishCardGlow");
    FinishSlotText = FindInChildren(root, "FinishSlotText");
}

// The order matters: the game mode is set first because the invite panel depends on it, and
// `SetAndShowOnTable` fills `playerList` before the seat numbers are handed out. Without the table
// model the method stops before any of this.
void PlayingController::Start() {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (SoundManager::Inst) SoundManager::Inst->StopBgSound();
    if (!m) {
        engine::Log::error("the rummy table started without its table model");
        return;
    }
    // The configured turn time is a fallback; a positive value already in the model is kept, and
    // each valid turn start for a seated player replaces it.
    if (m->UserTurnTimer <= 0 && VentrosConfig::Inst) m->UserTurnTimer = VentrosConfig::Inst->UserTurnTimer;
    SetGameMode();
    SetAndShowOnTable();
    SetHeaderChipsIconBasedOnGameType();
    // `userList` takes every child of "Users", whereas `playerList` holds just the seats this
    // table size uses.
    userList.clear();
    if (engine::SceneObject* users = FindInChildren(object(), "Users")) {
        for (engine::SceneObject* c : users->children()) userList.emplace_back(c);
    }
    SetOtherPlayerSitPositionBasedOnMySeatInsex();
    // Both rejoin marks, the saved one and the one in memory, are cleared here, so a later start
    // of the scene takes the ordinary path unless they are set again.
    if (m->isFromRejoin) {
        Prefs::Get().setString(PrefKeys::isFromReconnection, "false");
        m->isFromRejoin = false;
        if (PlayingUIRummy::Inst)
            PlayingUIRummy::Inst->SetTableBetValue(m->_TableData.BootValue, m->_TableData.TableName);
        SitUserOnExistingTable(m->TableInfoJson);
    } else {
        SetUserWaitingInstruction();
        // A player who sits down while the round countdown is already running picks it up from the
        // table message.
        const engine::Json* data = engine::getField(m->TableInfoJson, "data");
        const std::string chars = VentrosConfig::TrimChars();
        if (data && engine::fieldText(*data, "tst", chars).value_or("") == "RoundTimerStarted")
            StartRoundTimerOnJoinBack(*data);
    }
    // Replayed after the seats are filled, since the handlers search `playerList`. The glows are
    // put out last, so one lit during the replay itself does not stay on.
    SocketEventReceiver::Replay(m->RemainingEventList);
    DisableAllGlow();
}

// Flag 0 is quick play and 1 a private table; with any other value the mode keeps what it had.
void PlayingController::SetGameMode() {
    if (!RummyPlayingManager::Inst || !GS::Inst) return;
    const std::int32_t flag = RummyPlayingManager::Inst->_TableData.IsPrivateTable;
    if (flag == 0) GS::Inst->_rummyPlayingMode = RummyPlayingMode::QuikPlay;
    if (flag == 1) GS::Inst->_rummyPlayingMode = RummyPlayingMode::PrivateTable;
}

// Chooses which children of "Users" form the ring and lists their views in display order.
// Positions in `playerList` are not child numbers: on a four-seat table, children 0, 1, 3 and 5
// become positions 0, 1, 2 and 3.
void PlayingController::SetAndShowOnTable() {
    playerList.clear();
    if (RummyPlayingManager::Inst)
        SetUserInviteCode(RummyPlayingManager::Inst->_TableData.PrivateTableInviteCode);
    engine::SceneObject* users = FindInChildren(object(), "Users");
    if (!users || !RummyPlayingManager::Inst) return;
    std::vector<std::size_t> used;
    switch (RummyPlayingManager::Inst->_TableData.MaximumSeatOnTable) {
        case 2:
            used = {0, 3};
            break;
        case 4:
            used = {0, 1, 3, 5};
            break;
        case 6:
            used = {0, 1, 2, 3, 4, 5};
            break;
        // An unsupported table size leaves `playerList` empty, so no entry can be seated and
        // `isAllSeatAllow` stays false.
        default:
            return;
    }
    const int seats = RummyPlayingManager::Inst->_TableData.MaximumSeatOnTable;
    // Children outside the ring are scaled away. Ring seats are scaled up here for four seats; at
    // the other sizes they keep their scale until `SetAndSitPlayerOnTable` fills them.
    for (std::size_t i = 0; i < users->childCount(); ++i) {
        const bool inRing = std::find(used.begin(), used.end(), i) != used.end();
        if (!inRing) scaleTo(users->child(i), 0);
        if (inRing && seats == 4) scaleTo(users->child(i), 1);
    }
    for (std::size_t i : used) {
        engine::SceneObject* seat = users->child(i);
        if (RummyPlayer* view = seat ? seat->getComponent<RummyPlayer>() : nullptr)
            playerList.emplace_back(view);
    }
}

// Practice tables show the chips icon at 30 by 25 and the others the cash icon at 20 by 20; a
// table with friends keeps the icons already in the scene.
void PlayingController::SetHeaderChipsIconBasedOnGameType() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m || m->_GameMode == GameMode::PLAYWITHFRIEND) return;
    const bool practice = m->_GameMode == GameMode::Practice;
    const std::string path = m->PlayingPngFolder + (practice ? "Icon_RummyChips" : "Icon_RummyCash");
    for (const char* name : {"icon_chips1_hdr", "icon_chips2_hdr", "icon_chips3_hdr", "icon_chips4_hdr"}) {
        engine::SceneObject* icon = FindInChildren(object(), name);
        if (!icon) continue;
        if (auto* image = icon->getComponent<engine::Image>())
            image->setSprite(engine::AssetLookup::spriteFor(*icon, path, "a header chips icon"));
        if (auto* rect = icon->getComponent<engine::RectTransform>())
            rect->setSizeDelta(practice ? engine::Vec2{30, 25} : engine::Vec2{20, 20});
    }
}

// Rotates the ring so that the signed-in player sits at position 0, then seats the known players.
// With six seats and own seat 2, position 0 shows seat 2, position 3 seat 5 and position 4 seat (4
// + 2) % 6 = 0. The numbers must be given first, because seating matches on them.
void PlayingController::SetOtherPlayerSitPositionBasedOnMySeatInsex() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const int n = static_cast<int>(playerList.size());
    int s = m->_MyData.seatIndex;
    if (s < 0 || s >= n) s = 0;  // no seat known (or none of this ring): position p shows seat p
    for (int p = 0; p < n; ++p) {
        if (RummyPlayer* view = playerList[static_cast<std::size_t>(p)].get()) {
            view->playerSitedWithIndex = (p + s) % n;
            view->IsSitIndexProvided = true;
        }
    }
    const engine::Json players = m->AllUserOnTableData;
    if (!players.is_array()) return;
    for (const engine::Json& entry : players) {
        // An entry without members stands for no player and is passed over without a warning.
        if (engine::fieldCount(entry) > 0) SetAndSitPlayerOnTable(entry);
    }
}

// Seats one player: finds the free view with the entry's seat number, reads all members, and
// writes to the view only if every one parsed. A bad entry thus leaves the seat empty instead of
// half filled.
void PlayingController::SetAndSitPlayerOnTable(const engine::Json& playerData) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    MessageFields f(playerData);
    const auto si = f.int32("si");
    if (!si) return engine::Log::warning("a seat entry is dropped: " + f.problem());
    RummyPlayer* view = nullptr;
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        // Requiring an empty seat makes a repeated entry harmless to the view: the second one
        // finds no match and changes no data, though the full-table check at the end still runs.
        if (p && p->playerSitedWithIndex == *si && p->_SeatStatus == SeatStatus::Empty) {
            view = p;
            break;
        }
    }
    if (view) {
        std::optional<std::int32_t> ap;
        // "ap" may be absent, but if it is there it must parse, otherwise the whole entry is
        // dropped.
        if (engine::hasField(playerData, "ap")) ap = f.int32("ap");
        const auto uid = f.text("uid");
        const auto un = f.text("un");
        const auto pp = f.text("pp");
        const auto chips = f.text(m->_GameMode != GameMode::Practice ? "totalCash" : "Chips");
        const auto upc = f.number("upc");
        const auto status = f.text("s");
        const auto points = f.number(m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY ? "tdps" : "dps");
        // One check covers all the reads above, since `MessageFields` keeps its first problem. The
        // dereferences below depend on it, so a new required member must be read before this line.
        if (!f.problem().empty()) return engine::Log::warning("a seat entry is dropped: " + f.problem());
        if (ap) m->_TableData.AvailablePlayer = *ap;
        PlayerData& d = view->_PlayerData;
        d.userId = *uid;
        d.userName = *un;
        d.profilePicture = *pp;
        d.seatIndex = *si;
        if (view->Txt_UserName) view->Txt_UserName->setText(*un);
        if (view->Txt_UserChips) view->Txt_UserChips->setText(*chips);
        d.userPlayingCash = *upc;
        d.userStatus = *status;
        d.userPoint = *points;
        view->_SeatStatus = SeatStatus::Allowed;
        SetPlayerDataOnTable(*view);
        SetUserTag(*view);
        scaleTo(&view->object(), 1);
    }
    // The alert goes once the ring is full, except for a player standing up or watching:
    // `SetUserTag` may just have raised the watching alert, which has to remain.
    if (isAllSeatAllow() && _UserStatus != UserStatus::StandUp && _UserStatus != UserStatus::Watching &&
        PlayingUIRummy::Inst)
        PlayingUIRummy::Inst->HideAlertmsg();
}

// Shows the stored name, avatar and badge; it reads `_PlayerData`, so that must be filled first.
void PlayingController::SetPlayerDataOnTable(RummyPlayer& data) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const PlayerData& d = data._PlayerData;
    if (data.Txt_UserName) data.Txt_UserName->setText(d.userName);
    if (engine::Image* avatar = data.UserProfile.get()) {
        // A picture number that is not a whole number shows the default avatar; the seat stays taken.
        const auto n = engine::parseInt32(d.profilePicture);
        const std::string path =
            n ? "sprites/Avtar/" + std::to_string(*n) : m->PlayingPngFolder + "DefaultProfile_User";
        avatar->setSprite(engine::AssetLookup::spriteFor(avatar->object(), path, "a seat's avatar"));
    }
    engine::Text* badgeText = data.BadgeTextElement();
    const auto indian = [](double v) { return GS::GetIndianFormat(engine::formatRoundTrip(v)).value_or(""); };
    // The badge shows playing cash in points and raise rummy, and the score followed by "PTS" in
    // deals and pool rummy. Pure rummy leaves it untouched.
    switch (m->_TypeOfRummy) {
        case TypeOfRummy::POINTS_RUMMY:
            if (badgeText) badgeText->setText(indian(d.userPlayingCash));
            break;
        case TypeOfRummy::DEALS_RUMMY:
        case TypeOfRummy::POOL_RUMMY:
            if (badgeText) badgeText->setText(engine::formatRoundTrip(d.userPoint) + " PTS");
            scaleTo(data.Bg_UserPoint_Chips.get(), 1);
            break;
        case TypeOfRummy::RAISE_RUMMY:
            scaleTo(data.Bg_UserPoint_Chips.get(), 1);
            if (badgeText) badgeText->setText(indian(d.userPlayingCash));
            break;
        case TypeOfRummy::PURE_RUMMY:
            break;
    }
}

// Turns the server's status word into the seat's label and, for the signed-in player, into
// `_UserStatus` and the matching controls. Timer and label are cleared first, so an unknown word
// leaves a plain seat and does not touch `_UserStatus`.
void PlayingController::SetUserTag(RummyPlayer& _player) {
    _player.ResetTimer();
    _player.ShowStatusLable(0, "");
    const std::string& status = _player._PlayerData.userStatus;
    // The test for an empty id keeps a seat without a player from matching when nobody is signed
    // in and both ids are empty.
    const bool me =
        !_player._PlayerData.userId.empty() && _player._PlayerData.userId == GS::SignedInPlayerId();
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (status == "declare") {
        _player.ShowStatusLable(1, "DECLARED");
        if (me) _UserStatus = UserStatus::Declare;
    } else if (status == "finish" || status == "playing") {
        if (!me) return;
        if (ui) ui->SetTotalScoreUi();
        _UserStatus = status == "finish" ? UserStatus::Finish : UserStatus::Playing;
    } else if (status == "watch") {
        if (!me) return;
        _UserStatus = UserStatus::Watching;
        if (ui) ui->ShowTotalScore(0, "ForWatching");
        alert(PlayingUIRummy::kWatchingMode, 200, false);
    } else if (status == "drop") {
        // Everyone's drop gets the label; the lines after the check concern the player's own hand,
        // buttons and glows.
        _player.ShowStatusLable(1, "DROPPED");
        if (!me) return;
        _UserStatus = UserStatus::Drop;
        HandHooks::Call(HandHooks::LayOut);
        if (ui) ui->ShowDropView(1);
        _player.StopFirstTurnTimer();
        if (ui) ui->HideAllBtnForNewRound();
        ShowOpenGlow(false);
        setActive(closeCardGlow.get(), false);
    } else if (status == "standup") {
        if (me) _UserStatus = UserStatus::StandUp;
    }
}

// True when every seat of the ring is taken. An empty ring has to answer false, or a table that
// was never set up would count as full.
bool PlayingController::isAllSeatAllow() const {
    if (playerList.empty()) return false;
    for (const auto& h : playerList) {
        if (!h || h->_SeatStatus != SeatStatus::Allowed) return false;
    }
    return true;
}

// False too when the slot is missing, holds no card controller or there is no card manager.
bool PlayingController::wildLike(const engine::SceneObject* card) const {
    const CardController* open = card ? card->getComponent<CardController>() : nullptr;
    return open && CardManager::Inst && CardManager::Inst->IsJokerLike(*open);
}

// Lights the open pile if it has a joker-like card on top or any discards. With neither, a request
// to show leaves the glow as it was.
void PlayingController::ShowOpenGlow(bool isShown) {
    engine::SceneObject* glow = openCardGlow.get();
    const bool jokerOnTop = wildLike(openCard.get());
    if (isShown) {
        const bool discards = CardManager::Inst && !CardManager::Inst->DiscardedCardList.empty();
        if (jokerOnTop || discards) setActive(glow, true);
    } else {
        setActive(glow, false);
    }
    // This runs last and overrides the choice above: a joker-like top card stays dark, even with
    // discards beneath it, unless the server allowed the first pick. `canPickFirstCard` must
    // therefore be current before this method is called.
    const bool firstPick = RummyPlayingManager::Inst && RummyPlayingManager::Inst->canPickFirstCard;
    if (jokerOnTop && !firstPick) setActive(glow, false);
}

void PlayingController::ShowCloseGlow(bool isShown) {
    setActive(closeCardGlow.get(), isShown);
}

void PlayingController::DisableAllGlow() {
    setActive(openCardGlow.get(), false);
    setActive(closeCardGlow.get(), false);
    setActive(finishCardGlow.get(), false);
}

// The code panel belongs to private tables and is visible to the table's creator alone. Other
// players at a private table still get the text set, on a panel of scale 0.
void PlayingController::SetUserInviteCode(const std::string& code) {
    engine::SceneObject* panel = FindInChildren(object(), "Bg_UserInviteCode");
    if (playingMode() != RummyPlayingMode::PrivateTable) return scaleTo(panel, 0);
    const bool creator = RummyPlayingManager::Inst && !GS::SignedInPlayerId().empty() &&
                         GS::SignedInPlayerId() == RummyPlayingManager::Inst->_TableData.TableCareatorId;
    scaleTo(panel, creator ? 1.f : 0.f);
    if (auto* text = FindComponentInChildren<engine::Text>(object(), "UserInviteCode")) text->setText(code);
}

void PlayingController::HideInviteButtton() {
    scaleTo(FindInChildren(object(), "Bg_UserInviteCode"), 0);
}

void PlayingController::SetUserWaitingInstruction() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const TableData& t = m->_TableData;
    // With 3 of 6 seats taken and no round under way the alert appears; during "RoundTimerStarted"
    // or later it does not, since the round goes ahead without the free seats.
    if (t.AvailablePlayer < t.MaximumSeatOnTable && !roundUnderWay(t.TableStatus))
        alert(kWaitingForPlayers, 60, true);
}

// Clears state, glows, timers and pool tags between rounds while the players keep their seats.
// `ResetUser` differs in clearing the status label instead and leaving the glows alone.
void PlayingController::ManageLableForPool() {
    _GameState = GameState::None;
    _UserStatus = UserStatus::None;
    DisableAllGlow();
    for (const auto& h : playerList) {
        if (RummyPlayer* p = h.get()) {
            p->ResetTimer();
            p->ShowUserTagForNewRoundPool(0);
        }
    }
}

void PlayingController::ResetUser() {
    _GameState = GameState::None;
    _UserStatus = UserStatus::None;
    for (const auto& h : playerList) {
        if (RummyPlayer* p = h.get()) {
            p->ResetTimer();
            p->ShowStatusLable(0, "");
        }
    }
}

// Handles one player's leave. Model and views change only after every member has parsed; `leave`
// equal to 0 means nobody left and ends the method before the rest is read.
void PlayingController::OnReceiveLeaveTable(const engine::Json& data) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    MessageFields f(data);
    const auto leave = f.int32("leave");
    if (!leave) return engine::Log::warning("a leave is dropped: " + f.problem());
    if (*leave == 0) return;
    const auto si = f.int32("si");
    const auto ap = f.int32("ap");
    const auto uid = f.text("uid");
    const auto flag = f.text("flag");
    const auto tst = f.text("tst");
    if (!f.problem().empty()) return engine::Log::warning("a leave is dropped: " + f.problem());
    TableData& t = m->_TableData;
    t.TableStatus = *tst;
    t.AvailablePlayer = *ap;
    if (*uid == GS::SignedInPlayerId()) {
        if (SoundManager::Inst) SoundManager::Inst->StopTimeOutAudioClip();
        ShowOpenGlow(false);
        setActive(closeCardGlow.get(), false);
        // On "switch" the scene stays, with its countdown and coroutines running. Any other flag
        // stops both and goes back to the dashboard.
        if (*flag != "switch") {
            cancelCountdown();
            stopAllCoroutines();
            // The load is started on the global object, not on this controller, whose own
            // coroutines have just been stopped.
            if (GS::Inst)
                GS::Inst->startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::RummyDashboard)),
                                         "LoadScene");
        }
    } else {
        // Free seats outside a round bring back the waiting alert and end the countdown.
        if (*ap < t.MaximumSeatOnTable && !roundUnderWay(t.TableStatus)) {
            alert(kWaitingForPlayers, 60, true);
            cancelCountdown();
        }
        const RummyPlayingMode mode = playingMode();
        const bool gathering = t.TableStatus == "RoundTimerStarted" || t.TableStatus.empty() ||
                               t.TableStatus == "winnerDeclared";
        // Covers the running countdown, which the test above skips. With a minimum of 2, one
        // player left and "RoundTimerStarted", the first test fails but this one cancels the
        // countdown. At a private table the creator's code panel returns, so others can be
        // invited.
        if ((mode == RummyPlayingMode::QuikPlay || mode == RummyPlayingMode::PrivateTable) &&
            *ap < t.MinimumPlayerOnTable && gathering) {
            alert(kWaitingForPlayers, 60, true);
            cancelCountdown();
            if (mode == RummyPlayingMode::PrivateTable) SetUserInviteCode(t.PrivateTableInviteCode);
        }
    }
    // Runs for the player's own leave as well. The seat must be taken, so an empty view that still
    // carries the same seat number is not cleared.
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        if (p && p->_PlayerData.seatIndex == *si && p->_SeatStatus == SeatStatus::Allowed)
            p->UserLeft(*flag, t.TableStatus);
    }
}

// Takes a display position, where 0 is the signed-in player when their seat is known;
// `SeatOfPlayer` takes the server's seat number instead. Beyond the ring the result is null.
RummyPlayer* PlayingController::SeatAt(std::size_t position) const {
    return position < playerList.size() ? playerList[position].get() : nullptr;
}

// Compares the number stored with the player's data, not the one given to the position, and does
// not look at the seat status.
RummyPlayer* PlayingController::SeatOfPlayer(int seatIndex) const {
    for (const auto& h : playerList) {
        if (h && h->_PlayerData.seatIndex == seatIndex) return h.get();
    }
    return nullptr;
}

// ---- The deal and the turn start ----

void PlayingController::SetCardAndStartGame(const engine::Json& data) {
    // The cards are parsed once here purely as a check, so a bad message is dropped before the
    // animation starts or the alert is hidden. The coroutine hands the same message to the hand
    // later.
    std::string problem;
    if (!CardTexts::ReadDealtCards(data, VentrosConfig::TrimChars(), &problem))
        return engine::Log::warning("\"SMC\" dropped: " + problem);
    startCoroutine(SetCardDataAndStartCardDistributionAnim(data), "SetCardDataAndStartCardDistributionAnim");
}

// Plays the deal: clears the boot objects and alert, loads the cards, waits for the distribution
// and then opens the hand. The message is taken by value because the coroutine outlives the
// caller's reference.
engine::Routine PlayingController::SetCardDataAndStartCardDistributionAnim(engine::Json data) {
    CheckAndDestroyBootValueObject();
    PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
    if (ui) scaleTo(ui->AlertMsgBg.get(), 0);
    co_await engine::WaitSeconds(1);
    // Fetched again after a wait, as is the hand further down: the scene may have changed in the
    // meantime, and a pointer from before would then dangle.
    ui = PlayingUIRummy::Inst.get();
    if (ui && ui->StartTimerText) {
        if (engine::Transform* parent = ui->StartTimerText->transform().parent())
            scaleTo(&parent->object(), 0);
    }
    CardManager* hand = CardManager::Inst.get();
    if (!hand) co_return;
    hand->SetStartThirteenCard();
    // If the hand refuses the cards the deal ends here, before `StartCarddealanim` is raised, so
    // the flag is not left on.
    if (!hand->SetMyCardData(data)) co_return;
    hand->SetThirteenCard();
    hand->StartCarddealanim = true;
    if (CardAnimationController* anim = CardAnimationController::Inst.get()) {
        // Waits for the whole distribution, so the cards are not opened while they are still
        // flying. Without the animation controller the deal goes straight on.
        co_await anim->startCoroutine(anim->StartCardDistribution(), "StartCardDistribution");
    }
    co_await engine::WaitSeconds(1);
    hand = CardManager::Inst.get();
    if (!hand) co_return;
    hand->SetCardWithothShorting();
    ui = PlayingUIRummy::Inst.get();
    if (ui) ui->ShowShortBtn(1);
    hand->ShowOtherCard({1, 1, 1});
    hand->StartCarddealanim = false;
    if (ui) ui->SetTotalScoreUi();
    // Set at the end of the deal; from here `roundUnderWay` recognises the round by this status.
    if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->_TableData.TableStatus = "CardsDealt";
    _playingStatus = PlayingStatus::Running;
}

// The first seat decides for all: if it has no "BootValue" child, nothing is searched. That makes
// the repeated call at each turn start cheap.
void PlayingController::CheckAndDestroyBootValueObject() {
    if (playerList.empty() || !playerList.front() || !playerList.front()->object().findChild("BootValue"))
        return;
    for (const auto& seat : playerList) {
        if (!seat) continue;
        if (engine::SceneObject* boot = seat->object().findChild("BootValue")) engine().destroy(boot);
    }
}

// Moves the turn to the player named by `uid`: stops the running clocks, starts that player's
// clock with the time from the message and schedules the phase change in `SetMyTurn`.
void PlayingController::SetAndStartUserTurn(const engine::Json& data) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    HideInviteButtton();
    m->_TableData.TableStatus = "RoundStarted";
    CheckAndDestroyBootValueObject();
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->EnablePlayingBtn(true);
    MessageFields f(data);
    const auto uid = f.text("uid");
    if (!uid) return engine::Log::warning("a turn start is dropped: " + f.problem());
    // Read directly because `MessageFields` has no boolean reader; a missing value and an
    // unreadable one are treated alike.
    const engine::Json* pickValue = engine::getField(data, "firstPick");
    const auto firstPick =
        pickValue ? engine::readBool(*pickValue, VentrosConfig::TrimChars()) : std::nullopt;
    if (!firstPick)
        return engine::Log::warning("a turn start is dropped: \"firstPick\" is missing or no boolean");
    // Stored before `SetMyTurn` starts, since `ShowOpenGlow` uses it to decide whether a joker on
    // the open pile may light up.
    m->canPickFirstCard = *firstPick;
    // A new turn: the previous turn's pending phase change no longer applies.
    stopCoroutine("SetMyTurn");
    const bool mine = *uid == GS::SignedInPlayerId();
    if (!mine) {
        ShowOpenGlow(false);
        setActive(closeCardGlow.get(), false);
    }
    IsMyTurn = mine;
    // All running clocks stop before the new one starts, so no two seats count down together.
    for (const auto& h : playerList) {
        if (h && h->_TimeState == TimerState::Running) h->StopFirstTurnTimer();
    }
    for (const auto& h : playerList) {
        RummyPlayer* p = h.get();
        if (!p || p->_SeatStatus != SeatStatus::Allowed || p->_PlayerData.userId != *uid) continue;
        // "time" is read once the player's seat is found, so a turn for someone without a seat
        // here is not dropped for lacking it.
        const auto time = f.number("time");
        if (!time) return engine::Log::warning("a turn start is dropped: " + f.problem());
        m->UserTurnTimer = static_cast<float>(*time);
        p->StartTurnTimer(m->UserTurnTimer);
    }
    // The seat number is only checked for being there and whole; the seat itself was found by
    // player id.
    if (!f.int32("si")) return engine::Log::warning("a turn start is dropped: " + f.problem());
    startCoroutine(SetMyTurn(*uid), "SetMyTurn");
}

// Alerts the signed-in player and opens the right phase; for anybody else it ends at once. It runs
// under its own name so that the next turn start can stop it during the wait.
engine::Routine PlayingController::SetMyTurn(std::string uid) {
    if (uid != GS::SignedInPlayerId()) co_return;
    if (AudioManager::Inst && AudioManager::Inst->isVibrationOn) engine::Vibration::vibrate();
    if (SoundManager* sound = SoundManager::Inst.get()) sound->SoundSource(sound->Users_TurnClip);
    // Counted once before the wait, so both halves of the routine agree. Up to 13 cards means a
    // card has still to be picked; with 14, say after rejoining in mid-turn, the player goes
    // straight to discarding.
    const std::size_t n = CardManager::Inst ? CardManager::Inst->ReturnCardCount() : 0;
    if (n <= 13) {
        const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
        // At a deals table for two the drop button is scaled to 0; in every other game it is
        // offered before the pick.
        const bool twoSeatDeals =
            m && m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY && m->_TableData.MaximumSeatOnTable == 2;
        if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowDropBtn(twoSeatDeals ? 0.f : 1.f);
        ShowOpenGlow(true);
        ShowCloseGlow(true);
    }
    // `_GameState` changes a second after the cues, so code that reads it sees the old phase until
    // then.
    co_await engine::WaitSeconds(1);
    if (n > 13) {
        _GameState = GameState::CardDiscard;
    } else {
        _GameState = GameState::CardPick;
        // The glows are requested again after the wait, which relights one put out meanwhile and
        // judges the open pile by its present top card.
        ShowOpenGlow(true);
        ShowCloseGlow(true);
    }
}
