/*
 * Takes the server's chess result through an alert, a delayed result screen and the prize
 * animations. OnReceiveWinningDataChess checks the message, shows the alert and starts
 * OpenWinning, which branches to the draw screen or to a win or loss screen; each later stage
 * starts the next as a routine. The stages share userTotalChips, opponentTotalChips and
 * winningChipsToAdd: FillPlayers stores the full totals while showing reduced ones, and the last
 * animation step writes the full totals back. The prize therefore has to be set before FillPlayers
 * runs, and FillPlayers has to run before the balance steps.
 */
#include "chess/WinningChess.h"

#include "chess/ChessTableArt.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/ReConnectionHandler.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"

using engine::Json;

namespace {

// Searches depth first and in child order: a child is tested before its own subtree, and that
// subtree before the next sibling. The root itself is never matched, and with duplicate names the
// first one met in this order wins.
engine::SceneObject* Descendant(engine::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* below = Descendant(child, name)) return below;
    }
    return nullptr;
}

// Without a VentroController the match counts as a cash one.
GameMode RunningMode() {
    return VentroController::Inst ? VentroController::Inst->_gameMode : GameMode::Cash;
}

}  // namespace

// The two avatar objects are looked up once here and kept as handles; the other parts are searched
// by name at each use. ShowAvatar does nothing for a side whose object is not found.
void WinningChess::Awake() {
    UserProfile = engine::Handle<engine::SceneObject>(Part("UserProfile_Winning"));
    OpponentProfile = engine::Handle<engine::SceneObject>(Part("OpponentProfile_Winning"));
}

engine::SceneObject* WinningChess::Part(const char* name) const {
    // The screen's own objects first; the you-win overlay stands beside the screen.
    if (engine::SceneObject* own = Descendant(&object(), name)) return own;
    return lobby::Find(*this, name);
}

bool WinningChess::IsOpen() const {
    return lobby::Shown(&object());
}

// The pointer refers into VentroController's seat list, so use it at once and do not keep it:
// OnClickWinningClose clears that list.
const ChessUsersData* WinningChess::LocalSeat() {
    if (!VentroController::Inst) return nullptr;
    const std::string own = GS::SignedInPlayerId();
    const ChessUsersData* found = nullptr;
    for (const ChessUsersData& seat : VentroController::Inst->_ChessUserData) {
        if (seat.UserId == own) found = &seat;
    }
    return found;
}

// ---- The alert ----

void WinningChess::OnReceiveWinningDataChess(const Json& data) {
    // Both fields are required before anything is shown. A message without them is logged and
    // dropped, so neither the alert nor the delayed screen starts.
    const auto type = engine::fieldInt32(data, "type");
    const auto winner = engine::fieldText(data, "winner");
    if (!type || !winner) {
        engine::Log::warning(
            "chess result not shown: \"type\" missing or not a whole number, or no "
            "\"winner\": " +
            engine::writeJson(data));
        return;
    }
    SetAndOpenWinAlert(*type, *winner);
    startCoroutine(OpenWinning(data), "OpenWinning");
}

// Without a seat record the text is built with seat -1. Without a pop-up the title and text go to
// the log instead, so the result still leaves a trace.
void WinningChess::SetAndOpenWinAlert(int winReson, const std::string& winId) {
    const ChessUsersData* seat = LocalSeat();
    const std::string text =
        ChessResultText(winReson, seat ? seat->UserSeatIndex : -1, winId, GS::SignedInPlayerId());
    ErrorPopUp* popUp = ErrorPopUp::Inst.get();
    if (!popUp) {
        engine::Log::info(std::string(kChessResultTitle) + " " + text);
        return;
    }
    popUp->ShowErrorMsg(std::string(kChessResultTitle), text);
    popUp->SetBtnPosition(1);
    popUp->PopUpType.clear();
    if (popUp->Txt_ErrorPanelMsg) popUp->Txt_ErrorPanelMsg->setText("");
}

