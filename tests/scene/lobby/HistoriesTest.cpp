// The profile's two histories on scene "GameSelection" with the manual clock: the game history ("GH") and
// the transaction history ("RT") with their rows, texts, colours, titles, the list's scroll reset and the
// failure paths (an amount that is not a number, no list, a missing row template).

#include "LobbySceneFixture.h"
#include "account/UserProfile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/GameHistory.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"
#include "wallet/TransactionHistory.h"

using namespace lobbytest;

namespace {

// Each test opens "GameSelection" with a signed-in player, hands server answers to the dispatcher
// through receive and reads the result back from the scene, so the screens are checked by what
// they display. A scale of 1 means an open screen and 0 a closed one. The game history and the
// transaction history share the row helpers here but differ in order: one sets its title after its
// rows, the other before them. Tests therefore close a screen before a failing answer, so that a
// scale of 0 afterwards proves that the answer did not open it.
class Histories : public LobbyScene {
  protected:
    void SetUp() override { open("GameSelection"); }
    /// The rows of a list, after the frame that removes the replaced ones.
    std::vector<engine::SceneObject*> rows(const char* content) {
        // Replaced rows are still children until a frame has passed; counting without it would mix
        // old rows with new ones.
        frames(1);
        engine::SceneObject* c = find(content);
        // An absent content object reads as an empty list, so tests that index into the result
        // assert its size first.
        return c ? c->children() : std::vector<engine::SceneObject*>{};
    }
    static std::string cell(engine::SceneObject* row, const char* name) {
        engine::SceneObject* o = FindInChildren(*row, name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Looks the view up at each call, so the reference belongs to the scene loaded at that moment
    // and should not be kept across a scene change.
    engine::ScrollRect& scroll() {
        return *find("Scroll View_TransactionHistory")->getComponent<engine::ScrollRect>();
    }
    // Server text that holds markup must reach a cell in this escaped form, while the colour tags
    // the screen adds around it stay live.
    static std::string lit(const char* s) { return engine::RichText::escape(s); }
};

// Covers the three status forms: "Won" gives a green plus, "Loss" a red minus, and "Drop" a bare
// dash although its entry carries the amount 7.
TEST_F(Histories, TheGameHistoryShowsEachGameWithItsStatusAndTheKindAsTitle) {
    ASSERT_TRUE(GameHistory::Inst);
    UserProfile::Inst->OpenProfileScreen();
    EXPECT_EQ(find("GameHistory")->getComponent<GameHistory>(), GameHistory::Inst.get());
    // The inner quotes of "Rummy" and "Gold <b>" are part of the values and must be trimmed.
    // Amounts arrive both as strings and as a plain number.
    receive(R"({"en":"GH","data":{"type":"\"Rummy\"","GH":[)"
            R"({"level":"\"Gold <b>\"","cd":"2026-12-01","time":"18:05","status":"Won","amount":"0"},)"
            R"({"level":"Silver","cd":"2026-12-02","time":"<i>9:00","status":"Loss","amount":"12.50"},)"
            R"({"level":"Bronze","cd":"2026-12-03","time":"10:00","status":"Drop","amount":7}]}})");
    EXPECT_EQ(scaleOf("GameHistory"), 1);
    EXPECT_EQ(textOf("Title_GameHistory"), "Rummy");
    auto r = rows("Content_GameHistory");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(cell(r[0], "Txt_GameLevel"), lit("Gold <b>"));
    EXPECT_EQ(cell(r[0], "Txt_PlayedDate"), "2026-12-01\n<Color=orange>18:05</Color>");
    EXPECT_EQ(cell(r[0], "Txt_GameStatus"), "Won (<Color=green>+0</Color>)");
    // Just the time is escaped; the orange tag is the screen's own and must remain outside the
    // escaped part.
    EXPECT_EQ(cell(r[1], "Txt_PlayedDate"), "2026-12-02\n<Color=orange>" + lit("<i>9:00") + "</Color>");
    // The amount is parsed and printed again as a number, so "12.50" loses its last zero. The
    // transaction list, in contrast, keeps the digits as they came.
    EXPECT_EQ(cell(r[1], "Txt_GameStatus"), "Loss (<Color=red>-12.5</Color>)");
    EXPECT_EQ(cell(r[2], "Txt_GameStatus"), "-");

