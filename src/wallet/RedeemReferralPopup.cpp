/*
 * Sends the entered code to the server for a check or a redemption and shows what comes back.
 * Button presses only send; the OnReceive methods and ShowRedeemSuccessMsg change the screen
 * later, when the answers arrive. An answer that lacks the field it needs is logged and dropped,
 * leaving the pop-up as it was.
 */
#include "wallet/RedeemReferralPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/RichText.h"
#include "link/SocketEventManager.h"
#include "shell/VentrosConfig.h"
#include "wallet/WalletView.h"

namespace {

// An empty result means missing or unreadable, which differs from a readable false. Callers must
// test the optional first and then its value.
std::optional<bool> readFlag(const engine::Json& data, const char* key, const char* event) {
    const engine::Json* v = engine::getField(data, key);
    const auto b = v ? engine::readBool(*v, VentrosConfig::TrimChars()) : std::nullopt;
    if (!b) engine::Log::warning(std::string(event) + " without a true or false \"" + key + "\": dropped");
    return b;
}

}  // namespace

std::string RedeemReferralPopup::EnteredCode() const {
    const std::string text = wallet::InputText(wallet::Child(*this, "InputField_RedeemReferral"));
    return std::string(engine::trimChars(text, VentrosConfig::TrimChars()));
}

void RedeemReferralPopup::OnClickBtn(const std::string& btnName) {
    if (btnName == "cancel") {
        ClosePopUp();
    } else if (btnName == "checkreferral" || btnName == "redeem") {
        // Trimmed before the test, so a text made up only of trim characters counts as empty and
        // brings the alert instead of a message to the server.
        const std::string code = EnteredCode();
        if (code.empty()) {
            wallet::Alert(kEnterCode);
        } else {
            wallet::Send(btnName == "redeem" ? SocketEventManager::RRB(code)
                                             : SocketEventManager::CHECK_RFC(code));
        }
    }
}

void RedeemReferralPopup::OpenRedeemReferralPopup() {
    // Cleared before showing, or the verdict on a code checked earlier would still stand beside
    // the field.
    wallet::SetText(wallet::Child(*this, "Txt_CodeExists"), "");
    wallet::SetScale(&object(), 1);
}

void RedeemReferralPopup::ClosePopUp() {
    wallet::SetScale(&object(), 0);
}

void RedeemReferralPopup::OnReceiveRfcCheck(const engine::Json& data) {
    const auto exists = readFlag(data, "exist", "the code check");
    if (!exists) return;
    wallet::SetText(
        wallet::Child(*this, "Txt_CodeExists"),
        *exists ? "<Color=green>The code exist.</Color>" : "<Color=red>The code does not exist.</Color>");
}

void RedeemReferralPopup::OnReceiveIsUserReferOrNot(const engine::Json& data) {
    const auto open = readFlag(data, "flag", "the referral state");
    if (!open) return;
    if (*open) {
        OpenRedeemReferralPopup();
        return;
    }
    // Flag false: the code goes into an alert that uses colour tags, so it is escaped to keep a
    // "<" in it from being read as markup.
    const std::string code = wallet::FieldOr(data, "code");
    wallet::Alert("You have already refer with <Color=green>" + engine::RichText::escape(code) +
                  "</Color> code.");
}

void RedeemReferralPopup::ShowRedeemSuccessMsg(const engine::Json& data) {
    const engine::Json* msg = engine::getField(data, "msg");
    if (!msg) {
        engine::Log::warning("the redeem answer without \"msg\": dropped");
        return;
    }
    // The server's text is trimmed and then escaped, so tags inside it appear as plain characters.
    wallet::Alert(engine::RichText::escape(engine::trimmedValue(*msg, VentrosConfig::TrimChars())));
}
