#include "account/ScreenActions.h"

#include "engine/core/Log.h"
#include "link/SocketHandler.h"

void SendRequest(const engine::Json& envelope) {
    if (SocketHandler::Inst) {
        SocketHandler::Inst->SendData(envelope);
    } else {
        engine::Log::warning("no socket link: the request is not sent");
    }
}
