#pragma once
// The waiting screen between a chosen stake and the chess or pool table: shows the player's own seat at
// once with a search animation, the configuration's delay message after 30 s, and, once the server has
// seated both players and both pictures are placed, the opponent; then it loads the table. Until both are
// found the player may close it, which leaves the search. First instance wins.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "lobby/SeatRecords.h"

namespace engine {
class SceneObject;
}

class MatchMacking : public engine::Singleton<MatchMacking> {
  public:
    static constexpr double kFooterDelaySeconds = 30.0;
    static constexpr double kPollSeconds = 1.0;

    engine::Handle<engine::SceneObject> User;
    engine::Handle<engine::SceneObject> Oponent;

    void Start() override;

    /// Empties the footer, schedules the delay message after 30 s and sets the scale.
    void OpenMatchMackingScreen(float scale);
    /// Empties the footer and sets the scale; a pending footer call stays.
    void CloseMatchMackingScreen(float scale);
    /// The footer shows the configuration's delay message.
    void ShowInstructionOnMatchMakingFooter();
    void StartFindOpponentAnimation();
    void StopFindOpponentAnimation();

    /// A pool seat from "JT" or "GTI": only the player's own seat is shown.
    void ShowPlayerOnMatchMackingScreen(const PoolUsersData& data);
    /// A chess seat from "CJT" or "CGTI".
    void ShowChessPlayerOnMatchMackingScreen(const ChessUsersData& data);
    /// "SET": both pool seats; the match's player list is filled afresh.
    void OnMatchPlayerFind(const engine::Json& data);
    /// "CBL" while no chess table exists: the search ends for the player's own uid.
    void OnReceiveChessUserLeave(const engine::Json& data);
    /// The close button ("close").
    void OnClickBtns(const std::string& btnName);

    void OnBothChessPlayerFind();
    void CheckAndStartPlaying();
    void CheckAndStartChessPlaying();
    void ShowOpponentPlayer();
    void ShowChessOpponentPlayer();
    engine::Routine StartPlayingOnUserProfileUpload();
    engine::Routine StartChessPlayingOnUserProfileUpload();

  private:
    /// Both players' pictures are loaded: the poll `poll` ends and the match may start.
    bool BothProfilesLoaded(const char* poll);
    /// A second on, the opponent revealed; two more, the chess table or the pool game starts.
    engine::Routine StartMatch(bool chess);
    /// Once per match: the opponent's seat of `seats` named on the screen and kept as the opponent.
    template <class Seat, class OnSeat>
    void ShowOpponentOf(const std::vector<Seat>& seats, OnSeat onOpponent);
    /// Empties the pool or chess search: the seats, the search flags and the opponent's picture.
    void ClearSearch();
    void FindSeats();
    void SetFooter(const std::string& text);
    /// Puts the avatar of `picture` on the named object, the default one when the value is unusable.
    void ShowAvatar(const char* objectName, const std::string& picture);
};
