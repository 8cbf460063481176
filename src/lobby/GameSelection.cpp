/*
 * Shows the player's name, balance, avatar and ID on the home screen and sends each button press
 * on to the screen or server request behind it. Start fills the labels from GS's user record;
 * after that, the events subscribed to in OnEnable keep them current. Server answers update the
 * online counts and the message badge. Other screens are reached through their Inst pointers,
 * which may be null, so a press whose target is absent does little or nothing.
 */
#include "lobby/GameSelection.h"

#include "account/FeedBack.h"
#include "account/UserProfile.h"
#include "account/UserSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "lobby/VentroController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Information.h"
#include "shell/Preloader.h"
#include "shell/Settings.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/Wallete.h"

using engine::Json;

namespace {

// Points into GS's own record rather than at a copy, so each call sees the current values; null
// while there is no GS.
const UserData* player() {
    return GS::Inst ? &GS::Inst->_userData : nullptr;
}

}  // namespace

void GameSelection::Awake() {
    engine::Screen::setSleepTimeout(engine::Screen::kNeverSleep);
}

// Each add here needs its matching remove in OnDisable, with the same object and method. A missing
// one would leave the event calling a screen that is disabled or gone.
void GameSelection::OnEnable() {
    GS::OnupdateChips.add(this, &GameSelection::UpdateChips);
    GlobalClass::OnUpdateUserAvtar.add(this, &GameSelection::UpdateAvtar);
    GlobalClass::OnUpdateUserName.add(this, &GameSelection::UpdateUserName);
}

void GameSelection::OnDisable() {
    GS::OnupdateChips.remove(this, &GameSelection::UpdateChips);
    GlobalClass::OnUpdateUserAvtar.remove(this, &GameSelection::UpdateAvtar);
    GlobalClass::OnUpdateUserName.remove(this, &GameSelection::UpdateUserName);
}

void GameSelection::Start() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    // Order matters: SetGameSelectionData puts the numbered avatar into the header, then
    // UpdateHeaderProfile replaces it if GlobalClass holds a profile picture.
    SetGameSelectionData();
    UpdateHeaderProfile();
}

void GameSelection::Update() {
    if (engine::Input::current().keyDown(engine::KeyCode::Escape)) ShowExitPopUp();
}

// Only asks the question; nothing is closed here.
void GameSelection::ShowExitPopUp() {
    ErrorPopUp::ShowTwoButtonPopUp("Exit Game", "Are you sure, you want to leave the game?", "ExitVentro");
}

void GameSelection::SetGameSelectionData() {
    const UserData* u = player();
    // Without a user record the labels keep the text they have.
    if (!u) return;
    // The name and the ID are free text and go through Literal; the amounts are formatted from
    // numbers and need no such step.
    lobby::SetText(lobby::Below(lobby::Find(*this, "UserNameBg"), "Txt_UserName"), lobby::Literal(u->Name));
    lobby::SetText(lobby::Below(lobby::Find(*this, "CoinInput_Bg"), "Txt_Coin"), lobby::NumberText(u->Cash));
    const auto avatar = lobby::AvatarNumber(u->ProfilePicture);
    // A ProfilePicture that yields no avatar number falls back to kDefaultAvatar, so the header
    // always gets a path.
    lobby::SetSprite(lobby::Find(*this, "UserProfile_Header"),
                     lobby::AvatarPath(avatar.value_or(lobby::kDefaultAvatar)));
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(u->Cash));
    // The withdrawal label shows what can be withdrawn: the winnings, never the whole balance.
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal", "₹ " + lobby::NumberText(u->WinningCash));
    lobby::SetText(lobby::Below(lobby::Find(*this, "IDInput_Bg"), "Txt_ID"), lobby::Literal(u->UserUniqueId));
}

void GameSelection::UpdateHeaderProfile() {
    if (!GlobalClass::Inst || !GlobalClass::Inst->_userProfile) return;
    engine::SceneObject* header = lobby::Find(*this, "UserProfile_Header");
    if (auto* image = header ? header->getComponent<engine::Image>() : nullptr)
        image->setSprite(GlobalClass::Inst->_userProfile);
}