void WinningChess::SetWinReson(int winReson, const std::string& winId) {
    if (winReson < 0 || winReson > 7) return;
    const ChessUsersData* seat = LocalSeat();
    lobby::SetText(Part("Txt_WinReson"),
                   ChessResultText(winReson, seat ? seat->Index : -1, winId, GS::SignedInPlayerId()));
}

// ---- Pool reporters ----

void WinningChess::ShareWinningData(int UserIndex) {
    GamePlayController* pool = GamePlayController::Inst.get();
    if (!pool || !GS::Inst) {
        engine::Log::info("chess result: no pool table to report seat " + std::to_string(UserIndex) +
                          " as winner to");
        return;
    }
    // Set before the report goes out, so a later CheckOpponentAndDecideWinner returns early and
    // does not name a second winner.
    pool->IsWinnerDecided = true;
    // Seat 0 stands for the local player; every other index reports the opponent's id.
    lobby::Send(SocketEventManager::WD(UserIndex == 0 ? GS::Inst->_userData.Id : GS::Inst->_opponentData.Id));
}

void WinningChess::CheckOpponentAndDecideWinner(const Json&) {
    GamePlayController* pool = GamePlayController::Inst.get();
    if (!pool) {
        engine::Log::info("chess result: no pool table to report the local player as winner to");
        return;
    }
    if (pool->IsWinnerDecided) return;
    lobby::Send(SocketEventManager::WD(GS::SignedInPlayerId()));
}

// ---- The screens ----

engine::Routine WinningChess::OpenWinning(Json data) {
    // Lives in the routine's frame, so the count stays raised across the waits and drops when the
    // routine ends or is destroyed. TimelineRunning depends on each waiting routine here holding
    // one.
    const Step step(steps_);
    co_await engine::WaitSeconds(kOpenAfterSeconds);
    // OnReceiveWinningDataChess has already checked both fields, so the fallbacks matter only to
    // another caller.
    const int type = engine::fieldInt32(data, "type").value_or(-1);
    const std::string winner = engine::fieldText(data, "winner").value_or("");
    // The prize text is changed only when the message carries "chips"; otherwise the earlier text
    // stays.
    if (const auto chips = engine::fieldText(data, "chips"))
        lobby::SetText(Part("Txt_TotalWinningChips"), *chips);
    if (ReConnectionHandler::Inst && Preloader::Inst) Preloader::Inst->stopPreLoader();
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
    if (IsChessDraw(type)) {
        SetAndOpenWinningScreenForDraw(data);
    } else if (IsChessWinOrLoss(type)) {
        std::string error;
        // The result is read here only to test it; SetAndOpenWinningScreenChess reads it again.
        // Testing first keeps a malformed result from raising the you-win overlay, which is taken
        // down only by that later routine once it has read the data.
        if (!ReadChessResultScreen(data, "user", RunningMode(), error)) {
            engine::Log::warning("chess result screen not opened: " + error + ": " + engine::writeJson(data));
            co_return;
        }
        if (winner == GS::SignedInPlayerId()) {
            ShowResultInstruction(0, data);
        } else {
            startCoroutine(SetAndOpenWinningScreenChess(1, kOtherWaitSeconds, data),
                           "SetAndOpenWinningScreenChess");
        }
    }
}

void WinningChess::ShowResultInstruction(int userId, const Json& data) {
    (void)userId;
    // The overlay goes up first, and the routine started below takes it down after 2 s, just
    // before it opens the result screen.
    lobby::SetScale(Part("WinningAnimationScreen"), 1);
    StartYouWinAnimationChess();
    startCoroutine(SetAndOpenWinningScreenChess(0, kLocalWinOverlaySeconds, data),
                   "SetAndOpenWinningScreenChess");
}

