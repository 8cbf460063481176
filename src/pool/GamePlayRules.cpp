// The 8-ball referee of the pool table: the groups and their panels, the hints, the fouls found when a
// turn is given, the 8 potted at the wrong time, the winner, and the shooter's keep-or-pass decision in a
// cash match. The waiting routines that put balls back on the table are here too.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshRenderer.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolTags.h"
#include "pool/PotedBall.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/LoadAssetBundle.h"

using engine::Vec3;

namespace {

bool NineBallGame() {
    return HandOver::Selection() == VentroSelectionType::NineBallPool;
}

bool Cash() {
    return HandOver::MatchMode() == GameMode::Cash;
}

// The room's isServer flag is what marks the shooting device here. Without a room object the
// answer is false, so in a cash match such a device neither decides groups nor settles a turn.
bool Shooter() {
    return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer;
}

// Seats are counted from this device: 0 is its own player, 1 the opponent. Seat 0 is also the
// answer while no UserController exists.
int ShooterSeat() {
    return UserController::Inst ? UserController::Inst->current_Turn : 0;
}

int TurnCount() {
    return UserController::Inst ? UserController::Inst->turnCount : 0;
}

PlayingInstructionController* Hints() {
    return PlayingInstructionController::Inst.get();
}

const std::string kBallSprites = "sprites/playing_eightballpool/";

/// Slot `i` of a group panel: its first child's image.
engine::Image* Slot(engine::SceneObject* panel, std::size_t i) {
    if (!panel || i >= panel->childCount()) return nullptr;
    engine::SceneObject* slot = panel->child(i)->child(0);
    return slot ? slot->getComponent<engine::Image>() : nullptr;
}

// Hides by scaling to zero, so the image keeps its sprite while out of sight and
// RemovePotedBallFromUsersBallList can still read its name.
void ShowSlot(engine::Image* image, bool on) {
    if (image) image->object().transform().setLocalScale(on ? Vec3::one() : Vec3::zero());
}

// Ball 9 loads "sprites/playing_eightballpool/9". If no sprite is found the slot keeps its old
// picture, but it is made visible either way.
void SetSlotBall(engine::Image* image, int number) {
    if (!image) return;
    if (auto sprite = engine::AssetLookup::spriteFor(image->object(), kBallSprites + std::to_string(number),
                                                     image->object().name()))
        image->setSprite(std::move(sprite));
    ShowSlot(image, true);
}

void ClearPanel(engine::SceneObject* panel) {
    if (!panel) return;
    for (std::size_t i = 0; i < panel->childCount(); ++i) ShowSlot(Slot(panel, i), false);
}

/// Puts a ball lifted for a re-spot at its parking place: out of its pot, solid, only its height frozen.
void LiftForRespot(Ball& b, Vec3 spot) {
    b.transform().setPosition({spot.x, GamePlayController::kSpotParkHeight, spot.z});
    b.IsBallTouch_Bottom = b.IsBallMoveToBottom = b.IsBallPoted = false;
    b.IsBallTouch_End = b.IsBallTouch_Turn = b.IsBallOnGrill = false;
    b.IsPotAnimationRunning = b.IsBallTrigerStart = false;
    // With gravity off and the height frozen, the ball hovers at the parking height while the
    // search for a free place runs over several waits.
    if (b.rigidbody) {
        b.rigidbody->setKinematic(false);
        b.rigidbody->setVelocity(Vec3::zero());
        b.rigidbody->setAngularVelocity(Vec3::zero());
        b.rigidbody->setUseGravity(false);
        b.rigidbody->setFreezePositionY(true);
    }
    b.ResetPotedAnimationVariables();
}

}  // namespace

// --- Tests ---

bool GamePlayController::IsAnyValidBallPoted(int currentTurnIndex) const {
    if (LastCollectedBall_List.empty()) return false;
    for (const engine::SceneObject* o : LastCollectedBall_List) {
        const int n = pooltags::BallNumber(o->name());
        if (IsBallDecided) {
            if (n < 8 && solid == currentTurnIndex) return true;
            if (n > 8 && stripes == currentTurnIndex) return true;
        } else if (n != 8) {
            return true;
        }
    }
    return false;
}

