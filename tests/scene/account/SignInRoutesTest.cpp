// The sign-in and account rows (the sign-in answer, the pop-up events, the mobile check) and the shell's
// balance and name rows, on the link with the scripted server.

#include "../link/LinkSceneFixture.h"
#include "account/LoginProcess.h"
#include "account/MobileLoginVerification.h"
#include "account/MobileVarification.h"
#include "engine/device/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "link/SocketEventReceiver.h"
#include "lobby/VentroController.h"
#include "pool/RadivezIvarevUravere.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GlobalClass.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Preloader.h"

using namespace linktest;

namespace {

// Feeds answers straight into SocketEventReceiver, without passing them through the scripted
// server, and checks what they leave in the player record, the preferences, the pop-up and the
// active scene. Requests sent in return are still read from the server's record. Components a test
// needs are added one by one with add().
class Handlers : public LinkScene {
  public:
    void SetUp() override {
        startLink();
        runFor(2.05);
        serverOpens();
    }
    // The object is named after typeid, whose text depends on the compiler, so tests should reach
    // the component through the returned reference or its Inst and not search for it by name.
    template <class T>
    T& add() {
        return *engine().createObject(std::string(typeid(T).name()))->template addComponent<T>();
    }
    // Builds the usual envelope of "en" and "data". An event that keeps its fields beside "en",
    // such as "PUP", has to call ReceiveData itself.
    void receive(const std::string& en, const Json& data) {
        SocketEventReceiver::Inst->ReceiveData(Json{{"en", en}, {"data", data}});
    }
    // A complete answer that is accepted as it stands. Numbers and flags arrive as strings, so
    // "250.5" must become 250.5 and "True" must become true. The empty "tbid" means that no table
    // is running. Each call parses a new object, so a test can alter its copy without affecting
    // another.
    static Json signIn() {
        return Json::parse(R"({
            "isMobileVerified": "1", "_id": "u77", "un": "Asha", "ue": "asha@example.in", "chips": "1500",
            "pp": "4", "totalcash": "250.5", "mobile_no": "9876543210", "unique_id": "Z77", "Bonus": "10",
            "deposit": "200", "Winning": "40.5", "rfc": "RF77", "rfl": "https://example.in/r/RF77",
            "newUser": "True", "ult": "guest", "pwd": "secret", "tbid": ""})");
    }
    // Narrows the recorded "req" events to one request name. The empty default lets a request
    // without "en" simply not match.
    std::vector<Json> requests(const std::string& en) const {
        std::vector<Json> out;
        for (const auto& [name, arg] : server->emitted)
            if (name == "req" && arg.value("en", "") == en) out.push_back(arg);
        return out;
    }
    /// The dashboard becomes the active scene within a second of game time.
    bool dashboardOpens() {
        return runUntil([this] { return engine().activeSceneName() == "RumyyDashboard"; }, 1.0);
    }
    /// Where an earlier answer already opened the dashboard: whether the latest one (since the log was
    /// cleared) asked for it again.
    bool dashboardAsked() const { return log->contains("<b>___In The Load Scree____</b>RumyyDashboard"); }
    engine::Preferences& prefs() { return Prefs::Get(); }
};