    // "type" alone changes only the title.
    receive(R"({"en":"GH","data":{"type":"Chess"}})");
    EXPECT_EQ(textOf("Title_GameHistory"), "Chess");
    EXPECT_EQ(rows("Content_GameHistory").size(), 3u);

    // click returns the reason for a refusal, so an empty string means that the button took the
    // click.
    EXPECT_EQ(click("Btn_CloseHistory"), "");
    EXPECT_EQ(scaleOf("GameHistory"), 0);
    receive(R"({"en":"GH","data":{"GH":[]}})");  // an empty list: the old rows go, the panel opens
    EXPECT_EQ(scaleOf("GameHistory"), 1);
    EXPECT_TRUE(rows("Content_GameHistory").empty());
    // The last answer had no "type", so the title of the answer before it stands.
    EXPECT_EQ(textOf("Title_GameHistory"), "Chess");
}

// Rows are filled in order, and the amount is read after the level and the date. A bad amount
// therefore leaves its own row half filled, builds nothing after it, and skips the title and the
// opening, which come last.
TEST_F(Histories, AGameWhoseAmountIsNotANumberStopsTheListAtItsRow) {
    // A longer list before: its rows are not kept beyond the failing row, nor its status on that row.
    receive(R"({"en":"GH","data":{"GH":[)"
            R"({"level":"X","cd":"x","time":"x","status":"Won","amount":"1"},)"
            R"({"level":"X","cd":"x","time":"x","status":"Won","amount":"1"},)"
            R"({"level":"X","cd":"x","time":"x","status":"Won","amount":"1"},)"
            R"({"level":"X","cd":"x","time":"x","status":"Won","amount":"1"}]}})");
    ASSERT_EQ(rows("Content_GameHistory").size(), 4u);
    // The first answer opened the panel; closed here, its scale can show whether the failing
    // answer opens it.
    GameHistory::Inst->CloseGameHistory();
    receive(R"({"en":"GH","data":{"type":"Chess","GH":[)"
            R"({"level":"A","cd":"d1","time":"t1","status":"Won","amount":"5"},)"
            R"({"level":"B","cd":"d2","time":"t2","status":"Won","amount":"five"},)"
            R"({"level":"C","cd":"d3","time":"t3","status":"Won","amount":"6"}]}})");
    // Rows are counted from 0: entry "B" is the second in the list and is reported as row 1.
    EXPECT_TRUE(logged("\"amount\" is not a number: the history stops at row 1"));
    EXPECT_EQ(scaleOf("GameHistory"), 0);
    EXPECT_EQ(textOf("Title_GameHistory"), "") << "the title is not set by that answer";
    auto r = rows("Content_GameHistory");
    // Rows "A" and "B" remain; "C" was not built although its own amount is valid.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(cell(r[0], "Txt_GameStatus"), "Won (<Color=green>+5</Color>)");
    EXPECT_EQ(cell(r[1], "Txt_GameLevel"), "B");
    EXPECT_EQ(cell(r[1], "Txt_PlayedDate"), "d2\n<Color=orange>t2</Color>");
    EXPECT_EQ(cell(r[1], "Txt_GameStatus"), "");

    // Rows another screen put under the list go with the next answer.
    engine::SceneObject* content = find("Content_GameHistory");
    // This child was not made by the history, so the single row counted below shows that clearing
    // goes by the children of the content object and not by a list of the screen's own rows.
    engine().instantiate(nlohmann::ordered_json{{"name", "ForeignRow"}}, content);
    receive(R"({"en":"GH","data":{"GH":[{"level":"D","cd":"d","time":"t","status":"Won","amount":"2"}]}})");
    r = rows("Content_GameHistory");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(cell(r[0], "Txt_GameLevel"), "D");
    GameHistory::Inst->CloseGameHistory();

    // Without its row template the list is logged and the panel stays closed.
    GameHistory::Inst->rowTemplate = "_prefabs/NoSuchCell";
    receive(R"({"en":"GH","data":{"GH":[{"level":"A","cd":"d","time":"t","status":"Won","amount":"1"}]}})");
    EXPECT_TRUE(logged("the row template \"_prefabs/NoSuchCell\" is missing"));
    EXPECT_EQ(scaleOf("GameHistory"), 0);
}

// The order here is title, rows, opening. A failure in a row thus leaves the new title and the
// rows built so far on a screen that stays closed.
TEST_F(Histories, TheTransactionListShowsColouredAmountsAsReceivedAndResetsItsScroll) {
    ASSERT_TRUE(TransactionHistory::Inst);
    EXPECT_EQ(scaleOf("TransactionHistory"), 0);
    // Moves the content away from the top. The reset must bring y from 300 back to 0 and keep x at
    // 5 and z at 2.
    find("Content_TransactionHistory")
        ->getComponent<engine::RectTransform>()
        ->setAnchoredPosition3D({5, 300, 2});
    receive(R"({"en":"RT","data":{"type":"\"withdraw\"","th":[)"
            R"({"cd":"2026-12-01","time":"18:05","tp":"Withdraw <b>to bank","c":"-120.50"},)"
            R"({"cd":"2026-12-02","time":"9:00","tp":"Deposit","c":"0"},)"
            R"({"cd":"2026-12-03","time":"<i>","tp":"Bonus","c":"1,000"}]}})");
    // Counted from 0, so the third entry is row 2. The comma in "1,000" makes it no number, even
    // though it reads as one.
    EXPECT_TRUE(logged(std::string(TransactionHistory::kErrorPrefix) +
                       " row 2: the amount \"1,000\" is not a number"));
    EXPECT_EQ(scaleOf("TransactionHistory"), 0) << "not opened after a failure";
    EXPECT_EQ(textOf("Title_History"), "Withdrawals") << "the title comes first";
    auto r = rows("Content_TransactionHistory");
    ASSERT_EQ(r.size(), 3u) << "rows made before the failure stay";
    EXPECT_EQ(cell(r[0], "Txt_Date"), "2026-12-01\n<Color=orange>18:05</Color>");
    EXPECT_EQ(cell(r[0], "Txt_Discription"), lit("Withdraw <b>to bank"));
    // The text is shown as received, with both decimals; the number is needed to pick the colour.
    EXPECT_EQ(cell(r[0], "Txt_Amount"), "<Color=red>-120.50</Color>");
    // Zero counts as not negative and gets green; red needs an amount below zero.
    EXPECT_EQ(cell(r[1], "Txt_Amount"), "<Color=green>0</Color>");
    EXPECT_EQ(cell(r[2], "Txt_Amount"), "");

    receive(R"({"en":"RT","data":{"type":"deposit","th":[{"cd":"d","time":"t","tp":"UPI","c":"250"}]}})");
    EXPECT_EQ(scaleOf("TransactionHistory"), 1);
    EXPECT_EQ(textOf("Title_History"), "Deposit");
    EXPECT_FALSE(scroll().enabled()) << "scrolling stays off until the reset is done";
    EXPECT_EQ(find("Content_TransactionHistory")->getComponent<engine::RectTransform>()->anchoredPosition3D(),
              (engine::Vec3{5, 0, 2}));
    // The checks at 0.45 s and 0.55 s bracket the moment when scrolling comes back, about half a
    // second after the answer.
    runFor(0.45);
    EXPECT_FALSE(scroll().enabled());
    runFor(0.1);
    EXPECT_TRUE(scroll().enabled());
    r = rows("Content_TransactionHistory");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(cell(r[0], "Txt_Amount"), "<Color=green>250</Color>");
    EXPECT_EQ(r[0]->transform().localScale().x, 1);

    // An unknown filter keeps the title; an empty list empties the screen and opens it.
    EXPECT_EQ(click("Btn_CloseTransactionHistory"), "");
    EXPECT_EQ(scaleOf("TransactionHistory"), 0);
    receive(R"({"en":"RT","data":{"type":"bonus","th":[]}})");
    EXPECT_EQ(textOf("Title_History"), "Deposit");
    EXPECT_EQ(scaleOf("TransactionHistory"), 1);
    EXPECT_TRUE(rows("Content_TransactionHistory").empty());
    receive(R"({"en":"RT","data":{"type":"all"}})");
    // The title changes to "All" although the answer has no list, because it is set before the
    // list is looked for.
    EXPECT_EQ(textOf("Title_History"), "All");
    EXPECT_TRUE(logged(std::string(TransactionHistory::kErrorPrefix) + " the answer has no \"th\" list"));

    // The empty list had opened the screen; without this close the final scale check could not
    // tell a refused opening from an old one.
    TransactionHistory::Inst->OnClickBtn("close");
    TransactionHistory::Inst->rowTemplate = "_prefabs/NoSuchCell";
    receive(R"({"en":"RT","data":{"type":"all","th":[{"cd":"d","time":"t","tp":"UPI","c":"1"}]}})");
    EXPECT_TRUE(logged("the row template \"_prefabs/NoSuchCell\" is missing"));
    EXPECT_EQ(scaleOf("TransactionHistory"), 0);
}

// Both histories trim the configured characters, not only the double quote.
TEST_F(Histories, BothHistoriesTrimTheConfiguredCharacters) {
    ASSERT_TRUE(VentrosConfig::Inst);
    // Each character of this string is trimmed on its own: "*Gold\"" loses a star in front and a
    // quote behind and becomes "Gold".
    VentrosConfig::Inst->trim_char_arry = "\"*";
    receive(R"({"en":"GH","data":{"type":"*Rummy*","GH":[)"
            R"({"level":"*Gold\"","cd":"*2026-12-01","time":"18:05*","status":"*Won*","amount":"*7*"}]}})");
    EXPECT_EQ(textOf("Title_GameHistory"), "Rummy");
    auto r = rows("Content_GameHistory");
    // The log is added to the message because an untrimmed "*7*" would be no number and would show
    // up there as the reason.
    ASSERT_EQ(r.size(), 1u) << dumpLog();
    EXPECT_EQ(cell(r[0], "Txt_GameLevel"), "Gold");
    EXPECT_EQ(cell(r[0], "Txt_PlayedDate"), "2026-12-01\n<Color=orange>18:05</Color>");
    EXPECT_EQ(cell(r[0], "Txt_GameStatus"), "Won (<Color=green>+7</Color>)");
    receive(
        R"({"en":"RT","data":{"type":"*deposit*","th":[{"cd":"d","time":"t","tp":"*UPI\"","c":"*250*"}]}})");
    EXPECT_EQ(textOf("Title_History"), "Deposit");
    r = rows("Content_TransactionHistory");
    ASSERT_EQ(r.size(), 1u) << dumpLog();
    EXPECT_EQ(cell(r[0], "Txt_Discription"), "UPI");
    EXPECT_EQ(cell(r[0], "Txt_Amount"), "<Color=green>250</Color>");
}

// The other lobby scenes hold the same two screens beside the profile.
TEST_F(Histories, EveryLobbySceneHoldsBothScreens) {
    for (const char* scene : {"RumyyDashboard", "EightBallPoolDashboard"}) {
        SCOPED_TRACE(scene);
        // An empty result means that the scene was loaded; the trace above names the scene if a
        // check in this round fails.
        ASSERT_EQ(engine().loadSceneNow(scene), "");
        frames(2);
        receive(
            R"({"en":"GH","data":{"type":"Rummy","GH":[{"level":"A","cd":"d","time":"t","status":"Won","amount":"1"}]}})");
        EXPECT_EQ(scaleOf("GameHistory"), 1);
        receive(R"({"en":"RT","data":{"type":"all","th":[{"cd":"d","time":"t","tp":"UPI","c":"-1"}]}})");
        EXPECT_EQ(scaleOf("TransactionHistory"), 1);
        // One row in the second scene too shows that no row of the first scene's list was carried
        // over.
        EXPECT_EQ(rows("Content_TransactionHistory").size(), 1u);
    }
}

}  // namespace