bool GamePlayController::IsCueBallHitedWithAnyBall() const {
    if (!CueBall::Inst) return false;
    for (const engine::SceneObject* o : CueBall::Inst->CueBallColliderObjs)
        if (o && o->tag() == "ball") return true;
    return false;
}

// "First" means the front of AllPotedBall_List, the earliest entry still in it, not the first ball
// of the current shot.
bool GamePlayController::CheckIsEightBallPotedFirst() const {
    return !AllPotedBall_List.empty() && AllPotedBall_List.front()->name() == "8";
}

// Takes the 8 off the potted list when it is put back on the table. It is dropped only from the
// front; further down the list it stays.
void GamePlayController::ClearBallFromAllPotedBallList() {
    if (CheckIsEightBallPotedFirst()) AllPotedBall_List.erase(AllPotedBall_List.begin());
}

// --- Groups ---

void GamePlayController::DecideBall() {
    if (Cash() && !Shooter()) return;
    if (!BallDecideList.empty() && CueBall_List.empty()) {
        IsBallDecided = true;
        if (!Cash()) {
            // Practice: the player always takes the stripes.
            stripes = 0;
            solid = 1;
            if (Hints()) Hints()->ShowBallDecision("stripes");
            ShowGroupPanels(9, 1);
        } else {
            const int n = pooltags::BallNumber(BallDecideList.front()->name());
            if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->TellOpponentForDecideBall(n);
            AssignGroups(n);
        }
    }
    // The panels are redrawn whole from the lists of balls left, so running this once per potted
    // ball gives the same picture as running it once per group.
    for (const engine::SceneObject* o : AllPotedBall_List) {
        const int n = pooltags::BallNumber(o->name());
        if (n < 8) UpdateSolidBallListToShow();
        if (n > 8) UpdateStripesBallListToShow();
    }
}

// The receiving half of DecideBall. The number travels rather than the seats, because seats are
// local: AssignGroups works them out again from this device's own current turn.
void GamePlayController::DecideBallForOpponent(int ballNumForOpponent) {
    IsBallDecided = true;
    AssignGroups(ballNumForOpponent);
    for (const engine::SceneObject* o : AllPotedBall_List) {
        const int n = pooltags::BallNumber(o->name());
        if (n < 8) UpdateSolidBallListToShow();
        if (n > 8) UpdateStripesBallListToShow();
    }
}

// Gives the shooter the group of ball n and the other seat the rest. For n = 3 and shooter seat 0,
// solid becomes 0, the own panel shows 1 to 7 and the opponent's 9 to 15. For n = 11 both are
// swapped. The 8 belongs to no group and changes nothing here.
void GamePlayController::AssignGroups(int n) {
    const int s = ShooterSeat();
    if (n < 8) {
        solid = s;
        stripes = UserController::NextTurn(s);
    } else if (n > 8) {
        stripes = s;
        solid = UserController::NextTurn(s);
    } else {
        return;
    }
    // Group owners are also kept as user ids, since a seat number means a different player on each
    // device. Seat 0 maps to the signed-in user, the other seat to the opponent.
    if (ReConnectionHandler* r = ReConnectionHandler::Inst.get()) {
        const std::string own = GS::Inst ? GS::Inst->_userData.Id : std::string();
        const std::string other = GS::Inst ? GS::Inst->_opponentData.Id : std::string();
        r->SolidUserId = solid == 0 ? own : other;
        r->StripesUserId = solid == 0 ? other : own;
    }
    if (solid == 0) {
        if (Hints()) Hints()->ShowBallDecision("solid");
        ShowGroupPanels(1, 9);
    } else {
        if (Hints()) Hints()->ShowBallDecision("stripes");
        ShowGroupPanels(9, 1);
    }
}

// Fills seven slots per panel with consecutive numbers: ownFirst 9 gives 9 to 15, opponentFirst 1
// gives 1 to 7. The 8 is never among them.
void GamePlayController::ShowGroupPanels(int ownFirst, int opponentFirst) {
    for (std::size_t i = 0; i < 7; ++i) {
        SetSlotBall(Slot(userBallToShow, i), ownFirst + static_cast<int>(i));
        SetSlotBall(Slot(opponentBallToShow, i), opponentFirst + static_cast<int>(i));
    }
}

