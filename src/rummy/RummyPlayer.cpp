/*
 * Drives one seat's view by scaling its child objects between 0 and shown and by writing their
 * texts. Awake looks the children up and keeps handles, which the other methods rely on and test
 * before use, so a seat lacking a child still works. The timer methods set the state, scale the
 * ring's parts and hand the counting to the TimerAnim on the ring object. UserLeft brings these
 * together: it clears the record, stops the ring, empties the texts and then picks a status label.
 */
#include "rummy/RummyPlayer.h"

#include "engine/ui/AssetLookup.h"
#include "engine/ui/RectTransform.h"
#include "rummy/PlayingController.h"
#include "shell/GS.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"

namespace {

void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

engine::Text* firstChildText(engine::SceneObject* o) {
    engine::SceneObject* c = o ? o->child(0) : nullptr;
    return c ? c->getComponent<engine::Text>() : nullptr;
}

bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

}  // namespace

void RummyPlayer::Awake() {
    Inst = engine::Handle<RummyPlayer>(this);
    const engine::SceneObject& seat = object();
    Bg_Timer = FindInChildren(seat, "Bg_Timer");
    Timer = Bg_Timer ? Bg_Timer->child(0) : nullptr;
    UserTimerGlow = FindInChildren(seat, "UserTimerGlow");
    // Both handles point to the same object; the timer methods scale it through `TimerGlow`.
    TimerGlow = UserTimerGlow;
    Txt_UserName = firstChildText(FindInChildren(seat, "UserName"));
    Txt_UserChips = firstChildText(FindInChildren(seat, "Bg_UserChips"));
    Lable_UserStatus = FindInChildren(seat, "Lable_UserStatus");
    Bg_UserPoint_Chips = FindInChildren(seat, "Bg_UserPoint_Chips");
    UserChips = FindComponentInChildren<engine::Image>(seat, "Bg_UserChips");
    // The avatar is searched for under the mask, not the whole seat, so a "User_Seat" elsewhere in
    // the seat is not picked up.
    if (engine::SceneObject* mask = FindInChildren(seat, "ProfileMask"))
        UserProfile = FindComponentInChildren<engine::Image>(*mask, "User_Seat");
}

void RummyPlayer::Start() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const bool own = name() == "1";
    engine::SceneObject* icon = UserChips ? FindInChildren(UserChips->object(), "Icon_chips") : nullptr;
    // On a play-with-friend table the icon keeps the sprite and size it has in the scene.
    if (icon && m->_GameMode != GameMode::PLAYWITHFRIEND) {
        const bool practice = m->_GameMode == GameMode::Practice;
        const std::string path = m->PlayingPngFolder + (practice ? "Icon_RummyChips" : "Icon_RummyCash");
        if (auto* image = icon->getComponent<engine::Image>())
            image->setSprite(engine::AssetLookup::spriteFor(*icon, path, "the seat's chips icon"));
        const engine::Vec2 size = practice ? (own ? engine::Vec2{40, 35} : engine::Vec2{30, 25})
                                           : (own ? engine::Vec2{25, 25} : engine::Vec2{20, 20});
        if (auto* rect = icon->getComponent<engine::RectTransform>()) rect->setSizeDelta(size);
    }
    engine::SceneObject* badge = Bg_UserPoint_Chips.get();
    // On other seats just the badge's first child is scaled and the badge keeps its own scale.
    // That is why BadgeText checks both.
    engine::SceneObject* toggled = own ? badge : (badge ? badge->child(0) : nullptr);
    const bool points =
        m->_TypeOfRummy == TypeOfRummy::POINTS_RUMMY || m->_TypeOfRummy == TypeOfRummy::PURE_RUMMY;
    scaleTo(toggled, points ? 0.f : 1.f);
}

// Puts the image back to full and green before the count starts, so nothing of the previous count
// is left on it. The time left and the full length are passed apart, since a ring may start
// part-way.
void RummyPlayer::startRing(float secondsLeft, float fullLength) {
    if (auto* image = Timer ? Timer->getComponent<engine::Image>() : nullptr) {
        image->setColor(TimerAnim::kGreen);
        image->setFillAmount(1);
    }
    if (TimerAnim* ring = Ring()) ring->StartTimerAnim(secondsLeft, fullLength);
}

void RummyPlayer::StartTurnTimer(float TotalTimer) {
    _TimeState = TimerState::Running;
    scaleTo(Bg_Timer.get(), 1);
    scaleTo(Timer.get(), 1);
    scaleTo(TimerGlow.get(), 1);
    const float full = RummyPlayingManager::Inst ? RummyPlayingManager::Inst->UserTurnTimer : 0;
    // With 12 seconds left of a 30 second turn, the ring gets 12 to count and 30 as its full
    // length. Without a manager the full length is 0.
    startRing(TotalTimer < 0 ? 0 : TotalTimer, full);
    if (SoundManager::Inst) SoundManager::Inst->StopTimeOutAudioClip();
}

