/*
 * Runs the timer rings of the two seats and moves the turn between them. PassTurn records the new
 * seat, stops the other ring and starts this one, whose coroutine drains the fill frame by frame
 * and tells GamePlayController when it runs out. Seats are matched by userId, which Start assigns,
 * so timer calls made before Start reach no seat.
 */
#include "pool/UserController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pool/GamePlayController.h"
#include "pool/StickDragController.h"
#include "shell/AudioManager.h"
#include "shell/HandOver.h"

void User::Awake() {
    reserveWaits(4, 0);  // the turn timer, restarted every turn
    engine::SceneObject* first = object().child(0);
    if (first) {
        Timer = first->find("UserTimer");
        if (engine::SceneObject* bg = first->find("Username_Bg"))
            if (engine::SceneObject* label = bg->child(0))
                UserName_Text = label->getComponent<engine::Text>();
    }
    ring_ = Timer ? Timer->getComponent<engine::Image>() : nullptr;
    // A seat without a ring still keeps time: SetFill then does nothing and Fill gives 0.
    if (!ring_) engine::Log::warning("pool: seat '" + name() + "' has no \"UserTimer\" ring");
    SetFill(0);
}

void User::SetFill(float fill) {
    if (ring_) ring_->setFillAmount(fill);
}

float User::Fill() const {
    return ring_ ? ring_->fillAmount() : 0;
}

void User::StartTurnAnimation(float time) {
    // A newer run replaces the older one: an old run must never end (and reset the stick) in a later turn.
    stopCoroutine(run_);
    SetFill(1);
    run_ = startCoroutine(ActiveTimer(0, time), "ActiveTimer");
}

// A run stopped here never reaches its end, so it neither counts in TimerRunsDone nor calls
// OnUserTimerAnimationDone.
void User::StopTurnAnimation() {
    isTimerRunning = false;
    SetFill(0);
    stopCoroutine(run_);
    run_ = {};
}

engine::Routine User::ActiveTimer(float startsec, float totalTime) {
    SetFill(1);
    double t = startsec;
    isTimerRunning = true;
    while (t <= totalTime) {
        co_await engine::WaitNextFrame();
        t += engine().time().delta();
        // The fill is the share of time left: 7.5 s into a 30 s run it is 0.75.
        SetFill(static_cast<float>(1 - t / totalTime));
        // The end is handled in the frame that reaches it, and the break makes sure it is reported
        // once per run.
        if (t >= totalTime) {
            ++TimerRunsDone;
            if (GamePlayController::Inst) GamePlayController::Inst->OnUserTimerAnimationDone();
            break;
        }
    }
}

void UserController::Start() {
    // Clearing first keeps a repeated Start from listing a seat twice.
    UserList.clear();
    for (const char* seat : {"User", "Opponent"}) {
        engine::SceneObject* o = engine().find(seat);
        if (User* u = o ? o->getComponent<User>() : nullptr) UserList.push_back(u);
    }
    SetUserId(0, 1);
}

void UserController::SetUserId(int own, int opponent) {
    if (!UserList.empty()) UserList[0]->userId = own;
    if (UserList.size() > 1) UserList[1]->userId = opponent;
}

void UserController::PassTurn(int turnIndex) {
    if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn && GamePlayController::Inst)
        GamePlayController::Inst->PlayTableSound(0);
    current_Turn = turnIndex;
    ++turnCount;
    // Seat 1 is stopped when seat 0 takes the turn; any other index stops seat 0.
    StopTimer(turnIndex == 0 ? 1 : 0);
    StartTimer(turnIndex);
}

void UserController::StartTimer(int turnIndex) {
    for (User* u : UserList)
        if (u->userId == turnIndex) u->StartTurnAnimation(User::kTurnSeconds);
}

void UserController::StopTimer(int turnIndex) {
    for (User* u : UserList)
        if (u->userId == turnIndex) u->StopTurnAnimation();
}

// Goes through the list without looking at userId, unlike StopTimer.
void UserController::ResetTimer() {
    for (User* u : UserList) u->StopTurnAnimation();
}

void UserController::OnUserTurnTaken() {
    engine::Log::info("UserController.OnUserTurnTaken");
    GamePlayController::CheckAndSetBallOnGrill();
    IsHitCue = true;
    IsTimeOut = false;
    if (GamePlayController::Inst) GamePlayController::Inst->IsTurnTaken = true;
    HandOver::SetMyTurnSet(false);
}

bool UserController::Can8BallStrike(int seat) const {
    if (seat < 0 || seat > 1) return false;
    // A seat present in the scene answers with its own flag; the array answers only when no listed
    // seat has this id.
    for (const User* u : UserList)
        if (u->userId == seat) return u->can8BallStrike;
    return can8_[static_cast<std::size_t>(seat)];
}

void UserController::SetCan8BallStrike(int seat, bool on) {
    if (seat < 0 || seat > 1) return;
    // Written even when the seat exists, so the array and the seat's flag agree after each call.
    can8_[static_cast<std::size_t>(seat)] = on;
    for (User* u : UserList)
        if (u->userId == seat) u->can8BallStrike = on;
}
