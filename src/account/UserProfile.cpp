/*
 * Drives the profile screen: server answers fill its labels, button names select its actions, and
 * showing or hiding any part is a change of scale. SetProfileData writes the account answer and
 * opens the screen, while OnReceiveGameHistoryData builds the history rows and opens their panel.
 * UpdateUserCash and UpdateUserName refresh single parts from the shared record and the rename
 * event. E-mail verification takes two steps: the end of editing stores a valid address in
 * UserEmail, and the "verifyEmail" button sends that stored value.
 */
#include "account/UserProfile.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "account/AccountView.h"
#include "account/AvtarScreen.h"
#include "engine/core/Dates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

std::string trimmed(const std::string& text, const std::string& chars) {
    const auto from = text.find_first_not_of(chars);
    if (from == std::string::npos) return {};
    const auto to = text.find_last_not_of(chars);
    return text.substr(from, to - from + 1);
}

/// The general number form: shortest round-trip text, no grouping, "." as the decimal point.
std::string generalNumber(double v) {
    // The shortest form of a double needs at most 24 characters, so 64 leaves ample room. For
    // example, 12.5 gives "12.5" and 0.0 gives "0".
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Negative zero prints as "-0", which would look odd as a balance.
    return s == "-0" ? "0" : s;
}

}  // namespace

// Searched again on each call, so callers always get the object now below the screen, or null when
// there is none.
engine::SceneObject* UserProfile::Part(const char* name) const {
    return account::Under(*this, name);
}

void UserProfile::Awake() {
    ProfilePicture = Part("ProfilePicture");
    if (!ProfilePicture) engine::Log::warning("the profile screen has no \"ProfilePicture\"");
}

void UserProfile::Start() {
    SetProfilePicture();
}

// Pairs with OnDisable, which removes the same object and method. Without the removal, the event
// would go on calling a screen that is disabled or already destroyed.
void UserProfile::OnEnable() {
    GlobalClass::OnUpdateUserName.add(this, &UserProfile::UpdateUserName);
}

void UserProfile::OnDisable() {
    GlobalClass::OnUpdateUserName.remove(this, &UserProfile::UpdateUserName);
}

// The picture is set again on each opening, because the shared one may have arrived since Start.
// The e-mail input is hidden so that the screen does not open in the middle of an edit; closing
// does the same for the name input.
void UserProfile::OpenProfileScreen() {
    SetProfilePicture();
    account::SetScale(Part("InputField_UserEmail"), 0);
    account::SetScale(&object(), 1);
}

void UserProfile::CloseProfileScreen() {
    account::SetScale(&object(), 0);
    account::SetScale(Part("InputField_UserName"), 0);
}

// While no shared picture is held, the image keeps the sprite it has.
void UserProfile::SetProfilePicture() {
    if (!GlobalClass::Inst || !GlobalClass::Inst->_userProfile || !ProfilePicture) return;
    if (auto* image = ProfilePicture->getComponent<engine::Image>())
        image->setSprite(GlobalClass::Inst->_userProfile);
}

// Shared by the account answer and the local refresh, so both show the amounts alike: "250"
// appears as "₹ 250".
void UserProfile::SetBalances(const std::string& winning, const std::string& bonus,
                              const std::string& deposit) {
    account::SetText(Part("Txt_WinningAmount"), "₹ " + winning);
    account::SetText(Part("Txt_BonusAmount"), "₹ " + bonus);
    account::SetText(Part("Txt_DepositAmount"), "₹ " + deposit);
}