// Fills the screen while it is still hidden, waits, then opens it and starts the crown. Counted
// from the server message, a local cash win opens at 3 + 2 = 5 s, crowns at 6.5, plays the chips
// at 8 and shows the full balance at 9.3. For an opponent's win the same steps fall at 3.2, 4.7,
// 6.2 and 7.5 s.
engine::Routine WinningChess::SetAndOpenWinningScreenChess(int UserIndex, double startWaiting, Json data) {
    const Step step(steps_);
    std::string error;
    const auto result = ReadChessResultScreen(data, "user", RunningMode(), error);
    if (!result) {
        engine::Log::warning("chess result screen not opened: " + error);
        co_return;
    }
    // Must come before FillPlayers, which subtracts this value from the winner's balance.
    winningChipsToAdd = result->chips;
    // These two labels are scaled up by a cash draw and stay so; hiding them here keeps an earlier
    // match's shares off a win screen.
    lobby::SetScale(Part("Txt_WinningUserChipsAnimObj"), 0);
    lobby::SetScale(Part("Txt_WinningOpponentChipsAnimObj"), 0);
    // Only the exact text "practice" selects the chips icon; every other mode shows the cash icon.
    const bool practice = result->mode == "practice";
    lobby::SetScale(Part("chipsIcon_winningcenter"), practice ? 1 : 0);
    lobby::SetScale(Part("cashIcon_winningcenter"), practice ? 0 : 1);
    // Three cases: true writes the left-the-room line, false clears the line, and a result without
    // the field leaves the line as it was.
    if (result->isLeft) {
        lobby::SetText(Part("Txt_WinReson"),
                       *result->isLeft ? "Opponent Has Left the Room, You Won The Game." : "");
    }
    // UserIndex doubles as the prizeFor argument: 0 holds the prize back from the local player and
    // 1 from the opponent.
    FillPlayers(*result, UserIndex);
    co_await engine::WaitSeconds(startWaiting);
    lobby::SetScale(Part("WinningAnimationScreen"), 0);
    OpenWinningScreen();
    co_await engine::WaitSeconds(kCrownAfterSeconds);
    startCoroutine(StartWinningAnimation(UserIndex, result->mode), "StartWinningAnimation");
}

// Unlike a win, a draw reads its players from "users" and opens the screen without a wait of its
// own, so it appears 3 s after the server message.
void WinningChess::SetAndOpenWinningScreenForDraw(const Json& data) {
    std::string error;
    const auto result = ReadChessResultScreen(data, "users", RunningMode(), error);
    if (!result) {
        engine::Log::warning("chess draw screen not opened: " + error + ": " + engine::writeJson(data));
        return;
    }
    lobby::SetScale(Part("WinningChipsAnim"), 0);
    lobby::SetScale(Part("Txt_WinningUserChipsAnimObj"), 0);
    lobby::SetScale(Part("Txt_WinningOpponentChipsAnimObj"), 0);
    winningChipsToAdd = result->chips;
    const bool practice = result->mode == "practice";
    lobby::SetScale(Part("chipsIcon_winningcenter"), practice ? 1 : 0);
    lobby::SetScale(Part("cashIcon_winningcenter"), practice ? 0 : 1);
    lobby::SetText(Part("Txt_WinReson"),
                   practice ? "Game Draw" : "It is a draw, prize will be divided equally.");
    // The value 2 takes the share off both balances, and AddPrizeAnimation restores both in cash
    // games.
    FillPlayers(*result, 2);
    OpenWinningScreen();
    // Practice needs no such step: ShowBalance writes "0" in that mode, so the subtraction is
    // never visible.
    if (result->mode == "cash") startCoroutine(AddPrizeAnimation(winningChipsToAdd), "AddPrizeAnimation");
}

