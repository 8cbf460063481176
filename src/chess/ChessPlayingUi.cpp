/*
 * Fills the two seat views from the running game's records and shows whose turn it is by clock and
 * glow. Seating stores each player's id in the view, and a turn start later finds its view by that
 * id through the manager's ChessUserList, so seats must be filled before a clock can start.
 * Seating also gives the manager the local colour. Chips updates go into the seat records and do
 * not redraw the views.
 */
#include "chess/ChessPlayingUi.h"

#include "chess/ChessPlayingManager.h"
#include "chess/ChessTableArt.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyView.h"
#include "lobby/VentroController.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/Preloader.h"

using engine::Json;

namespace {

template <class T>
engine::Handle<T> Bind(engine::SceneObject& root, std::string_view path) {
    // A missing object or component gives an empty handle, which SetText passes over, so an
    // incomplete view loses only the texts it lacks.
    engine::SceneObject* o = root.find(path);
    return engine::Handle<T>(o ? o->getComponent<T>() : nullptr);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

// ---- ChessTimer ----

void ChessTimer::Awake() {
    Inst = engine::Handle<ChessTimer>(this);
    engine::SceneObject* t = object().findChild("Txt_Timer");
    timerText = engine::Handle<engine::Text>(t ? t->getComponent<engine::Text>() : nullptr);
}

void ChessTimer::StartMMRTimer(int sec) {
    // With 3 seconds the clock shows 3 at once, then 2, 1 and 0 at one-second steps, and the third
    // step stops it. StartUserTimer stops both clocks first, so no earlier countdown is still
    // running here.
    MMRTimeSpan = sec;
    SetText(timerText, engine::formatClock(MMRTimeSpan));
    // A clock with nothing left does not run.
    if (MMRTimeSpan >= 1) invokeRepeating("UpdateMMRTimer", 1.0, 1.0, &ChessTimer::UpdateMMRTimer);
}

void ChessTimer::UpdateMMRTimer() {
    MMRTimeSpan -= 1;
    SetText(timerText, engine::formatClock(MMRTimeSpan));
    // The zero is written before the stop, because stopping does not touch the text.
    if (MMRTimeSpan < 1) StopMModeTimer();
}

void ChessTimer::StopMModeTimer() {
    // Resets the count but not the label: a clock stopped at 12 seconds goes on showing 12 until
    // something writes it again.
    MMRTimeSpan = 0;
    cancelInvoke("UpdateMMRTimer");
}

// ---- ChessUser ----

void ChessUser::Awake() {
    engine::SceneObject& root = object();
    Txt_UserName = Bind<engine::Text>(root, "Bg_UserName/Txt_UserName");
    Txt_UserChips = Bind<engine::Text>(root, "Bg_UserChips/Txt_UserChips");
    Txt_UserTimer = Bind<engine::Text>(root, "Bg_UserTimer/Txt_Timer");
    WinningGlow = engine::Handle<engine::SceneObject>(root.find("Bg_UserProfile/WinningGlow"));
    UserTimer = Bind<ChessTimer>(root, "Bg_UserTimer");
    chipsIcon = Bind<engine::Image>(root, "Bg_UserChips/Chips_Icon");
    engine::SceneObject* mask = root.find("Bg_UserProfile/ProfileMask");
    // The avatar is the mask's first child, found by position, so the order of children under
    // ProfileMask matters.
    engine::SceneObject* picture = mask ? mask->child(0) : nullptr;
    UserProfile = engine::Handle<engine::Image>(picture ? picture->getComponent<engine::Image>() : nullptr);
    TurnGlow = engine::Handle<engine::SceneObject>(root.findChild("TurnGlow"));
}

void ChessUser::ShowTurnGlow(bool on) {
    engine::SceneObject* glow = TurnGlow.get();
    if (!glow) return;
    // Hidden by scale and not deactivated, so the object stays in place and its animator can still
    // be told what to play.
    lobby::SetScale(glow, on ? 1.0f : 0.0f);
    if (auto* animator = glow->getComponent<engine::Animator>())
        animator->play(on ? "TurnGlowAnim" : "Default");
}

// ---- ChessPlayingUi ----

void ChessPlayingUi::Awake() {
    // Waiting for the opponent needs no touches, so the device could otherwise go to sleep in the
    // middle of a match.
    engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
}

void ChessPlayingUi::Start() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

void ChessPlayingUi::SetChessUserData() {
    VentroController* v = VentroController::Inst.get();
    // Anything but two records leaves both views and MyPlayerID as they were.
    if (!v || v->_ChessUserData.size() != 2) {
        engine::Log::warning("chess seats: " +
                             std::string(v ? std::to_string(v->_ChessUserData.size()) + " seat records"
                                           : std::string("no running-game record")) +
                             ", two are needed; the table is not seated");
        return;
    }
    const std::string ownId = GS::SignedInPlayerId();
    bool coloured = false;
    for (const ChessUsersData& seat : v->_ChessUserData) {
        // The seat that is not the signed-in player's is the opponent's; its colour is not read.
        if (seat.UserId != ownId) {
            SetOpponetProfile(seat);
            continue;
        }
        SetUserProfile(seat);
        if (!ChessPlayingManager::Inst) continue;
        // The match is exact and in lower case: "white" gives 0 and "black" gives 1. Any other
        // text leaves MyPlayerID unchanged and leads to the warning below.
        if (seat.Token == "white") {
            ChessPlayingManager::Inst->MyPlayerID = 0;
            coloured = true;
        } else if (seat.Token == "black") {
            ChessPlayingManager::Inst->MyPlayerID = 1;
            coloured = true;
        }
    }
    if (!coloured)
        engine::Log::warning("chess seats: no seat gives the player a colour (\"white\" or \"black\")");
}

void ChessPlayingUi::SetUserProfile(const ChessUsersData& data) {
    FillSeat("UserProfileInfo", data);
}

void ChessPlayingUi::SetOpponetProfile(const ChessUsersData& data) {
    FillSeat("OpponentProfileInfo", data);
}

void ChessPlayingUi::FillSeat(const char* viewName, const ChessUsersData& data) {
    engine::SceneObject* o = lobby::Find(*this, viewName);
    ChessUser* view = o ? o->getComponent<ChessUser>() : nullptr;
    if (!view) return;
    SetText(view->Txt_UserName, lobby::Literal(data.UserName));
    if (view->UserProfile) ChessTableArt::SetImage(view->UserProfile.get(), data.UserProfilePic);
    // StartUserTimer compares against this id to pick the seat.
    view->UserId = data.UserId;
    view->UserToken = data.Token;
    view->UserName = data.UserName;
    const GameMode mode = HandOver::MatchMode();
    // In any other mode the icon and the stake keep what they showed before.
    if (mode == GameMode::Cash || mode == GameMode::Practice) {
        ChessTableArt::SetImage(view->chipsIcon.get(),
                                mode == GameMode::Cash ? "Icon_ChessCash" : "Icon_ChessCoin");
        SetText(view->Txt_UserChips, lobby::NumberText(data.CurrentGameBootValue));
    }
    // Shows the player's turn time without starting the countdown.
    SetText(view->Txt_UserTimer, engine::formatClock(data.UserTimer));
}

void ChessPlayingUi::StartUserTimer(const std::string& userId, int time) {
    // Stops both seats first, so the glow moves from one player to the other. An id that fits no
    // seat therefore leaves both clocks stopped and both glows hidden.
    ResetTimer();
    if (!ChessPlayingManager::Inst) return;
    for (ChessUser* view : ChessPlayingManager::Inst->ChessUserList) {
        if (view->UserId != userId) continue;
        if (view->UserTimer) view->UserTimer->StartMMRTimer(time);
        view->ShowTurnGlow(true);
    }
}

void ChessPlayingUi::ResetTimer() {
    if (!ChessPlayingManager::Inst) return;
    for (ChessUser* view : ChessPlayingManager::Inst->ChessUserList) {
        if (view->UserTimer) view->UserTimer->StopMModeTimer();
        view->ShowTurnGlow(false);
    }
}

void ChessPlayingUi::ShowItsNotYourTurnMsg() {
    // Drops the close still pending from an earlier message. With messages at 0 and 1.5 seconds,
    // the second stays until 3.5 instead of vanishing at 2.
    cancelInvoke("ClosePlayingMsg");
    lobby::SetScale(*this, "PlayingMsgBg", 1);
    invoke("ClosePlayingMsg", kNotYourTurnSeconds, &ChessPlayingUi::ClosePlayingMsg);
}

void ChessPlayingUi::ClosePlayingMsg() {
    lobby::SetScale(*this, "PlayingMsgBg", 0);
}

void ChessPlayingUi::OnReceiveUpdatePlayingUserCash(const Json& data) {
    const auto uid = engine::fieldText(data, "uid");
    const auto chips = engine::fieldDouble(data, "chips");
    const auto cash = engine::fieldDouble(data, "totalCash");
    // Both amounts are read before either is written.
    if (!uid || !chips || !cash) {
        engine::Log::warning(
            "chess chips update ignored: \"uid\", \"chips\" or \"totalCash\" missing or not a "
            "number: " +
            engine::writeJson(data));
        return;
    }
    if (!VentroController::Inst) return;
    for (ChessUsersData& seat : VentroController::Inst->_ChessUserData) {
        // An id that matches no seat changes nothing and is not logged.
        if (seat.UserId != *uid) continue;
        seat.UserCash = *cash;
        seat.UserChips = *chips;
    }
}

// Both arguments are ignored; the amount comes from the signed-in player's balance, chips in
// practice and cash in a cash game. It replaces the stake FillSeat wrote into the same text.
void ChessPlayingUi::UpdateChips(double, double) {
    if (!GS::Inst) return;
    const GameMode mode = HandOver::MatchMode();
    if (mode != GameMode::Practice && mode != GameMode::Cash) return;
    const double amount = mode == GameMode::Practice ? GS::Inst->_userData.Chips : GS::Inst->_userData.Cash;
    engine::SceneObject* o = lobby::Find(*this, "UserProfileInfo");
    if (ChessUser* view = o ? o->getComponent<ChessUser>() : nullptr) {
        SetText(view->Txt_UserChips, lobby::NumberText(amount));
    }
}