TEST_F(Handlers, TheSignInAnswerFillsThePlayerAndTheSignInKeysThenOpensTheDashboard) {
    add<LoginProcess>();
    // Both flags are set to true and the screen is turned to portrait before the answer arrives,
    // so the checks below show that the answer resets them and do not merely see starting values.
    add<VentroController>().isOpponentFind = true;
    add<RadivezIvarevUravere>().IsRoomOwner = true;
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    receive("SP", signIn());
    const UserData& u = GS::Inst->_userData;
    EXPECT_EQ(GS::Inst->IsMobileVerified, 1);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The answer has two identifiers: "_id" ends up in Id and "unique_id" in UserUniqueId.
    // Swapping them would also change the "_id" sent when a table is rejoined.
    EXPECT_EQ(u.Id, "u77");
    EXPECT_EQ(u.Name, "Asha");
    EXPECT_EQ(u.EmailId, "asha@example.in");
    EXPECT_EQ(u.Chips, 1500);
    EXPECT_EQ(u.ProfilePicture, "4");
    EXPECT_EQ(u.Cash, 250.5);
    EXPECT_EQ(u.MobileNumber, "9876543210");
    EXPECT_EQ(u.UserUniqueId, "Z77");
    EXPECT_EQ(u.BonusCash, 10);
    EXPECT_EQ(u.DepositCash, 200);
    EXPECT_EQ(u.WinningCash, 40.5);
    EXPECT_EQ(u.Ult, "guest");
    EXPECT_EQ(GS::Inst->RFCCode, "RF77");
    EXPECT_EQ(GS::Inst->RFCLink, "https://example.in/r/RF77");
    EXPECT_TRUE(GS::Inst->IsNewUser);
    EXPECT_EQ(LoginProcess::Inst->Ult, "guest");
    // The sign-in road is stored under two preference keys whose names differ only in case. Both
    // are checked, since writing one does not show that the other was written.
    EXPECT_EQ(prefs().getString(PrefKeys::ult), "guest");
    EXPECT_EQ(prefs().getString(PrefKeys::ULT), "guest");
    EXPECT_EQ(prefs().getString(PrefKeys::USERNAME), "Asha");
    EXPECT_EQ(prefs().getString(PrefKeys::EMAILID), "asha@example.in");
    EXPECT_EQ(prefs().getString(PrefKeys::MOBILE), "9876543210");
    EXPECT_FALSE(VentroController::Inst->isOpponentFind);
    EXPECT_FALSE(RadivezIvarevUravere::Inst->IsRoomOwner);
    EXPECT_TRUE(log->contains("RadivezIvarevUravere.ConectPhotonServerUsingUserData u77 Asha"));
    // Looked at before any more time runs: the overlay is already up, and with an empty "tbid" no
    // rejoin request has gone out.
    EXPECT_TRUE(Preloader::Inst->IsShown());
    EXPECT_TRUE(requests("RJT").empty());
    EXPECT_TRUE(dashboardOpens()) << engine().activeSceneName();
    EXPECT_FALSE(log->contains("secret"));
}

TEST_F(Handlers, ARunningTableIsRejoinedByItsGame) {
    struct Case {
        const char* game;
        const char* appPause;
        bool rejoin;
        bool overlay;
    };
    // For "8ballpool" APP_PAUSE decides: "F" rejoins, "T" goes to the dashboard instead. Chess and
    // rummy rejoin even with "T". Of the rejoined games here, rummy alone shows the overlay; in
    // the last row it belongs to the opening dashboard.
    for (const Case c : {Case{"rummy", "T", true, true}, Case{"chess", "T", true, false},
                         Case{"8ballpool", "F", true, false}, Case{"8ballpool", "T", false, true}}) {
        SCOPED_TRACE(std::string(c.game) + " APP_PAUSE " + c.appPause);
        // Runs the fixture's setup again for every row, in addition to the call made by the test
        // framework. Emptying the recorded events and the log afterwards leaves only this row's
        // traffic to be counted.
        SetUp();
        server->emitted.clear();
        log->clear();
        prefs().setString(PrefKeys::APP_PAUSE, c.appPause);
        Json data = signIn();
        data["tbid"] = "tb9";
        data["game"] = c.game;
        receive("SP", data);
        const UserData& u = GS::Inst->_userData;
        EXPECT_EQ(u.CurrentTableId, "tb9");
        EXPECT_EQ(u.GameType, c.game);
        const auto rjt = requests("RJT");
        if (c.rejoin) {
            // Fatal on purpose, because the next check indexes the first element.
            ASSERT_EQ(rjt.size(), 1u);
            // The request names the player and the game but not the table. For chess it reads
            // {"en":"RJT","data":{"_id":"u77","gt":"chess"}}.
            EXPECT_EQ(rjt[0], Json::parse(std::string(R"({"en":"RJT","data":{"_id":"u77","gt":")") + c.game +
                                          "\"}}"));
        } else {
            EXPECT_TRUE(rjt.empty());
        }
        EXPECT_EQ(Preloader::Inst->IsShown(), c.overlay);
        if (std::string(c.game) == "rummy") {
            EXPECT_TRUE(RummyPlayingManager::Inst->isFromRejoin);
            EXPECT_EQ(Preloader::Inst->Txt_Preloader->text(), "Reconnecting...");
        }
        // The two outcomes exclude each other: after a rejoin request the dashboard must stay
        // closed for the whole second that is waited.
        EXPECT_EQ(dashboardOpens(), !c.rejoin) << engine().activeSceneName();
    }
}

