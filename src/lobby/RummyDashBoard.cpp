/*
 * Fills the dashboard from the signed-in player's record and turns button names into screens,
 * requests and view changes. Start paints the header once; after that the chips, avatar and name
 * events repaint their own parts while the component is enabled. The mode content has two
 * viewports, the variant list and the private-table view, and the playing mode decides which one
 * opens and where the back button leads. Mode-change and exit questions leave through ErrorPopUp,
 * and their confirmed types come back through RunPopUpAction, which calls SetGameMode or quits.
 */
#include "lobby/RummyDashBoard.h"

#include "account/EmailVerifyScreen.h"
#include "account/FeedBack.h"
#include "account/MobileVarification.h"
#include "account/UserProfile.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "link/SocketEventManager.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/LobbyView.h"
#include "lobby/RummyPlayinModeScreen.h"
#include "lobby/RummyRulesHandler.h"
#include "lobby/WhatsappChat.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "shell/Settings.h"
#include "shell/VentrosConfig.h"
#include "wallet/AddChipsScreen.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/VIPMember.h"
#include "wallet/Wallete.h"

namespace {

// Points into the live record, so a later read sees later values. It is null without the owning
// instance, and the callers here each handle that.
const UserData* player() {
    return GS::Inst ? &GS::Inst->_userData : nullptr;
}

}  // namespace

// Lets the scene override the default name; Start then looks the scroll view up by it.
void RummyDashBoard::readFields(engine::FieldReader& fields) {
    fields.read("RummyTypeScroll", scrollName_);
}

// Each subscription here needs its twin in OnDisable, or the event would go on calling a disabled
// or destroyed dashboard.
void RummyDashBoard::OnEnable() {
    GS::OnupdateChips.add(this, &RummyDashBoard::UpdateChips);
    GlobalClass::OnUpdateUserAvtar.add(this, &RummyDashBoard::UpdateAvtar);
    GlobalClass::OnUpdateUserName.add(this, &RummyDashBoard::UpdateUserName);
}

void RummyDashBoard::OnDisable() {
    GS::OnupdateChips.remove(this, &RummyDashBoard::UpdateChips);
    GlobalClass::OnUpdateUserAvtar.remove(this, &RummyDashBoard::UpdateAvtar);
    GlobalClass::OnUpdateUserName.remove(this, &RummyDashBoard::UpdateUserName);
}

void RummyDashBoard::Start() {
    RummyTypeScroll = lobby::Find(*this, scrollName_);
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    SetDashBoardData();
    RunVerificationPrompts();
}

// Tests for the key going down, not for it being held, so one press asks once. OK on this type
// ends in the engine's quit.
void RummyDashBoard::Update() {
    if (engine::Input::current().keyDown(engine::KeyCode::Escape) && ErrorPopUp::Inst) {
        ErrorPopUp::ShowTwoButtonPopUp("Exit Game", "Are you sure, you want to leave the game?",
                                       "ExitZemkora");
    }
}

void RummyDashBoard::SetDashBoardData() {
    const UserData* u = player();
    if (!u) return;
    lobby::SetText(*this, "Txt_UserCash", lobby::NumberText(u->Cash));
    // Searched for below "UserNameDetails" rather than from the dashboard's root, which ties the
    // lookup to the header's own label. UpdateUserName must use the same path.
    lobby::SetText(lobby::Below(lobby::Find(*this, "UserNameDetails"), "Txt_UserName"),
                   lobby::Literal(u->Name));
    lobby::SetText(*this, "Txt_UserChips", lobby::NumberText(u->Chips));
    lobby::SetText(*this, "Txt_UserID_Hdr", lobby::Literal(u->UserUniqueId));
    if (UserProfile::Inst) UserProfile::Inst->UpdateUserCash();
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(u->Cash));
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal", "₹ " + lobby::NumberText(u->WinningCash));
    const auto avatar = lobby::AvatarNumber(u->ProfilePicture);
    // A profile picture that yields no avatar number falls back to the default avatar, so the
    // header is not left without one.
    lobby::SetSprite(lobby::Below(lobby::Find(*this, "ProfileMask_Header"), "UserProfile"),
                     lobby::AvatarPath(avatar.value_or(lobby::kDefaultAvatar)));
    // Used directly as a scale: in practice mode it is 1, so the chips show and the cash-only
    // objects get 1 - 1 = 0; in any other mode it is 0, the chips vanish and the cash-only objects
    // get 1.
    const float practice = RummyPlayingManager::CurrentGameMode() == GameMode::Practice ? 1.0f : 0.0f;
    lobby::SetScale(*this, "UserChipsDetails", practice);
    for (const char* cashOnly : {"UserCashDetails", "Btn_RummyHistory_UserProfile",
                                 "UserCashInfo_UserProfile", "TransactionHistory_UserProfile"}) {
        lobby::SetScale(*this, cashOnly, 1.0f - practice);
    }
    lobby::SetScale(*this, "cutline_cash", 0);
    lobby::SetScale(*this, "cutline_practice", 0);
}

