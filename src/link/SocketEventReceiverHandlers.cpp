// The events the dispatcher handles itself: the sign-in answer, balances, the name, the mobile-number check
// and the bank-details result; and the table branches.

#include <stdexcept>
#include <string>

#include "account/LoginProcess.h"
#include "account/MobileVarification.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "link/LinkLog.h"
#include "link/SocketEventManager.h"
#include "link/SocketEventReceiver.h"
#include "link/SocketHandler.h"
#include "lobby/VentroController.h"
#include "pool/RadivezIvarevUravere.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// The characters stripped around a value before it is read: the configured set when a
// configuration exists, else the engine's quotes. The balance, name, mobile and bank handlers use
// it; ReceiveSignIn reads with the default quotes.
std::string TrimChars() {
    return VentrosConfig::Inst ? VentrosConfig::Inst->trim_char_arry : std::string(engine::kQuote);
}

// Throws instead of returning null, so the readers below need no check of their own. The reference
// points into data and is valid as long as data is. ReceiveSignIn catches the failure itself; the
// other handlers let it pass to their caller.
const Json& Field(const Json& data, const char* key) {
    const Json* v = engine::getField(data, key);
    if (!v) throw std::runtime_error(std::string("no \"") + key + "\"");
    return *v;
}

/// The field's text trimmed of quotes; a failure when absent.
std::string Text(const Json& data, const char* key) {
    return engine::trimmedValue(Field(data, key));
}

// An absent and an unreadable value both throw, so a balance is not replaced by a made-up 0.
double Number(const Json& data, const char* key, std::string_view chars = engine::kQuote) {
    const std::optional<double> v = engine::readDouble(Field(data, key), chars);
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    return *v;
}

std::int32_t Integer(const Json& data, const char* key) {
    const std::optional<std::int32_t> v = engine::readInt32(Field(data, key));
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    return *v;
}

bool Boolean(const Json& data, const char* key, std::string_view chars = engine::kQuote) {
    const std::optional<bool> v = engine::readBool(Field(data, key), chars);
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
    return *v;
}

}  // namespace

