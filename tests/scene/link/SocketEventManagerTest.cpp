// The request builders: the exact JSON text of every envelope, with the shared state they read.

#include "LinkSceneFixture.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventManager.h"
#include "lobby/VentroController.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/RummyVariants.h"

using namespace linktest;

namespace {

// Checks the request builders by the exact text they produce, key order and number format
// included. SetUp fills the run-wide records with distinct values, and the builders read them at
// the time of the call, so each value can be found again in an expected text. One large table
// covers the envelopes, and the smaller tests change a single shared value and look at the fields
// that depend on it.
class Builders : public LinkScene {
  protected:
    // Splash must be started first, since it brings up the singletons written to here. The sign-in
    // token "tok-1" returns as "oft" in the Google and Facebook sign-ups, "RF9" as the code of RU,
    // and "t5" as the table id of SMIT and SEMOJI.
    void SetUp() override {
        startSplash();
        GS& gs = *GS::Inst;
        gs._userData.Id = "u1";
        gs._userData.Name = "Asha";
        gs.DEVICE_Type = "android";
        gs.DEVICE_Id = "dev-7";
        gs.OS_Info = "Pixel 7 Handheld";
        gs.DEVICE_Info = "Android OS 14";
        gs.AT = "tok-1";
        gs.RFCCode = "RF9";
        gs.CurrentPoolPlayingTableId = "t5";
        // 1.5 has an exact binary form, so the float is written as 1.5. A value such as 1.1f could
        // show extra digits after widening to double.
        VentrosConfig::Inst->Version = 1.5f;
        // Practice mode is what makes "playStore" true throughout the expected texts of the table.
        RummyPlayingManager::Inst->_GameMode = GameMode::Practice;
    }
};

using M = SocketEventManager;

// This and the three helpers below dereference the lookup result at once, so the type asked for
// must have an entry in the variant table.
const RummyVariant& points() {
    return *RummyVariantOf(TypeOfRummy::POINTS_RUMMY);
}
const RummyVariant& pure() {
    return *RummyVariantOf(TypeOfRummy::PURE_RUMMY);
}
const RummyVariant& deals() {
    return *RummyVariantOf(TypeOfRummy::DEALS_RUMMY);
}
const RummyVariant& pool() {
    return *RummyVariantOf(TypeOfRummy::POOL_RUMMY);
}

// Builds the expected device block as text. The middle part is raw JSON members without a comma at
// either end, since the commas around it are written here. It stands between "SerialNumber" and
// "ult", the place where the sign-up and mobile login requests differ.
std::string device(const std::string& middle, const char* ult, bool playStore = true) {
    return R"({"det":"android","DeviceId":"dev-7","os":"Pixel 7 Handheld","av":1.5,"speed":1,"dc":"Android OS 14","nwt":"","SerialNumber":"",)" +
           middle + R"(,"ult":")" + ult + R"(","rfc":"","tb_id":"","playStore":)" +
           (playStore ? "true" : "false") + "}";
}

// The account members as the mobile requests send them, without profile values. The Google and
// Facebook cases spell out their own version, because theirs carry a name, an id and the token.
const std::string kPlainBlock =
    R"("un":"","_id":"","pp":"","iv":"","fid":"","from_upload":false,"gid":"","oft":"","password":"","type":"","ue":"")";

// Compares text and not parsed values, so a moved key, a number sent as a string or a changed
// escape fails even where a parser would see the same content.
TEST_F(Builders, EveryEnvelopeIsWrittenExactly) {
    struct Case {
        Case(Json e, std::string t) : envelope(std::move(e)), text(std::move(t)) {}
        Json envelope;
        std::string text;
    };
    // Several rows hold a rule of their own. Requests without a payload send "" as data, not an
    // empty object. The private table code " AB12 " is trimmed to "AB12". The entry value of PC
    // goes out as text, 0.5 as "0.5". The number 101 given to QuickJoin for points is left out,
    // while pool sends its 201 as "pt". CREATE_PRIVATE_TABLE keeps 101 for pool but sends 0 for
    // deals. CategoryRequest names its count "deals" for deals and "pCount" for the other three.
    const Case cases[] = {
        {M::SendEmpty("GFM"), R"({"en":"GFM","data":""})"},
        {M::SendLogin("guest", "a@b.in", "pw\"1"),
         R"({"en":"LOGIN","data":{"username":"a@b.in","ult":"guest","pwd":"pw\"1"}})"},
        {M::LOGIN_MOBILE("9876543210", "guest"),
         R"({"en":"LOGIN_MOBILE","data":)" + device(kPlainBlock + R"(,"mobile_no":"9876543210")", "guest") +
             "}"},
        {M::VERIFY_LOGIN_MOBILE("9876543210", "4321", "guest"),
         R"({"en":"VERIFY_LOGIN_MOBILE","data":)" +
             device(kPlainBlock + R"(,"mobile_no":"9876543210","otp":"4321")", "guest") + "}"},
        {M::MobileNumberSignUp("9876543210", "guest"),
         R"({"en":"SP","data":)" + device(kPlainBlock + R"(,"mobile_no":"9876543210")", "guest") + "}"},
        {M::GoogleSingUp("Asha K", "g-42", "a@b.in", "google", "", "signup"),
         R"({"en":"SP","data":)" +
             device(
                 R"("un":"Asha K","_id":"","pp":"","iv":"","fid":"","from_upload":false,"gid":"g-42","oft":"tok-1","password":"","type":"signup","ue":"a@b.in","mobile_no":"")",
                 "google") +
             "}"},
        {M::FBSignUp("Asha K", "f-42", "a@b.in", "FB", "http://p", "signup"),
         R"({"en":"SP","data":)" +
             device(
                 R"("un":"Asha K","_id":"","pp":"http://p","iv":"","fid":"f-42","from_upload":false,"gid":"","oft":"tok-1","password":"","type":"signup","ue":"a@b.in","mobile_no":"")",
                 "FB") +
             "}"},
        {M::Registration("A", "K", "a@b.in", "98", "pw"),
         R"({"en":"REG","data":{"fn":"A","ln":"K","mobile_no":"98","ue":"a@b.in","pwd":"pw"}})"},
        {M::SENDOTP("98"), R"({"en":"VFM","data":{"mobile_no":"98","uid":"u1"}})"},
        {M::VMOBILE("98", "11"),
         R"({"en":"VERIFY_OTP","data":{"mobile_no":"98","otp":"11","playStore":true}})"},
        {M::RESEND("98"), R"({"en":"RESEND","data":{"mobile_no":"98"}})"},
        {M::RESEND_OTP("98"), R"({"en":"RESEND_OTP","data":{"mobile_no":"98"}})"},
        {M::VF("a@b.in"), R"({"en":"VF","data":{"ue":"a@b.in","uid":"u1","playStore":true}})"},
        {M::UUN("New \\ Name"), R"({"en":"UUN","data":{"un":"New \\ Name"}})"},
        {M::UUS("Goa"), R"({"en":"UUS","data":{"state":"Goa","playStore":true}})"},
        {M::UA(7), R"({"en":"UA","data":{"avatarid":7}})"},
        {M::PROFILE("/p.png", 120), R"({"en":"PROFILE","data":{"pp":"/p.png","size":120}})"},
        {M::MP(), R"({"en":"MP","data":{"uid":"u1"}})"},
        {M::GH("Rummy"), R"({"en":"GH","data":{"type":"Rummy"}})"},
        {M::HISTORY("chess"), R"({"en":"HISTORY","data":{"uid":"u1","gametype":"chess"}})"},
        {M::RT("deposit"), R"({"en":"RT","data":{"filter":"deposit"}})"},
        {M::SU("Z12"), R"({"en":"SU","data":{"unique_id":"Z12"}})"},
        {M::SR("o1"), R"({"en":"SR","data":{"oid":"o1"}})"},
        {M::ALLF(), R"({"en":"ALLF","data":""})"},
        {M::LPR(), R"({"en":"LPR","data":""})"},
        {M::AB("o1"), R"({"en":"AB","data":{"oid":"o1"}})"},
        {M::RBR("o1"), R"({"en":"RBR","data":{"oid":"o1"}})"},
        {M::GAF(), R"({"en":"GAF","data":{"uid":"u1"}})"},
        {M::FS("Great \"game\"\n"), R"({"en":"FS","data":{"FeedBackText":"Great \"game\"\n"}})"},
        {M::FM("hi"), R"({"en":"FM","data":{"text":"hi","ct":""}})"},
        {M::GFNC(1), R"({"en":"GFNC","data":{"close":1}})"},
        {M::BVL(), R"({"en":"BVL","data":""})"},
        {M::CBVL("cash"), R"({"en":"CBVL","data":{"uid":"u1","mode":"cash"}})"},
        {M::CategoryRequest(points(), 6, "practice"),
         R"({"en":"GPTC","data":{"mode":"practice","pCount":6}})"},
        {M::CategoryRequest(pool(), 2, "cash"), R"({"en":"GPTCL","data":{"mode":"cash","pCount":2}})"},
        {M::CategoryRequest(deals(), 3, "cash"), R"({"en":"GDTC","data":{"mode":"cash","deals":3}})"},
        {M::CategoryRequest(pure(), 2, "cash"), R"({"en":"GPUTC","data":{"mode":"cash","pCount":2}})"},
        {M::QuickJoin(points(), "practice", "c1", 101, "FTAJ"),
         R"({"en":"FTAJ","data":{"mode":"practice","catid":"c1"}})"},
        {M::QuickJoin(pure(), "cash", "c2", 101, "FTAJPUC"),
         R"({"en":"FTAJPUC","data":{"mode":"cash","catid":"c2"}})"},
        {M::QuickJoin(deals(), "cash", "c3", 101, "FTAJDMC"),
         R"({"en":"FTAJDMC","data":{"mode":"cash","catid":"c3"}})"},
        {M::QuickJoin(pool(), "cash", "c4", 201, "FTAJPMC"),
         R"({"en":"FTAJPMC","data":{"mode":"cash","catid":"c4","pt":201}})"},
        {M::CREATE_PRIVATE_TABLE(pool(), "cash", "c5", 101),
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u1","mode":"cash","catid":"c5","gt":"Pool","pt":101}})"},
        {M::CREATE_PRIVATE_TABLE(deals(), "cash", "c5", 101),
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u1","mode":"cash","catid":"c5","gt":"Deal","pt":0}})"},
        {M::JOIN_PRIVATE_TABLE(" AB12 "), R"({"en":"JOIN_PRIVATE_TABLE","data":{"uid":"u1","code":"AB12"}})"},
        {M::PC("rabit", 0),
         R"({"en":"PC","data":{"uid":"u1","leveltype":"rabit","bv":"0","mode":"cash","tbid":""}})"},
        {M::PC("falcon", 0.5),
         R"({"en":"PC","data":{"uid":"u1","leveltype":"falcon","bv":"0.5","mode":"cash","tbid":""}})"},
        {M::CBL(), R"({"en":"CBL","data":{"uid":"u1","isLeave":false}})"},
        {M::BL(), R"({"en":"BL","data":{"uid":"u1"}})"},
        {M::RJT("u1", "rummy"), R"({"en":"RJT","data":{"_id":"u1","gt":"rummy"}})"},
        {M::RU(), R"({"en":"RU","data":{"code":"RF9"}})"},
        {M::RL(), R"({"en":"RL","data":""})"},
        {M::GMS(), R"({"en":"GMS","data":""})"},
        {M::GACM(), R"({"en":"GACM","data":""})"},
        {M::SMIT("gg"), R"({"en":"SMIT","data":{"t_id":"t5","text":"gg"}})"},
        {M::SEMOJI(3), R"({"en":"SEMOJI","data":{"t_id":"t5","eid":3}})"},
        {M::PRPD("o1", "Ravi"),
         R"({"en":"PRPD","data":{"uid":"u1","uname":"Asha","oid":"o1","oname":"Ravi"}})"},
        {M::ODPS(), R"({"en":"ODPS","data":{"uid":"u1","uname":"Asha"}})"},
        {M::SOUND(true), R"({"en":"SOUND","data":{"su":1}})"},
        {M::MUSIC(false), R"({"en":"MUSIC","data":{"mu":0}})"},
        {M::NOTIF(true), R"({"en":"NOTIF","data":{"an":1}})"},
        {M::LANG("hi"), R"({"en":"LANG","data":{"language":"hi"}})"},
    };
    for (const Case& c : cases) {
        // Quotes, backslashes and line breaks in the arguments must come out escaped: the password
        // pw"1 is expected as pw\"1.
        EXPECT_EQ(engine::writeJson(c.envelope), c.text);
    }
}