// The two prompts exclude each other. A guest is asked for an e-mail address if none is on record,
// and is not asked for a mobile number even when the e-mail is known; other players are asked for
// the number while it is unverified.
void RummyDashBoard::RunVerificationPrompts() {
    const UserData* u = player();
    if (!u) return;
    if (u->Ult == "guest") {
        if (u->EmailId.empty() && EmailVerifyScreen::Inst) EmailVerifyScreen::Inst->OpenEmailVerifyPopUp();
    } else if (MobileVarification::Inst && GS::Inst && GS::Inst->IsMobileVerified == 0) {
        MobileVarification::Inst->OpenEnterMobileScreen();
        MobileVarification::Inst->OpenMobileVarificationScreen();
    }
}

// The event passes chips first and cash second, both as doubles, so swapping them would compile
// and show the wrong balances.
void RummyDashBoard::UpdateChips(double chips, double cash) {
    lobby::SetText(*this, "Txt_UserCash", lobby::NumberText(cash));
    lobby::SetText(*this, "Txt_UserChips", lobby::NumberText(chips));
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(cash));
    // The withdrawal label shows what can be withdrawn: the winnings, never the whole balance.
    const UserData* u = player();
    // The winnings are not part of the event but come from the record, so the record has to be
    // updated before the event is raised. Without a record the label shows zero.
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal",
                   "₹ " + lobby::NumberText(u ? u->WinningCash : 0.0));
}

// The id from the event is merely logged; the picture is chosen from the record, which must
// already hold the new avatar when this runs.
void RummyDashBoard::UpdateAvtar(std::int32_t AvtarId) {
    engine::Log::info("avatar changed: " + std::to_string(AvtarId));
    const UserData* u = player();
    const auto avatar = lobby::AvatarNumber(u ? u->ProfilePicture : "");
    lobby::SetSprite(lobby::Below(lobby::Find(*this, "ProfileMask_Header"), "UserProfile"),
                     lobby::AvatarPath(avatar.value_or(lobby::kDefaultAvatar)));
}

// Unlike the avatar, the name is taken from the event itself. It goes through Literal, as in
// SetDashBoardData, because a player's name is outside text.
void RummyDashBoard::UpdateUserName(std::string userName) {
    lobby::SetText(lobby::Below(lobby::Find(*this, "UserNameDetails"), "Txt_UserName"),
                   lobby::Literal(userName));
}

// The wait suspends this routine and not the frame; the request goes out 2 s after the routine
// starts running.
engine::Routine RummyDashBoard::GetSupportData() {
    co_await engine::WaitSeconds(kSupportFetchDelaySeconds);
    lobby::Send(SocketEventManager::SendEmpty("GFM"));
}

// Called when the back button is used and after OK or Cancel on a pop-up. A missing object or
// input component is skipped.
void RummyDashBoard::ResetJoinCodeInput() {
    engine::SceneObject* o = lobby::Find(*this, "InputField_EnterCodeJoinTable");
    if (auto* input = o ? o->getComponent<engine::InputField>() : nullptr) input->setText("");
}

// The viewport is chosen before the panel animates in, so the right content is already there. With
// no playing mode set, the panel opens with whichever viewport was shown last.
void RummyDashBoard::OpenRummyModeScreen() {
    const RummyPlayingMode mode = GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
    if (mode == RummyPlayingMode::PrivateTable) {
        SetPrivateTableView();
    } else if (mode == RummyPlayingMode::QuikPlay) {
        SetRummyTypeView();
    }
    if (engine::SceneObject* content = lobby::Find(*this, "CenterContent_Rummy"))
        lobby::OpenPanelWithAnim(*content);
}