// Works in three stages: read the answer into locals and a copy of the record, write everything
// out, then choose between the dashboard and a rejoin of the table the answer names.
void SocketEventReceiver::ReceiveSignIn(const Json& data) {
    // An answer without "ult" is ignored with no log line; one that has it but lacks another
    // required field ends in the catch below.
    if (!engine::hasField(data, "ult")) return;
    try {
        GS* gs = GS::Inst.get();
        if (!gs) throw std::runtime_error("no global state");
        UserData& user = gs->_userData;
        engine::Preferences& prefs = Prefs::Get();

        // Every field the answer must carry is read before anything is written: an answer with a field
        // missing or unreadable leaves the record, the shared state and the preferences as they were,
        // instead of mixing this player's id and name with an earlier player's balances.
        const std::int32_t isMobileVerified = Integer(data, "isMobileVerified");
        // Starting from a copy keeps what the answer does not carry: without "game", for instance,
        // GameType still holds its earlier value until the table check further down.
        UserData read = user;
        read.Id = Text(data, "_id");
        read.Name = Text(data, "un");
        read.EmailId = Text(data, "ue");
        read.Chips = Number(data, "chips");
        read.ProfilePicture = Text(data, "pp");
        read.Cash = Number(data, "totalcash");
        read.MobileNumber = Text(data, "mobile_no");
        read.UserUniqueId = Text(data, "unique_id");
        read.BonusCash = Number(data, "Bonus");
        read.DepositCash = Number(data, "deposit");
        read.WinningCash = Number(data, "Winning");
        const std::string rfc = Text(data, "rfc");
        const std::string rfl = Text(data, "rfl");
        // "newUser" and "game" may be absent. A "newUser" that is present but unreadable still
        // throws, which is why it is read here, ahead of the writes.
        const bool hasNewUser = engine::hasField(data, "newUser");
        const bool newUser = hasNewUser && Boolean(data, "newUser");
        const std::string ult = Text(data, "ult");
        const bool hasGame = engine::hasField(data, "game");
        if (hasGame) read.GameType = Text(data, "game");
        // The key must be present even when the player has no running table; an empty text says
        // so.
        const std::string tbid = Text(data, "tbid");

        gs->IsMobileVerified = isMobileVerified;
        if (gs->IsMobileVerified == 1)
            engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
        // user refers to the shared record itself, so SendRejoin and OpenDashboard, which read it
        // through GS, see the new values from here on.
        user = std::move(read);
        gs->RFCCode = rfc;
        gs->RFCLink = rfl;
        if (hasNewUser) gs->IsNewUser = newUser;

        if (LoginProcess::Inst) LoginProcess::Inst->Ult = ult;
        user.Ult = ult;
        prefs.setString(PrefKeys::ult, ult);
        // "ULT" (and "GoogleID" for a Google sign-in) follow the latest accepted sign-in.
        if (LoginProcess::Inst) {
            LoginProcess::Inst->StoreSignInKeys(user.Ult);
        } else {
            prefs.setString(PrefKeys::ULT, user.Ult);
        }

        prefs.setString(PrefKeys::USERNAME, user.Name);
        prefs.setString(PrefKeys::EMAILID, user.EmailId);
        // An empty number leaves the stored one in place, so an answer without a number does not
        // wipe it from the preferences.
        if (!user.MobileNumber.empty()) prefs.setString(PrefKeys::MOBILE, user.MobileNumber);

        // These flags may still be set from an earlier search for an opponent; a new sign-in
        // starts with them, and the room ownership below, cleared.
        if (VentroController* v = VentroController::Inst.get()) {
            v->isUserAlowed = false;
            v->isOpponentAlowed = false;
            v->isOpponentFind = false;
        }
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->IsRoomOwner = false;

        // No running table: the sign-in ends on the dashboard.
        if (tbid.empty()) return OpenDashboard();

        user.CurrentTableId = tbid;
        user.Id = Text(data, "_id");
        if (!hasGame) {
            // A running table without its game cannot be rejoined: the game type of an earlier answer is
            // stale.
            engine::Log::warning("the sign-in answer names table " + tbid +
                                 " without its game: not rejoined");
            user.GameType.clear();
            return OpenDashboard();
        }
        if (user.GameType == "rummy") {
            // Set before the request goes out, so the flag already stands when the "RJTR" answer
            // arrives.
            if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->isFromRejoin = true;
            SendRejoin();
            if (Preloader* p = Preloader::Inst.get()) {
                p->SetPreLoaderText("Reconnecting...");
                p->StartPreLoader();
            }
        } else if (user.GameType == "chess") {
            SendRejoin();
        } else if (prefs.getString(PrefKeys::APP_PAUSE) == "F") {
            // Game types other than rummy and chess rejoin only while the pause marker reads "F",
            // which SocketHandler::Update writes after the link opens outside its excepted scenes.
            // With another marker value the player lands on the dashboard, even though a table was
            // named.
            SendRejoin();
        } else {
            OpenDashboard();
        }
    } catch (const std::exception& e) {
        // A field failure lands here before the first write, so nothing has changed. An exception
        // from a later step is logged the same way, but what was written by then stays.
        engine::Log::error(std::string("the sign-in answer stopped: ") + e.what());
    }
}

// Takes the id and game type from the shared record, so both must be stored before the call.
// GS::Inst must exist; ReceiveSignIn has checked it.
void SocketEventReceiver::SendRejoin() {
    const UserData& user = GS::Inst->_userData;
    const Json envelope = SocketEventManager::RJT(user.Id, user.GameType);
    if (SocketHandler::Inst) {
        SocketHandler::Inst->SendData(envelope);
    } else {
        engine::Log::warning("no socket link: dropped " + LinkLog::MaskedText(envelope));
    }
}

