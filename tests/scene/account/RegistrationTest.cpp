// The registration and forgotten-password panels of scene "Login" on the scripted link: what "register"
// accepts and sends, the values it reads at the click, the answer "SREG", the tick, the hover pictures,
// the screen stack, and the forgotten-password panel's way back to the login.

#include <array>

#include "../link/LinkSceneFixture.h"
#include "account/ForgotPassword.h"
#include "account/Login.h"
#include "account/LoginProcess.h"
#include "account/MobileVarification.h"
#include "account/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/UIManager.h"
#include "shell/VentrosConfig.h"

using namespace linktest;

namespace {

// Brings the link up against the scripted server, opens scene "Login" and drives its panels by
// calling their handlers directly. Results are read back from what the server recorded, from
// sprite names and scales in the scene, and from the singletons the handlers write to.
class RegistrationPanels : public LinkScene {
  public:
    void SetUp() override {
        startLink();
        runFor(2.05);
        serverOpens();
        ASSERT_EQ(engine().loadSceneNow("Login"), "");
        frames(1);
        // A fatal failure in SetUp keeps the test body from running, so reg() and the tests can
        // dereference Inst without checking it again.
        ASSERT_TRUE(Registration::Inst && ForgotPassword::Inst && Login::Inst);
        // Drops whatever was emitted while connecting and loading the scene, so that requests()
        // counts what the test itself caused.
        server->emitted.clear();
    }
    Registration& reg() { return *Registration::Inst; }
    // Returns void because ASSERT_TRUE needs that. A missing field ends this helper alone: the
    // calling test is marked failed but carries on.
    void put(const char* field, const std::string& text) {
        engine::SceneObject* o = engine().find(field);
        auto* input = o ? o->getComponent<engine::InputField>() : nullptr;
        ASSERT_TRUE(input) << field;
        input->setText(text);
    }
    /// The six fields in order: first, last, e-mail, mobile, password, confirmation.
    void fill(const std::array<std::string, 6>& v) {
        // Paired with v by index: v[4] goes to the password field and v[5] to its confirmation.
        // Changing the order here without changing the callers still compiles but fills the wrong
        // fields.
        const char* names[] = {"FirstName_Registration",     "LastName_Registration",
                               "EmailAddress_Registration",  "PhoneNumber_Registration",
                               "EnterPassword_Registration", "ConfirmPassword_Registration"};
        for (std::size_t i = 0; i < 6; ++i) put(names[i], v[i]);
    }
    // Picks the events named "req" and returns their whole payload, so a result has "en" and
    // "data" at its top level.
    std::vector<Json> requests() const {
        std::vector<Json> out;
        for (const auto& [name, arg] : server->emitted)
            if (name == "req") out.push_back(arg);
        return out;
    }
    std::string spriteOf(const char* name) {
        engine::SceneObject* o = engine().find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->spriteName() : "<none>";
    }
    // The tests read 1 as open and 0 as closed, so -1 for a missing object fails both kinds of
    // check.
    float scaleOf(const char* name) {
        engine::SceneObject* o = engine().find(name);
        return o ? o->transform().localScale().x : -1;
    }
};

TEST_F(RegistrationPanels, RegisterSendsOnlyWhatPassesEveryCheckAtTheClick) {
    using F = std::array<std::string, 6>;
    // Each refused row departs from this set in one respect. The rows with a blank and with no
    // password change both password fields alike, so they still match and a mismatch cannot be the
    // reason for the refusal.
    const F good{"Neha", "Rao", "neha@example.in", "9988776655", "pass-1", "pass-1"};
    struct Case {
        const char* why;
        F fields;
    } refused[] = {
        {"no first name", {"", "Rao", "neha@example.in", "9988776655", "pass-1", "pass-1"}},
        {"no last name", {"Neha", "", "neha@example.in", "9988776655", "pass-1", "pass-1"}},
        {"no address", {"Neha", "Rao", "neha", "9988776655", "pass-1", "pass-1"}},
        {"nine digits", {"Neha", "Rao", "neha@example.in", "998877665", "pass-1", "pass-1"}},
        {"a blank in the password", {"Neha", "Rao", "neha@example.in", "9988776655", "pass 1", "pass 1"}},
        {"passwords differ", {"Neha", "Rao", "neha@example.in", "9988776655", "pass-1", "pass-2"}},
        {"no password", {"Neha", "Rao", "neha@example.in", "9988776655", "", ""}},
    };
    // Starts from a known value: a refusal must leave it empty, while the accepted click further
    // down sets it to "number".
    LoginProcess::Inst->Ult = "";
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        fill(c.fields);
        reg().OnClickBtn("register");
        // The recorded events are not cleared between rows, so a request let through by one row
        // would also fail the rows after it and the count of one after the loop.
        EXPECT_TRUE(requests().empty());
        EXPECT_FALSE(ErrorPopUp::Inst->IsShown()) << "a refusal shows nothing";
        EXPECT_EQ(LoginProcess::Inst->Ult, "");
    }
    fill(good);
    reg().OnClickBtn("register");
    ASSERT_EQ(requests().size(), 1u);
    // Compares the complete payload, so an additional key, for example the confirmation, would
    // fail the test just as a missing one would.
    EXPECT_EQ(requests()[0],
              Json::parse(R"({"en":"REG","data":{"fn":"Neha","ln":"Rao","mobile_no":"9988776655",)"
                          R"("ue":"neha@example.in","pwd":"pass-1"}})"));
    EXPECT_EQ(LoginProcess::Inst->Ult, "number");
    EXPECT_FALSE(logged("pass-1")) << "the password never reaches the log";
}

