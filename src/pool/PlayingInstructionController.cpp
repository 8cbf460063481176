/*
 * Puts the match's messages on the screen: a footer that hides itself after a time, a second
 * footer for the connection that stays until it is hidden, and the banners. The message methods
 * choose the wording by whose turn it is and go through Record, which logs the text, keeps it in
 * MsgList and passes it on to the footer. Awake has to run first, because it finds the scene
 * objects and prepares the spare strings that Record uses up. Things are shown by a scale of 1 and
 * hidden by a scale of 0, so their texts outlive the hiding.
 */
#include "pool/PlayingInstructionController.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pool/GamePlayController.h"
#include "pool/PoolView.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/AudioManager.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/LoadAssetBundle.h"

namespace {

// Made once at start-up: the hint comes back after every foul and is kept in the messages as it is.
const std::string kBallInHandOwn = "You have a CueBall In Hand!";
const std::string kBallInHandTheirs = "Opponent has a CueBall In Hand!";
const std::string kCueBallPotedOwn = "You Pot the CueBall";
const std::string kCueBallPotedTheirs = "Opponent Pot the CueBall";
// The log and MsgList keep this wording, while the footer shows the one above. A replay of MsgList
// therefore reads slightly differently from the first showing.
const std::string kCueBallPotedOwnLogged = "You Pot a CueBall";
const std::string kCueBallPotedTheirsLogged = "Opponent Pot a CueBall";

// Messages recorded without allocating, and the room each has: the longest of the match's own wordings.
constexpr std::size_t kSpareMsgs = 64;
constexpr std::size_t kMsgRoom = 64;

bool PracticeGame() {
    return HandOver::MatchMode() == GameMode::Practice;
}

// A missing object or one without an animator is passed over, so a banner still appears when its
// animation is absent.
void Fire(engine::SceneObject* o, const char* trigger) {
    if (auto* a = o ? o->getComponent<engine::Animator>() : nullptr) a->setTrigger(trigger);
}

}  // namespace

// Leaves a warning with the missing name in the log and hands the null on to the caller.
engine::SceneObject* PlayingInstructionController::Named(const char* name) const {
    engine::SceneObject* o = poolview::Find(*this, name);
    if (!o) engine::Log::warning(std::string("pool messages: the scene has no \"") + name + "\"");
    return o;
}

void PlayingInstructionController::Awake() {
    MsgList.reserve(kSpareMsgs);  // a frame's messages are recorded without growing the list
    spareMsgs_.resize(kSpareMsgs);
    // Each spare string gets its room here, so that Record can fill it later without asking for
    // memory.
    for (std::string& m : spareMsgs_) m.reserve(kMsgRoom);
    // The footer's hide call, re-armed with every message.
    reserveWaits(4, 8);
    FooterInstruction_Bg = engine::Handle<engine::SceneObject>(Named("FooterInstruction_Bg"));
    BallDeciderInstruction = engine::Handle<engine::SceneObject>(Named("BallDeciderInstruction"));
    FooterInstruction = engine::Handle<engine::SceneObject>(Named("FooterInstruction"));
    TimesUpInstruction = engine::Handle<engine::SceneObject>(Named("TimesUpInstruction"));
    FooterDisconnectInstruction = engine::Handle<engine::SceneObject>(Named("FooterDisconnectInstruction"));
    FooterDisconnectionInstruction_Bg =
        engine::Handle<engine::SceneObject>(Named("FooterDisconnectionInstruction_Bg"));
}

void PlayingInstructionController::OnDestroy() {
    // A hide call still waiting must not run on an object that is gone.
    cancelInvoke();
}

// Seat 0 is this device's player. Without a UserController the turn counts as the own one.
bool PlayingInstructionController::Own() {
    return !UserController::Inst || UserController::Inst->current_Turn == 0;
}

// Takes two wordings: `footer` is what the player sees, `logged` is what the log and MsgList keep.
// In practice the message is still logged and kept, though the footer call below shows nothing.
void PlayingInstructionController::Record(const std::string& footer, const std::string& logged) {
    // Built in room kept from the last message's line.
    static std::string line;
    line.assign("pool message: ").append(logged);
    engine::Log::info(line);
    // A spare string is filled and moved into the list, so its buffer goes along and nothing is
    // allocated. Each message uses up one spare; once the 64 are gone, or when a text is longer
    // than the spare's room, the text is copied in the ordinary way.
    if (!spareMsgs_.empty() && logged.size() <= spareMsgs_.back().capacity()) {
        spareMsgs_.back().assign(logged);
        MsgList.push_back(std::move(spareMsgs_.back()));
        spareMsgs_.pop_back();
    } else {
        MsgList.push_back(logged);
    }
    ShowInstructionOnFooter(footer);
}

// ---- The match's messages ----