TEST_F(Handlers, ATableWithoutItsGameIsNotRejoinedAndTheStaleGameIsCleared) {
    Json first = signIn();
    // This answer names a game but has an empty "tbid". It provides the earlier game that the
    // second answer, with a table and no game, must not inherit.
    first["game"] = "rummy";
    receive("SP", first);
    // The first answer asks for the dashboard as well. Without clearing the log, dashboardAsked()
    // would be true whatever the second answer did.
    log->clear();
    Json data = signIn();
    data["tbid"] = "tb9";
    receive("SP", data);
    EXPECT_EQ(GS::Inst->_userData.GameType, "");
    EXPECT_TRUE(requests("RJT").empty());
    EXPECT_TRUE(dashboardAsked());
}

// The stored sign-in keys follow the latest accepted sign-in, so the next start signs in by the road the
// player used last and never mixes one account's Google id with another's name and e-mail.
TEST_F(Handlers, ALaterAnswerReplacesTheSignInKeysAndAnEmptyNumberKeepsTheStoredOne) {
    LoginProcess& login = *LoginProcess::Inst;
    receive("SP", signIn());
    EXPECT_EQ(prefs().getString(PrefKeys::ULT), "guest");
    EXPECT_FALSE(prefs().hasKey(PrefKeys::GoogleID));

    // The Google road notes the account it signs in with; the answer stores it.
    login.PendingGoogleID = "g-42";
    Json google = signIn();
    google["ult"] = "google";
    // An empty number must not overwrite the stored one, so MOBILE is still the "9876543210" of
    // the first answer below.
    google["mobile_no"] = "";
    receive("SP", google);
    EXPECT_EQ(prefs().getString(PrefKeys::ULT), "google");
    EXPECT_EQ(prefs().getString(PrefKeys::ult), "google");
    EXPECT_EQ(prefs().getString(PrefKeys::GoogleID), "g-42");
    EXPECT_EQ(prefs().getString(PrefKeys::MOBILE), "9876543210");
    // The noted id is used up by the answer that stores it, so a later sign-in to another account
    // cannot store it again.
    EXPECT_EQ(login.PendingGoogleID, "");

    // The automatic Google sign-in of the next start has no account in flight: the stored id stays.
    receive("SP", google);
    EXPECT_EQ(prefs().getString(PrefKeys::GoogleID), "g-42");

    // Back to the mobile road: "ULT" follows, the Google id is kept but no longer used.
    receive("SP", signIn());
    EXPECT_EQ(prefs().getString(PrefKeys::ULT), "guest");
    EXPECT_EQ(login.Ult, "guest");
}

TEST_F(Handlers, AnAnswerWithAFieldMissingOrUnreadableChangesNothing) {
    Json data = signIn();
    data.erase("rfc");
    receive("SP", data);
    // "_id" was present and readable, yet the id stays empty: one missing field rejects the whole
    // answer before anything is written to the record or the preferences.
    EXPECT_EQ(GS::Inst->_userData.Id, "");
    EXPECT_EQ(GS::Inst->RFCCode, "");
    EXPECT_FALSE(prefs().hasKey(PrefKeys::ult));
    EXPECT_FALSE(dashboardOpens());
    EXPECT_TRUE(log->contains("the sign-in answer stopped: no \"rfc\""));
    // A later player's answer with an unreadable balance does not mix that player's id and name with the
    // earlier player's balances.
    receive("SP", signIn());
    // The accepted answer just before has asked for the dashboard, so its log lines must go before
    // dashboardAsked() can speak for the next one.
    log->clear();
    data = signIn();
    data["_id"] = "u88";
    data["un"] = "Ravi";
    data["ult"] = "google";
    // The new id, name and road are all valid and only this balance is not. Had fields been stored
    // as they were read, u88 could have ended up with the 250.5 of u77.
    data["Winning"] = "lots";
    receive("SP", data);
    const UserData& u = GS::Inst->_userData;
    EXPECT_EQ(u.Id, "u77");
    EXPECT_EQ(u.Name, "Asha");
    EXPECT_EQ(u.Cash, 250.5);
    EXPECT_EQ(u.Ult, "guest");
    EXPECT_EQ(prefs().getString(PrefKeys::USERNAME), "Asha");
    EXPECT_EQ(prefs().getString(PrefKeys::ult), "guest");
    EXPECT_FALSE(dashboardAsked());
    EXPECT_TRUE(log->contains("the sign-in answer stopped: \"Winning\" is not a number"));
    // Without "ult" nothing happens at all.
    data = signIn();
    data.erase("ult");
    data["_id"] = "other";
    receive("SP", data);
    EXPECT_EQ(GS::Inst->_userData.Id, "u77");
}