void GamePlayController::RemoveSolidPotedBall(const std::string& ballName) {
    std::erase_if(SolidBall_List, [&](const Ball* b) { return b->name() == ballName; });
}

void GamePlayController::RemoveStripesPotedBall(const std::string& ballName) {
    std::erase_if(StripesBall_List, [&](const Ball* b) { return b->name() == ballName; });
}

namespace {

/// The panel of the seat owning a group: own when the owner is the first seat, the opponent's when the
/// second; none otherwise.
engine::SceneObject* OwnerPanel(const GamePlayController& gp, int owner) {
    // Until the user list is filled, ids 0 and 1 stand in, so the panels can be matched to seats
    // early on.
    const UserController* uc = UserController::Inst.get();
    const int first = uc && !uc->UserList.empty() ? uc->UserList[0]->userId : 0;
    const int second = uc && uc->UserList.size() > 1 ? uc->UserList[1]->userId : 1;
    if (owner == first) return gp.userBallToShow;
    if (owner == second) return gp.opponentBallToShow;
    return nullptr;
}

// Clears first, then fills from slot 0, so the remaining balls close up. With 2 and 5 left, slots
// 0 and 1 show them and the others stay hidden. Balls beyond the last slot are skipped, because
// Slot returns null there.
void FillPanel(engine::SceneObject* panel, const std::vector<Ball*>& left) {
    if (!panel) return;
    ClearPanel(panel);
    for (std::size_t i = 0; i < left.size(); ++i) SetSlotBall(Slot(panel, i), left[i]->Number());
}

}  // namespace

// The panel shows what is still to be potted, so a ball has to leave SolidBall_List through
// RemoveSolidPotedBall before this redraw makes it disappear.
void GamePlayController::UpdateSolidBallListToShow() {
    FillPanel(OwnerPanel(*this, solid), SolidBall_List);
}

void GamePlayController::UpdateStripesBallListToShow() {
    FillPanel(OwnerPanel(*this, stripes), StripesBall_List);
}

// Hides a ball where it stands, leaving a gap, unlike FillPanel, which closes the row. The match
// relies on the sprite having the same name as the ball, and both panels are searched because the
// owner is not known here.
void GamePlayController::RemovePotedBallFromUsersBallList(const std::string& ballName) {
    for (engine::SceneObject* panel : {userBallToShow, opponentBallToShow}) {
        if (!panel) continue;
        for (std::size_t i = 0; i < panel->childCount(); ++i) {
            engine::Image* image = Slot(panel, i);
            if (image && image->spriteName() == ballName) ShowSlot(image, false);
        }
    }
}

// --- Hints and fouls ---

void GamePlayController::CheckIfUserOn8ball() {
    UserController* uc = UserController::Inst.get();
    const auto only8 = [&](int owner, bool& instructed) {
        // The seat is tested before the flag is set, so a group without an owner does not use up
        // its one announcement.
        if (instructed || (owner != 0 && owner != 1)) return;
        instructed = true;
        if (uc) uc->SetCan8BallStrike(owner, true);
        if (Hints())
            Hints()->ShowInstructionOnFooter(owner == 0 ? "You have only 8ball to Pot"
                                                        : "Opponent Has only 8ball to Pot");
    };
    if (IsBallDecided && SolidBall_List.empty()) only8(solid, IsSolidUserInstructed);
    if (IsBallDecided && StripesBall_List.empty()) only8(stripes, IsStripesUserInstructed);
}

