// The pool table's console commands: "pool table" prints every ball (position, speed, potted and rail flags),
// the referee's lists, the turn, the groups, the fouls, ball in hand and the result, and the table's look
// (materials, lights); "pool wait rest" holds the script until the table has started and every ball, pocket
// path, rail routine and re-spot has come to rest. "pool aim", "pool aim-at", "pool shoot" and "pool place"
// play as the player, through drags on the screen only; "pool guide" prints the aiming guide. "pool put"
// sets a ball down at rest on this device's table, for test set-ups that need a known layout.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Console.h"
#include "PoolPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/Image.h"
#include "engine/ui/Light.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "pool/Ball.h"
#include "pool/CueBall.h"
#include "pool/CueBallMoveHandler.h"
#include "pool/DrawLineHandler.h"
#include "pool/GamePlayController.h"
#include "pool/NineBallPoolGameController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingUI.h"
#include "pool/PotedBall.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/TableCustomization.h"
#include "pool/UserController.h"
#include "shell/HandOver.h"

namespace ventro {
namespace {

// Turns the words of one console command into reads of the table's state or into input for it.
// pool() picks a helper by the first word and the argument count, and the helper looks the game's
// singletons up afresh, since a scene may have no table. Printing helpers finish at once, while
// anything that takes frames returns a wait whose condition is asked again until it holds or the
// limit runs out. Aiming, shooting, placing and spin go through the input or driver that install()
// binds at registration, whereas "put" writes the ball's transform and velocities itself.
std::string vec(engine::Vec3 v) {
    return engine::formatFixed(v.x, 3) + " " + engine::formatFixed(v.y, 3) + " " +
           engine::formatFixed(v.z, 3);
}

// Joins with commas and no blanks, and gives "-" for an empty list so that a label never stands
// without a value. The entries must not be null, as each one is dereferenced.
std::string names(const std::vector<engine::SceneObject*>& list) {
    std::string out;
    for (const engine::SceneObject* o : list) out += (out.empty() ? "" : ",") + o->name();
    return out.empty() ? "-" : out;
}

std::string names(const std::vector<Ball*>& list) {
    std::string out;
    for (const Ball* b : list) out += (out.empty() ? "" : ",") + b->name();
    return out.empty() ? "-" : out;
}

// The leading blank belongs to the word, so calls can be chained and a flag that is off leaves no
// gap: potted on, path off and rail on give " potted rail".
std::string flag(const char* name, bool on) {
    return on ? std::string(" ") + name : std::string();
}

// A missing controller counts as at rest here, the opposite of StartedTableAtRest, which a script
// waits on and which must not pass before there is a table.
bool TableAtRest() {
    return !GamePlayController::Inst || GamePlayController::Inst->IsTableAtRest();
}

/// The table has started (its balls are known) and rests.
bool StartedTableAtRest() {
    GamePlayController* gp = GamePlayController::Inst.get();
    // Without the BallList test, a table that has not been set up yet could pass as resting, and a
    // script would go on to aim before there are balls.
    return gp && !gp->BallList.empty() && gp->IsTableAtRest();
}

// Only reads state. A scene without a table gives a plain line and a normal finish, so a script
// that prints the table does not fail there.
CommandResult table(const Console::Args& args, Console& c) {
    if (!args.empty()) return CommandResult::error("takes no argument");
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp) {
        c.print("pool: no table in this scene");
        return CommandResult::done();
    }
    if (CueBall* cue = CueBall::Inst.get()) {
        // A ball without a body still gets its line, with speed 0.000.
        const float speed = cue->body ? cue->body->velocity().magnitude() : 0;
        c.print("ball CueBall at " + vec(cue->transform().position()) + " speed " +
                engine::formatFixed(speed, 3) + flag("pocket", cue->IsCueBallTriggerGoal) +
                flag("potted", cue->IsCueBallPoted) + flag("rail", cue->IsCueBallOnGrill) +
                flag("parked", cue->IsCueBallTouch_End));
    }
    // These balls share just "potted" and "rail" with the cue ball's line; "path" and "end" stand
    // where that line has "pocket" and "parked", so a script has to match the words by ball.
    for (const Ball* b : gp->BallList) {
        const float speed = b->rigidbody ? b->rigidbody->velocity().magnitude() : 0;
        c.print("ball " + b->name() + " at " + vec(b->transform().position()) + " speed " +
                engine::formatFixed(speed, 3) + flag("potted", b->IsBallPoted) +
                flag("path", b->canBallMoveForGoal) + flag("rail", b->IsBallOnGrill) +
                flag("end", b->IsBallTouch_End));
    }
    c.print("potted " + names(gp->AllPotedBall_List));
    c.print("shot " + names(gp->LastCollectedBall_List));
    c.print("decide " + names(gp->BallDecideList));
    // The choice goes by the list's content and not by the selected game: when AvailableBalls is
    // empty, the solids and stripes lines are printed even if the nine-ball controller exists.
    if (NineBallPoolGameController::Inst && !NineBallPoolGameController::Inst->AvailableBalls.empty()) {
        c.print("available " + names(NineBallPoolGameController::Inst->AvailableBalls));
    } else {
        c.print("solids " + names(gp->SolidBall_List));
        c.print("stripes " + names(gp->StripesBall_List));
    }
    // Gathered here but printed at the end of the referee line, between the counts and the closing
    // "rest" or "moving".
    std::string flags = flag("border", gp->isAnyBallHitBorder) + flag("final", gp->IsFinalBallPoted) +
                        flag("respot8", gp->CanRePos8BallOnTable) + flag("wrongball", gp->IsHitedWrongBall) +
                        flag("ballinhand", gp->IsCueBallMovable) + flag("cueonrail", gp->IsCueBallOnGrill);
    // Both the turn line and the result line depend on this controller; without it the print goes
    // straight on to the referee line.
    if (const UserController* uc = UserController::Inst.get()) {
        // Only 0 and 1 are seats. Other values, such as -1, print as "-".
        const auto seat = [](int s) { return s == 0 || s == 1 ? std::to_string(s) : std::string("-"); };
        // The seats of the groups mean something only once IsBallDecided is set: solid 0 and
        // stripes 1 then print " groups solid 0 stripes 1", and before that the line says " groups
        // open". The lowest ball needs both the nine-ball controller and the nine-ball selection.
        c.print(
            "turn " + std::to_string(uc->current_Turn) + " turnCount " + std::to_string(uc->turnCount) +
            " shots " + std::to_string(gp->ShotsStruck) + " last " + gp->LastDecision +
            (gp->IsBallDecided ? " groups solid " + seat(gp->solid) + " stripes " + seat(gp->stripes)
                               : std::string(" groups open")) +
            (NineBallPoolGameController::Inst && HandOver::Selection() == VentroSelectionType::NineBallPool
                 ? " lowest " + std::to_string(NineBallPoolGameController::Inst->CurrentLowestBall)
                 : std::string()));
        // The same TouchEnabled test that poolplayer::Place makes, so "inhand" tells whether "pool
        // place" would be accepted now. The "ballinhand" flag comes from another field,
        // IsCueBallMovable, and the two need not agree.
        const bool inHand = CueBallMoveHandler::Inst && CueBallMoveHandler::Inst->TouchEnabled();
        // Seat 0 can win, so "no result yet" is a negative winner and not zero.
        c.print(std::string("result ") +
                (gp->Result.winner < 0
                     ? "-"
                     : "seat " + std::to_string(gp->Result.winner) + " wins (" + gp->Result.how + ")") +
                flag("inhand", inHand) +
                flag("placing", CueBallMoveHandler::Inst && CueBallMoveHandler::Inst->IsBallDragging));
    }
    c.print("referee collected " + std::to_string(gp->BallCollectedCounter) +
            (PotedBall::Inst ? " rail " + std::to_string(PotedBall::Inst->PotedBallCounter) : std::string()) +
            flags + (TableAtRest() ? " rest" : " moving"));
    if (TableCustomization* look = TableCustomization::Inst.get()) {
        // Any of these parts may be null or lack a MeshRenderer and is then left out, so a reader
        // should go by the printed name and not by the line's position.
        for (engine::SceneObject* part :
             {look->TableBaseBorder, look->TableBorder, look->TableHole, look->TableBase, look->TableStick}) {
            auto* mesh = part ? part->getComponent<engine::MeshRenderer>() : nullptr;
            // An empty material path prints "-", which keeps the "hidden" word of a disabled
            // renderer in the same column.
            if (mesh)
                c.print("look " + part->name() + " " +
                        (mesh->materialPath().empty() ? "-" : mesh->materialPath()) +
                        (mesh->enabled() ? "" : " hidden"));
        }
        for (engine::SceneObject* light : {look->Center_SpotLight, look->Left_SpotLight,
                                           look->Right_SpotLight, look->MainDirectionalLight}) {
            if (auto* l = light ? light->getComponent<engine::Light>() : nullptr)
                c.print("light " + light->name() + " " + engine::formatFloat(l->intensity()));
        }
    }
    return CommandResult::done();
}

// The point count comes first, then each point in brackets. A missing renderer gives "-", so it
// can be told from a line that exists but has 0 points.
std::string points(const engine::LineRenderer* lr) {
    if (!lr) return "-";
    std::string out = std::to_string(lr->positionCount());
    for (const engine::Vec3& p : lr->positions()) out += " (" + vec(p) + ")";
    return out;
}

CommandResult guide(Console& c) {
    const DrawLineHandler* g = DrawLineHandler::Inst.get();
    const GamePlayController* gp = GamePlayController::Inst.get();
    if (!g || !gp) return CommandResult::error("no aiming guide on this table");
    // activeInHierarchy also counts the parents, so a guide under a switched-off parent is
    // "hidden". The names and lines below are printed in either case and then show whatever the
    // fields still hold.
    const bool shown = gp->DummyCueBall && gp->DummyCueBall->activeInHierarchy();
    c.print("guide " + std::string(shown ? "shown" : "hidden") + " heading " +
            engine::formatFixed(poolplayer::AimHeading(), 3) + " target " +
            (gp->OnHitCueCollisionName.empty() ? "-" : gp->OnHitCueCollisionName) + " tag " +
            (g->hitTag.empty() ? "-" : g->hitTag) + " ring " +
            (g->RingSprite().empty() ? "-" : g->RingSprite()));
    // The ghost line is left out when there is no such object, while the lines after it are always
    // printed.
    if (gp->cueBallTargetObj1) c.print("ghost " + vec(gp->cueBallTargetObj1->transform().position()));
    c.print("cue line " + points(g->LRDummyCueBall));
    c.print("ball line " + points(g->LRCueBallTargetObject));
    c.print("bounce " + (gp->afterBorderHitObjName.empty() ? std::string("-") : gp->afterBorderHitObjName));
    return CommandResult::done();
}

/// The aim turned by drags, as a wait that moves the touch between frames.
CommandResult aimTo(Console& c, engine::Input& in, float heading) {
    if (!StartedTableAtRest()) return CommandResult::error("the table is not at rest");
    // The aim works over many frames, long after this function has returned, so the wait's closure
    // shares ownership of it. The reported flag is shared for the same reason: copies of the
    // closure must see one flag.
    auto aim = std::make_shared<poolplayer::Aim>(c.engine(), in, heading);
    auto reported = std::make_shared<bool>(false);
    // Aim gives up by itself after 600 moves. A move takes four steps (one that acts, three that
    // wait), so that is about 2400 frames, or 40 seconds at 60 frames a second, which normally
    // comes before this limit of 60.
    return CommandResult::waitUntil(
        [aim, reported, &c] {
            // One step per call, which is what Aim expects: it counts its pauses in calls, so
            // stepping it more than once a frame would read the heading before the last move has
            // taken effect.
            if (!aim->step()) return false;
            if (!*reported) {
                *reported = true;
                // Giving up also ends the wait, so the reason is printed here as a line of its own
                // instead of being returned as the command's error.
                if (aim->error.empty())
                    c.print("pool: aim " + engine::formatFixed(poolplayer::AimHeading(), 3));
                else
                    c.print("error: pool aim: " + aim->error);
            }
            return true;
        },
        60, "pool: the aim did not settle");
}

/// The spin marker pressed at the panel's centre, dragged to (x, y) of the panel and released there.
CommandResult spin(Console& c, engine::InputDriver& d, float x, float y) {
    engine::SceneObject* centre = c.engine().find("CueBg");
    const engine::Canvas* canvas = centre ? engine::Canvas::rootOf(*centre) : nullptr;
    if (!canvas || !PlayingUI::Inst) return CommandResult::error("no cue adjuster on this table");
    // The adjuster has to be open already; this command does not open it.
    if (!PlayingUI::Inst->CueAdjusterOpen()) return CommandResult::error("the cue adjuster is closed");
    const engine::Vec2 from = canvas->worldToScreen(centre->transform().position());
    // x and y are in the panel's local units, so the panel's own position and scale are applied
    // before the point is mapped to the screen.
    const engine::Vec2 to = canvas->worldToScreen(centre->transform().transformPoint({x, y, 0}));
    // A frame per step, however slow the frames: the marker sees the press, the moves and the release.
    std::vector<engine::Vec2> path;
    constexpr int kSteps = 12;
    // Both ends are included, so 12 steps make 13 points: from x 100 to x 160 the path runs 100,
    // 105, 110 and so on up to 160.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        path.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    // This only hands the path over. The drag runs in later frames, and the wait below follows it
    // through busy().
    d.dragPath(path);
    return CommandResult::waitUntil(
        [&d, &c] {
            if (d.busy()) return false;
            const GamePlayController* gp = GamePlayController::Inst.get();
            // The spin is read back from the controller after the release, so the line shows what
            // the game made of the drag and not the numbers typed. A drag that set no spin is
            // reported too, but does not fail the command.
            if (gp && gp->IsCueAdjusterActive)
                c.print("pool: spin " + engine::formatFixed(gp->AfterCueAdjustCueDir.x, 3) + " " +
                        engine::formatFixed(gp->AfterCueAdjustCueDir.z, 3) + " adjuster " +
                        (PlayingUI::Inst && PlayingUI::Inst->CueAdjusterOpen() ? "open" : "closed"));
            else
                c.print(
                    "pool: no spin set; adjuster " +
                    std::string(PlayingUI::Inst && PlayingUI::Inst->CueAdjusterOpen() ? "open" : "closed"));
            return true;
        },
        10, "pool: the marker's drag did not end");
}

// Shown for a bare "pool" and for any word or argument count that no branch of pool() takes. A new
// form has to be added here, in pool() and in the help text in install().
const char* kUsage =
    "usage: pool table | pool match | pool wait rest [S] | pool aim DEGREES | pool aim-at BALL | "
    "pool shoot POWER | pool place X Z | pool guide | pool spin X Y | pool wait turn | pool wait decided | "
    "pool wait back | pool put BALL X Z";

/// The named ball (or "CueBall") set down at rest at (x, z) on the table's plane.
CommandResult put(Console& c, const std::string& name, float x, float z) {
    GamePlayController* gp = GamePlayController::Inst.get();
    if (!gp || gp->BallList.empty()) return CommandResult::error("no table in this scene");
    if (!gp->IsTableAtRest()) return CommandResult::error("the table is not at rest");
    engine::SceneObject* ball = nullptr;
    // AllBallList is searched by exact name, without stopping at the first hit, so with equal
    // names the last one is used.
    for (engine::SceneObject* o : gp->AllBallList)
        if (o->name() == name) ball = o;
    if (!ball) return CommandResult::error("no ball \"" + name + "\" on this table");
    const engine::Vec3 at = ball->transform().position();
    // The height is kept: a ball at (1, 0.2, 3) put to 0 5 ends at (0, 0.2, 5).
    ball->transform().setPosition({x, at.y, z});
    if (auto* body = ball->getComponent<engine::Rigidbody>()) {
        // Both velocities are cleared, since leftover speed or spin would carry the ball away from
        // the spot it was just given.
        body->setVelocity(engine::Vec3::zero());
        body->setAngularVelocity(engine::Vec3::zero());
    }
    // The handler has a transform of its own, and Place starts its drag from there, so it has to
    // come along when the cue ball is moved.
    if (name == "CueBall" && CueBallMoveHandler::Inst) CueBallMoveHandler::Inst->FollowCueBall();
    c.print("pool: put " + name + " at " + vec(ball->transform().position()));
    return CommandResult::done();
}

// The cash match on this device: its role, the room's state and the synchronisation's counts.
CommandResult match(Console& c) {
    // Only the room manager is required. The second line is left out when the scene has no table.
    const RadivezIvarevUravere* r = RadivezIvarevUravere::Inst.get();
    if (!r) return CommandResult::error("no realtime-room manager");
    auto yes = [](bool b) { return b ? "yes" : "no"; };
    const GamePlayController* gp = GamePlayController::Inst.get();
    const UserController* uc = UserController::Inst.get();
    c.print(std::string("pool match: ") + (r->isServer ? "shooter" : "viewer") + ", owner " +
            yes(r->IsRoomOwner) + ", connected " + yes(r->inMaster) + ", opponent " +
            (r->receivedUserName.empty() ? "-" : r->receivedUserName) + " on the table " +
            yes(r->OpponentInPlaying) + " away " + yes(r->WhenOpponentLeft) + ", rejoin " +
            yes(r->IsFromRJT));
    // A missing UserController or PhotonPlayingManager prints as 0, so a zero here does not prove
    // that the object exists.
    if (gp)
        c.print("pool match: turn " + std::to_string(uc ? uc->turnCount : 0) + " seat " +
                std::to_string(uc ? uc->current_Turn : 0) + ", snapshots sent " +
                std::to_string(gp->SnapshotsSent) + ", replay queue " +
                std::to_string(gp->multiplayerDataArray.size()) + " (peak " +
                std::to_string(gp->ReplayQueuePeak) + "), stop reports " +
                std::to_string(PhotonPlayingManager::Inst ? PhotonPlayingManager::Inst->StopReportsSent : 0) +
                ", events dropped " + std::to_string(r->EventsDropped) + ", decision " + gp->LastDecision);
    return CommandResult::done();
}

// The branches compare the exact argument count, apart from "table", which gets the remaining
// words and checks them itself, and "wait rest", which takes an optional limit. Numbers are parsed
// and checked here, so the helpers receive plain floats.
CommandResult pool(const Console::Args& a, Console& c, engine::InputDriver& d, engine::Input& in) {
    if (a.empty()) return CommandResult::error(kUsage);
    if (a[0] == "table") return table(Console::Args(a.begin() + 1, a.end()), c);
    if (a[0] == "wait" && a.size() >= 2 && a[1] == "rest") {
        double limit = 60;
        if (a.size() >= 3) {
            const auto s = engine::parseDouble(a[2]);
            if (!s || *s <= 0) return CommandResult::error("usage: pool wait rest [S]");
            limit = *s;
        }
        // The condition looks the table up on each call, so the wait may be started before the
        // table's scene has loaded.
        return CommandResult::waitUntil([] { return StartedTableAtRest(); }, limit,
                                        "pool: the table is still moving");
    }
    if (a[0] == "guide" && a.size() == 1) return guide(c);
    if (a[0] == "match" && a.size() == 1) return match(c);
    if (a[0] == "wait" && a.size() == 2 && a[1] == "decided")
        return CommandResult::waitUntil(
            [] {
                const RadivezIvarevUravere* r = RadivezIvarevUravere::Inst.get();
                const GamePlayController* gp = GamePlayController::Inst.get();
                // A finished frame ends the wait at once, because a script would otherwise sit out
                // the full limit for a report that need not come any more.
                if (gp && (gp->Result.winner >= 0 || gp->IsWinnerDecided)) return true;  // the frame is over
                // The shot count keeps this from passing before the first strike, and IsHitCue
                // must be off again as well as the opponent's report being in.
                return r && gp && gp->ShotsStruck > 0 && r->opponentBallsStoped && UserController::Inst &&
                       !UserController::Inst->IsHitCue;
            },
            120, "pool: the opponent's stop report did not come");
    if (a[0] == "wait" && a.size() == 2 && a[1] == "turn")
        return CommandResult::waitUntil(
            [] {
                // Being the shooter is not enough: "pool aim" and "pool shoot" refuse a moving
                // table, so the turn counts as come only when the balls rest too.
                return RadivezIvarevUravere::Inst && RadivezIvarevUravere::Inst->isServer &&
                       StartedTableAtRest();
            },
            120, "pool: the turn did not come");
    if (a[0] == "wait" && a.size() == 2 && a[1] == "back")
        return CommandResult::waitUntil(
            [] {
                const RadivezIvarevUravere* r = RadivezIvarevUravere::Inst.get();
                return r && r->OpponentInPlaying && !r->WhenOpponentLeft;
            },
            120, "pool: the opponent did not come back to the table");
    if (a[0] == "aim" && a.size() == 2) {
        const auto deg = engine::parseDouble(a[1]);
        // A heading of NaN or infinity could never come within Aim's tolerance. Large angles are
        // fine, because the difference is wrapped: 370 aims the same way as 10.
        if (!deg || !std::isfinite(*deg)) return CommandResult::error("usage: pool aim DEGREES");
        return aimTo(c, in, static_cast<float>(*deg));
    }
    if (a[0] == "aim-at" && a.size() == 2) {
        const float heading = poolplayer::HeadingTo(c.engine(), a[1]);
        // NaN stands for either object missing, the named one or the cue ball. It has to be caught
        // before aimTo, which takes the heading as valid.
        if (std::isnan(heading)) return CommandResult::error("no ball \"" + a[1] + "\" on this table");
        return aimTo(c, in, heading);
    }
    if (a[0] == "shoot" && a.size() == 2) {
        const auto power = engine::parseDouble(a[1]);
        // Written as a negated range so that NaN is refused too: both comparisons are false for
        // it, which makes the whole test true.
        if (!power || !(*power >= 0 && *power <= 1))
            return CommandResult::error("usage: pool shoot POWER (0..1)");
        if (!StartedTableAtRest()) return CommandResult::error("the table is not at rest");
        // The power is rounded to steps of 0.05 on the way to the knob: 0.52 x 20 = 10.4 becomes
        // step 10, the same knob position as 0.5.
        const std::string why = poolplayer::Shoot(c.engine(), d, static_cast<float>(*power));
        if (!why.empty()) return CommandResult::error(why);
        // The wait ends with the knob's drag and not with the shot, so a script that needs the
        // outcome should follow with "pool wait rest".
        return CommandResult::waitUntil([&d] { return !d.busy(); }, 10, "pool: the knob's drag did not end");
    }
    if (a[0] == "place" && a.size() == 3) {
        const auto x = engine::parseDouble(a[1]);
        const auto z = engine::parseDouble(a[2]);
        if (!x || !z || !std::isfinite(*x) || !std::isfinite(*z))
            return CommandResult::error("usage: pool place X Z");
        // There is no rest check here; Place itself refuses with a reason while the handler does
        // not accept touches.
        const std::string why =
            poolplayer::Place(c.engine(), d, static_cast<float>(*x), static_cast<float>(*z));
        if (!why.empty()) return CommandResult::error(why);
        return CommandResult::waitUntil([&d] { return !d.busy(); }, 10,
                                        "pool: the handler's drag did not end");
    }
    if (a[0] == "put" && a.size() == 4) {
        const auto x = engine::parseDouble(a[2]);
        const auto z = engine::parseDouble(a[3]);
        if (!x || !z || !std::isfinite(*x) || !std::isfinite(*z))
            return CommandResult::error("usage: pool put BALL X Z");
        return put(c, a[1], static_cast<float>(*x), static_cast<float>(*z));
    }
    if (a[0] == "spin" && a.size() == 3) {
        const auto x = engine::parseDouble(a[1]);
        const auto y = engine::parseDouble(a[2]);
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            return CommandResult::error("usage: pool spin X Y");
        return spin(c, d, static_cast<float>(*x), static_cast<float>(*y));
    }
    return CommandResult::error(kUsage);
}

void install(Console& con) {
    // Stays empty when the engine already has a UiSystem. Otherwise it holds the Facilities made
    // below, and the command's closure keeps a copy, because d and in are references into that
    // object and must stay valid for as long as the command can run.
    std::shared_ptr<engine::Facilities> owned;
    engine::UiSystem* ui = engine::UiSystem::of(con.engine());
    if (!ui) {
        owned = std::make_shared<engine::Facilities>(con.engine());
        ui = &owned->ui();
    }
    engine::InputDriver& d = ui->driver();
    engine::Input& in = ui->input();
    con.addCommand(
        "pool",
        "pool table | pool match | pool wait rest [S] | pool wait turn | pool wait decided | pool wait back "
        "| "
        "pool aim "
        "DEGREES | pool aim-at BALL "
        "| "
        "pool shoot POWER | pool spin X Y | pool place X Z | pool guide | pool put BALL X Z",
        "the pool table: print it or its guide, wait until it rests, aim, shoot or place the cue ball, set "
        "a ball down (test set-ups)",
        [&d, &in, owned](const Console::Args& a, Console& c) { return pool(a, c, d, in); });
}

// The flag exists for its initialiser: it hands install to the console during static
// initialisation, so no other code has to name this module.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
