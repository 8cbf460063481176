/*
 * Passes the account screens' requests on to the socket link.
 */
#include "account/ScreenActions.h"

#include "engine/core/Log.h"
#include "link/SocketHandler.h"

void SendRequest(const engine::Json& envelope) {
    SocketHandler::Send(envelope);
}