// Grants ball in hand when the cue ball touched no ball, or touched one but no ball reached a
// border. It skips the first turn and a potted cue ball. IsCueBallMovable is the result that the
// turn hand-over reads afterwards.
void GamePlayController::ManageWrongBallInstruction() {
    const CueBall* cue = CueBall::Inst.get();
    if (TurnCount() <= 1 || !cue || cue->IsCueBallPoted || cue->IsCueBallTriggerGoal ||
        IsAnyBallNotHitedInstructionShow)
        return;
    // Set before the checks, so a second call does nothing until the flag is cleared, even when
    // the first one found no foul.
    IsAnyBallNotHitedInstructionShow = true;
    if (IsCueBallHitedWithAnyBall()) {
        if (!isAnyBallHitBorder) {
            IsCueBallMovable = true;
            if (!IsAfterNewBall && Hints()) Hints()->ShowNoBallHitToBorderInstruction();
        }
        return;
    }
    IsCueBallMovable = true;
    // After a re-placed cue ball the foul still counts, as IsCueBallMovable is already set; only
    // the message is held back.
    if (IsAfterNewBall || !Hints()) return;
    const int s = ShooterSeat();
    std::string suffix = " failed to hit a ball.";
    if (!NineBallGame() && IsBallDecided && solid == s) suffix = " Failed to hit Solid ball.";
    if (!NineBallGame() && IsBallDecided && stripes == s) suffix = " Failed to hit Stripe ball.";
    Hints()->ShowCueNotHitAnyBallInstruction(suffix);
}

// --- Results ---

void GamePlayController::ShowSeatWin(int seat) {
    if (Result.winner >= 0) return;  // one result per frame
    Result.winner = seat;
    Result.reported = true;
    static std::string line;  // room kept from the last result's line
    line.assign("pool: seat ").append(std::to_string(seat)).append(" wins (").append(Result.how).append(")");
    engine::Log::info(line);
    if (seat == 1) {
        if (AudioManager::Inst && AudioManager::Inst->isPlayingSoundOn) PlayTableSound(3);
        if (Cash()) {
            if (Winning::Inst) Winning::Inst->ShareWinningData(1);
        } else if (Winning::Inst) {
            Winning::Inst->startCoroutine(
                Winning::Inst->SetAndOpenWinningScreen(1, Winning::kLoserWaitSeconds, engine::Json::object()),
                "SetAndOpenWinningScreen");
        }
        return;
    }
    if (Cash()) {
        if (Winning::Inst) Winning::Inst->ShareWinningData(0);
    } else if (Hints()) {
        Hints()->ShowResultInstruction(0, engine::Json::object());
    }
}

// Judges a potted 8. The shooter loses if the groups are still open, wins if the own group is
// cleared, and loses otherwise. For example, seat 1 owning solids with ball 4 still up loses to
// seat 0.
void GamePlayController::DecideWinner() {
    const int s = ShooterSeat();
    Result.how = "8 potted";
    if (!IsBallDecided) {
        ShowSeatWin(s == 0 ? 1 : 0);
        return;
    }
    bool cleared = false;
    if (solid == s) {
        cleared = IsAllSolidBallPoted();
    } else if (stripes == s) {
        cleared = IsAllStripesBallPoted();
    } else {
        engine::Log::warning("pool: the 8 went down for a shooter owning neither group; nothing is decided");
        return;
    }
    if (cleared) {
        ShowSeatWin(s == 0 ? 0 : 1);
        return;
    }
    // Replaces the reason set at the top, so that ShowSeatWin logs the early 8 instead of a
    // regular one.
    Result.how = "8 early";
    if (s == 0) {
        ShowSeatWin(1);
    } else if (solid == s) {
        startCoroutine(ShowEarlyPotedMsgAndDecideWinner(0), "ShowEarlyPotedMsgAndDecideWinner");
    } else {
        ShowSeatWin(0);
    }
}

// The 8 and the cue ball went down together: the shooter loses, whether or not the group was
// cleared.
void GamePlayController::DecideWinnerToOpenent() {
    Result.how = "8 with cue ball";
    ShowSeatWin(ShooterSeat() == 0 ? 1 : 0);
}