// Labels are written as the keys are read. An exception therefore leaves the earlier labels
// updated, skips the rest, and does not open the screen, because opening is the last step.
void UserProfile::SetProfileData(const Json& data) {
    try {
        account::SetText(Part("Txt_Name"), account::Literal(account::Field(data, "un")));
        account::SetText(Part("Txt_UserUniqueID"), account::Literal(account::Field(data, "unique_id")));
        account::SetText(Part("Txt_Email_UserProfile"), account::Literal(account::Field(data, "ue")));
        // Only a non-negative whole number names an avatar; anything else leaves the picture empty.
        engine::SceneObject* picture =
            account::PathUnder(Part("UserProfilePicture_Bg"), "ProfileMask/ProfilePicture");
        const auto avatar = account::AvatarNumber(account::Field(data, "pp"));
        if (avatar) {
            account::SetSprite(picture, account::AvatarPath(*avatar), true);
        } else if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr) {
            image->clearSprite();
        }
        SetBalances(account::Literal(account::Field(data, "Winning")),
                    account::Literal(account::Field(data, "Bonus")),
                    account::Literal(account::Field(data, "deposit")));
        // The key is optional: without it, isEmailVerify and the button keep their earlier state.
        // A value that is present but not a whole number stops the fill.
        if (const Json* v = engine::getField(data, "isEmailVerified")) {
            const auto state = engine::readInt32(*v);
            if (!state) throw std::runtime_error("\"isEmailVerified\" is not a whole number");
            isEmailVerify = *state;
            engine::SceneObject* verify = Part("Btn_EmailVerify");
            engine::SceneObject* label =
                verify && !verify->children().empty() ? verify->children().front() : nullptr;
            engine::SceneObject* email = Part("Txt_Email_UserProfile");
            // -1 means pending: the button is locked, but the address can still be changed. 1
            // means verified: both are locked and the underline is hidden. Any other number, such
            // as 0, is stored and leaves the controls as they are.
            if (isEmailVerify == -1) {
                account::SetInteractable(verify, false);
                account::SetText(label, "Pending");
                account::SetInteractable(email, true);
                account::SetScale(Part("EditUserEmailUnderLine"), 1);
            } else if (isEmailVerify == 1) {
                account::SetInteractable(verify, false);
                account::SetText(label, "Verified");
                account::SetInteractable(email, false);
                account::SetScale(Part("EditUserEmailUnderLine"), 0);
            }
        }
        OpenProfileScreen();
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("the profile answer stopped: ") + e.what());
    }
}

void UserProfile::OnReceiveGameHistoryData(const Json& data) {
    const auto tpl = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->Returnprefab("GameHistory") : nullptr;
    // Checked before the old rows are cleared, so a bundle without the template leaves the list on
    // display intact.
    if (!tpl) {
        engine::Log::warning(
            "\"HISTORY\" arrived but the current bundle has no \"GameHistory\" template: not shown");
        return;
    }
    // The answer replaces the list; without this, a second answer would add its rows below those
    // of the first.
    ClearHistoryData();
    engine::SceneObject* content = Part("Content_GameHistory");
    const Json* list = engine::getField(data, "HISTORY");
    // A missing list counts as zero rows, so the panel then opens empty.
    const std::size_t n = list ? engine::arrayLength(*list) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Json& item = *engine::elementAt(*list, i);
        engine::SceneObject* row = engine().instantiate(*tpl, content);
        if (!row) return;
        const auto when = engine::parseDateTime(account::Field(item, "cd"));
        // Rows built before this one stay in the list. The return comes before OpenHistoryScreen,
        // so the panel keeps its present scale.
        if (!when) {
            engine::Log::warning("a \"HISTORY\" row has no date in \"cd\": the list stops there");
            return;
        }
        account::SetText(account::Under(*row, "Txt_Date"),
                         engine::formatLongDate(*when) + " " + engine::formatLongTime(*when));
        account::SetText(account::Under(*row, "Txt_Level"), account::Literal(account::Field(item, "level")));
        // Only the bracketed part is red: "tp" of "Win" and "c" of "50" give
        // Win<Color=red>(50)</Color>.
        account::SetText(account::Under(*row, "Txt_Won_Loss"),
                         account::Literal(account::Field(item, "tp")) + "<Color=red>(" +
                             account::Literal(account::Field(item, "c")) + ")</Color>");
    }
    OpenHistoryScreen();
}

// Takes the amounts from the player record in memory instead of a server answer, so it can run
// whenever that record changes.
void UserProfile::UpdateUserCash() {
    if (!GS::Inst) return;
    const UserData& u = GS::Inst->_userData;
    SetBalances(generalNumber(u.WinningCash), generalNumber(u.BonusCash), generalNumber(u.DepositCash));
}

