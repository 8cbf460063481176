/*
 * Takes the player from a search to the running table. Server events add seats to the lists in
 * VentroController and raise two picture flags in GS; a named poll waits for both flags, then the
 * StartMatch coroutine reveals the opponent and starts the game. Chess gets its seats one event at
 * a time, pool in a single "SET". isUserAlowed, isOpponentFind and isOpponentAlowed let their
 * steps run once, so seats and flags have to be cleared together before another search.
 */
#include "lobby/MatchMacking.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/VentroController.h"
#include "pool/RadivezIvarevUravere.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

void stopOverlay() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

void showFirstChild(engine::SceneObject* mask) {
    if (mask && mask->childCount() > 0) lobby::SetScale(mask->child(0), 1);
}

}  // namespace

void MatchMacking::Start() {
    FindSeats();
}

// The seat texts and masks are later looked up below these two handles, so this has to run before
// the first seat event.
void MatchMacking::FindSeats() {
    engine::SceneObject* bg = lobby::Below(&object(), "MatchMaking_Bg");
    if (!bg) bg = lobby::Find(*this, "MatchMaking_Bg");
    User = lobby::Below(bg, "User");
    Oponent = lobby::Below(bg, "Oponent");
    if (!User || !Oponent)
        engine::Log::warning("the matchmaking screen lacks its seats \"User\" and \"Oponent\"");
}

void MatchMacking::SetFooter(const std::string& text) {
    lobby::SetText(*this, "Txt_MatchMakingInstruction", text);
}

// The name given to reinvoke is the key by which OnBothChessPlayerFind and OnMatchPlayerFind
// cancel the message, so the strings must stay equal.
void MatchMacking::OpenMatchMackingScreen(float scale) {
    SetFooter("");
    reinvoke("ShowInstructionOnMatchMakingFooter", kFooterDelaySeconds,
             &MatchMacking::ShowInstructionOnMatchMakingFooter);
    lobby::SetScale(&object(), scale);
}

void MatchMacking::CloseMatchMackingScreen(float scale) {
    SetFooter("");
    lobby::SetScale(&object(), scale);
}

void MatchMacking::ShowInstructionOnMatchMakingFooter() {
    SetFooter(VentrosConfig::Inst ? VentrosConfig::Inst->DELAY_MSG : std::string());
}

void MatchMacking::StartFindOpponentAnimation() {
    engine::SceneObject* anim = lobby::Find(*this, "OpponentSearchAnim");
    lobby::SetScale(anim, 1);
    if (auto* a = anim ? anim->getComponent<engine::Animator>() : nullptr) a->setBool("search", true);
}

void MatchMacking::StopFindOpponentAnimation() {
    engine::SceneObject* anim = lobby::Find(*this, "OpponentSearchAnim");
    lobby::SetScale(anim, 0);
    if (auto* a = anim ? anim->getComponent<engine::Animator>() : nullptr) a->setBool("search", false);
}

void MatchMacking::ShowAvatar(const char* objectName, const std::string& picture) {
    const auto number = lobby::AvatarNumber(picture);
    if (!number)
        engine::Log::warning("seat picture \"" + picture +
                             "\" is no avatar number: the default avatar is shown");
    lobby::SetSprite(lobby::Find(*this, objectName),
                     lobby::AvatarPath(number.value_or(lobby::kDefaultAvatar)));
}

// The overlay is stopped before the checks, so it goes even when the seat is the opponent's or a
// repeat. A repeated own seat ends at isUserAlowed and does not restart the footer delay.
void MatchMacking::ShowPlayerOnMatchMackingScreen(const PoolUsersData& data) {
    stopOverlay();
    if (data.UserId != GS::SignedInPlayerId() || !VentroController::Inst) return;
    VentroController& v = *VentroController::Inst;
    if (v.isUserAlowed) return;
    v.isUserAlowed = true;
    showFirstChild(lobby::Below(User.get(), "UserProfileMask"));
    lobby::SetText(lobby::Below(User.get(), "Txt_UserName"), lobby::Literal(data.UserName));
    ShowAvatar("UserProfilePicture_MatchMaking", data.UserProfilePic);
    if (GS::Inst) GS::Inst->IsUserProfileLoadedOnMatchMaking = true;
    OpenMatchMackingScreen(1);
    StartFindOpponentAnimation();
}