// Keeps the full balance in the total fields but displays it without the prize, so that the
// animation can appear to pay it in. With a cash balance of 120, a prize of 50 and prizeFor 0, the
// local side shows 70 while userTotalChips holds 120, and UpdateChipsSfterAnim later writes 120.
void WinningChess::FillPlayers(const ChessResultScreenData& result, int prizeFor) {
    const std::string own = GS::SignedInPlayerId();
    const GameMode gameMode = RunningMode();
    auto shown = [&](bool local, double total) {
        const bool less = prizeFor == 2 || (prizeFor == 0 && local) || (prizeFor == 1 && !local);
        return less ? total - winningChipsToAdd : total;
    };
    if (!result.players.empty()) {
        for (const ChessResultPlayer& p : result.players) {
            const bool local = p.userId == own;
            lobby::SetText(Part(local ? "Txt_WinningUserName" : "Txt_WinningOpponentName"),
                           local ? std::string("You") : lobby::Literal(p.name));
            // A player without an amount changes neither the stored total nor the balance text;
            // the name and avatar are still filled.
            if (p.amount) {
                (local ? userTotalChips : opponentTotalChips) = *p.amount;
                ShowBalance(local, shown(local, *p.amount), result.mode);
            }
            ShowAvatar(local, p.pp);
        }
        return;
    }
    // No players in the result: the seat records, nothing subtracted.
    if (!VentroController::Inst) return;
    for (const ChessUsersData& seat : VentroController::Inst->_ChessUserData) {
        const bool local = seat.UserId == own;
        lobby::SetText(Part(local ? "Txt_WinningUserName" : "Txt_WinningOpponentName"),
                       local ? std::string("You") : lobby::Literal(seat.UserName));
        // The running game mode picks which seat balance is used, while the mode in the result
        // picks the icon. In other modes only the names and avatars are filled.
        if (gameMode == GameMode::Cash || gameMode == GameMode::Practice) {
            const double amount = gameMode == GameMode::Cash ? seat.UserCash : seat.UserChips;
            (local ? userTotalChips : opponentTotalChips) = amount;
            ShowBalance(local, amount, result.mode);
        }
        ShowAvatar(local, seat.UserProfilePic);
    }
}

void WinningChess::ShowBalance(bool local, double amount, const std::string& mode) {
    const bool practice = mode == "practice";
    // Practice shows "0" whatever the amount is.
    lobby::SetText(Part(local ? "Txt_WinningUserChips" : "Txt_WinningOpponentChips"),
                   practice ? std::string("0") : lobby::NumberText(amount));
    lobby::SetScale(Part(local ? "chipsIcon_winningUser" : "chipsIcon_winningOpp"), practice ? 1 : 0);
    lobby::SetScale(Part(local ? "cashIcon_winningUser" : "cashIcon_winningOpp"), practice ? 0 : 1);
}

// A picture already loaded for the player is preferred. Otherwise pp is used as a picture name in
// the asset bundle, and a name not found there leaves the image empty.
void WinningChess::ShowAvatar(bool local, const std::string& pp) {
    engine::SceneObject* o = (local ? UserProfile : OpponentProfile).get();
    engine::Image* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    const GlobalClass* g = GlobalClass::Inst.get();
    // One branch is nullptr, so the expression yields a temporary; binding it to a const reference
    // keeps it alive to the end of the function.
    const auto& cached = g ? (local ? g->_userProfile : g->_opponentProfile) : nullptr;
    if (cached) {
        image->setSprite(cached);
    } else {
        ChessTableArt::SetImage(image, pp);
    }
}

void WinningChess::PlayState(const char* objectName, const char* state) {
    engine::SceneObject* o = Part(objectName);
    if (auto* animator = o ? o->getComponent<engine::Animator>() : nullptr) animator->play(state);
}

// Index 0 crowns the local player and any other index the opponent. The mode is passed by value
// because it is read after the caller may have finished.
engine::Routine WinningChess::StartWinningAnimation(int userIndex, std::string gameMode) {
    const Step step(steps_);
    engine::SceneObject* crownOwner = Part(userIndex == 0 ? "Winning_User" : "Winning_Opponent");
    engine::SceneObject* crown = crownOwner ? crownOwner->findChild("WinnigCrownAnim") : nullptr;
    if (auto* animator = crown ? crown->getComponent<engine::Animator>() : nullptr)
        animator->play("WinningCrownAnim");
    // Only cash games go on to the coin sound, the chips animation and the balance update.
    if (gameMode != "cash") co_return;
    co_await engine::WaitSeconds(kChipsAfterSeconds);
    StartChipsAnim(userIndex);
}