// Handler of the rename event; it changes the label alone and sends nothing.
void UserProfile::UpdateUserName(std::string userName) {
    account::SetText(Part("Txt_Name"), account::Literal(userName));
}

void UserProfile::ClearHistoryData() {
    account::DestroyChildren(Part("Content_GameHistory"));
}

void UserProfile::OpenHistoryScreen() {
    account::SetScale(Part("GameHistory"), 1);
}

void UserProfile::CloseHistoryScreen() {
    account::SetScale(Part("GameHistory"), 0);
}

// Quotes around the address are removed before the check. A refused entry raises an alert and
// leaves UserEmail at the last valid address.
void UserProfile::OnEditEndUserEmail() {
    const std::string text = account::InputText(Part("InputField_UserEmail"));
    if (text.empty()) return account::Alert("Please enter email first.");
    const std::string email = trimmed(text, "\"");
    if (GlobalClass::IsValidEmail(email)) {
        UserEmail = email;
    } else {
        account::Alert("Please enter valid email first.");
    }
}

void UserProfile::OpenAvtarScreen() {
    if (AvtarScreen::Inst) AvtarScreen::Inst->OpenAvtarScreen();
}

void UserProfile::OnClickBtn(const std::string& btnName) {
    if (btnName == "close") {
        AudioManager::ClickSound();
        CloseProfileScreen();
    } else if (btnName == "edit") {
        AudioManager::ClickSound();
        if (SelectPhoto::Inst) SelectPhoto::Inst->OpenSelectPhotoScreen();
    } else if (btnName == "editusername") {
        account::SetScale(Part("InputField_UserName"), 1);
    } else if (btnName == "doneusername") {
        engine::SceneObject* input = Part("InputField_UserName");
        // The input must have been opened by "editusername" first. Both alerts return before the
        // input is hidden, so the player can correct the entry and press again.
        if (!account::Shown(input)) return account::Alert("Please edit username first.");
        const std::string text = account::InputText(input);
        if (text.empty()) return account::Alert("Please enter username first.");
        account::Send(SocketEventManager::UUN(trimmed(text, VentrosConfig::TrimChars())));
        account::SetScale(input, 0);
    } else if (btnName == "edituseremail") {
        account::SetScale(Part("InputField_UserEmail"), 1);
        engine::SceneObject* verify = Part("Btn_EmailVerify");
        // SetProfileData locks this button for a pending or verified address. Starting an edit
        // unlocks it and puts the "Verify" label back, so that a new address can be sent.
        account::SetInteractable(verify, true);
        if (verify && !verify->children().empty()) account::SetText(verify->children().front(), "Verify");
    } else if (btnName == "verifyEmail") {
        // UserEmail is filled only by OnEditEndUserEmail, so an address must have passed its check
        // there before this can send.
        if (UserEmail.empty()) return account::Alert("Please enter valid email first.");
        account::Send(SocketEventManager::VF(UserEmail));
        // Locked once the request is out, so a second press does not repeat it; "edituseremail"
        // unlocks it again.
        account::SetInteractable(Part("Btn_EmailVerify"), false);
        account::SetText(Part("Txt_Email_UserProfile"), account::Literal(UserEmail));
        account::SetScale(Part("InputField_UserEmail"), 0);
    } else if (btnName == "RummyGameHistory") {
        // The history buttons only send a request. The game-history panel opens later, in
        // OnReceiveGameHistoryData.
        account::Send(SocketEventManager::GH("Rummy"));
    } else if (btnName == "ChessGameHistory") {
        account::Send(SocketEventManager::GH("Chess"));
    } else if (btnName == "AllTransactions") {
        account::Send(SocketEventManager::RT("all"));
    } else if (btnName == "DepositeHistory") {
        account::Send(SocketEventManager::RT("deposit"));
    } else if (btnName == "WithdrawalHistory") {
        account::Send(SocketEventManager::RT("withdraw"));
    } else if (btnName == "8ballhistory" || btnName == "9ballhistory") {
        account::Alert("Coming Soon...");
    } else if (btnName == "closehistory") {
        CloseHistoryScreen();
    }
}

void EditUserName::OnClickEditUserNameBtns(const std::string& btnName) {
    if (btnName == "close" || btnName == "save") AudioManager::ClickSound();
}
