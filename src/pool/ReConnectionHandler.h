#pragma once
// The pool rejoin; run-wide (on the persistent root of "Splash"), so the table snapshot of "RJT_GTI" outlives
// the reload of "Pool". When the room is rejoined the table scene loads, the balls, the potted list, the
// groups and the balls in play are restored from the snapshot, and the table waits behind the overlay for the
// next "TURNPASS", which gives the latest table and the turn and ends the rejoin.

#include <string>

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"

class ReConnectionHandler : public engine::Singleton<ReConnectionHandler> {
  public:
    static constexpr const char* kTableLostMessage =
        "You are Disconnected Form Previous Table Beacuse Your Re-Connection Time is Greater Then 2 Minuts.";

    // Filled by the pool rejoin of the running-game record. A list is null until a snapshot gives it, so
    // a list given empty is told from one not given.
    engine::Json ReconnectionData = engine::Json::object();
    engine::Json UpdatedAllBallPosList;
    std::string currentTurnId;
    engine::Json UpdatedPotedBallList;
    engine::Json UpdatedStripesBallList;
    engine::Json UpdatedSolidBallList;
    engine::Json UpdateAvailableBallList;
    bool IsBallDecidedFlag = false;
    /// User id of the player holding the solids / the stripes; "" while undecided.
    std::string SolidUserId;
    std::string StripesUserId;
    /// The room was rejoined (false while a rejoin is pending).
    bool IsRJTManged = true;

    /// Forgets the snapshot of an earlier rejoin.
    void ClearSnapshot();

    /// The room is rejoined: overlay "Reconnecting...", then scene "Pool".
    void ManageReconnection();
    /// The rejoined table's first frame.
    void SetReconectionDataOnTable();
    /// "TURNPASS" during a rejoin: the latest table and the turn; ends the rejoin.
    void PassTurnSetDataOnTableAndResumePlaying(const engine::Json& data);
    /// "TURNSTART" during a rejoin changes nothing.
    void SetBallPositionOnTurnStartAndResumePlaying(const engine::Json& data);
    void UpdateBallPosBeforeResumePlaying();
    void SetUserBallPos(const std::string& ballName, engine::Vec3 pos, engine::Vec3 rot);
    void SetMyTurnOnReconnection(bool isMyTurn);
    void CheckIfUserOn8ballOnReconnection();
    void UpdateBallMovehandlerOnReconnection();
    void OpenReconnectingScreen();
    void CloseReconnectingScreen();
    /// Gives up the rejoin when the table did not come back.
    void CheckIfTableIsPresentOrNot();
    void UpdateTableData(const engine::Json& data);
    /// Each keeps one list of `data` ("allballs", "potedballList", "solidballList", "stripesballList") when
    /// it is given as a list; a missing key keeps the stored one, any other value is logged and kept.
    void OnReceiveAllBallPosList(const engine::Json& data);
    void OnReceivePotedBallList(const engine::Json& data);
    void OnReceiveSolidBallList(const engine::Json& data);
    void OnReceiveStripesBallList(const engine::Json& data);

  private:
    void ApplyLists();
    void ApplyGroupSeats();
};
