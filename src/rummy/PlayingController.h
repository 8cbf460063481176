#pragma once
// The rummy table controller; exists only in scene "Rummy". The server link calls the handlers below through
// `Inst`; until the screen is built each handler only notes the call in the log.

#include <string>
#include <vector>
#include "engine/core/Handle.h"
#include "rummy/RummyPlayer.h"
#include "shell/SharedEnums.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

class PlayingController : public engine::Singleton<PlayingController> {
  public:
    void SitUserOnExistingTable(const engine::Json& data) {
        engine::Log::info("PlayingController.SitUserOnExistingTable " + engine::writeJson(data));
    }
    void SetAndSitPlayerOnTable(const engine::Json& data) {
        engine::Log::info("PlayingController.SetAndSitPlayerOnTable " + engine::writeJson(data));
    }
    void SetCardAndStartGame(const engine::Json& data) {
        engine::Log::info("PlayingController.SetCardAndStartGame " + engine::writeJson(data));
    }
    void SetAndStartUserTurn(const engine::Json& data) {
        engine::Log::info("PlayingController.SetAndStartUserTurn " + engine::writeJson(data));
    }
    void OnReceiveDiscardCard(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveDiscardCard " + engine::writeJson(data));
    }
    void OnReceiveDicardedCard(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveDicardedCard " + engine::writeJson(data));
    }
    void OnReceiveFinishCard(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveFinishCard " + engine::writeJson(data));
    }
    void OnReceiveDeclare(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveDeclare " + engine::writeJson(data));
    }
    void OnInvalidDeclare(const engine::Json& data) {
        engine::Log::info("PlayingController.OnInvalidDeclare " + engine::writeJson(data));
    }
    void OnReceiveUserTimeOut(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveUserTimeOut " + engine::writeJson(data));
    }
    void OnReceiveUserDrop(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveUserDrop " + engine::writeJson(data));
    }
    void OnReceiveLeaveTable(const engine::Json& data) {
        engine::Log::info("PlayingController.OnReceiveLeaveTable " + engine::writeJson(data));
    }
    void UpdateUserPlayingCash(const engine::Json& data) {
        engine::Log::info("PlayingController.UpdateUserPlayingCash " + engine::writeJson(data));
    }
    void AddUpdatedCashInList(const engine::Json& data) {
        engine::Log::info("PlayingController.AddUpdatedCashInList " + engine::writeJson(data));
    }
    void CollectBootValue(const engine::Json& data) {
        engine::Log::info("PlayingController.CollectBootValue " + engine::writeJson(data));
    }

    // Read and written by the table branches of the server link.
    /// "newgame" at a new game.
    std::string newGameTypeString;
    UserStatus _UserStatus = UserStatus::None;
    /// The seat views, in seat order.
    std::vector<engine::Handle<RummyPlayer>> playerList;

    /// After the table's own set-up: replays the rummy events held while the table did not exist.
    void Start() override;
    /// Hides the private table's invite-code box "Bg_UserInviteCode".
    void HideInviteButtton();
};