// Seats may come in either order and the list keeps the order of arrival, so index 0 can be the
// opponent. Each side is accepted once: a repeated own seat or a third player adds nothing.
void MatchMacking::ShowChessPlayerOnMatchMackingScreen(const ChessUsersData& data) {
    stopOverlay();
    if (!VentroController::Inst) return;
    VentroController& v = *VentroController::Inst;
    if (data.UserId == GS::SignedInPlayerId()) {
        if (!v.isUserAlowed) {
            v.isUserAlowed = true;
            showFirstChild(lobby::Below(User.get(), "UserProfileMask"));
            lobby::SetText(lobby::Below(User.get(), "Txt_UserName"), lobby::Literal(data.UserName));
            ShowAvatar("UserProfilePicture_MatchMaking", data.UserProfilePic);
            if (GS::Inst) GS::Inst->IsUserProfileLoadedOnMatchMaking = true;
            OpenMatchMackingScreen(1);
            StartFindOpponentAnimation();
            v._ChessUserData.push_back(data);
        }
    } else if (!v.isOpponentFind) {
        v.isOpponentFind = true;
        v._ChessUserData.push_back(data);
        // The flag goes up before a picture is placed: the avatar is set at the reveal, in
        // ShowChessOpponentPlayer.
        if (GS::Inst) GS::Inst->ISOpponentProfileLoadedOnMAtchMaking = true;
    }
    // The first seat gives size 1 and nothing happens; the second gives 2 and the match is on. An
    // entry left from an earlier search would break this count, as the own seat alone would then
    // make 2.
    if (v._ChessUserData.size() == 2) OnBothChessPlayerFind();
}

void MatchMacking::OnBothChessPlayerFind() {
    lobby::SetScale(*this, "Btn_MatchMakingClose", 0);
    // Emptying the footer is not enough: a delay message still pending would be written into it
    // later.
    cancelInvoke("ShowInstructionOnMatchMakingFooter");
    SetFooter("");
    reinvokeRepeating("CheckAndStartChessPlaying", kPollSeconds, kPollSeconds,
                      &MatchMacking::CheckAndStartChessPlaying);
}

// Cancelling at the first success keeps the start single; otherwise each further tick, one a
// second, would start another StartMatch. `poll` must be the name the poll was scheduled under.
bool MatchMacking::BothProfilesLoaded(const char* poll) {
    if (!GS::Inst || !GS::Inst->IsUserProfileLoadedOnMatchMaking ||
        !GS::Inst->ISOpponentProfileLoadedOnMAtchMaking)
        return false;
    cancelInvoke(poll);
    return true;
}

void MatchMacking::CheckAndStartChessPlaying() {
    if (BothProfilesLoaded("CheckAndStartChessPlaying"))
        startCoroutine(StartChessPlayingOnUserProfileUpload(), "StartChessPlayingOnUserProfileUpload");
}

engine::Routine MatchMacking::StartChessPlayingOnUserProfileUpload() {
    return StartMatch(true);
}

// With both flags already up, the poll's first check comes after 1 s, the reveal 1 s later and the
// table 2 s after that: about 4 s from the last seat to the table.
engine::Routine MatchMacking::StartMatch(bool chess) {
    co_await engine::WaitSeconds(1);
    StopFindOpponentAnimation();
    if (chess) {
        ShowChessOpponentPlayer();
    } else {
        ShowOpponentPlayer();
    }
    co_await engine::WaitSeconds(2);
    if (chess) {
        engine().loadScene(std::string(GlobalClass::Chess));
    } else if (RadivezIvarevUravere::Inst) {
        startCoroutine(RadivezIvarevUravere::Inst->WaitAndStartGame(), "WaitAndStartGame");
    } else {
        engine::Log::warning("no realtime-room manager: the pool match cannot start");
    }
}

// isOpponentAlowed is set before the list is read, so even an empty list uses up the one reveal.
// The own seat is skipped by id because its position is not fixed. The loop has no break: with two
// seats one opponent remains, with more the last one would stay in _opponentData.
template <class Seat, class OnSeat>
void MatchMacking::ShowOpponentOf(const std::vector<Seat>& seats, OnSeat onOpponent) {
    if (!VentroController::Inst) return;
    VentroController& v = *VentroController::Inst;
    if (v.isOpponentAlowed) return;
    v.isOpponentAlowed = true;
    showFirstChild(lobby::Below(Oponent.get(), "OponentProfileMask"));
    for (const Seat& seat : seats) {
        if (seat.UserId == GS::SignedInPlayerId()) continue;
        lobby::SetText(lobby::Below(Oponent.get(), "Txt_OponentName"), lobby::Literal(seat.UserName));
        onOpponent(seat);
        if (GS::Inst) {
            GS::Inst->_opponentData.Id = seat.UserId;
            GS::Inst->_opponentData.Name = seat.UserName;
        }
    }
}

void MatchMacking::ShowChessOpponentPlayer() {
    if (!VentroController::Inst) return;
    ShowOpponentOf(VentroController::Inst->_ChessUserData, [this](const ChessUsersData& seat) {
        ShowAvatar("OpponentProfilePicture_Matchmaking", seat.UserProfilePic);
    });
}