void RummyPlayer::StartDeclareTimer(float time) {
    _TimeState = TimerState::DeclareTimeRunning;
    scaleTo(Bg_Timer.get(), 1);
    scaleTo(Timer.get(), 1);
    scaleTo(TimerGlow.get(), 0);
    // The same time serves as remaining and full length, so this ring starts whole. Unlike in a
    // turn, the glow stays hidden.
    startRing(time, time);
}

void RummyPlayer::StopFirstTurnTimer() {
    _TimeState = TimerState::Stop;
    StopAndHideTimer();
}

void RummyPlayer::ResetTimer() {
    _TimeState = TimerState::Stop;
    StopAndHideTimer();
}

void RummyPlayer::StopAndHideTimer() {
    if (auto* image = Timer ? Timer->getComponent<engine::Image>() : nullptr) image->setFillAmount(1);
    // Lowering the flag ends the count; hiding the ring by scale alone would not, as
    // ResetTimerForNewPlaying shows.
    if (TimerAnim* ring = Ring()) ring->Timer_flag = false;
    scaleTo(Timer.get(), 0);
    scaleTo(TimerGlow.get(), 0);
    scaleTo(Bg_Timer.get(), 0);
}

void RummyPlayer::ResetTimerForNewPlaying() {
    _TimeState = TimerState::Stop;
    scaleTo(Timer.get(), 0);
    scaleTo(TimerGlow.get(), 0);
    scaleTo(Bg_Timer.get(), 0);
}

void RummyPlayer::ShowStatusLable(float scale, const std::string& status) {
    scaleTo(Lable_UserStatus.get(), scale);
    if (engine::Text* t = firstChildText(Lable_UserStatus.get())) t->setText(status);
}

void RummyPlayer::ShowUserTagForNewRoundPool(float scale) {
    const engine::Text* t = firstChildText(Lable_UserStatus.get());
    // A player who is out of the pool stays marked when the other labels are changed for a new
    // round. ShowStatusLable makes no such test and can still replace the text.
    if (t && t->text() == "Eliminated") return;
    scaleTo(Lable_UserStatus.get(), scale);
}

// Empties the seat first and chooses the label last, because the early returns below skip just the
// label. Whatever the reason, the record, ring, texts and avatar are already reset by then.
void RummyPlayer::UserLeft(const std::string& resonForLeave, const std::string& /*tableStatus*/) {
    _SeatStatus = SeatStatus::Empty;
    _TimeState = TimerState::Stop;
    _PlayerData = PlayerData();
    StopAndHideTimer();
    if (engine::Text* t = BadgeTextElement()) t->setText("");
    if (Txt_UserName) Txt_UserName->setText("");
    if (Txt_UserChips) Txt_UserChips->setText("");
    if (UserProfile && RummyPlayingManager::Inst) {
        const std::string path = RummyPlayingManager::Inst->PlayingPngFolder + "DefaultProfile_User";
        UserProfile->setSprite(
            engine::AssetLookup::spriteFor(UserProfile->object(), path, "the default avatar"));
    }
    scaleTo(&object(), 0);
    const PlayingController* table = PlayingController::Inst.get();
    // When the table's user status is StandUp, no label is set, whatever the reason for leaving.
    if (table && table->_UserStatus == UserStatus::StandUp) return;
    if (resonForLeave == "lostPool") {
        // The return below applies even if the label is withheld for "newgame", so a lost pool
        // does not fall through to "LEFT". Without a table controller "Eliminated" is shown.
        if (!table || table->newGameTypeString != "newgame") ShowStatusLable(1, "Eliminated");
        return;
    }
    const bool privateTable = GS::Inst && GS::Inst->_rummyPlayingMode == RummyPlayingMode::PrivateTable;
    // On a private table the label is left as it was. A missing GS instance counts as not private.
    if (!privateTable) ShowStatusLable(1, "LEFT");
}

std::string RummyPlayer::StatusText() const {
    // The test looks at the label's own scale, not its parents', so the text is still returned
    // when the whole seat is scaled to 0.
    if (!shown(Lable_UserStatus.get())) return "";
    const engine::Text* t = firstChildText(Lable_UserStatus.get());
    return t ? t->text() : "";
}

engine::Text* RummyPlayer::BadgeTextElement() const {
    return firstChildText(Bg_UserPoint_Chips.get());
}

std::string RummyPlayer::BadgeText() const {
    engine::SceneObject* badge = Bg_UserPoint_Chips.get();
    if (!shown(badge) || !shown(badge->child(0))) return "";
    const engine::Text* t = BadgeTextElement();
    return t ? t->text() : "";
}

TimerAnim* RummyPlayer::Ring() const {
    // Looked up anew on each call; null when the ring object or its TimerAnim is missing, which
    // callers test for.
    return Timer ? Timer->getComponent<TimerAnim>() : nullptr;
}