TEST_F(RegistrationPanels, AValueChangedAfterItsEditEndedGoesOutAsItReadsAtTheClick) {
    fill({"Neha", "Rao", "neha@example.in", "9988776655", "pass-1", "pass-1"});
    using Handler = void (Registration::*)(const std::string&);
    // Every handler is passed an empty string although the fields are filled. That password still
    // reads "pass-1" afterwards shows that the value did not come from the argument.
    for (Handler handler :
         {&Registration::OnEditEndFirstName, &Registration::OnEditEndLastName, &Registration::OnEditEndEmail,
          &Registration::OnEditEndMobileNumber, &Registration::OnEditEndConfirmPassword})
        (reg().*handler)("");
    EXPECT_EQ(reg().password, "pass-1");
    // The password changed without the confirmation being edited again: no "REG" with the older one.
    put("EnterPassword_Registration", "pass-9");
    reg().OnClickBtn("register");
    EXPECT_TRUE(requests().empty());
    // No edit-end handler is called for these two changes. "Nehal" and "pass-9" can therefore be
    // expected in the request only if the click itself reads the fields.
    put("ConfirmPassword_Registration", "pass-9");
    put("FirstName_Registration", "Nehal");
    reg().OnClickBtn("register");
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0]["data"]["fn"], "Nehal");
    EXPECT_EQ(requests()[0]["data"]["pwd"], "pass-9");
}

TEST_F(RegistrationPanels, TheAnswerFillsTheRecordAndOpensNoVerificationPopUpHere) {
    UserData& u = GS::Inst->_userData;
    u.Id = "old-id";
    // The value of "un" carries quotation marks inside the string, as the escaped quotes show. The
    // name expected below has none, so the handler has to strip them.
    serverSends("res", Json::parse(R"({"en":"SREG","data":{"un":"\"Neha Rao\"","mobile_no":"9988776655",)"
                                   R"("pp":"0","ue":"neha@example.in","pwd":"x"}})"));
    EXPECT_EQ(u.Name, "Neha Rao");
    EXPECT_EQ(u.MobileNumber, "9988776655");
    EXPECT_EQ(reg()._mobileNum, "9988776655");
    EXPECT_EQ(u.ProfilePicture, "0");
    EXPECT_EQ(u.EmailId, "neha@example.in");
    EXPECT_EQ(u.Id, "old-id") << "no \"unique_id\": the id stays";
    EXPECT_FALSE(MobileVarification::Inst) << "scene \"Login\" has no verification pop-up";
    // An answer with one field updates that field and leaves the rest: the id becomes "u-4004"
    // while the name from the first answer remains.
    serverSends("res", Json::parse(R"({"en":"SREG","data":{"unique_id":"u-4004"}})"));
    EXPECT_EQ(u.Id, "u-4004");
    EXPECT_EQ(u.Name, "Neha Rao");
}

