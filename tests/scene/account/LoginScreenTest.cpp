// The login screen of scene "Login" on the scripted link: the input checks of the mobile-number, Google and
// e-mail roads with their refusal texts in the order they are checked, the two ticks, and the layout of
// the ticks in the practice and cash flavours.

#include "../link/LinkSceneFixture.h"
#include "account/Login.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "shell/ErrorPopUp.h"
#include "shell/VentrosConfig.h"

using namespace linktest;

namespace {

// Plays a player on the login screen: texts go into the fields, buttons are pressed by the name
// passed to OnClickBtn, and the outcome is read from the alert, the emitted requests, the tick
// sprites and the layout. open() has to finish before a test touches Login::Inst, and it empties
// the emitted list, so that requests() holds only what came after it. takeAlert() closes the
// pop-up it reads, which lets the next step start with the pop-up hidden.
class LoginScreen : public LinkScene {
  public:
    void SetUp() override { open(GameMode::Practice); }

    /// The link up, then scene "Login" started in the given flavour.
    void open(GameMode flavour) {
        startLink();
        runFor(2.05);
        serverOpens();
        // Set before the scene is loaded, so that the screen finds its flavour when it starts and
        // lays the ticks out for it.
        VentrosConfig::Inst->Flavour = flavour;
        ASSERT_EQ(engine().loadSceneNow("Login"), "");
        frames(1);
        ASSERT_TRUE(Login::Inst);
        server->emitted.clear();
    }
    Login& login() { return *Login::Inst; }
    void type(const char* field, const std::string& text) {
        // Puts the text in at once, without the player driver that the base fixture's type() goes
        // through, so no frames run here.
        engine().find(field)->getComponent<engine::InputField>()->setText(text);
    }
    static std::string tick(const engine::Handle<engine::SceneObject>& t) {
        return t->getComponent<engine::Image>()->spriteName();
    }
    std::vector<Json> requests() const {
        std::vector<Json> out;
        // Filtered from `emitted` and not taken from server->requests, since clearing `emitted`
        // leaves that other list as it was.
        for (const auto& [name, arg] : server->emitted)
            if (name == "req") out.push_back(arg);
        return out;
    }
    /// The alert shown, or "" when the pop-up is hidden; the pop-up is closed afterwards.
    static std::string takeAlert() {
        ErrorPopUp& p = *ErrorPopUp::Inst;
        if (!p.IsShown()) return "";
        EXPECT_EQ(p.HeaderText(), "Alert");
        EXPECT_TRUE(p.OkShown());
        EXPECT_FALSE(p.CancelShown());
        EXPECT_EQ(p.PopUpType, "");
        const std::string message = p.MessageText();
        p.CloseErrorPopUp();
        return message;
    }
    engine::Vec3 placeOf(const char* name) {
        return engine().find(name)->getComponent<engine::RectTransform>()->anchoredPosition3D();
    }
    float scaleOf(const char* name) { return engine().find(name)->transform().localScale().x; }
};

TEST_F(LoginScreen, TheMobileRoadChecksTheTicksFirstThenTheNumberAndSendsTheValidOne) {
    struct Case {
        bool terms, age;
        const char* number;
        const char* alert;  ///< "" when LOGIN_MOBILE goes out
    } cases[] = {
        {false, false, "", Login::kAgreeBoth},  // the ticks come before the field
        {true, false, "9876543210", Login::kAgreeBoth},
        {false, true, "9876543210", Login::kAgreeBoth},
        {true, true, "", Login::kEnterMobile},
        {true, true, "98765 4321", Login::kValidMobile},  // nine digits and a blank
        {true, true, "987654321", Login::kValidMobile},
        {true, true, "9876543210", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.terms ? " terms" : "") + (c.age ? " age" : ""));
        // Both ticks are set when a case begins, so a press clears the one the case wants off, and
        // the same press after the checks sets it again. For {true, false} only "AgePolicy" is
        // pressed, once before and once after.
        if (!c.terms) login().OnClickBtn("t&c");
        if (!c.age) login().OnClickBtn("AgePolicy");
        type("InputLoginMobileNumber", c.number);
        login().OnClickBtn("proceed");
        EXPECT_EQ(takeAlert(), c.alert);
        const auto sent = requests();
        // An empty alert text has the terminator as its first character, so this is false just for
        // the case that sends.
        if (*c.alert) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["en"], "LOGIN_MOBILE");
            EXPECT_EQ(sent[0]["data"]["mobile_no"], "9876543210");
            EXPECT_EQ(sent[0]["data"]["ult"], "guest");
        }
        server->emitted.clear();
        if (!c.terms) login().OnClickBtn("t&c");
        if (!c.age) login().OnClickBtn("AgePolicy");
    }
}

