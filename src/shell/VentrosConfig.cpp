/*
 * Drives start-up from the base server address to the next screen or the socket link. Awake
 * settles the server type and address, and Start then launches a coroutine that asks the server
 * for its configuration, repeating the call until an answer can be used. An accepted answer is
 * copied into the fields by Apply, and its maintenance flag and version numbers decide what comes
 * next. The members hold the state shared by these steps, so Awake must come before Start and
 * Apply before either decision.
 */
#include "shell/VentrosConfig.h"

#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/net/HttpClient.h"
#include "shell/ChooseServerAnswer.h"
#include "shell/EnumField.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"
#include "shell/MaintananceMode.h"
#include "shell/VersionUpdate.h"

namespace {

bool onIPhone() {
    // Platforms other than iPhone take the Android side wherever this is asked: in the address, in
    // the answer's version fields and in the version gate.
    return engine::Device::platform() == engine::Platform::IPhone;
}

bool isInternetConnection() {
    return engine::Reachability::current() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void VentrosConfig::readFields(engine::FieldReader& fields) {
    ReadEnumField(fields, "_serverType", _serverType,
                  {{"Live", ServerType::Live}, {"Dev", ServerType::Dev}, {"Local", ServerType::Local}});
    ReadEnumField(fields, "_connectionType", _connectionType,
                  {{"ChooseServer", ConnectionType::ChooseServer}, {"WebSocket", ConnectionType::WebSocket}});
    fields.read("Version", Version);
    ReadEnumField(fields, "Flavour", Flavour,
                  {{"Practice", GameMode::Practice},
                   {"Cash", GameMode::Cash},
                   {"PLAYWITHFRIEND", GameMode::PLAYWITHFRIEND}});
    if (fields.has("allServer")) {
        std::vector<std::string> servers;
        fields.read("allServer", servers);
        // A list that is too long is refused before anything is copied. A shorter one fills the
        // first entries only: two addresses set entries 0 and 1 and leave entry 2 as it was.
        if (servers.size() > allServer.size())
            return fields.fail("allServer", "holds more than three addresses");
        for (std::size_t i = 0; i < servers.size(); ++i) allServer[i] = servers[i];
    }
}

std::string VentrosConfig::TrimChars() {
    return Inst ? Inst->trim_char_arry : std::string(engine::kQuote);
}

void VentrosConfig::Awake() {
    // The overrides come first because the server type picks the list entry, and the base address
    // override then replaces that same entry. With type Dev (1), only allServer[1] is replaced and
    // becomes BaseURL.
    if (Overrides.serverType) _serverType = *Overrides.serverType;
    if (Overrides.connectionType) _connectionType = *Overrides.connectionType;
    const auto index = static_cast<std::size_t>(_serverType);
    // The type is used as an array index, so it is checked against the list size. When it does not
    // fit, BaseURL is left unset and CheckHTTPCall ends with an error if it is still empty.
    if (index >= allServer.size()) {
        engine::Log::error("server type " + std::to_string(index) + " has no entry in the server list");
    } else {
        if (Overrides.baseUrl) allServer[index] = *Overrides.baseUrl;
        BaseURL = allServer[index];
    }
    connectionTyp = _connectionType == ConnectionType::WebSocket ? "WebSocket" : "ChooseServer";
}

void VentrosConfig::Start() {
    _serverConfig = ServerConfig{};
    if (isInternetConnection()) {
        if (HandOver::ProbeServer) {
            // The callback captures nothing and looks the pop-up up when it runs, so it does not
            // depend on the pop-up that existed when the probe began.
            HandOver::ProbeServer([](bool reachable) {
                if (!ErrorPopUp::Inst) return;
                if (reachable) {
                    ErrorPopUp::Inst->CloseRestoringNetwork();
                } else {
                    ErrorPopUp::Inst->ShowRestoringNetwork();
                }
            });
        }
    } else if (ErrorPopUp::Inst) {
        ErrorPopUp::Inst->ShowRestoringNetwork();
    }
    // Started whatever the reachability test said: without a network the call fails as a transport
    // error and is repeated, so start-up goes on by itself once the network is back.
    startCoroutine(CheckHTTPCall(), "CheckHTTPCall");
}

std::string VentrosConfig::ChooseServerUrl() const {
    // The path is appended directly, which is why the base address must end with "/".
    return BaseURL + (onIPhone() ? "chooseServer?det=ios&v=" : "chooseServer?det=android&v=") +
           engine::formatFloat(Version);
}

engine::Routine VentrosConfig::CheckHTTPCall() {
    engine::Log::info("<Color=red><b>____In the Htttp Call_____</b></Color>");
    for (;;) {
        // With "WebSocket" the routine ends here and makes no request. The test is inside the
        // loop, so a change of connection type also takes effect before the next retry.
        if (connectionTyp != "ChooseServer") co_return;
        if (BaseURL.empty()) {
            engine::Log::error("no base server address is set: the server-choice call is not made");
            co_return;
        }
        const std::string url = ChooseServerUrl();
        engine::Log::info("<Color=cyan><b>_________CHOOSE SERVER URL__________</b></Color>" + url);
        const auto request = engine::HttpClient::main().get(url);
        // A named awaiter: g++ 12 destroys a lambda made inside a co_await expression twice.
        engine::WaitUntil answered([request] { return request->isDone(); });
        co_await answered;
        const engine::WebRequestResult& result = request->result();
        engine::Log::info("<Color=red><b>______www Res_______</b></Color>" + result.body);
        // A transport error means there is no answer to parse, so it has its own, shorter pause
        // and skips the steps below.
        if (result.transportError) {
            engine::Log::error("<Color=red><b>________CHOOSE SERVER ERROR__________</b></Color>" +
                               result.error);
            co_await engine::WaitSeconds(kTransportRetrySeconds);
            continue;
        }
        std::string problem;
        const std::optional<engine::Json> parsed = engine::parseJson(result.body, &problem);
        if (parsed) {
            engine::Log::info("<Color=red><b>________CHOOSE SERVER RESPONSE__________</b></Color>" +
                              parsed->dump());
        }
        // Both the parser and Read report through the same string, so the one log line below
        // covers bad JSON and unusable content alike. Nothing is stored before this point, so a
        // refused answer leaves the configuration unchanged.
        const std::optional<ChooseServerAnswer> answer =
            parsed ? ChooseServerAnswer::Read(*parsed, onIPhone(), trim_char_arry, problem) : std::nullopt;
        if (!answer) {
            engine::Log::error("the server-choice answer (status " + std::to_string(result.status) +
                               ") cannot be used: " + problem + "; asking again in 2 s");
            co_await engine::WaitSeconds(kAnswerRetrySeconds);
            continue;
        }
        Apply(*answer);
        engine::Log::info("<Color=black><b>____SOCKET URL____</b></Color>" + SocketServerURL);
        // Apply has just set this flag. Maintenance goes before the version gate, so an outdated
        // app sees the maintenance screen first.
        if (!_serverConfig.m_Mode) {
            CheckForVersionUpdate();
            co_return;
        }
        if (!MaintananceMode::Inst) {
            engine::Log::warning(
                "the server is in maintenance and no maintenance screen exists: start-up stops");
            co_return;
        }
        // False means the countdown value could not be read; the loop then waits and fetches a
        // whole new answer, which is applied again from the start.
        if (OpenMaintenance(answer->removeAfter)) co_return;
        co_await engine::WaitSeconds(kAnswerRetrySeconds);
    }
}

// Copies an accepted answer into the fields. The first three values are assigned unconditionally;
// the optional ones only when present, so a value missing from a repeated answer keeps what an
// earlier answer or the default gave.
void VentrosConfig::Apply(const ChooseServerAnswer& a) {
    UserTurnTimer = a.STT;
    REFER_LINK = a.REFER_LINK;
    DELAY_MSG = a.DELAY_MESSAGE;
    if (a.AV_MSG) AV_msg = a.AV_MSG;
    if (a.AV_TITLE) AV_title = a.AV_TITLE;
    if (a.MM_TITLE) MM_title = a.MM_TITLE;
    if (a.MM_MSG) MM_msg = a.MM_MSG;
    if (a.Android_Store_Link) Android_Store_Link = *a.Android_Store_Link;
    if (a.WEB_LINK) Android_Web_Link = *a.WEB_LINK;
    if (a.APP_STORE_LINK) App_Store_Link = *a.APP_STORE_LINK;
    if (a.LEGALITY) LEGALITY = *a.LEGALITY;
    if (a.PRIVACY_POLICY) PRIVACY_POLICY = *a.PRIVACY_POLICY;
    if (a.TERMS_AND_CONDITION) TERMS_AND_CONDITION = *a.TERMS_AND_CONDITION;
    if (a.RULES) RULES = *a.RULES;
    if (a.BLOCK_STATE) StateJsonList = *a.BLOCK_STATE;
    if (a.ALL_STATE) AllStateJsonList = *a.ALL_STATE;
    if (a.DEPOSITE_MIN) DEPOSITE_MIN = *a.DEPOSITE_MIN;
    if (a.MIN_WITHDRAW_LIMIT) MIN_WITHDRAW_LIMIT = *a.MIN_WITHDRAW_LIMIT;
    if (a.WITHDRAW_COMMISSION) WITHDRAW_COMMISSION = *a.WITHDRAW_COMMISSION;
    // Only this platform's version fields are copied. The other platform's keep the values of the
    // fresh ServerConfig made in Start, and CheckForVersionUpdate branches the same way, so the
    // two must be changed together.
    if (onIPhone()) {
        _serverConfig.IV = a.versions.IV;
        _serverConfig.IFDNV = a.versions.IFDNV;
    } else {
        _serverConfig.AV = a.versions.AV;
        _serverConfig.AFDNV = a.versions.AFDNV;
        _serverConfig.AV_WEB = a.versions.AV_WEB;
        _serverConfig.AFDNV_WEB = a.versions.AFDNV_WEB;
    }
    _serverConfig.m_Mode = a.versions.m_Mode;
    // Rebuilt from the list on each call, so repeated answers do not add the names twice. Two
    // entries "A" and "B" give "A, B".
    States.clear();
    for (const engine::Json& entry : StateJsonList) {
        if (!States.empty()) States += ", ";
        States += engine::trimmedValue(entry, trim_char_arry);
    }
    SocketServerURL = "wss://" + a.host + ":" + a.port + "/socket.io/?EIO=4&transport=websocket";
}

// Reads MaintananceMode::Inst without a test, so the caller must make sure that it exists.
bool VentrosConfig::OpenMaintenance(const engine::Json& removeAfter) {
    const std::optional<std::int32_t> seconds = engine::readInt32(removeAfter, trim_char_arry);
    if (!seconds) {
        engine::Log::error("_____MM Error_______\"RemoveAfter\" is not a whole number of seconds: " +
                           engine::jsonText(removeAfter) + "; asking again in 2 s");
        return false;
    }
    std::int32_t count = *seconds;
    // A negative time is still a readable answer: -5 is counted as 0 and the screen opens, whereas
    // text that is no whole number makes the caller ask again.
    if (count < 0) {
        engine::Log::warning("_____MM Error_______\"RemoveAfter\" is negative (" + std::to_string(count) +
                             "); counting from 0");
        count = 0;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->isUnderMaintenance = true;
    MaintananceMode::Inst->removeTimeAfter = count;
    MaintananceMode::Inst->SetFooterTimer(count);
    MaintananceMode::Inst->OpenMaintenance();
    return true;
}

void VentrosConfig::CheckForVersionUpdate() {
    const auto gate = [](float current, float mine, bool mandatory) {
        // Only a strictly newer version stops start-up: 1.5 against 1.4 shows the pop-up, while an
        // equal or older server version goes on to the socket link.
        if (current > mine) {
            if (VersionUpdate::Inst) {
                VersionUpdate::Inst->Show(mandatory);
            } else {
                engine::Log::warning("the app is outdated and no update pop-up exists: start-up stops");
            }
        } else {
            HandOver::CreateSocketLink();
        }
    };
    if (onIPhone()) return gate(_serverConfig.IV, Version, _serverConfig.IFDNV);
    // Off iPhone the flavour picks the pair of version and mandatory flag; PLAYWITHFRIEND has no
    // pair and lands in the default branch, which creates no socket link.
    const GameMode flavour = Flavour;
    switch (flavour) {
        case GameMode::Practice:
            return gate(_serverConfig.AV, Version, _serverConfig.AFDNV);
        case GameMode::Cash:
            return gate(_serverConfig.AV_WEB, Version, _serverConfig.AFDNV_WEB);
        default:
            engine::Log::info(std::string("flavour ") + EnumName(flavour) +
                              " has no version gate: start-up stops");
            return;
    }
}
