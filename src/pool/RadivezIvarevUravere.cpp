#include "pool/RadivezIvarevUravere.h"

#include "engine/core/Engine.h"

void RadivezIvarevUravere::ClearCurrentCreatedRoom(VentroSelectionType game) {
    if (game == VentroSelectionType::EightBallPool || game == VentroSelectionType::NineBallPool) {
        engine::Log::info("RadivezIvarevUravere.ClearCurrentCreatedRoom: leaving the room");
        IsRoomOwner = false;
    }
}

engine::Routine RadivezIvarevUravere::WaitAndStartGame() {
    // Both devices count as ready until the realtime room is built.
    engine::Log::info("RadivezIvarevUravere.WaitAndStartGame");
    engine().loadScene("Pool");
    co_return;
}