// Shows the message, waits two seconds and then records the result itself instead of calling
// ShowSeatWin.
engine::Routine GamePlayController::ShowEarlyPotedMsgAndDecideWinner(int wonUserIndex) {
    if (Hints()) {
        if (wonUserIndex == 1) Hints()->ShowEightBallPotEarlyMsgs("You Pot the 8 ball early.");
        if (wonUserIndex == 0) Hints()->ShowEightBallPotEarlyMsgs("Opponent Pot the 8 ball early.");
    }
    co_await engine::WaitSeconds(2);
    // Another result may have been recorded during the wait; the earlier one stands.
    if (Result.winner >= 0) co_return;
    Result.winner = wonUserIndex;
    Result.reported = true;
    engine::Log::info("pool: seat " + std::to_string(wonUserIndex) + " wins (8 early)");
    if (Cash()) {
        if (Winning::Inst) Winning::Inst->ShareWinningData(wonUserIndex);
    } else if (Hints()) {
        Hints()->ShowResultInstruction(wonUserIndex, engine::Json::object());
    }
}

// --- Keep or pass ---

ShotFacts GamePlayController::CurrentShotFacts() const {
    ShotFacts f;
    f.nineBall = NineBallGame();
    f.wrongFirstContact = IsHitedWrongBall;
    f.cueBallPotted = IsWhiteBallPoted();
    f.anyPotted = !LastCollectedBall_List.empty();
    f.turnCount = TurnCount();
    if (f.nineBall) {
        f.validPotted = NineBallPoolGameController::Inst &&
                        NineBallPoolGameController::Inst->IsLowestBallPoted(ShooterSeat());
    } else {
        f.validPotted = IsAnyValidBallPoted(ShooterSeat());
    }
    return f;
}

// Ends a turn. It proceeds only after a shot or a timeout and not while the cue ball is in a goal
// trigger. It may be called repeatedly: until the opponent's balls have stopped it returns with
// IsHitCue still set, so a later call can finish the job.
void GamePlayController::TurnManagement(const std::string& isFromwhere) {
    engine::Log::info("GamePlayController.TurnManagement " + isFromwhere);
    UserController* uc = UserController::Inst.get();
    const CueBall* cue = CueBall::Inst.get();
    if (!uc || (cue && cue->IsCueBallTriggerGoal) || !(uc->IsHitCue || uc->IsTimeOut)) return;
    SetBallsToIsTrigger(false);
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    const std::string own = GS::Inst ? GS::Inst->_userData.Id : std::string();
    const std::string other = GS::Inst ? GS::Inst->_opponentData.Id : std::string();
    // A timeout in a cash match passes the turn at once, with no look at the shot and no wait for
    // the balls. Both flags are cleared so that the next call stops at the guard above.
    if (uc->IsTimeOut && Cash()) {
        uc->IsTimeOut = false;
        if (rooms) {
            rooms->TellOponentSetYourTurn(IsCueBallMovable);
            rooms->SetOpponentTurn(IsCueBallMovable);
        }
        uc->IsHitCue = false;
        ShareTableDataToOurServer(other, "time out");
        // The device is the viewer now: the turn was reported once.
        ResetVariables();
        return;
    }
    if (!(rooms && rooms->opponentBallsStoped)) return;
    // The watching device decides nothing; it clears its shot state and takes the outcome from the
    // shooter's message.
    if (!Shooter()) {
        ResetVariables();
        return;
    }
    // The missed-ball check runs here, before the hand-over, so its ball in hand travels with it.
    ManageWrongBallInstruction();
    const bool keep = KeepsTurn(CurrentShotFacts());
    LastDecision = keep ? "keep" : "pass";
    std::string id;
    if (!keep) {
        rooms->TellOponentSetYourTurn(IsCueBallMovable);
        rooms->SetOpponentTurn(IsCueBallMovable);
        id = other;
    } else {
        rooms->TellOponentSetMyTurn(IsCueBallMovable);
        rooms->SetMyTurn(IsCueBallMovable);
        id = own;
    }
    // Cleared only after both calls above have passed it on; earlier, the next player would lose
    // the ball in hand. Nine-ball leaves the flag as it is.
    if (!NineBallGame()) IsCueBallMovable = false;
    // Closes the guard at the top, so further calls for the same shot do nothing.
    uc->IsHitCue = false;
    IsTurnTaken = false;
    ShareTableDataToOurServer(id, isFromwhere);
    ResetVariables();
}