TEST_F(Builders, TheDeviceBlockHasItsKeysInOrder) {
    // The verify request is the login request plus "otp", hence 25 keys against 24.
    const Json verify = M::VERIFY_LOGIN_MOBILE("98", "1", "guest")["data"];
    const Json login = M::LOGIN_MOBILE("98", "guest")["data"];
    EXPECT_EQ(verify.size(), 25u);
    EXPECT_EQ(login.size(), 24u);
    std::vector<std::string> keys;
    // Iteration gives the keys in the order in which they are written, so an index stands for a
    // position in the text.
    for (const auto& [k, v] : verify.items()) keys.push_back(k);
    // Eight device keys from "det" to "SerialNumber" come first, then eleven account keys from
    // "un" to "ue". That puts "mobile_no" at index 19, "otp" at 20 and "ult" at 21.
    EXPECT_EQ(keys[19], "mobile_no");
    EXPECT_EQ(keys[20], "otp");
    EXPECT_EQ(keys[21], "ult");
}

TEST_F(Builders, PlayStoreFollowsTheRummyMoneyMode) {
    // Practice alone gives true. A table with friends counts like cash here, so both give false.
    for (const auto& [mode, expected] :
         {std::pair{GameMode::Practice, true}, std::pair{GameMode::Cash, false},
          std::pair{GameMode::PLAYWITHFRIEND, false}}) {
        // Set before each pair of calls, because the builders read the mode when they are called.
        // VF is checked too, since it writes "playStore" without the device block.
        RummyPlayingManager::Inst->_GameMode = mode;
        EXPECT_EQ(M::MobileNumberSignUp("1", "guest")["data"]["playStore"], expected);
        EXPECT_EQ(M::VF("a")["data"]["playStore"], expected);
    }
}

