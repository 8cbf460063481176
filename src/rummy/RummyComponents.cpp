/*
 * Connects the rummy table to the rest of the program: component types go into the registry under
 * text names, the routes are registered, and HandOver's function slots are filled. Through those
 * slots, code that knows just HandOver can mark a rejoin, ask for its answer or read the seat. The
 * lambdas look up the manager when called, so they can be installed before a table exists.
 */
#include "rummy/RummyComponents.h"

#include "rummy/CardAnimationController.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/RummyRoutes.h"
#include "rummy/TimeManager.h"
#include "rummy/TimerAnim.h"
#include "rummy/WinningCell.h"
#include "rummy/WinningRummy.h"
#include "shell/HandOver.h"

void RegisterRummyComponents(engine::ComponentRegistry& registry) {
    registry.add<RummyPlayingManager>("RummyPlayingManager");
    registry.add<PlayingController>("PlayingController");
    registry.add<RummyPlayer>("RummyPlayer");
    registry.add<TimerAnim>("TimerAnim");
    // The text is the name the handler is registered under, separate from the C++ name; renaming
    // the method alone does not change it.
    registry.add<CardController>("CardController")
        .method("OnPointerDown", &CardController::OnPointerDown)
        .method("OnPointerUp", &CardController::OnPointerUp)
        .method("OnPointerClick", &CardController::OnPointerClick)
        .method("OnStartDrag", &CardController::OnStartDrag)
        .method("OnDrag", &CardController::OnDrag);
    registry.add<CardManager>("CardManager");
    registry.add<CardAnimationController>("CardAnimationController");
    registry.add<PlayingUIRummy>("PlayingUIRummy")
        .method("OnClickBtns", &PlayingUIRummy::OnClickBtns)
        .method("OnClickDiscardBtn", &PlayingUIRummy::OnClickDiscardBtn)
        .method("OnClickFinishBtn", &PlayingUIRummy::OnClickFinishBtn)
        .method("OnClickSoundBtn", &PlayingUIRummy::OnClickSoundBtn)
        .method("ShareInviteCode", &PlayingUIRummy::ShareInviteCode);
    registry.add<PlayingPopUp>("PlayingPopUp").method("OnClickBtns", &PlayingPopUp::OnClickBtns);
    registry.add<WinningRummy>("WinningRummy").method("OnClickBtns", &WinningRummy::OnClickBtns);
    registry.add<WinningCell>("WinningCell");
    registry.add<TimeManager>("TimeManager");

    RegisterRummyRoutes();
    HandOver::MarkRummyRejoin = [] {
        if (!RummyPlayingManager::Inst) return;
        RummyPlayingManager::Inst->isFromRejoin = true;
        // Cleared together with the mark, so an answer to an earlier rejoin is not taken for this
        // one's.
        RummyPlayingManager::Inst->rejoinAnswered = false;
    };
    HandOver::RummyRejoinAnswered = [] {
        return RummyPlayingManager::Inst && RummyPlayingManager::Inst->rejoinAnswered;
    };
    HandOver::GiveUpRummyRejoin = [] {
        // Just the mark is dropped; `rejoinAnswered` keeps its value.
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->isFromRejoin = false;
    };
    HandOver::TableGameMode = &RummyPlayingManager::CurrentGameMode;
    HandOver::RummySeat = [] {
        // Without a manager the record goes back with its default values.
        HandOver::RummySeatRecord seat;
        if (const RummyPlayingManager* m = RummyPlayingManager::Inst.get()) {
            seat.tableId = m->_TableData.TableId;
            seat.seatIndex = m->_MyData.seatIndex;
        }
        return seat;
    };
}