// Needs GS::Inst and the new Id and Name in the record, since the pool connection is opened under
// them.
void SocketEventReceiver::OpenDashboard() {
    if (RadivezIvarevUravere::Inst)
        RadivezIvarevUravere::Inst->ConectPhotonServerUsingUserData(GS::Inst->_userData.Id,
                                                                    GS::Inst->_userData.Name);
    if (Preloader::Inst) Preloader::Inst->StartPreLoader();
    // The load runs as a routine of this receiver, which lives for the whole run, so it is not cut
    // off when the current scene goes away.
    startCoroutine(GS::Inst->LoadScene(std::string(GlobalClass::RummyDashboard)), "LoadScene");
}

// Applies a partial update: a balance whose key is absent keeps its value. With just "playcash" at
// 50, Cash becomes 50 and UpdateChips gets the old Chips together with 50.
void SocketEventReceiver::ReceiveChips(const Json& data) {
    GS* gs = GS::Inst.get();
    if (!gs) return;
    UserData& user = gs->_userData;
    const std::string chars = TrimChars();
    // The keys differ from those of the sign-in answer: Cash comes as "playcash" here but as
    // "totalcash" there, and Chips as "Chips" here but "chips" there.
    const std::pair<const char*, double UserData::*> keys[] = {{"playcash", &UserData::Cash},
                                                               {"Chips", &UserData::Chips},
                                                               {"Bonus", &UserData::BonusCash},
                                                               {"Winning", &UserData::WinningCash},
                                                               {"deposit", &UserData::DepositCash}};
    for (const auto& [key, field] : keys) {
        if (engine::hasField(data, key)) user.*field = Number(data, key, chars);
    }
    // Runs even when no key was present, and then passes on the unchanged balances.
    GS::UpdateChips(user.Chips, user.Cash);
}

void SocketEventReceiver::ReceiveUserName(const Json& data) {
    GS* gs = GS::Inst.get();
    if (!gs) return;
    // "un" is required: without it Field throws before the record or the shown name changes.
    gs->_userData.Name = engine::trimmedValue(Field(data, "un"), TrimChars());
    GlobalClass::UpdateUserName(gs->_userData.Name);
}

void SocketEventReceiver::ReceiveVerifyMobile(const Json& data) {
    MobileVarification* screen = MobileVarification::Inst.get();
    // Without the screen the result is ignored, the refusal alert included.
    if (!screen) return;
    if (Boolean(data, "success", TrimChars())) {
        // The screen gets the answer's data before it is opened.
        screen->SetAndOpenOtpScreen(data);
        screen->OpenMobileVarificationScreen();
    } else {
        ShowOneButtonPopUp("Alert", "This mobile number already used, Try with another one.", "");
    }
}

// Turns the verification state into an alert text: state 1 builds a success message here, state 2
// shows the server's own text.
void SocketEventReceiver::ReceiveBankData(const Json& data) {
    const std::string chars = TrimChars();
    const std::string type = engine::trimmedValue(Field(data, "type"), chars);
    // Limits the word used in the message to the two known types. A type of "upi" with state 1
    // gives "Your upi details updated successfully. You can withdraw money now!"
    const std::string kind = type == "bank" ? "bank" : type == "upi" ? "upi" : "";
    const std::int32_t state = Integer(data, "isBankVerified");
    std::string message;
    if (state == 1) {
        message = "Your " + kind + " details updated successfully. You can withdraw money now!";
    } else if (state == 2) {
        // The server's text is optional; when absent the message is empty rather than a failure.
        const Json* m = engine::getField(data, "message");
        message = m ? engine::trimmedValue(*m, chars) : "";
    }
    ShowOneButtonPopUp("Alert", message, "");
}

// The table branches ("RMGTI", "RJTR", "RTS", "TIMEOUT") are in SocketEventReceiverTables.cpp.