TEST_F(Builders, ChessEntryTakesTheModeOfTheRunningGame) {
    // The running-game record of the persistent root (its mode is Cash until a screen chooses).
    ASSERT_TRUE(VentroController::Inst);
    VentroController& game = *VentroController::Inst;
    for (const auto& [mode, text] :
         {std::pair{GameMode::Cash, "cash"}, std::pair{GameMode::Practice, "practice"},
          std::pair{GameMode::PLAYWITHFRIEND, ""}}) {
        // The rummy mode stays at Practice from SetUp during the whole loop. A result of "cash"
        // therefore shows that PC reads the mode of this record and not that of the rummy table.
        game._gameMode = mode;
        EXPECT_EQ(M::PC("chitah", 100)["data"]["mode"], text);
        // A whole amount is written without a decimal part: 100 gives "100", not "100.0".
        EXPECT_EQ(M::PC("chitah", 100)["data"]["bv"], "100");
    }
}

TEST_F(Builders, ANonFiniteNumberIsSentAsZero) {
    // JSON has no form for NaN or infinity, so such a number is replaced before writing. The
    // version field becomes the number 0, and the entry value, which is sent as text, becomes "0".
    // The replacement must also leave a line in the log.
    VentrosConfig::Inst->Version = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(M::LOGIN_MOBILE("1", "guest")["data"]["av"], 0);
    EXPECT_EQ(M::PC("rabit", std::numeric_limits<double>::infinity())["data"]["bv"], "0");
    EXPECT_TRUE(log->contains("non-finite"));
}

TEST_F(Builders, WithNobodySignedInThePlayerValuesAreEmpty) {
    // Replaces the whole record that SetUp filled. The "uid" key must still be written, with an
    // empty value, so the shape of the request does not depend on the sign-in.
    GS::Inst->_userData = UserData{};
    EXPECT_EQ(engine::writeJson(M::CBL()), R"({"en":"CBL","data":{"uid":"","isLeave":false}})");
}

}  // namespace