// The same decision as in TurnManagement, but without waiting for opponentBallsStoped, which would
// have to come from the absent player. It runs only on the shooting device and only for the two
// pool games.
void GamePlayController::TurnManagementWhenOpponentLeft() {
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    UserController* uc = UserController::Inst.get();
    if (!rooms || !uc || !rooms->isServer) return;
    const bool nine = NineBallGame();
    if (!nine && HandOver::Selection() != VentroSelectionType::EightBallPool) return;
    const std::string own = GS::SignedInPlayerId();
    const std::string other = GS::Inst ? GS::Inst->_opponentData.Id : std::string();
    ManageWrongBallInstruction();
    const bool keep = KeepsTurn(CurrentShotFacts());
    LastDecision = std::string(keep ? "keep" : "pass") + " (opponent away)";
    std::string id;
    if (keep) {
        rooms->TellOponentSetMyTurn(IsCueBallMovable);
        rooms->SetMyTurn(IsCueBallMovable);
        id = own;
    } else {
        rooms->TellOponentSetYourTurn(IsCueBallMovable);
        rooms->SetOpponentTurn(IsCueBallMovable);
        id = other;
    }
    uc->IsHitCue = false;
    IsTurnTaken = false;
    ShareTableDataToOurServer(id, "Turn Management When Opponent Left");
    if (nine) {
        // The old highlight goes first, then the lowest ball is worked out again, since this shot
        // may have potted the one that was marked.
        if (NineBallPoolGameController* rules9 = NineBallPoolGameController::Inst.get()) {
            rules9->ResetBallHighlightOnTable();
            rules9->CurrentLowestBall = rules9->GetLowestBall();
            rules9->HighLightCurrentLowestBall(std::to_string(rules9->CurrentLowestBall));
        }
    }
    ResetVariables();
}

void GamePlayController::OnUserExitGame(const engine::Json& data) {
    engine::Log::info("GamePlayController.OnUserExitGame " + engine::writeJson(data));
    std::string uid = engine::fieldText(data, "uid").value_or("");
    // The field may arrive with its quotes, so "\"42\"" becomes 42 before it is compared.
    std::erase(uid, '"');
    // The empty test is needed on its own: with nobody signed in, an empty uid could equal an
    // empty player id and close the table.
    if (uid.empty() || uid != GS::SignedInPlayerId()) {
        engine::Log::info("pool: \"BL\" for another player (" + uid + "): nothing to do here");
        return;
    }
    engine::Log::info("pool: the player left the table; back to the dashboard");
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->ClearCurrentRoomData();
    if (LoadAssetBundle* bundles = LoadAssetBundle::Inst.get())
        bundles->assetsLoadAfterBundle(bundles->poolchess_dashboard,
                                       std::string(GlobalClass::PoolChessDashboard),
                                       bundles->poolChessDashboardBundleUrl);
}

