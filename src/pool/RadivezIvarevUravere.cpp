#include "pool/RadivezIvarevUravere.h"

#include "engine/core/Engine.h"
#include "lobby/VentroController.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"

void RadivezIvarevUravere::ClearCurrentCreatedRoom() {
    VentroController* v = VentroController::Inst.get();
    const VentroSelectionType game = v ? v->_ventroSelectionType : VentroSelectionType::None;
    if (game == VentroSelectionType::EightBallPool || game == VentroSelectionType::NineBallPool) {
        engine::Log::info("RadivezIvarevUravere.ClearCurrentCreatedRoom: leaving the room");
        IsRoomOwner = false;
    }
    if (v) {
        v->_ChessUserData.clear();
        v->_PoolUsersData.clear();
        v->ResetVariable();
    }
    if (GS::Inst) {
        GS::Inst->IsUserProfileLoadedOnMatchMaking = false;
        GS::Inst->ISOpponentProfileLoadedOnMAtchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile = nullptr;
}

engine::Routine RadivezIvarevUravere::WaitAndStartGame() {
    // Both devices count as ready until the realtime room is built.
    engine::Log::info("RadivezIvarevUravere.WaitAndStartGame");
    engine().loadScene("Pool");
    co_return;
}