TEST_F(RegistrationPanels, ThePanelsOpenOnTheStackTheTickTogglesAndHoverSwapsPictures) {
    Login::Inst->OnClickBtn("signup");
    EXPECT_EQ(scaleOf("RegistrationScreen"), 1.0f);
    EXPECT_EQ(UIManager::Inst->AllOpenScreens.size(), 1u);
    // The login panel has a tick of its own under the same member name, so this one is identified
    // by its full path and compared as an object, not by picture.
    const char* tick = "RegistrationScreen/TermsBg_Registration/Btn_TermsAndConditionCheck";
    EXPECT_EQ(reg().Btn_TermsAndConditionCheck.get(), engine().findPath("Canvas/" + std::string(tick)));
    EXPECT_EQ(spriteOf("Btn_Register"), "register_unpressed");
    // The tick starts out unchecked: the first click gives "checked", the second "unchecked".
    for (const char* want : {"checked", "unchecked"}) {
        reg().OnClickBtn("t&c");
        EXPECT_EQ(reg().Btn_TermsAndConditionCheck->getComponent<engine::Image>()->spriteName(), want);
    }
    EXPECT_EQ(Login::Inst->Btn_TermsAndConditionCheck->getComponent<engine::Image>()->spriteName(), "checked")
        << "the login's own tick is another one";
    // Sprite names are compared letter for letter, so "ragister_pressed" has to stay spelled as it
    // is unless the panel and its picture change with it.
    struct Hover {
        const char* button;
        const char* object;
        const char* enter;
        const char* exit;
    } hovers[] = {{"register", "Btn_Register", "ragister_pressed", "register_unpressed"},
                  {"back", "Btn_RegisterBack", "back_pressed", "back_unpressed"}};
    for (const Hover& h : hovers) {
        reg().OnPointerEnterOnBtn(h.button);
        EXPECT_EQ(spriteOf(h.object), h.enter);
        reg().OnPointerExitOnBtn(h.button);
        EXPECT_EQ(spriteOf(h.object), h.exit);
    }
    // Closing scales the panel to 0 and takes it off the stack. The object is still found
    // afterwards, so it is hidden and not destroyed.
    reg().OnClickBtn("back");
    EXPECT_EQ(scaleOf("RegistrationScreen"), 0.0f);
    EXPECT_TRUE(UIManager::Inst->AllOpenScreens.empty());
}

TEST_F(RegistrationPanels, ForgottenPasswordSendsNothingAndLeadsBackToTheLogin) {
    ForgotPassword& f = *ForgotPassword::Inst;
    Login::Inst->OnClickBtn("forgotpassword");
    EXPECT_EQ(scaleOf("ForgotPasswordScreen"), 1.0f);
    EXPECT_EQ(UIManager::Inst->AllOpenScreens.size(), 1u);
    put("EmailAdress_ForgotPassword", "neha@example.in");
    // The argument is the name of the field, not its text. The log line ends in the typed address,
    // so the handler has to look the text up itself.
    f.OnEditEndEmailField("EmailAdress_ForgotPassword");
    EXPECT_TRUE(logged("_______ENTERED EMAIL FOR FORGOT PASSWORD________</b></color>neha@example.in"));
    f.OnPinterEnterOnBtn("send");
    EXPECT_EQ(spriteOf("Btn_Send"), "send_pressed");
    f.OnPointerExitOnBtn("send");
    EXPECT_EQ(spriteOf("Btn_Send"), "send_unpressed");
    f.OnCLickBtn("send");
    EXPECT_TRUE(requests().empty());
    // Hides the login by hand, so that the scale of 1 expected below must come from "trytologin"
    // and not from a panel that was visible all along.
    Login::Inst->transform().setLocalScale({0, 0, 0});
    f.OnCLickBtn("trytologin");
    EXPECT_EQ(scaleOf("ForgotPasswordScreen"), 0.0f);
    EXPECT_EQ(scaleOf("LoginScreen"), 1.0f);
    EXPECT_TRUE(UIManager::Inst->AllOpenScreens.empty());
    EXPECT_TRUE(requests().empty());
}

}  // namespace
