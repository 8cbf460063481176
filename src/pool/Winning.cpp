/*
 * Reports a table's winner to the server and shows the result when the answer arrives. Reports
 * pass through ShareWinningData, where WinnerReported and Settled keep a second one from being
 * sent. An incoming answer settles the table, then either shows the win instruction or starts the
 * routine that fills the panels, waits, opens the screen and goes on to the crown, chips and coin
 * sound. Parts of the screen are found by name, and the screens are shown and hidden by scale.
 */
#include "pool/Winning.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolView.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/LoadAssetBundle.h"
#include "shell/Preloader.h"

using engine::Json;

namespace {

// Searches depth first and returns the first match, so with duplicate names a deep match under an
// earlier child comes before a later direct child. The root itself is not tested.
engine::SceneObject* Descendant(engine::SceneObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* below = Descendant(child, name)) return below;
    }
    return nullptr;
}

}  // namespace

// The result screen's own descendants come first, so an object of the same name elsewhere in the
// scene is used only as a fallback. Callers must expect null.
engine::SceneObject* Winning::Part(const char* name) const {
    if (engine::SceneObject* own = Descendant(&object(), name)) return own;
    if (engine::SceneObject* any = poolview::Find(*this, name)) return any;
    engine::Log::warning(std::string("pool result: the scene has no \"") + name + "\"");
    return nullptr;
}

void Winning::Awake() {
    reserveWaits(4, 2);  // the result screen's routine starts at the frame's end
    UserProfile = engine::Handle<engine::SceneObject>(Part("UserProfile_Winning"));
    OpponentProfile = engine::Handle<engine::SceneObject>(Part("OpponentProfile_Winning"));
}

void Winning::OnDestroy() {
    // StopCoinMusic is scheduled with a delay by StartChipsAnim and must not stay pending once
    // this object is gone.
    cancelInvoke();
}

bool Winning::IsOpen() const {
    return poolview::Shown(&object());
}

// ---- Reports ----

void Winning::ShareWinningData(int seat) {
    // Set before the check below, so the game counts as decided even when no second report goes
    // out.
    if (GamePlayController::Inst) GamePlayController::Inst->IsWinnerDecided = true;
    if (WinnerReported || Settled) {
        engine::Log::info("pool result: a winner of this table has been reported already; no second report");
        return;
    }
    // Raised before sending, so a further call finds the report already made.
    WinnerReported = true;
    const GS* gs = GS::Inst.get();
    // Any seat other than 0 reports the opponent's id. Without GS the id is empty, and the report
    // is still sent.
    const std::string id = !gs ? std::string() : seat == 0 ? gs->_userData.Id : gs->_opponentData.Id;
    SocketHandler::Send(SocketEventManager::WD(id));
}

void Winning::CheckOpponentAndDecideWinner(const Json& data) {
    engine::Log::info("Winning.CheckOpponentAndDecideWinner " + engine::writeJson(data));
    const GamePlayController* gp = GamePlayController::Inst.get();
    // Read before ShareWinningData is called, since that call sets both of these flags itself.
    const bool decided = (gp && gp->IsWinnerDecided) || WinnerReported;
    const RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    const bool opponentBack = rooms && rooms->OpponentInPlaying;
    if (decided || Settled || RoomLeft || opponentBack) {
        engine::Log::info(
            "pool result: the opponent-absence answer reports nothing (decided, settled, room left or the "
            "opponent back)");
        return;
    }
    ShareWinningData(0);
}