TEST_F(Handlers, BalanceUpdatesReachTheListeners) {
    std::vector<std::pair<double, double>> seen;
    GS::OnupdateChips.add(nullptr, "test",
                          [&seen](double chips, double cash) { seen.emplace_back(chips, cash); });
    // Gives the first update a cash value to report: it carries chips only, so listeners must
    // receive the new 900 together with this 70.
    GS::Inst->_userData.Cash = 70;
    receive("UC", Json{{"Chips", "\"900\""}});
    // The reverse case: without "Chips" the listeners get the stored 900 with the new 12.5. The
    // four balances cause one notification, not one each.
    receive("UC", Json::parse(R"({"playcash":"12.5","Bonus":"3","Winning":"4","deposit":"5"})"));
    // Unlike the sign-in answer, a balance update is applied field by field. The 7 is stored
    // before the unreadable chips stop the handler, and the listeners are not called, so seen
    // keeps two entries.
    receive("UC", Json::parse(R"({"Chips":"lots","playcash":"7"})"));
    // The event is static and the listener refers to the local vector, so it must be removed
    // before the test returns. It stands ahead of the ASSERT below because a failure there leaves
    // the function at once.
    GS::OnupdateChips.remove(nullptr, "test");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(900.0, 70.0));
    EXPECT_EQ(seen[1], std::make_pair(900.0, 12.5));
    const UserData& u = GS::Inst->_userData;
    EXPECT_EQ(u.BonusCash, 3);
    EXPECT_EQ(u.WinningCash, 4);
    EXPECT_EQ(u.DepositCash, 5);
    EXPECT_EQ(u.Cash, 7);  // "playcash" comes before "Chips" and stays
    EXPECT_EQ(u.Chips, 900);
}

TEST_F(Handlers, ANewNameReachesTheListeners) {
    std::vector<std::string> names;
    GlobalClass::OnUpdateUserName.add(nullptr, "test", [&names](std::string n) { names.push_back(n); });
    receive("UUN", Json{{"un", "\"Ravi\""}});
    // Removed for the same reason as in the balance test: the listener holds a reference to names,
    // which ends with this function.
    GlobalClass::OnUpdateUserName.remove(nullptr, "test");
    EXPECT_EQ(GS::Inst->_userData.Name, "Ravi");
    EXPECT_EQ(names, std::vector<std::string>{"Ravi"});
}