// The balance comes from the event, but the winnings are read from GS's record. Whoever raises the
// event must therefore update WinningCash first, or the withdrawal label shows the earlier amount.
// Without a record that label shows zero.
void GameSelection::UpdateChips(double /*chips*/, double cash) {
    lobby::SetText(lobby::Below(lobby::Find(*this, "CoinInput_Bg"), "Txt_Coin"), lobby::NumberText(cash));
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(cash));
    const UserData* u = player();
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal",
                   "₹ " + lobby::NumberText(u ? u->WinningCash : 0.0));
}

void GameSelection::UpdateAvtar(std::int32_t AvtarId) {
    // Zero is a valid avatar number; only negative ones are refused, and the picture shown then
    // stays.
    if (AvtarId < 0) {
        engine::Log::warning("avatar number " + std::to_string(AvtarId) + " is negative: ignored");
        return;
    }
    lobby::SetSprite(lobby::Find(*this, "UserProfile_Header"), lobby::AvatarPath(AvtarId));
}

void GameSelection::UpdateUserName(std::string userName) {
    lobby::SetText(lobby::Below(lobby::Find(*this, "UserNameBg"), "Txt_UserName"), lobby::Literal(userName));
}

// Runs as a coroutine from the "support" button: the screen is opened at once, and the "GFM"
// request follows after kSupportFetchDelaySeconds.
engine::Routine GameSelection::GetSupportData() {
    co_await engine::WaitSeconds(kSupportFetchDelaySeconds);
    lobby::Send(SocketEventManager::SendEmpty("GFM"));
}

void GameSelection::OnReceiveOnlinePlayer(const Json& data) {
    engine::Log::info("GameSelection.OnReceiveOnlinePlayer " + engine::writeJson(data));
    const Json* obj = engine::getField(data, "obj");
    // Gives no value when "obj" or the key is missing, or when the value is not a JSON number; a
    // quoted "12" is refused too.
    auto count = [&](const char* key) -> std::optional<double> {
        const Json* v = obj ? engine::getField(*obj, key) : nullptr;
        if (!v || !v->is_number()) return std::nullopt;
        return v->get<double>();
    };
    const auto pool = count("pool"), chess = count("chess"), rummy = count("rummy");
    // All or nothing: the three counts are checked before a label is touched, so old and new
    // numbers never mix. The test is for presence, so a count of 0 is shown like any other.
    if (!pool || !chess || !rummy) {
        engine::Log::warning("\"GMS\" without the three numbers obj.pool, obj.chess, obj.rummy: dropped");
        return;
    }
    lobby::SetText(*this, "Txt_OnlinePlayer_Rummy", lobby::NumberText(*rummy));
    lobby::SetText(*this, "Txt_OnlinePlayer_Chess", lobby::NumberText(*chess));
    // The server sends one pool count for both tables: a pool of 7 shows 7 under 8-ball and 7
    // under 9-ball.
    lobby::SetText(*this, "Txt_OnlinePlayer_8ballPool", lobby::NumberText(*pool));
    lobby::SetText(*this, "Txt_OnlinePlayer_9BallPool", lobby::NumberText(*pool));
}

void GameSelection::OnReceiveMassageNotification(const Json& data) {
    engine::Log::info("GameSelection.OnReceiveMassageNotification " + engine::writeJson(data));
    const auto count = engine::fieldInt32(data, "count");
    if (!count) {
        engine::Log::warning("\"GFNC\" without a whole-number \"count\": dropped");
        return;
    }
    // The badge is shown or hidden by scale alone: a count of 3 gives scale 1, while 0 or a
    // negative count gives 0.
    lobby::SetScale(*this, "MsgNotification", *count > 0 ? 1.0f : 0.0f);
}

void GameSelection::PlayCashBlastAnimOnMrBonus() {
    engine::SceneObject* anim = lobby::Find(*this, "CashAnim");
    if (auto* a = anim ? anim->getComponent<engine::Animator>() : nullptr) a->play("CashAnimator");
}

void GameSelection::OpenGameselection() {
    lobby::SetScale(&object(), 1);
}

void GameSelection::CloseGameSelection() {
    lobby::SetScale(&object(), 0);
}