TEST_F(LoginScreen, TheTicksStartSetAndToggleAndOnlyTheMobileAndGoogleRoadsNeedThem) {
    EXPECT_EQ(tick(login().Btn_TermsAndConditionCheck), "checked");
    EXPECT_EQ(tick(login().Btn_AgePolicy), "checked");
    login().OnClickBtn("AgePolicy");
    EXPECT_EQ(tick(login().Btn_AgePolicy), "unchecked");
    EXPECT_EQ(tick(login().Btn_TermsAndConditionCheck), "checked");

    // Only the age tick is off here, and that is enough to stop the Google road.
    login().OnClickBtn("google");
    EXPECT_EQ(takeAlert(), Login::kAgreeBoth);
    // The e-mail road ignores the ticks.
    type("InputLoginEmailId", "mira@example.in");
    type("InputLoginPassword", "secret-1");
    // type() above only sets the text, so the end of each edit is played by hand before the button
    // is pressed.
    login().OnEditEndEmailIdField("InputLoginEmailId");
    login().OnEditEndPasswordField("InputLoginPassword");
    login().OnClickBtn("login");
    EXPECT_EQ(takeAlert(), "");
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0],
              Json::parse(
                  R"({"en":"LOGIN","data":{"username":"mira@example.in","ult":"guest","pwd":"secret-1"}})"));

    login().OnClickBtn("AgePolicy");
    EXPECT_EQ(tick(login().Btn_AgePolicy), "checked");
}

TEST_F(LoginScreen, TheEmailRoadWithABadPasswordOrAddressSendsAndShowsNothing) {
    // In turn: a blank inside the password, an address without a domain, and no password at all.
    for (const auto& [email, password] : {std::pair{"mira@example.in", "has blank"},
                                          std::pair{"mira", "secret-1"}, std::pair{"mira@example.in", ""}}) {
        SCOPED_TRACE(std::string(email) + " / " + password);
        type("InputLoginEmailId", email);
        type("InputLoginPassword", password);
        login().OnClickBtn("login");
        EXPECT_EQ(takeAlert(), "");
        EXPECT_TRUE(requests().empty());
    }
    login().OnClickBtn("facebook");
    EXPECT_EQ(takeAlert(), "");
    EXPECT_TRUE(requests().empty());
}

TEST_F(LoginScreen, PracticeHidesTheSetAgeTickAndCashShowsBothTicks) {
    EXPECT_EQ(scaleOf("AgePolicy"), 0.0f);
    EXPECT_EQ(tick(login().Btn_AgePolicy), "checked");  // hidden but set: only the terms tick can block
    EXPECT_EQ(scaleOf("Terms&ConditionBg"), 1.0f);
    EXPECT_EQ(placeOf("Terms&ConditionBg"), (engine::Vec3{0, -50, 0}));
    login().OnClickBtn("t&c");
    type("InputLoginMobileNumber", "9876543210");
    login().OnClickBtn("proceed");
    EXPECT_EQ(takeAlert(), Login::kAgreeBoth);
}

class CashLoginScreen : public LoginScreen {
  public:
    // Replaces the practice start and does not add to it, so the scene is loaded once, as cash.
    void SetUp() override { open(GameMode::Cash); }
};

TEST_F(CashLoginScreen, BothTicksShowAtTheirPlaces) {
    EXPECT_EQ(scaleOf("AgePolicy"), 1.0f);
    EXPECT_EQ(scaleOf("Terms&ConditionBg"), 1.0f);
    // With both ticks shown the terms row stands at -31, higher than the -50 it has alone in
    // practice, and the age row sits below it at -68.
    EXPECT_EQ(placeOf("AgePolicy"), (engine::Vec3{0, -68, 0}));
    EXPECT_EQ(placeOf("Terms&ConditionBg"), (engine::Vec3{0, -31, 0}));
}

}  // namespace