// Mirror of SetRummyTypeView: the two viewports share one place, so each setter must hide the
// other one.
void RummyDashBoard::SetPrivateTableView() {
    lobby::SetScale(*this, "Viewport_PrivateTable", 1);
    lobby::SetScale(*this, "Viewport_RummyType", 0);
}

void RummyDashBoard::SetScrollOn(bool on) {
    engine::SceneObject* o = RummyTypeScroll.get();
    if (auto* scroll = o ? o->getComponent<engine::ScrollRect>() : nullptr) scroll->setEnabled(on);
}

// Scrolling is off while the list appears and comes back 0.5 s later through EnableRummyScroll,
// which also rewinds the list. A missing scroll view is logged, and the list is still shown.
void RummyDashBoard::SetRummyTypeView() {
    if (!RummyTypeScroll)
        engine::Log::warning("<b>_____Click Error_____</b>the variant list has no scroll view");
    SetScrollOn(false);
    lobby::SetScale(*this, "Viewport_PrivateTable", 0);
    lobby::SetScale(*this, "Viewport_RummyType", 1);
    reinvoke("EnableRummyScroll", kScrollEnableDelaySeconds, &RummyDashBoard::EnableRummyScroll);
}

void RummyDashBoard::EnableRummyScroll() {
    engine::SceneObject* content = lobby::Below(lobby::Find(*this, "Viewport_RummyType"), "GameMode");
    // The list is put back at its origin before scrolling is enabled, so a drag starts from the
    // top position and does not compete with the reset.
    if (auto* rect = content ? content->getComponent<engine::RectTransform>() : nullptr)
        rect->setAnchoredPosition3D({0, 0, 0});
    SetScrollOn(true);
}

// Hides the surrounding panel alone; the viewports keep their scales.
void RummyDashBoard::CloseRummyModeScreen() {
    lobby::SetScale(*this, "CenterContent_Rummy", 0);
}

// Hover feedback for the back button; the sprite folder lives in GlobalClass, so without it the
// picture stays as it is. Other names are ignored.
void RummyDashBoard::OnPointerEnterOnButtton(const std::string& btnName) {
    if (btnName == "back" && GlobalClass::Inst) {
        lobby::SetSprite(lobby::Find(*this, "Btn_Back_RummyDashboard"),
                         GlobalClass::Inst->MainDashBoardFolderEightBallPool + "back_pressed");
    }
}

void RummyDashBoard::OnPointerExitOnButton(const std::string& btnName) {
    if (btnName == "back" && GlobalClass::Inst) {
        lobby::SetSprite(lobby::Find(*this, "Btn_Back_RummyDashboard"),
                         GlobalClass::Inst->MainDashBoardFolderEightBallPool + "back_unpressed");
    }
}

// The type doubles as the answer: "ChangeToCash" or "ChangeToPractice" comes back to runOk, which
// calls SetGameMode. The wallet or chips screen is not opened by that, so the player presses the
// button again.
void RummyDashBoard::AskModeChange(const std::string& popUpType) {
    ErrorPopUp::ShowTwoButtonPopUp("Alert", "Please change mode to access this wallet", popUpType);
}

// Clearing the category makes joinRummy refuse to send until a category is chosen again.
void RummyDashBoard::SetGameMode(GameMode mode) {
    // The chooser's categories were asked for the mode before: none of them may go out with the new one.
    if (mode != RummyPlayingManager::CurrentGameMode() && GameTypeHandler::Inst)
        GameTypeHandler::Inst->_catid.clear();
    // Stays below the comparison above, which needs the old mode to notice a change.
    if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->_GameMode = mode;
    if (mode == GameMode::Cash) {
        lobby::SetScale(*this, "cutline_cash", 0);
        lobby::SetScale(*this, "cutline_practice", 0);
    }
}

