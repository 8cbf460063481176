#include "pool/PoolComponents.h"

#include "pool/GamePlayController.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PoolRoutes.h"
#include "pool/PoolTableComponents.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickDragController.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/HandOver.h"

void RegisterPoolComponents(engine::ComponentRegistry& registry) {
    registry.add<RadivezIvarevUravere>("RadivezIvarevUravere");
    registry.add<ReConnectionHandler>("ReConnectionHandler");
    registry.add<GamePlayController>("GamePlayController");
    registry.add<UserController>("UserController");
    registry.add<PlayingInstructionController>("PlayingInstructionController");
    registry.add<StickDragController>("StickDragController")
        .method("OnMouseDownStick", &StickDragController::OnMouseDownStick)
        .method("OnMouseDragStick", &StickDragController::OnMouseDragStick)
        .method("OnMouseUpStick", &StickDragController::OnMouseUpStick);
    registry.add<Winning>("Winning");
    RegisterPoolTableComponents(registry);

    RegisterPoolRoutes();
    HandOver::OnSignedIn["pool"] = [] {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->IsRoomOwner = false;
    };
    HandOver::ConnectRooms = [](const std::string& id, const std::string& name) {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->ConectPhotonServerUsingUserData(id, name);
    };
    HandOver::DisconnectRooms = [] {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->DisconnectFormPhotonServer();
    };
    HandOver::PoolBallOwners = [] {
        HandOver::BallOwners owners;
        if (const ReConnectionHandler* r = ReConnectionHandler::Inst.get()) {
            owners.solid = r->SolidUserId;
            owners.stripes = r->StripesUserId;
        }
        return owners;
    };
}