void Winning::OnReceiveWinningData(const Json& data) {
    engine::Log::info("Winning.OnReceiveWinningData " + engine::writeJson(data));
    const std::string uid = engine::fieldText(data, "uid").value_or("");
    if (const auto chips = engine::fieldText(data, "chips"))
        poolview::SetText(Part("Txt_TotalWinningChips"), *chips);
    // From here on both report paths are closed: ShareWinningData and CheckOpponentAndDecideWinner
    // each test this flag.
    Settled = true;
    if (GamePlayController::Inst) GamePlayController::Inst->IsWinnerDecided = true;
    if (ReConnectionHandler::Inst && Preloader::Inst) Preloader::Inst->stopPreLoader();
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseErrorPopUp();
    // An answer without a uid takes the other branch, even if the signed-in id is empty too.
    if (!uid.empty() && uid == GS::SignedInPlayerId()) {
        if (PlayingInstructionController::Inst)
            PlayingInstructionController::Inst->ShowResultInstruction(0, data);
    } else {
        // Index 1 puts the crown and chips on the opponent's side, because this branch means that
        // this player is not the named winner.
        startCoroutine(SetAndOpenWinningScreen(1, kLoserWaitSeconds, data), "SetAndOpenWinningScreen");
    }
    RoomLeft = true;
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->ClearCurrentRoomData();
}

// ---- The screen ----

void Winning::ShowPlayer(bool own, const std::string& name, const std::string& chips) {
    poolview::SetText(Part(own ? "Txt_WinningUserName" : "Txt_WinningOpponentName"),
                      own ? "You" : poolview::Literal(name));
    poolview::SetText(Part(own ? "Txt_WinningUserChips" : "Txt_WinningOpponentChips"),
                      poolview::Literal(chips));
    engine::SceneObject* picture = (own ? UserProfile : OpponentProfile).get();
    auto* image = picture ? picture->getComponent<engine::Image>() : nullptr;
    const GlobalClass* g = GlobalClass::Inst.get();
    const auto& cached = g ? (own ? g->_userProfile : g->_opponentProfile) : nullptr;
    // Without a cached picture the panel keeps the sprite it already has.
    if (image && cached) image->setSprite(cached);
}

void Winning::FillPanels(const Json& players) {
    const std::string own = GS::SignedInPlayerId();
    for (std::size_t i = 0; i < engine::arrayLength(players); ++i) {
        const Json& p = *engine::elementAt(players, i);
        const std::string id = engine::fieldText(p, "userId").value_or("");
        // The test for an empty id matters when nobody is signed in: two empty ids would match and
        // show a stranger as "You". Every entry that is not the own player goes to the opponent
        // panel, so the last such entry stays visible.
        ShowPlayer(!id.empty() && id == own, engine::fieldText(p, "name").value_or(""),
                   engine::fieldText(p, "chips").value_or(""));
    }
}

void Winning::FillPanelsFromSeats() {
    // PoolSeats is a hook that may be unset; the panels then keep their current texts.
    if (!HandOver::PoolSeats) return;
    const std::string own = GS::SignedInPlayerId();
    for (const HandOver::PoolSeat& seat : HandOver::PoolSeats())
        ShowPlayer(!seat.userId.empty() && seat.userId == own, seat.userName,
                   poolview::NumberText(seat.chips));
}

