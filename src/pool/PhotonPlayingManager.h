#pragma once
// The pool match's per-frame synchroniser (scene "Pool"): the readiness handshake at the start of a cash
// match (the room's creator breaks), the viewer's report of the opponent's shot end ("BALLSTABLE" after the
// final table), the shooter's resend of its final table, the settling of a turn alone when the opponent has
// left, and the table matched to a "TURNPASS".

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Vec3.h"
#include "engine/json/Json.h"
#include "link/SocketEventManager.h"

class PhotonPlayingManager : public engine::Singleton<PhotonPlayingManager> {
  public:
    /// Frame counter of the shooter's resend, kept modulo 10.
    int updateCount = 0;
    /// Frames counted while the opponent's shot runs on the viewer's device.
    int updatesCount = 0;
    /// Stop reports sent by this device (the console prints it).
    int StopReportsSent = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetVariables();
    /// The repeating readiness check of the match start.
    void CheckIsOpponentReady();
    /// The shooter's shot is out.
    void ShotMyTurn();
    /// The "TURNPASS" handler outside a rejoin: positions, then the potted list (8-ball) or the balls in
    /// play (9-ball).
    void CheckAndMatchBallPositions(const engine::Json& data);
    void UpdateUserBallPositions(const std::string& ballName, engine::Vec3 pos, engine::Vec3 rot);
    void ResetBallFirst();

    /// The table as the final-table reports carry it.
    static std::vector<SocketEventManager::BallRecord> BallRecords();
    /// "FINALBALLSPOS", "POTEDBALL", "STRIPSBALL", "SOLIDBALL".
    static void SendFinalTable();

  private:
    void FirstTurn();
    bool started_ = false;
};