void WinningChess::StartChipsAnim(int userIndex) {
    // The sound follows the player's sound setting, while the animation below runs either way.
    // StopCoinMusic cuts the sound after 1.2 s.
    if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn) {
        if (auto* coin = getComponent<engine::AudioSource>()) coin->play();
        reinvoke("StopCoinMusic", kCoinSoundSeconds, &WinningChess::StopCoinMusic);
    }
    if (userIndex != 0 && userIndex != 1) return;
    engine::SceneObject* anim = Part("WinningChipsAnim");
    if (anim) {
        lobby::SetScale(anim, 1);
        engine::Vec3 angles = anim->transform().localEulerAngles();
        // One animation object serves both sides: it is turned half a circle about y for the local
        // player. The angle is written in both cases because the object keeps the turn from an
        // earlier match.
        angles.y = userIndex == 0 ? 180.0f : 0.0f;
        anim->transform().setLocalEulerAngles(angles);
    }
    PlayState("WinningChipsAnim", "WinningChipsAnim");
    startCoroutine(UpdateChipsSfterAnim(userIndex == 0 ? "user" : "opp"), "UpdateChipsSfterAnim");
}

// Writes the full total that FillPlayers stored, which makes the held-back prize appear on the
// winner's side. Only "user" and "opp" are known; another text changes nothing.
engine::Routine WinningChess::UpdateChipsSfterAnim(std::string userName) {
    const Step step(steps_);
    co_await engine::WaitSeconds(kBalanceAfterSeconds);
    if (userName == "user") {
        lobby::SetText(Part("Txt_WinningUserChips"), lobby::NumberText(userTotalChips));
    } else if (userName == "opp") {
        lobby::SetText(Part("Txt_WinningOpponentChips"), lobby::NumberText(opponentTotalChips));
    }
}

// Counted from the server message, the shares appear at 3 + 1 = 4 s and the full balances at 5 s.
// With a total of 120 and a share of 50, a side reads 70, then "+50" beside it, then 120.
engine::Routine WinningChess::AddPrizeAnimation(double) {
    const Step step(steps_);
    co_await engine::WaitSeconds(kShareSeconds);
    for (const char* name : {"Txt_WinningUserChipsAnimObj", "Txt_WinningOpponentChipsAnimObj"}) {
        lobby::SetScale(Part(name), 1);
        lobby::SetText(Part(name), "+" + lobby::NumberText(winningChipsToAdd));
    }
    PlayState("Txt_WinningUserChipsAnimObj", "AddMoneyChess");
    PlayState("Txt_WinningOpponentChipsAnimObj", "AddMoneyOppChess");
    co_await engine::WaitSeconds(kShareSeconds);
    lobby::SetText(Part("Txt_WinningUserChips"), lobby::NumberText(userTotalChips));
    lobby::SetText(Part("Txt_WinningOpponentChips"), lobby::NumberText(opponentTotalChips));
}

void WinningChess::StartYouWinAnimationChess() {
    engine::SceneObject* o = Part("YouWin");
    if (auto* animator = o ? o->getComponent<engine::Animator>() : nullptr) animator->setBool("win", true);
}

void WinningChess::StopYouWinAnimationChess() {
    engine::SceneObject* o = Part("YouWin");
    if (auto* animator = o ? o->getComponent<engine::Animator>() : nullptr) animator->setBool("win", false);
}

void WinningChess::StopCoinMusic() {
    if (auto* coin = getComponent<engine::AudioSource>()) coin->stop();
}

void WinningChess::OpenWinningScreen() {
    lobby::SetScale(&object(), 1);
}

void WinningChess::CloseWinningScreen() {
    lobby::SetScale(&object(), 0);
}

// Clears the seats, the matchmaking flags and the opponent's picture, so the next match does not
// start with this one's data. The routines are stopped before the stake list is requested, so no
// waiting step can still open the result screen or write balances afterwards.
void WinningChess::OnClickWinningClose() {
    if (VentroController* v = VentroController::Inst.get()) {
        v->_ChessUserData.clear();
        v->isUserAlowed = false;
        v->isOpponentAlowed = false;
        v->isOpponentFind = false;
    }
    if (GS* gs = GS::Inst.get()) {
        gs->ISOpponentProfileLoadedOnMAtchMaking = false;
        gs->IsUserProfileLoadedOnMatchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile = nullptr;
    stopAllCoroutines();
    if (VentroController::Inst) VentroController::Inst->RequestBootValueForChess();
}