// Names are compared exactly, and an unknown one does nothing. For chess and pool the selection
// type is stored before the boot values are requested, so it is already in place when the answer
// arrives.
void GameSelection::OnClickBtn(const std::string& btnName) {
    VentroController* v = VentroController::Inst.get();
    if (btnName == "rummy") {
        AudioManager::ClickSound();
        // Entering from this screen resets the mode to Practice, whatever was chosen before; this
        // happens before the dashboard scene starts loading.
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->_GameMode = GameMode::Practice;
        if (v) v->_ventroSelectionType = VentroSelectionType::Rummy;
        // The load is started on GS and not on this component, so it is GS that runs it while the
        // scene changes.
        if (GS::Inst)
            GS::Inst->startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::RummyDashboard)),
                                     "LoadScene");
    } else if (btnName == "chess") {
        AudioManager::ClickSound();
        if (v) {
            v->_ventroSelectionType = VentroSelectionType::Chess;
            v->RequestBootValueForChess();
        }
    } else if (btnName == "8ballpool" || btnName == "9ballpool") {
        const bool eight = btnName == "8ballpool";
        // A visible tag blocks the table: the press ends here, before the click sound and before
        // the stored game type changes.
        if (lobby::Shown(lobby::Find(*this, eight ? "Tag_CommingSoon_8ball" : "Tag_CommingSoon_9ball")))
            return;
        // The button's name itself is stored as the game type, so renaming a button also changes
        // this value.
        if (v) v->CurrentGameType = btnName;
        AudioManager::ClickSound();
        if (v) {
            v->_ventroSelectionType =
                eight ? VentroSelectionType::EightBallPool : VentroSelectionType::NineBallPool;
            v->RequestBootValueForEightBallPool();
        }
    } else if (btnName == "profile") {
        AudioManager::ClickSound();
        // The profile is requested only if its screen exists to take the answer; "feedback" below
        // works the same way.
        if (UserProfile::Inst) lobby::Send(SocketEventManager::MP());
    } else if (btnName == "feedback") {
        AudioManager::ClickSound();
        if (FeedBack::Inst) lobby::Send(SocketEventManager::GAF());
    } else if (btnName == "settings") {
        AudioManager::ClickSound();
        if (Settings::Inst) Settings::Inst->OpenSettingsScreen();
    } else if (btnName == "help") {
        AudioManager::ClickSound();
        if (Information::Inst) {
            // This is the only difference from "information", which opens the same screen; the
            // scroll is disabled before it opens.
            Information::Inst->DisableScroll();
            Information::Inst->OpenInformationScreen();
        }
    } else if (btnName == "information") {
        AudioManager::ClickSound();
        if (Information::Inst) Information::Inst->OpenInformationScreen();
    } else if (btnName == "support") {
        AudioManager::ClickSound();
        if (UserSupport::Inst) {
            // The loader goes up before the screen opens and covers the wait in GetSupportData;
            // this method does not take it down again.
            if (Preloader::Inst) Preloader::Inst->StartPreLoader();
            UserSupport::Inst->OpenUserSupportScreen();
            startCoroutine(GetSupportData(), "GetSupportData");
        }
    } else if (btnName == "mrbonus") {
        lobby::Send(SocketEventManager::SendEmpty("GLDD"));
    } else if (btnName == "addmoney") {
        AudioManager::ClickSound();
        if (Wallete::Inst) Wallete::Inst->OpenWalleteScreen();
    } else if (btnName == "addchips") {
        // Plays the sound and does nothing more.
        AudioManager::ClickSound();
    } else if (btnName == "friends") {
        AudioManager::ClickSound();
        ErrorPopUp::ShowOneButtonPopUp("FRIENDS", "Coming Soon...", "");
    } else if (btnName == "reffProgramme") {
        AudioManager::ClickSound();
        if (RefferanceProgramme::Inst) {
            RefferanceProgramme::Inst->OpenRefferanceProgrammeScreen();
            engine::SceneObject* scroll = lobby::Find(*this, "ScrollView_Home_ReferAndEarn");
            if (auto* view = scroll ? scroll->getComponent<engine::ScrollRect>() : nullptr) {
                // The coroutine runs on after this method returns, so it gets a Handle to the
                // scroll view instead of a raw pointer.
                startCoroutine(GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect>(view), 0),
                               "SetScrollFromStart_Vertical");
            }
            // Both requests are sent even when the scroll view was not found; they depend only on
            // the programme's screen being there.
            lobby::Send(SocketEventManager::RU());
            lobby::Send(SocketEventManager::RL());
        }
    }
}