void MatchMacking::OnMatchPlayerFind(const Json& data) {
    engine::Log::info("MatchMacking.OnMatchPlayerFind " + engine::writeJson(data));
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->WhenOpponentLeft = false;
    lobby::SetScale(*this, "Btn_MatchMakingClose", 0);
    cancelInvoke("ShowInstructionOnMatchMakingFooter");
    SetFooter("");
    if (GS::Inst)
        GS::Inst->CurrentPoolPlayingTableId =
            engine::fieldText(engine::getField(data, "table") ? *engine::getField(data, "table") : Json(),
                              "_id")
                .value_or("");
    if (VentroController::Inst) {
        VentroController& v = *VentroController::Inst;
        // Cleared first, so that a repeated "SET" replaces the seats and does not add to them.
        v._PoolUsersData.clear();
        const Json* players = engine::getPath(data, "table.plyer");
        const std::size_t count = players && players->is_array() ? players->size() : 0;
        // The first unreadable seat ends the loop: if seat 0 is bad the list stays empty even when
        // seat 1 is good; if seat 1 is bad, seat 0 is kept.
        for (std::size_t i = 0; i < count; ++i) {
            auto seat = ReadPoolSeat((*players)[i]);
            if (!seat) {
                engine::Log::warning("\"SET\": a seat with a missing or bad value ends the list");
                break;
            }
            v._PoolUsersData.push_back(*seat);
            if (seat->UserId == GS::SignedInPlayerId()) {
                ShowAvatar("UserProfilePicture_MatchMaking", seat->UserProfilePic);
                if (GS::Inst) GS::Inst->IsUserProfileLoadedOnMatchMaking = true;
            } else {
                // The opponent's picture comes from GlobalClass, not from the seat. Without one
                // the image keeps what it has, and the flag below is raised all the same, so a
                // missing picture does not hold up the match.
                if (GlobalClass::Inst && GlobalClass::Inst->_opponentProfile) {
                    if (auto* o = lobby::Find(*this, "OpponentProfilePicture_Matchmaking")) {
                        if (auto* image = o->getComponent<engine::Image>())
                            image->setSprite(GlobalClass::Inst->_opponentProfile);
                    }
                }
                if (GS::Inst) GS::Inst->ISOpponentProfileLoadedOnMAtchMaking = true;
            }
        }
    }
    reinvokeRepeating("CheckAndStartPlaying", kPollSeconds, kPollSeconds,
                      &MatchMacking::CheckAndStartPlaying);
}

void MatchMacking::CheckAndStartPlaying() {
    if (BothProfilesLoaded("CheckAndStartPlaying"))
        startCoroutine(StartPlayingOnUserProfileUpload(), "StartPlayingOnUserProfileUpload");
}

engine::Routine MatchMacking::StartPlayingOnUserProfileUpload() {
    return StartMatch(false);
}

// The callback is empty because OnMatchPlayerFind has already dealt with the opponent's picture.
void MatchMacking::ShowOpponentPlayer() {
    if (!VentroController::Inst) return;
    ShowOpponentOf(VentroController::Inst->_PoolUsersData, [](const PoolUsersData&) {});
}

// Pool gives up its room and clears the search here at once. Chess only sends "CBL"; its state is
// cleared when the server's message reaches OnReceiveChessUserLeave.
void MatchMacking::OnClickBtns(const std::string& btnName) {
    if (btnName != "close") return;
    CloseMatchMackingScreen(0);
    const VentroSelectionType game =
        VentroController::Inst ? VentroController::Inst->_ventroSelectionType : VentroSelectionType::None;
    if (game == VentroSelectionType::EightBallPool || game == VentroSelectionType::NineBallPool) {
        if (RadivezIvarevUravere::Inst) {
            RadivezIvarevUravere::Inst->ClearCurrentCreatedRoom(game);
            ClearSearch();
        }
    } else if (game == VentroSelectionType::Chess) {
        lobby::Send(SocketEventManager::CBL());
    }
}

void MatchMacking::ClearSearch() {
    if (VentroController* v = VentroController::Inst.get()) {
        v->_ChessUserData.clear();
        v->_PoolUsersData.clear();
        v->ResetVariable();
    }
    if (GS::Inst) {
        // Left true, these two flags would satisfy the first poll of the next search before its
        // own pictures are in place.
        GS::Inst->IsUserProfileLoadedOnMatchMaking = false;
        GS::Inst->ISOpponentProfileLoadedOnMAtchMaking = false;
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile = nullptr;
}

void MatchMacking::OnReceiveChessUserLeave(const Json& data) {
    engine::Log::info("MatchMacking.OnReceiveChessUserLeave " + engine::writeJson(data));
    const auto uid = engine::fieldText(data, "uid");
    // The opponent's uid is ignored. The test for an empty uid keeps it from matching an empty
    // signed-in id.
    if (!uid || uid->empty() || *uid != GS::SignedInPlayerId()) return;
    if (!engine::fieldBool(data, "isLeave")) {
        engine::Log::warning("\"CBL\" without a boolean \"isLeave\": dropped");
        return;
    }
    // Called without a name, these end all that this object has pending: a waiting StartMatch, the
    // poll and the footer message that closing the screen leaves scheduled.
    stopAllCoroutines();
    cancelInvoke();
    if (VentroController::Inst) {
        VentroController::Inst->ResetVariable();
        VentroController::Inst->_ChessUserData.clear();
    }
    if (GlobalClass::Inst) GlobalClass::Inst->_opponentProfile = nullptr;
}