// Leaves the room and returns the shared state to its starting point. The room is left before its
// variables are reset, and the coroutines stop before the data is cleared, so that a waiting
// routine such as the early-8 message cannot resume on emptied lists.
void GamePlayController::ClearAndLeaveCurrentRoom() {
    RadivezIvarevUravere* rooms = RadivezIvarevUravere::Inst.get();
    if (rooms) rooms->LeaveCurrentRoom();
    // The HandOver hooks may be unset, so each is tested before it is called.
    if (HandOver::ClearMatchSearch) HandOver::ClearMatchSearch();
    stopAllCoroutines();
    ResetAllPlayingData();
    if (rooms) rooms->ResetVariables();
    if (PhotonPlayingManager::Inst) PhotonPlayingManager::Inst->ResetVariables();
    if (GS* gs = GS::Inst.get()) {
        gs->ISOpponentProfileLoadedOnMAtchMaking = false;
        gs->IsUserProfileLoadedOnMatchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile.reset();
    if (HandOver::SetMatchGameMode) HandOver::SetMatchGameMode(GameMode::Cash);
}

void GamePlayController::ResetAllPlayingData() {
    LastCollectedBall_List.clear();
    BallDecideList.clear();
    AllPotedBall_List.clear();
    SolidBall_List.clear();
    StripesBall_List.clear();
    CueBall_List.clear();
    IsWinnerDecided = IsBallDecided = IsHitedWrongBall = IsCueBallOnGrill = IsCueBallMovable = false;
    CanRePos8BallOnTable = CanRePos9BallOnTable = false;
    IsStripesUserInstructed = IsSolidUserInstructed = IsAnyBallNotHitedInstructionShow = false;
    // Both seats go back to their "no owner" values together with IsBallDecided, so that no seat
    // keeps a group from the last game.
    stripes = kNoStripesSeat;
    solid = kNoSolidSeat;
    if (UserController::Inst) UserController::Inst->ResetTimer();
}

// --- Waiting routines ---

int GamePlayController::ProbeSpot(engine::SceneObject& probe, float& direction) {
    auto* body = probe.getComponent<engine::Rigidbody>();
    const auto hit = body ? body->sweepTest(Vec3(0, -1, 0), kSpotParkHeight) : std::nullopt;
    if (!hit || !hit->collider) return 0;
    if (!pooltags::Contains(hit->collider->object().tag(), "ball")) return 2;
    Vec3 p = probe.transform().position();
    // A full side sends the search the other way from the spot, so every search ends on the table.
    if (direction > 0 && p.z + kSpotSearchStep > kSpotSearchLimit) {
        direction = -1;
        p.z = Ball::kSpot.z;
    }
    // Both sides are used up: the probe stays where it is and the answer remains 1, so it is the
    // caller's count of blocked tries that ends the search.
    if (direction < 0 && p.z - kSpotSearchStep < kSpotSearchLimitLow) return 1;
    p.z += direction * kSpotSearchStep;
    probe.transform().setPosition(p);
    return 1;
}

namespace {

/// The probe back on its spot in the scene, so every search starts from there.
engine::SceneObject* SpotProbe(engine::Engine& e) {
    engine::SceneObject* probe = e.find("NewEightBall");
    if (probe) {
        Vec3 p = probe->transform().position();
        probe->transform().setPosition({p.x, p.y, Ball::kSpot.z});
    }
    return probe;
}

}  // namespace

// Brings the 8 back from a pot. It is parked above the table while a probe steps along the spot
// line, and SetEightOnTableAfterPotedOnFirstTurn then drops it in at the probe's z. The searching
// object lives in the coroutine's frame, so it lasts across the waits and ends on every exit.
engine::Routine GamePlayController::RePose8BallOnTable() {
    Searching searching(*this);
    engine::SceneObject* eight = engine().find("8");
    Ball* b = eight ? eight->getComponent<Ball>() : nullptr;
    if (!b) co_return;
    // A zero EightballInitialPos means no start position was recorded, so the fixed spot is used.
    const Vec3 spot = b->EightballInitialPos == Vec3() ? Ball::kSpot : b->EightballInitialPos;
    LiftForRespot(*b, spot);
    ClearBallFromAllPotedBallList();
    engine::SceneObject* probe = SpotProbe(engine());
    if (!probe) {
        engine::Log::warning("pool: no probe \"NewEightBall\"; the 8 goes back on its spot");
        SetEightOnTableAfterPotedOnFirstTurn();
        co_return;
    }
    float direction = 1;
    int blocked = 0;
    for (;;) {
        const int found = ProbeSpot(*probe, direction);
        if (found == 2) {
            SetEightOnTableAfterPotedOnFirstTurn();
            break;
        }
        // Nothing below, or every place taken: the ball is never left above the table.
        if (found == 0 || ++blocked > 32) {
            engine::Log::warning("pool: no free place for the 8 on the spot line; it goes back on its spot");
            // The placing method reads z from the probe, so the probe has to return to the spot
            // first; otherwise the ball would land where the search stopped.
            probe->transform().setPosition({spot.x, probe->transform().position().y, spot.z});
            SetEightOnTableAfterPotedOnFirstTurn();
            break;
        }
        co_await engine::WaitSeconds(kSpotSearchInterval);
    }
    co_await engine::WaitSeconds(kSpotSearchInterval);
}

// Takes x and height from the spot but z from the probe, so the probe must already stand at the
// chosen place. The ball is set 0.04 above the spot's height, made visible, and made solid again
// by switching its trigger off.
void GamePlayController::SetEightOnTableAfterPotedOnFirstTurn() {
    engine::SceneObject* eight = engine().find("8");
    engine::SceneObject* probe = engine().find("NewEightBall");
    Ball* b = eight ? eight->getComponent<Ball>() : nullptr;
    if (!b) return;
    const Vec3 spot = b->EightballInitialPos == Vec3() ? Ball::kSpot : b->EightballInitialPos;
    b->transform().setPosition({spot.x, spot.y + 0.04f, probe ? probe->transform().position().z : spot.z});
    b->transform().setEulerAngles({0, -180, 0});
    if (auto* mesh = b->getComponent<engine::MeshRenderer>()) mesh->setEnabled(true);
    if (auto* col = b->getComponent<engine::Collider>()) col->setTrigger(false);
}

// Returns a potted cue ball. A single downward sweep tests the return spot; unlike the 8, there is
// no search along the table. A free spot takes the ball directly, anything else gives the player
// ball in hand.
engine::Routine GamePlayController::NewBall() {
    Searching searching(*this);
    CueBall* cue = CueBall::Inst.get();
    if (!cue) co_return;
    engine::SceneObject* probe = engine().find("NewCueBall");
    auto* probeCollider = probe ? probe->getComponent<engine::Collider>() : nullptr;
    if (probeCollider) probeCollider->setEnabled(true);
    cue->transform().setLocalPosition({0, kSpotParkHeight, 0});
    // Keeps ManageWrongBallInstruction from showing its miss messages after the return.
    IsAfterNewBall = true;
    // These must be cleared, because a cue ball still marked as potted or in a goal trigger blocks
    // the foul check, and the trigger flag also blocks TurnManagement.
    cue->IsCueBallTouch_Bottom = cue->IsCueBallMoveToBottom = cue->IsCueBallPoted = false;
    cue->IsCueBallTouch_End = cue->IsCueBallTouch_Turn = cue->IsCueBallTriggerGoal = false;
    startMovement = false;
    cue->ResetPotAnimationVector();
    IsNewBallCreated = true;
    if (cue->body) {
        cue->body->setUseGravity(false);
        cue->body->setFreezePositionY(true);
    }
    if (PotedBall::Inst) PotedBall::Inst->StopMovementCoroutine();
    auto* probeBody = probe ? probe->getComponent<engine::Rigidbody>() : nullptr;
    const auto hit = probeBody ? probeBody->sweepTest(Vec3(0, -1, 0), 100) : std::nullopt;
    CueBallMoveHandler* hand = CueBallMoveHandler::Inst.get();
    if (hit && hit->collider && !pooltags::Contains(hit->collider->object().tag(), "ball")) {
        cue->SetCueBallOnTableAfterPoted();
        UpdateStickPos();
    } else {
        // The return spot is taken, or the probe meets nothing: the player places the cue ball, which waits
        // above its spot, visible, with the hand on it.
        cue->ResetCueBall();
        cue->EnableCueBall(true);
        // Read after ResetCueBall, so x and z come from the reset position and only the height is
        // replaced.
        Vec3 above = cue->transform().position();
        above.y = kSpotParkHeight;  // on the plane the ball is dragged on, below the camera
        cue->transform().setPosition(above);
        IsCueBallOnGrill = false;
        IsCueBallMovable = true;
        if (hand) hand->SetBallForMovement();
        if (!hit) engine::Log::warning("pool: the scratch return's probe meets nothing; ball in hand");
    }
    if (hand) hand->FollowCueBall();
    co_await engine::WaitSeconds(0.1);
    // The probe's collider is on just for this routine; the short wait before it is switched off
    // covers both outcomes.
    if (probeCollider) probeCollider->setEnabled(false);
}

engine::Routine GamePlayController::ManageBallInHandInstruction(double waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // The hint controller is looked up after the wait, so one that went away in the meantime is
    // simply skipped.
    if (Hints()) Hints()->ShowBallInHandInstruction();
}
