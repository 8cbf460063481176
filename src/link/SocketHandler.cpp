/*
 * Carries envelopes between the game and the server over one Socket.IO client and keeps that link
 * up. Create, Init and Connect follow each other through delayed calls, and the callbacks Init
 * registers then drive _socketState, which the rest of the code consults. SendData emits only
 * while that state counts as connected, and TestResponse turns what arrives into envelopes for
 * OnSocketResponse. The heartbeat closes a link that stops answering; the repeating check then
 * finds the state Close or Error and connects again.
 */
#include "link/SocketHandler.h"

#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "link/LinkLog.h"
#include "link/NetworkCheck.h"
#include "link/SocketIoLinkClient.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"

namespace {

/// Scenes in which an open link leaves the pause marker as it is.
bool keepsPauseMarker(std::string_view scene) {
    return scene == "Splash" || scene == GlobalClass::Login || scene == GlobalClass::GameSelection ||
           scene == GlobalClass::PoolChessDashboard;
}

/// True when the value holds a NaN or an infinite number at any depth.
bool hasNonFinite(const engine::Json& v) {
    // Only floating-point values need the test, since an integer cannot be NaN or infinite.
    if (v.is_number_float()) return !std::isfinite(v.get<double>());
    if (v.is_structured()) {
        for (const engine::Json& e : v)
            if (hasNonFinite(e)) return true;
    }
    return false;
}

// Changes the value in place at every depth, so SendData calls it on a copy. JSON has no way to
// write NaN or infinity, hence the replacement by 0.
void zeroNonFinite(engine::Json& v) {
    if (v.is_number_float() && !std::isfinite(v.get<double>())) {
        v = 0;
    } else if (v.is_structured()) {
        for (engine::Json& e : v) zeroNonFinite(e);
    }
}

}  // namespace

void SocketHandler::Awake() {
    _socketState = SocketState::None;
}

void SocketHandler::Update() {
    // TestOpen only raises the flag; the scene is looked at here, in the next frame. The "F"
    // written below is what ReceiveSignIn later reads to decide on a rejoin.
    if (!socketopen) return;
    socketopen = false;
    if (!keepsPauseMarker(GlobalClass::GetCurrentScene())) Prefs::Get().setString(PrefKeys::APP_PAUSE, "F");
}

void SocketHandler::Create() {
    const std::string url = VentrosConfig::Inst ? VentrosConfig::Inst->SocketServerURL : std::string();
    engine::Log::info("<Color=red><b>_____Socket Create Method Socket URL_______</b></Color>" + url);
    // Drops a retry still waiting from an earlier call, so a direct call and the retry do not both
    // go through.
    cancelInvoke("Create");
    if (!NetworkCheck::IsInternetConnection()) {
        invoke("Create", kCreateRetrySeconds, &SocketHandler::Create);
        return;
    }
    // None is neither Close nor Error, so the reconnect check keeps out of the way until Connect
    // has run.
    _socketState = SocketState::None;
    // The client is made once and kept, because Init registers its handlers a single time. A later
    // Create changes just the address.
    if (!socket) socket = MakeClient ? MakeClient() : std::make_unique<SocketIoLinkClient>();
    socket->setUrl(url);
    reinvoke("Init", kInitDelaySeconds, &SocketHandler::Init);
}

void SocketHandler::Init() {
    // A second registration could deliver a "res" twice, and a second heartbeat routine would
    // count misses twice as fast.
    if (!initialised_) {
        initialised_ = true;
        socket->onOpen([this] { TestOpen(); });
        socket->onError([this](const std::string& reason) { TestError(reason); });
        socket->onClose([this](const std::string& reason) { TestClose(reason); });
        socket->on("res", [this](const engine::Json& arg) { TestResponse(arg); });
        socket->on("hb", [this](const engine::Json&) { OnReceivePong(); });
        startCoroutine(CheckPingTimeOut(), "CheckPingTimeOut");
        invokeRepeating("checkandreconnectsocket", kReconnectFirstSeconds, kReconnectSeconds,
                        &SocketHandler::checkandreconnectsocket);
    }
    // Outside the guard: each Init leads to a connection attempt, the repeated ones too.
    reinvoke("Connect", kConnectDelaySeconds, &SocketHandler::Connect);
}

void SocketHandler::Connect() {
    if (IsConnected() || !socket) return;
    socket->connect();
}

bool SocketHandler::IsConnected() const {
    return _socketState == SocketState::Open || _socketState == SocketState::Running;
}

void SocketHandler::CloseSocket() {
    if (!IsConnected()) return;
    socket->close();
}

void SocketHandler::Send(const engine::Json& envelope) {
    if (Inst) {
        Inst->SendData(envelope);
    } else {
        engine::Log::warning("no socket link: dropped " + LinkLog::MaskedText(envelope));
    }
}

void SocketHandler::SendData(const engine::Json& given) {
    engine::Json sanitised;
    // The envelope is copied only when it holds such a number; otherwise the caller's own is sent.
    const bool nonFinite = hasNonFinite(given);
    if (nonFinite) {
        sanitised = given;
        zeroNonFinite(sanitised);
        engine::Log::warning("a NaN or infinite number in \"" +
                             engine::trimmedValue(given.value("en", engine::Json())) + "\" is sent as 0");
    }
    const engine::Json& envelope = nonFinite ? sanitised : given;
    const std::string line = LinkLog::SendLine(envelope);
    engine::Log::info(line);
    // The state is tested first. It becomes Open or Running only through the client's callbacks,
    // so socket is set by the time emit is called.
    if (!IsConnected() || !socket->emit("req", envelope)) {
        engine::Log::warning("the link is down: dropped " + LinkLog::MaskedText(envelope));
        return;
    }
    // Counted after a successful emit, so dropped requests do not show up in SentCount.
    ++sent_[engine::trimmedValue(envelope.value("en", engine::Json()))];
}

