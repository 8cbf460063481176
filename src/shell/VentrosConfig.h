#pragma once
// The configuration holder: picks the base server, asks it which game server to use ("chooseServer"),
// keeps the configuration values of the answer and builds the socket address; then hands start-up over
// to the maintenance screen, the update pop-up or the socket link. Lives for the whole run; first
// instance wins.
//
// Scene fields (deployment settings): "_serverType" ("Live", "Dev", "Local" or 0..2), "_connectionType"
// ("ChooseServer", "WebSocket" or 0..1), "Version" (number), "allServer" (three base addresses, each
// ending with "/"), "Flavour" ("Practice", "Cash", "PLAYWITHFRIEND" or 0..2; Practice when absent). The
// runner may override them (Deployment).

#include <array>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/ServerConfig.h"
#include "shell/SharedEnums.h"

struct ChooseServerAnswer;

class VentrosConfig : public engine::Singleton<VentrosConfig> {
  public:
    /// Values the runner sets before the first scene loads; each one set replaces the scene's.
    struct Deployment {
        std::optional<ServerType> serverType;
        std::optional<ConnectionType> connectionType;
        /// Replaces the server list's entry of the server type.
        std::optional<std::string> baseUrl;
    };
    static inline Deployment Overrides;

    /// Pause before the server-choice call is repeated after a transport error.
    static constexpr double kTransportRetrySeconds = 1.0;
    /// Pause before it is repeated after an answer that cannot be read.
    static constexpr double kAnswerRetrySeconds = 2.0;

    ServerType _serverType = ServerType::Live;
    ConnectionType _connectionType = ConnectionType::ChooseServer;
    ServerConfig _serverConfig;
    float Version = 0;
    /// The app's flavour: which version gate and which sign-in layout apply.
    GameMode Flavour = GameMode::Practice;
    /// The turn time in seconds: the configuration answer's "STT".
    float UserTurnTimer = 0;
    std::string connectionTyp;
    std::string BaseURL;
    std::string SocketServerURL;
    std::string REFER_LINK;
    std::string DELAY_MSG;
    /// Trimmed from both ends of every received value: the double quote alone.
    std::string trim_char_arry = "\"";
    std::array<std::string, 3> allServer;
    std::string Android_Store_Link;
    std::string Android_Web_Link;
    std::string App_Store_Link;
    std::string PRIVACY_POLICY;
    std::string TERMS_AND_CONDITION;
    std::string LEGALITY;
    std::string RULES;
    /// Stored as their JSON text, quotes kept; unset until an answer carries them.
    std::optional<std::string> AV_msg, AV_title, MM_title, MM_msg;
    engine::Json StateJsonList = engine::Json::array();
    engine::Json AllStateJsonList = engine::Json::array();
    std::string MIN_WITHDRAW_LIMIT;
    std::string DEPOSITE_MIN;
    std::string WITHDRAW_COMMISSION;
    /// The restricted states, trimmed, joined with ", ".
    std::string States;

    /// The characters trimmed from received values: the configuration's, the quote without one.
    static std::string TrimChars();

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    /// The server-choice call, a waiting routine run on this component.
    engine::Routine CheckHTTPCall();
    /// The version gate: the update pop-up for an outdated app, else the socket link.
    void CheckForVersionUpdate();
    /// The server-choice address for the base server and this app's version.
    std::string ChooseServerUrl() const;

  private:
    void Apply(const ChooseServerAnswer& answer);
    /// Opens the maintenance screen; false (logged) when "RemoveAfter" is not a whole number.
    bool OpenMaintenance(const engine::Json& removeAfter);
};