// The answer is taken by value because the routine outlives the caller's data across its waits,
// and `players` points into this copy.
engine::Routine Winning::SetAndOpenWinningScreen(int UserIndex, double startWaiting, Json winningUsersData) {
    const bool practice = HandOver::MatchMode() == GameMode::Practice;
    const bool empty = engine::fieldCount(winningUsersData) == 0;
    // Outside practice an empty answer ends the win animation and opens nothing. Practice goes on
    // and fills the panels from the seat records.
    if (empty && !practice) {
        if (PlayingInstructionController::Inst) PlayingInstructionController::Inst->StopYouWinAnimation();
        poolview::SetScale(Part("WinningAnimationScreen"), 0);
        co_return;
    }
    // A false "isLeft" clears the reason left by an earlier result; a missing one leaves the text
    // unchanged.
    if (const auto left = engine::fieldBool(winningUsersData, "isLeft"))
        poolview::SetText(Part("Txt_WinReson"), *left ? "Opponent Has Left the Room, You Won The Game." : "");
    const Json* players = engine::getField(winningUsersData, "players");
    if (!players && !empty)
        engine::Log::warning("pool result: the answer has no \"players\"; the seat records fill the panels");
    if (players && engine::arrayLength(*players) > 0) {
        FillPanels(*players);
    } else {
        FillPanelsFromSeats();
    }
    // The panels are filled before this wait, so the screen opens with its texts in place.
    co_await engine::WaitSeconds(startWaiting);
    poolview::SetScale(Part("WinningAnimationScreen"), 0);
    if (PlayingInstructionController::Inst) PlayingInstructionController::Inst->StopYouWinAnimation();
    ScreenOpenedFor = UserIndex;
    OpenWinningScreen();
    co_await engine::WaitSeconds(kCrownAfterSeconds);
    // The instance is looked up again after the wait, and the crown is skipped when there is none.
    if (Winning* self = Inst.get())
        self->startCoroutine(self->StartWinningAnimation(UserIndex), "StartWinningAnimation");
}

engine::Routine Winning::StartWinningAnimation(int userIndex) {
    engine::SceneObject* side = Part(userIndex == 0 ? "Winning_User" : "Winning_Opponent");
    engine::SceneObject* crown = side ? side->findChild("WinnigCrownAnim") : nullptr;
    // A missing crown or animator skips only this animation; the chips still follow after their
    // wait.
    if (auto* animator = crown ? crown->getComponent<engine::Animator>() : nullptr)
        animator->play("WinningCrownAnim");
    co_await engine::WaitSeconds(kChipsAfterSeconds);
    StartChipsAnim(userIndex);
}

void Winning::StartChipsAnim(int userIndex) {
    // The sound comes before the index check, so it plays for any index, while the chips move only
    // for 0 and 1.
    if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn) {
        if (auto* coin = getComponent<engine::AudioSource>()) coin->play();
        reinvoke("StopCoinMusic", kCoinSoundSeconds, &Winning::StopCoinMusic);
    }
    if (userIndex != 0 && userIndex != 1) return;
    engine::SceneObject* chips = Part("WinningChipsAnim");
    if (!chips) return;
    engine::Vec3 angles = chips->transform().localEulerAngles();
    // The same animation serves both sides: a half turn about y points it to the user's side, and
    // x and z stay as the scene set them.
    angles.y = userIndex == 0 ? 180.0f : 0.0f;
    chips->transform().setLocalEulerAngles(angles);
    poolview::SetScale(chips, 1);
    if (auto* animator = chips->getComponent<engine::Animator>()) animator->play("WinningChipsAnim");
}

void Winning::StopCoinMusic() {
    if (auto* coin = getComponent<engine::AudioSource>()) coin->stop();
}

void Winning::OpenWinningScreen() {
    poolview::SetScale(&object(), 1);
}

void Winning::CloseWinningScreen() {
    poolview::SetScale(&object(), 0);
}

void Winning::OpenLossScreen() {
    poolview::SetScale(Part("YouLoss"), 1);
}

void Winning::CloseLossScreen() {
    poolview::SetScale(Part("YouLoss"), 0);
}

// The loss screen closes first, whether or not the dashboard can be loaded. The mode returns to
// Cash in both cases, provided that its hook is set.
void Winning::OnCLickCloseLossScreen() {
    CloseLossScreen();
    if (LoadAssetBundle* bundles = LoadAssetBundle::Inst.get()) {
        bundles->assetsLoadAfterBundle(bundles->poolchess_dashboard,
                                       std::string(GlobalClass::PoolChessDashboard),
                                       bundles->poolChessDashboardBundleUrl);
    } else {
        engine::Log::warning("pool: no bundle loader; the dashboard stays closed");
    }
    if (HandOver::SetMatchGameMode) HandOver::SetMatchGameMode(GameMode::Cash);
}