TEST_F(Handlers, PopUpEvents) {
    struct Case {
        const char* en;
        Json data;
        const char* header;
        const char* message;
        const char* type;
    };
    // An empty string as data stands for an event without fields. For "ADDBANKDATA" the flag may
    // be the string "1" or the number 1. Type "bank" is put into the sentence, while "cheque"
    // leaves the gap empty, hence the two spaces in "Your  details". With "2" the text is the
    // answer's own "message", or empty if there is none, and "0" gives an empty text too.
    const Case cases[] = {
        {"NR", "", "Registration", "User Not Registered.", "NR"},
        {"WP", "", "Wrong Password", "Wrong Password Entered !!", "WP"},
        {"ALREG", "", "Alert", "User Already Registered.", ""},
        {"NCC", "", "Alert", "Your account has been login with another device", "MultiLogin"},
        {"WOTP", Json{{"msg", "\"Wrong OTP\""}}, "OTP", "Wrong OTP", "OTP"},
        {"FS", Json{{"msg", "Thanks"}}, "Alert", "Thanks", ""},
        {"MINDEPOSITE", Json{{"msg", "Minimum is 50"}}, "Alert", "Minimum is 50", ""},
        {"UPDATECHIPS", Json{{"msg", "Chips added"}}, "Alert", "Chips added", ""},
        {"ADDBANKDATA", Json{{"type", "bank"}, {"isBankVerified", "1"}}, "Alert",
         "Your bank details updated successfully. You can withdraw money now!", ""},
        {"ADDBANKDATA", Json{{"type", "cheque"}, {"isBankVerified", 1}}, "Alert",
         "Your  details updated successfully. You can withdraw money now!", ""},
        {"ADDBANKDATA", Json{{"type", "upi"}, {"isBankVerified", "2"}, {"message", "Invalid UPI"}}, "Alert",
         "Invalid UPI", ""},
        {"ADDBANKDATA", Json{{"type", "upi"}, {"isBankVerified", "2"}}, "Alert", "", ""},
        {"ADDBANKDATA", Json{{"type", "upi"}, {"isBankVerified", "0"}}, "Alert", "", ""},
        {"PUP", "", "Server", "Be back soon", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.en);
        ErrorPopUp& p = *ErrorPopUp::Inst;
        // Takes the pop-up through its network display and closes it before each case, so the
        // checks on panel text, buttons and ripple do not rest on a pop-up that was never used.
        p.ShowRestoringNetwork();
        p.CloseErrorPopUp();
        // Reset for every case, since "MINDEPOSITE" turns the screen to landscape and the
        // following rows would otherwise inherit that.
        engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
        if (std::string(c.en) == "PUP") {
            SocketEventReceiver::Inst->ReceiveData(
                Json{{"en", "PUP"}, {"title", "Server"}, {"msg", "Be back soon"}});
        } else {
            receive(c.en, c.data);
        }
        EXPECT_TRUE(p.IsShown());
        EXPECT_EQ(p.HeaderText(), c.header);
        EXPECT_EQ(p.MessageText(), c.message);
        EXPECT_EQ(p.PopUpType, c.type);
        EXPECT_EQ(p.PanelMsgText(), "");
        EXPECT_TRUE(p.OkShown());
        EXPECT_FALSE(p.CancelShown());
        EXPECT_FALSE(p.RippleShown());
        // Checks both directions at once: the minimum deposit message has to turn the screen, and
        // the other events must leave it in portrait.
        EXPECT_EQ(engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft,
                  std::string(c.en) == "MINDEPOSITE");
    }
}

TEST_F(Handlers, AWrongOtpClearsBothOtpScreens) {
    // The test hands this field to neither OTP screen, so it has to be reached through the scene.
    // Both screens are added after it exists.
    auto* entry = engine().createObject("EnterOtp")->addComponent<engine::InputField>();
    MobileLoginVerification& otp = add<MobileLoginVerification>();
    MobileVarification& popUp = add<MobileVarification>();
    entry->setTextWithoutNotify("1234");
    // The two screens keep separate digit buffers. They are filled with different contents, four
    // digits and two, and a wrong code must empty both along with the visible field.
    otp.characterotp = {'1', '2', '3', '4'};
    popUp.characterotp = {'9', '9'};
    receive("WOTP", Json{{"msg", "Wrong OTP"}});
    EXPECT_EQ(entry->text(), "");
    EXPECT_TRUE(otp.characterotp.empty());
    EXPECT_TRUE(popUp.characterotp.empty());
}

TEST_F(Handlers, TheMobileNumberCheckOpensTheOtpScreenOrSaysTheNumberIsUsed) {
    MobileVarification& popUp = add<MobileVarification>();
    // "success" arrives here as a string with quotation marks inside it and must still count as
    // true, and the timer "30" must become the number 30.
    receive("VFM", Json{{"success", "\"true\""}, {"mobile_no", "9988776655"}, {"timer", "30"}});
    EXPECT_EQ(popUp.mobileNumber, "9988776655");
    EXPECT_EQ(popUp.OtpTimer, 30);
    EXPECT_EQ(popUp.transform().localScale().x, 1.0f);
    // Here "success" is a real boolean, and neither number nor timer is sent, so the refusal has
    // to work without them.
    receive("VFM", Json{{"success", false}});
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "This mobile number already used, Try with another one.");
}

}  // namespace