void PlayingInstructionController::ShowUserBreakingInstruction() {
    const std::string text = Own() ? "You are Breaking!" : "Opponent is Breaking!";
    Record(text, text);
}

void PlayingInstructionController::ShowCueBallPotedInstruction() {
    // Read once, so the shown and the logged wording speak of the same player.
    const bool own = Own();
    Record(own ? kCueBallPotedOwn : kCueBallPotedTheirs,
           own ? kCueBallPotedOwnLogged : kCueBallPotedTheirsLogged);
}

void PlayingInstructionController::ShowBallInHandInstruction() {
    // Both choices are constants that last as long as the program, so the reference binds to one
    // of them and no string is built.
    const std::string& text = Own() ? kBallInHandOwn : kBallInHandTheirs;
    Record(text, text);
}

void PlayingInstructionController::ShowNoBallHitToBorderInstruction() {
    Record("No balls hit the rail.", "No balls hit the rail.");
}

void PlayingInstructionController::ShowCueNotHitAnyBallInstruction(const std::string& msg) {
    const std::string text = Who() + msg;
    Record(text, text);
}

void PlayingInstructionController::ShowWrongBallHitedInstruction(const std::string& msg) {
    // Nothing is put between the two parts, so the message has to bring its own leading blank, as
    // " need to hit lowest ball." does.
    const std::string text = Who() + msg;
    Record(text, text);
}

void PlayingInstructionController::ShowEightBallPotEarlyMsgs(const std::string& msg) {
    Record(msg, msg);
}

// ---- The footers ----

void PlayingInstructionController::Place(engine::SceneObject* text, engine::SceneObject* background,
                                         const std::string& msg, const char* anchor, std::optional<float> y) {
    auto* label = text ? text->getComponent<engine::Text>() : nullptr;
    if (label) label->setText(msg);
    auto* textRect = text ? text->getComponent<engine::RectTransform>() : nullptr;
    auto* bgRect = background ? background->getComponent<engine::RectTransform>() : nullptr;
    // Measured after the new text is set, since the width has to fit this message and not the last
    // one. A width of 200 makes the background 200 plus kBackgroundExtra; without a label the
    // width is 0.
    const float width = label ? label->preferredWidth() : 0;
    if (textRect) textRect->setSizeDelta({width, textRect->sizeDelta().y});
    if (bgRect) bgRect->setSizeDelta({width + kBackgroundExtra, bgRect->sizeDelta().y});
    engine::SceneObject* at = poolview::Find(*this, anchor);
    if (!at) engine::Log::warning(std::string("pool messages: the scene has no \"") + anchor + "\"");
    // The anchor object gives the x only, and a missing one puts the footer at x 0.
    const float x = at ? at->transform().localPosition().x : 0;
    for (engine::SceneObject* o : {background, text}) {
        if (!o) continue;
        // Without a given height, text and background each keep their own; with one, both move to
        // it.
        const float height = y ? *y : o->transform().localPosition().y;
        o->transform().setLocalPosition({x, height, 0});
        poolview::SetScale(o, 1);
    }
}

void PlayingInstructionController::Display(const std::string& msg, double hideAfter) {
    // The hide call of an earlier message has to go first. With a delay of 3 seconds, a message at
    // second 0 and another at second 2, the old call would hide the second message at 3 instead of
    // 5.
    cancelInvoke("HideFooterInstruction");
    Place(FooterInstruction.get(), FooterInstruction_Bg.get(), msg, "InstructionX", std::nullopt);
    // A capture of `this` alone is kept inside the call, with no closure on the heap.
    invoke("HideFooterInstruction", hideAfter, [this] { HideFooterInstruction(); });
}

void PlayingInstructionController::ShowInstructionOnFooter(const std::string& msg) {
    // The match's own messages stay off the screen in practice; practice hints use the method
    // below, which skips this test.
    if (PracticeGame()) return;
    Display(msg, kFooterSeconds);
}

void PlayingInstructionController::ShowPracticeInstructionOnFooter(const std::string& msg) {
    Display(msg, kPracticeFooterSeconds);
}

void PlayingInstructionController::HideFooterInstruction() {
    // Also takes away the waiting call when the footer is hidden early by hand.
    cancelInvoke("HideFooterInstruction");
    poolview::SetScale(FooterInstruction_Bg.get(), 0);
    poolview::SetScale(FooterInstruction.get(), 0);
}

void PlayingInstructionController::ShowDisconectionInstructionOnFooter(const std::string& msg) {
    // No hide call is set up here, unlike the normal footer: the text stays until
    // HideDisconnectionFooterInstruction is called.
    cancelInvoke("HideDisconnectionFooterInstruction");
    Place(FooterDisconnectInstruction.get(), FooterDisconnectionInstruction_Bg.get(), msg,
          "DisconnectionInstructionX", kDisconnectionHeight);
}

