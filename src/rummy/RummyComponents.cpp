#include "rummy/RummyComponents.h"

#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayer.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/RummyRoutes.h"
#include "rummy/TimeManager.h"
#include "rummy/WinningRummy.h"
#include "shell/HandOver.h"

void RegisterRummyComponents(engine::ComponentRegistry& registry) {
    registry.add<RummyPlayingManager>("RummyPlayingManager");
    registry.add<PlayingController>("PlayingController");
    registry.add<RummyPlayer>("RummyPlayer");
    registry.add<CardController>("CardController");
    registry.add<CardManager>("CardManager");
    registry.add<PlayingUIRummy>("PlayingUIRummy");
    registry.add<WinningRummy>("WinningRummy");
    registry.add<TimeManager>("TimeManager");

    RegisterRummyRoutes();
    HandOver::MarkRummyRejoin = [] {
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->isFromRejoin = true;
    };
    HandOver::TableGameMode = &RummyPlayingManager::CurrentGameMode;
    HandOver::RummySeat = [] {
        HandOver::RummySeatRecord seat;
        if (const RummyPlayingManager* m = RummyPlayingManager::Inst.get()) {
            seat.tableId = m->_TableData.TableId;
            seat.seatIndex = m->_MyData.seatIndex;
        }
        return seat;
    };
}