std::int64_t SocketHandler::SentCount(std::string_view en) const {
    const auto it = sent_.find(en);
    return it == sent_.end() ? 0 : it->second;
}

void SocketHandler::TestOpen() {
    _socketState = SocketState::Open;
    socketopen = true;
    // A miss from the previous connection must not add to one on this connection and close it
    // early.
    pingMissCounter = 0;
    awaitingPong_ = false;  // an "hb" sent on the last connection is answered on none
    // Whoever raised the network-lost notice (the start-up or a reconnect), an open link ends it.
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->CloseRestoringNetwork();
}

void SocketHandler::TestError(const std::string& reason) {
    // Error, like Close, is a state the reconnect check acts on. The pool rooms are left alone
    // here; TestClose disconnects them.
    _socketState = SocketState::Error;
    engine::Log::warning("socket link error: " + reason);
}

void SocketHandler::TestClose(const std::string& reason) {
    _socketState = SocketState::Close;
    engine::Log::info("socket link closed: " + reason);
    // The hook may be unset, so it is tested before the call.
    if (HandOver::DisconnectRooms) HandOver::DisconnectRooms();
}

void SocketHandler::TestResponse(const engine::Json& arg) {
    // Set before the content is looked at: even a "res" dropped below shows that the link
    // delivers.
    _socketState = SocketState::Running;
    engine::Json envelope;
    if (arg.is_string()) {
        // The server may send the envelope as its JSON text.
        std::string problem;
        std::optional<engine::Json> parsed = engine::parseJson(arg.get_ref<const std::string&>(), &problem);
        // Valid JSON is not enough: the text [1,2] parses but is an array, and is dropped as "not
        // an object".
        if (!parsed || !parsed->is_object()) {
            engine::Log::error("a \"res\" text that is no envelope was dropped: " +
                               (parsed ? std::string("not an object") : problem));
            return;
        }
        envelope = std::move(*parsed);
    } else if (arg.is_object()) {
        envelope = arg;
    } else {
        // At most 80 characters of the value go into the log, so a huge one does not flood it.
        engine::Log::error("a \"res\" that is no envelope was dropped: " +
                           engine::jsonText(arg).substr(0, 80));
        return;
    }
    engine::Log::info(LinkLog::ReceiveLine(envelope));
    OnSocketResponse.raise(envelope);
}

void SocketHandler::OnReceivePong() {
    // Even an "hb" that was not asked for marks the link as running; it just does not count as an
    // answer.
    _socketState = SocketState::Running;
    // Only the answer to an "hb" sent proves the server alive: one it sends unasked counts for nothing.
    if (!awaitingPong_) return;
    awaitingPong_ = false;
    isPongReceived = true;
}

engine::Routine SocketHandler::CheckPingTimeOut() {
    co_await engine::WaitRealSeconds(kFirstHeartbeatSeconds);
    for (;;) {
        if (!IsConnected()) {
            co_await engine::WaitRealSeconds(kIdleHeartbeatSeconds);
            continue;
        }
        // Both flags are set before the emit, so an answer cannot arrive ahead of them and be
        // lost.
        isPongReceived = false;
        awaitingPong_ = true;
        socket->emit("hb", nullptr);
        co_await engine::WaitRealSeconds(kHeartbeatSeconds);
        if (isPongReceived) {
            pingMissCounter = 0;
        } else if (++pingMissCounter >= kMissesBeforeClose) {
            pingMissCounter = 0;
            engine::Log::warning("two heartbeats without an answer: closing the socket link");
            CloseSocket();
        }
    }
}

void SocketHandler::checkandreconnectsocket() {
    // The routine can wait longer than the 2 seconds between checks, for example while offline, so
    // a second one is not started beside it.
    if (reconnecting_.running()) return;
    reconnecting_ = startCoroutine(CheckAndReConnectSocket(), "CheckAndReConnectSocket");
}

engine::Routine SocketHandler::CheckAndReConnectSocket() {
    for (;;) {
        // Looked at again after every wait, so the routine ends as soon as the link is no longer
        // in Close or Error.
        if (_socketState != SocketState::Close && _socketState != SocketState::Error) co_return;
        if (VentrosConfig::Inst && VentrosConfig::Inst->_serverConfig.m_Mode) {
            co_await engine::WaitRealSeconds(kMaintenanceWaitSeconds);
            continue;
        }
        if (NetworkCheck::IsInternetConnection()) {
            // Set before connecting, so the next check leaves this attempt alone. A failure
            // reported through TestError or TestClose makes the link eligible again.
            _socketState = SocketState::Connecting;
            Connect();
            // Runs beside the attempt, and its result affects the notice only, not the connection
            // state.
            startCoroutine(NetworkCheck::IsOurServerConnected([this](bool ok) { OnServerProbed(ok); }),
                           "IsOurServerConnected");
            co_return;
        }
        ShowRestoringNetwork();
        co_await engine::WaitRealSeconds(kOfflineWaitSeconds);
    }
}

void SocketHandler::ShowRestoringNetwork() {
    if (ErrorPopUp::Inst) ErrorPopUp::Inst->ShowRestoringNetwork();
}

void SocketHandler::OnServerProbed(bool reachable) {
    if (!reachable) {
        ShowRestoringNetwork();
    } else if (ErrorPopUp::Inst) {
        ErrorPopUp::Inst->CloseRestoringNetwork();
    }
}