void RummyDashBoard::JoinPrivateTable() {
    engine::SceneObject* o = lobby::Find(*this, "InputField_EnterCodeJoinTable");
    auto* input = o ? o->getComponent<engine::InputField>() : nullptr;
    // A missing input field reads as an empty code and so ends in the same alert as an empty one.
    const std::string code = input ? input->text() : std::string();
    if (code.empty()) {
        ErrorPopUp::ShowOneButtonPopUp("Alert", "Please enter code first.", "");
        return;
    }
    lobby::Send(SocketEventManager::JOIN_PRIVATE_TABLE(
        std::string(engine::trimChars(code, VentrosConfig::TrimChars()))));
}

void RummyDashBoard::StepBack() {
    const RummyPlayingMode mode = GS::Inst ? GS::Inst->_rummyPlayingMode : RummyPlayingMode::None;
    const bool privateViewShown = lobby::Shown(lobby::Find(*this, "Viewport_PrivateTable"));
    // Back goes one level up. For example, "createtable" in private-table mode leads to the
    // variant list: the first back returns to the private-table view, and the second closes the
    // content and reopens the playing-mode screen. Quick play has no middle level, so one back is
    // enough.
    if (mode == RummyPlayingMode::QuikPlay || (mode == RummyPlayingMode::PrivateTable && privateViewShown)) {
        CloseRummyModeScreen();
        if (RummyPlayinModeScreen::Inst) RummyPlayinModeScreen::Inst->OpenPlayingModeScreen();
    } else if (mode == RummyPlayingMode::PrivateTable) {
        SetPrivateTableView();
    }
    ResetJoinCodeInput();
}

// The name chain ignores unknown names. Where a button sends a request for a side screen, the
// request goes out just when that screen exists.
void RummyDashBoard::OnClickBtn(const std::string& btnName) {
    if (btnName == "profile") {
        AudioManager::ClickSound();
        if (UserProfile::Inst) lobby::Send(SocketEventManager::SendEmpty("MYACCOUNT"));
    } else if (btnName == "settings") {
        AudioManager::ClickSound();
        if (Settings::Inst) Settings::Inst->OpenSettingsScreen();
    } else if (btnName == "help") {
        AudioManager::ClickSound();
        if (WhatsappChat::Inst) WhatsappChat::Inst->OpenWhatsappChat();
    } else if (btnName == "feedback") {
        AudioManager::ClickSound();
        if (FeedBack::Inst) lobby::Send(SocketEventManager::GAF());
    } else if (btnName == "Rules" || btnName == "rules") {
        if (RummyRulesHandler::Inst) RummyRulesHandler::Inst->OpenRummyRuledScreen();
    } else if (btnName == "ReferAndEarn") {
        if (RefferanceProgramme::Inst) lobby::Send(SocketEventManager::SendEmpty("GET_REFERAL_LIST"));
    } else if (btnName == "vipmember") {
        if (VIPMember::Inst) {
            VIPMember::Inst->OpenVIPMember();
            lobby::Send(SocketEventManager::SendEmpty("VIP_MAMBER"));
        }
    } else if (btnName == "addcash") {
        AudioManager::ClickSound();
        if (Wallete::Inst) {
            // The wallet belongs to cash mode and the chips screen to practice mode; in the wrong
            // mode the player is asked to switch instead.
            if (RummyPlayingManager::CurrentGameMode() == GameMode::Cash) {
                Wallete::Inst->OpenWalleteScreen();
            } else {
                AskModeChange("ChangeToCash");
            }
        }
    } else if (btnName == "addchips") {
        AudioManager::ClickSound();
        if (AddChipsScreen::Inst) {
            if (RummyPlayingManager::CurrentGameMode() == GameMode::Practice) {
                AddChipsScreen::Inst->OpenAddChipsScreen();
            } else {
                AskModeChange("ChangeToPractice");
            }
        }
    } else if (btnName == "practice") {
        // Switches at once, without the pop-up that "addcash" and "addchips" use.
        SetGameMode(RummyPlayingManager::CurrentGameMode() == GameMode::Practice ? GameMode::Cash
                                                                                 : GameMode::Practice);
    } else if (btnName == "createtable") {
        // The playing mode stays at private table, so confirming a variant from this list creates
        // a table where quick play would join one.
        SetRummyTypeView();
    } else if (btnName == "jointable") {
        JoinPrivateTable();
    } else if (btnName == "backrummymode") {
        StepBack();
    } else if (btnName == "backdashboard") {
        AudioManager::ClickSound();
    }
}