void PlayingInstructionController::HideDisconnectionFooterInstruction() {
    cancelInvoke("HideDisconnectionFooterInstruction");
    poolview::SetScale(FooterDisconnectionInstruction_Bg.get(), 0);
    poolview::SetScale(FooterDisconnectInstruction.get(), 0);
}

// Hiding only changes the scale and leaves the old text in the label, so the visibility is tested
// first. An empty result means that the footer is hidden or has no text.
std::string PlayingInstructionController::FooterShown() const {
    return poolview::Shown(FooterInstruction.get()) ? poolview::TextOf(FooterInstruction.get())
                                                    : std::string();
}

std::string PlayingInstructionController::DisconnectionShown() const {
    return poolview::Shown(FooterDisconnectInstruction.get())
               ? poolview::TextOf(FooterDisconnectInstruction.get())
               : std::string();
}

// ---- Banners ----

void PlayingInstructionController::ShowBallDecision(const std::string& ballType) {
    engine::SceneObject* banner = BallDeciderInstruction.get();
    if (!banner) return;
    // "solid" loads the picture solid_msg. Any other type than these two keeps the picture the
    // banner already has, and the banner is shown all the same.
    if (ballType == "solid" || ballType == "stripes")
        poolview::SetSprite(banner, "sprites/playing_eightballpool/" + ballType + "_msg");
    poolview::SetScale(banner, 1);
    Fire(banner, "k1");
}

void PlayingInstructionController::ShowTimeUpInstruction() {
    engine::SceneObject* banner = TimesUpInstruction.get();
    poolview::SetScale(banner, 1);
    Fire(banner, "m1");
    Fire(banner, "d1");
}

void PlayingInstructionController::ShowResultInstruction(int userId, const engine::Json& winningUserData) {
    if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn && GamePlayController::Inst)
        GamePlayController::Inst->PlayTableSound(2);
    const UserController* uc = UserController::Inst.get();
    std::string name;
    // The sign is tested before the cast, because a negative seat would turn into a huge unsigned
    // index. The seat must also have a name label.
    if (uc && userId >= 0 && static_cast<std::size_t>(userId) < uc->UserList.size() &&
        uc->UserList[static_cast<std::size_t>(userId)]->UserName_Text) {
        name = uc->UserList[static_cast<std::size_t>(userId)]->UserName_Text->text();
    } else {
        // The banner is still shown after this warning, with an empty name in front of " Won The
        // Game."
        engine::Log::warning("pool winner banner: seat " + std::to_string(userId) +
                             " is not a seat of the table; it names nobody");
    }
    poolview::SetText(Named("UserWinInstruction"), name + " Won The Game.");
    poolview::SetScale(Named("WinningAnimationScreen"), 1);
    StartYouWinAnimation();
    if (Winning::Inst)
        startCoroutine(Winning::Inst->SetAndOpenWinningScreen(0, kWinnerBannerSeconds, winningUserData),
                       "SetAndOpenWinningScreen");
}

// "win" is a lasting flag and no trigger, so the animation state holds until StopYouWinAnimation
// lowers it.
void PlayingInstructionController::StartYouWinAnimation() {
    engine::SceneObject* o = poolview::Find(*this, "YouWin");
    if (auto* a = o ? o->getComponent<engine::Animator>() : nullptr) a->setBool("win", true);
}

void PlayingInstructionController::StopYouWinAnimation() {
    engine::SceneObject* o = poolview::Find(*this, "YouWin");
    if (auto* a = o ? o->getComponent<engine::Animator>() : nullptr) a->setBool("win", false);
}

void PlayingInstructionController::OnClickBackToLobby() {
    LoadAssetBundle* bundles = LoadAssetBundle::Inst.get();
    if (!bundles) {
        // Without the loader the player stays on this screen, and the log is the only sign of it.
        engine::Log::warning("pool: no bundle loader; the dashboard stays closed");
        return;
    }
    bundles->assetsLoadAfterBundle(bundles->poolchess_dashboard, std::string(GlobalClass::PoolChessDashboard),
                                   bundles->poolChessDashboardBundleUrl);
}

engine::Routine PlayingInstructionController::ShowMsgIndexVise() {
    // Works on a copy because the routine waits between messages, and a message recorded meanwhile
    // would change MsgList under the loop. Such a late message is not part of this replay.
    const std::vector<std::string> messages = MsgList;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Goes straight to the footer and past Record; otherwise each replayed message would be
        // added to MsgList again. In practice nothing appears, though the waits still run.
        ShowInstructionOnFooter(messages[i]);
        // Waits only between messages: three messages make two waits, and the last one is left to
        // the footer's own hide call.
        if (i + 1 < messages.size()) co_await engine::WaitSeconds(kReplaySeconds);
    }
}
