#pragma once
// The dispatcher of every server message: reads the envelope's event name and calls the screen or service
// that handles it through its `Inst`, handles a few events itself (the sign-in answer, balances, the name,
// the pop-up events), or holds the whole message in a pending list until its screen starts and replays it.
// Listens on SocketHandler::OnSocketResponse while enabled. Lives for the whole run.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class SocketEventReceiver : public engine::Singleton<SocketEventReceiver, engine::SingletonRule::Overwrite> {
  public:
    /// Most messages a pending list holds; the oldest is dropped (and logged) to make room.
    static constexpr std::size_t kPendingLimit = 256;

    void OnEnable() override;
    void OnDisable() override;

    /// Handles one envelope (from the link, or replayed by a starting screen).
    void ReceiveData(const engine::Json& message);

    /// Appends the whole message to a pending list, dropping the oldest beyond kPendingLimit.
    static void Hold(engine::Json& list, const engine::Json& message, std::string_view listName);
    /// Passes the messages the list holds now, oldest first, to the dispatcher, then empties the list. What
    /// the replay queues again is gone with it.
    static void Replay(engine::Json& list);

    // Events handled here.
    /// "SP": the sign-in answer fills the player's record and the sign-in keys, then rejoins the running
    /// table or opens the main dashboard.
    void ReceiveSignIn(const engine::Json& data);
    /// "UC": balances into the player's record, then the chips update.
    void ReceiveChips(const engine::Json& data);
    /// "UUN": the player's new name, then the name-changed event.
    void ReceiveUserName(const engine::Json& data);
    /// "VFM": the one-time-password screen, or the "number already used" pop-up.
    void ReceiveVerifyMobile(const engine::Json& data);
    /// "ADDBANKDATA": the bank or UPI result pop-up.
    void ReceiveBankData(const engine::Json& data);

    // Table branches.
    void ReceiveRummyTableInfo(const engine::Json& message);
    void ReceiveRummyRejoin(const engine::Json& message);
    void ReceiveRoundTimerStart(const engine::Json& message);
    void ReceivePoolTimeOut(const engine::Json& data);

  private:
    void OpenDashboard();
    void SendRejoin();
};

/// The one-button message pop-up: header, message and PopUpType, OK alone.
void ShowOneButtonPopUp(const std::string& header, const std::string& message, const std::string& popUpType);
