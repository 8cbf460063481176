// The rummy dashboard, the playing-mode screen, the variant screen and the table chooser, with the message
// pop-up's confirmations: from the dashboard's start to the join request.

#include <cmath>

#include "LobbySceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/RummyDashBoard.h"
#include "lobby/RummyType.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/ErrorPopUp.h"
#include "wallet/Wallete.h"

using namespace lobbytest;

namespace {

using Sent = std::vector<std::string>;

class RummyLobby : public LobbyScene {
  protected:
    void SetUp() override { open("RumyyDashboard"); }
    ErrorPopUp& popUp() { return *ErrorPopUp::Inst; }
    GameTypeHandler& chooser() { return *GameTypeHandler::Inst; }
    RummyPlayingManager& rummy() { return *RummyPlayingManager::Inst; }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject* o = find(name);
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    std::string entry(const char* panel) {
        engine::SceneObject* p = find(panel);
        engine::SceneObject* value = p ? p->child(2) : nullptr;
        auto* t = value ? value->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    bool interactable(const char* name) {
        engine::SceneObject* o = find(name);
        auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && b->interactable();
    }
    /// Quick play or private table, then a variant whose categories the server answers with `answer`.
    void choose(const char* mode, const char* variantButton, const std::string& answerEvent,
                const std::string& answer) {
        ASSERT_EQ(clickAndWait(mode), "");
        ASSERT_EQ(click(variantButton), "");
        sent().clear();
        receive(R"({"en":")" + answerEvent + R"(","data":)" + answer + "}");
        frames(1);
    }
    void pressOk() { popUp().OnClickBtn("ok"); }
    /// Clicks and lets the panel's opening tween end.
    std::string clickAndWait(const std::string& name) {
        std::string refused = click(name);
        runFor(0.5);
        return refused;
    }
};

TEST_F(RummyLobby, StartFillsTheHeaderAndLaysItOutForTheMode) {
    EXPECT_EQ(textOf("Txt_UserName"), "Asha");
    EXPECT_EQ(textOf("Txt_UserChips"), "2500");
    EXPECT_EQ(textOf("Txt_UserCash"), "120.5");
    EXPECT_EQ(textOf("Txt_UserID_Hdr"), "VN1001");
    EXPECT_EQ(textOf("Txt_AvailableCashVal"), "₹ 120.5");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");
    EXPECT_EQ(spriteOf("UserProfile"), "3");
    EXPECT_EQ(scaleOf("UserChipsDetails"), 1);
    EXPECT_EQ(scaleOf("UserCashDetails"), 0);
    EXPECT_EQ(scaleOf("cutline_cash"), 0);
    // A balance update rewrites chips and cash; the withdrawal label keeps showing the winnings.
    GS::UpdateChips(3000, 150);
    EXPECT_EQ(textOf("Txt_UserChips"), "3000");
    EXPECT_EQ(textOf("Txt_UserCash"), "150");
    EXPECT_EQ(textOf("Txt_AvailableCashVal"), "₹ 150");
    EXPECT_EQ(textOf("Txt_AvailableCashVal_Withdrawal"), "₹ 40");
}

TEST_F(RummyLobby, PlayingModesAndTheStepBack) {
    ASSERT_EQ(clickAndWait("Btn_QuikPlay"), "");
    EXPECT_EQ(GS::Inst->_rummyPlayingMode, RummyPlayingMode::QuikPlay);
    EXPECT_EQ(scaleOf("RummyPlayingModeScreen"), 0);
    EXPECT_EQ(scaleOf("CenterContent_Rummy"), 1);
    EXPECT_EQ(scaleOf("Viewport_RummyType"), 1);
    EXPECT_EQ(scaleOf("Viewport_PrivateTable"), 0);
    ASSERT_EQ(clickAndWait("Btn_Back_RummyDashboard"), "");
    EXPECT_EQ(scaleOf("CenterContent_Rummy"), 0);
    EXPECT_EQ(scaleOf("RummyPlayingModeScreen"), 1);

    ASSERT_EQ(clickAndWait("Btn_PrivateTable"), "");
    EXPECT_EQ(scaleOf("Viewport_PrivateTable"), 1);
    ASSERT_EQ(type("InputField_EnterCodeJoinTable", "AB12"), "");
    ASSERT_EQ(click("Btn_CreateTable"), "");
    EXPECT_EQ(scaleOf("Viewport_RummyType"), 1);
    ASSERT_EQ(clickAndWait("Btn_Back_RummyDashboard"), "");  // back to the private-table view, not further
    EXPECT_EQ(scaleOf("Viewport_PrivateTable"), 1);
    EXPECT_EQ(scaleOf("CenterContent_Rummy"), 1);
    EXPECT_EQ(textOf("InputField_EnterCodeJoinTable/Text"), "");
    ASSERT_EQ(clickAndWait("Btn_Back_RummyDashboard"), "");
    EXPECT_EQ(scaleOf("RummyPlayingModeScreen"), 1);
}

TEST_F(RummyLobby, APrivateTableIsJoinedByItsTrimmedCode) {
    ASSERT_EQ(clickAndWait("Btn_PrivateTable"), "");
    ASSERT_EQ(click("Btn_JoinTable"), "");
    EXPECT_EQ(popUp().MessageText(), "Please enter code first.");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_TRUE(sent().empty());
    pressOk();
    ASSERT_EQ(type("InputField_EnterCodeJoinTable", "\"XK42\""), "");
    ASSERT_EQ(click("Btn_JoinTable"), "");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"JOIN_PRIVATE_TABLE","data":{"uid":"u-1","code":"XK42"}})"}));
}

TEST_F(RummyLobby, WalletButtonsAskToChangeModeAndTheConfirmationSwitchesToTheNamedMode) {
    ASSERT_TRUE(Wallete::Inst);
    RummyDashBoard::Inst->OnClickBtn("addcash");
    EXPECT_EQ(popUp().HeaderText(), "Alert");
    EXPECT_EQ(popUp().MessageText(), "Please change mode to access this wallet");
    EXPECT_EQ(popUp().PopUpType, "ChangeToCash");
    EXPECT_TRUE(popUp().CancelShown());
    pressOk();
    EXPECT_EQ(rummy()._GameMode, GameMode::Cash);
    EXPECT_EQ(Wallete::Inst->OpenTab(), "");
    pressOk();  // a second OK on the same key does not switch back
    EXPECT_EQ(rummy()._GameMode, GameMode::Cash);
    RummyDashBoard::Inst->OnClickBtn("addcash");
    EXPECT_EQ(Wallete::Inst->OpenTab(), "AddFund");

    ErrorPopUp::Inst->PopUpType = "ChangeToPractice";
    pressOk();
    EXPECT_EQ(rummy()._GameMode, GameMode::Practice);
    RummyDashBoard::Inst->OnClickBtn("practice");
    EXPECT_EQ(rummy()._GameMode, GameMode::Cash);
}

TEST_F(RummyLobby, DealsAnswerLaysOutTheStepsAndTheSliderReleaseSelects) {
    choose("Btn_QuikPlay", "Btn_DealRummy", "GDTC",
           R"([{"_id":"\"d-10\"","fee":10},{"_id":"d-25","fee":25},{"_id":"d-50","fee":50}])");
    EXPECT_EQ(rummy()._TypeOfRummy, TypeOfRummy::DEALS_RUMMY);
    EXPECT_EQ(scaleOf("GameTypePopUp"), 1);
    EXPECT_EQ(scaleOf("GameTypePopUpParent"), 1);
    EXPECT_EQ(textOf("Txt_PopUpHeader_RummyType"), "Deal Rummy");
    EXPECT_EQ(scaleOf("CenterContent_DealRummy"), 1);
    EXPECT_EQ(scaleOf("CenterContent_PointRummy"), 0);
    engine::SceneObject* markers = find("SliderBackground_PointRummy");
    ASSERT_EQ(markers->childCount(), 3u);
    EXPECT_EQ(markers->child(1)->name(), "25");
    EXPECT_EQ(textOf("50/ValueTxt"), "50");
    EXPECT_EQ(entry("Bg_EntryFees_DealRummy"), "10");
    EXPECT_EQ(chooser()._catid, "d-10");
    EXPECT_EQ(chooser().SliderPointValue_PointRummy->maxValue(), 2);
    EXPECT_EQ(spriteOf("Icon_Chips"), "Icon_RummyChips");

    chooser().SliderPointValue_PointRummy->setValue(1.6f);
    chooser().SliderUp();
    EXPECT_EQ(entry("Bg_EntryFees_DealRummy"), "25");
    EXPECT_EQ(chooser()._catid, "d-25");

    // Another count asks again; the answer rebuilds the markers with step 0 selected.
    ASSERT_EQ(click("btn_3Deal"), "");
    EXPECT_EQ(takeSent(), (Sent{R"({"en":"GDTC","data":{"mode":"practice","deals":3}})"}));
    EXPECT_EQ(spriteOf("btn_3Deal"), "select_playerbtn");
    EXPECT_EQ(spriteOf("btn_2Deal"), "deselect_playerbtn");
    receive(R"({"en":"GDTC","data":[{"_id":"d3-5","fee":5},{"_id":"d3-8","fee":8}]})");
    frames(1);
    EXPECT_EQ(find("SliderBackground_PointRummy")->childCount(), 2u);
    EXPECT_EQ(chooser()._catid, "d3-5");
    // "2Player" means nothing to a deals chooser.
    chooser().OnClickBtns("2Player");
    EXPECT_TRUE(sent().empty());
}

TEST_F(RummyLobby, PointsEntryIsTheFloatProductAndTheStepButtonsNeedOneTouch) {
    choose("Btn_QuikPlay", "Btn_PointRummy", "GPTC", R"([{"_id":"p-1","cpp":0.05},{"_id":"p-2","cpp":0.1}])");
    EXPECT_EQ(entry("Bg_EntryFeesPointRummy"), "4");
    chooser().PlusValue();  // no touch on the screen: nothing
    EXPECT_EQ(chooser()._catid, "p-1");
    engine::Input::current().touchDown(0, {10, 10});
    frames(1);
    chooser().PlusValue();
    EXPECT_EQ(entry("Bg_EntryFeesPointRummy"), "8");
    EXPECT_EQ(chooser()._catid, "p-2");
    chooser().PlusValue();  // the slider keeps within its steps
    EXPECT_EQ(chooser()._catid, "p-2");
    chooser().MinusValue();
    EXPECT_EQ(chooser()._catid, "p-1");
}

TEST_F(RummyLobby, AnAnswerReadsTheKeyOfTheStoredVariantAndABadAnswerIsLogged) {
    choose("Btn_QuikPlay", "Btn_DealRummy", "GDTC", R"([{"_id":"d-1","fee":7,"cpp":0.5}])");
    receive(
        R"({"en":"GPTC","data":[{"_id":"x-1","fee":30,"cpp":0.25}]})");  // read with "fee": a deals chooser
    frames(1);
    EXPECT_EQ(entry("Bg_EntryFees_DealRummy"), "30");
    receive(R"({"en":"GDTC","data":[{"_id":"x-2","fee":"many"}]})");
    EXPECT_TRUE(logged("GPTC ERROR________________"));
    EXPECT_EQ(chooser()._catid, "");
    // With no category selected there is nothing to join.
    ASSERT_EQ(click("Btn_Play_DealRummy"), "");
    EXPECT_EQ(popUp().PopUpType, "");
    EXPECT_EQ(popUp().MessageText(), "Please select a table first.");
    receive(R"({"en":"GDTC","data":[]})");
    EXPECT_EQ(chooser().SliderPointValue_PointRummy->maxValue(), -1);
    EXPECT_EQ(find("SliderBackground_PointRummy")->childCount(), 0u);
}

TEST_F(RummyLobby, AModeSwitchWhileTheChooserIsOpenDropsItsCategory) {
    choose("Btn_QuikPlay", "Btn_PointRummy", "GPTC", R"([{"_id":"practice-1","cpp":0.05}])");
    ASSERT_EQ(chooser()._catid, "practice-1");
    ASSERT_EQ(click("Btn_Practice"), "");
    ASSERT_EQ(rummy()._GameMode, GameMode::Cash);
    ASSERT_EQ(click("Btn_PlayPointRummy"), "");
    EXPECT_EQ(popUp().MessageText(), "Please select a table first.");
    pressOk();
    EXPECT_TRUE(sent().empty());
}

struct JoinCase {
    const char* variantButton;
    const char* answerEvent;
    const char* valueKey;
    const char* playButton;
    GameMode mode;
    const char* popUpType;
    const char* text;
    const char* quickPlay;
    const char* privateTable;
    bool hidesVariants;
};

TEST_F(RummyLobby, EveryVariantConfirmsThenJoinsInBothModes) {
    const JoinCase cases[] = {
        {"Btn_PointRummy", "GPTC", "cpp", "Btn_PlayPointRummy", GameMode::Practice, "ConfirmPointRummy",
         "Confirm to play <Color=orange> Points Rummy</Color>?",
         R"({"en":"FTAJ","data":{"mode":"practice","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"practice","catid":"c-1","gt":"Point","pt":0}})",
         true},
        {"Btn_PointRummy", "GPTC", "cpp", "Btn_PlayPointRummy", GameMode::Cash, "ConfirmPointRummy",
         "Confirm to play <Color=cyan> Points Rummy</Color>?",
         R"({"en":"FTAJC","data":{"mode":"cash","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"cash","catid":"c-1","gt":"Point","pt":0}})",
         true},
        {"Btn_PureRummy", "GPUTC", "cpp", "Btn_PlayPureRummy", GameMode::Practice, "ConfirmPureRummy",
         "Confirm to play <Color=orange> Pure Rummy</Color>?",
         R"({"en":"FTAJPU","data":{"mode":"practice","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"practice","catid":"c-1","gt":"Pure","pt":0}})",
         false},
        {"Btn_PureRummy", "GPUTC", "cpp", "Btn_PlayPureRummy", GameMode::Cash, "ConfirmPureRummy",
         "Confirm to play <Color=cyan> Pure Rummy</Color>?",
         R"({"en":"FTAJPUC","data":{"mode":"cash","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"cash","catid":"c-1","gt":"Pure","pt":0}})",
         false},
        {"Btn_DealRummy", "GDTC", "fee", "Btn_Play_DealRummy", GameMode::Practice, "ConfirmDealRummy",
         "Confirm to play <Color=orange> Deals Rummy</Color>?",
         R"({"en":"FTAJDM","data":{"mode":"practice","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"practice","catid":"c-1","gt":"Deal","pt":0}})",
         true},
        {"Btn_DealRummy", "GDTC", "fee", "Btn_Play_DealRummy", GameMode::Cash, "ConfirmDealRummy",
         "Confirm to play <Color=cyan> Deals Rummy</Color>?",
         R"({"en":"FTAJDMC","data":{"mode":"cash","catid":"c-1"}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"cash","catid":"c-1","gt":"Deal","pt":0}})",
         true},
        {"Btn_PoolRummy", "GPTCL", "fee", "Btn_PlayPoolRummy", GameMode::Practice, "ConfirmPoolRummy",
         "Confirm to play <Color=orange> Pool Rummy</Color>?",
         R"({"en":"FTAJPM","data":{"mode":"practice","catid":"c-1","pt":201}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"practice","catid":"c-1","gt":"Pool","pt":201}})",
         true},
        {"Btn_PoolRummy", "GPTCL", "fee", "Btn_PlayPoolRummy", GameMode::Cash, "ConfirmPoolRummy",
         "Confirm to play <Color=cyan> Pool Rummy</Color>?",
         R"({"en":"FTAJPMC","data":{"mode":"cash","catid":"c-1","pt":201}})",
         R"({"en":"CREATE_PRIVATE_TABLE","data":{"uid":"u-1","mode":"cash","catid":"c-1","gt":"Pool","pt":201}})",
         true},
    };
    for (const JoinCase& c : cases) {
        for (const char* playMode : {"Btn_QuikPlay", "Btn_PrivateTable"}) {
            SCOPED_TRACE(std::string(c.variantButton) + (c.mode == GameMode::Cash ? " cash " : " practice ") +
                         playMode);
            rummy()._GameMode = c.mode;
            RummyType::Inst->ManageRummyTypeScreen(1);
            RummyDashBoard::Inst->OnClickBtn("backrummymode");
            RummyDashBoard::Inst->OnClickBtn("backrummymode");
            runFor(0.5);
            ASSERT_EQ(clickAndWait(playMode), "");
            if (std::string(playMode) == "Btn_PrivateTable") {
                ASSERT_EQ(click("Btn_CreateTable"), "");
            }
            ASSERT_EQ(click(c.variantButton), "");
            sent().clear();
            receive(std::string(R"({"en":")") + c.answerEvent + R"(","data":[{"_id":"c-1",")" + c.valueKey +
                    R"(":5}]})");
            frames(1);
            if (std::string(c.answerEvent) == "GPTCL") {
                ASSERT_EQ(click("btn_201Pool"), "");
            }
            ASSERT_EQ(click(c.playButton), "");
            EXPECT_EQ(popUp().HeaderText(), "Welcome");
            EXPECT_EQ(popUp().MessageText(), c.text);
            EXPECT_EQ(popUp().PopUpType, c.popUpType);
            EXPECT_TRUE(popUp().CancelShown());
            EXPECT_FALSE(interactable("Btn_PlayPointRummy"));
            runFor(2.05);
            EXPECT_TRUE(interactable("Btn_PlayPointRummy"));
            EXPECT_TRUE(sent().empty());
            ASSERT_EQ(click("Btn_Ok"), "");
            EXPECT_EQ(takeSent(),
                      (Sent{std::string(playMode) == "Btn_QuikPlay" ? c.quickPlay : c.privateTable}));
            EXPECT_EQ(scaleOf("RummyTypeScreen"), c.hidesVariants ? 0 : 1);
            EXPECT_FALSE(popUp().IsShown());
            chooser().OnClickBtns("close");
        }
    }
}

TEST_F(RummyLobby, ClosingThePoolChooserResetsItsPoints) {
    choose("Btn_QuikPlay", "Btn_PoolRummy", "GPTCL", R"([{"_id":"c-1","fee":5}])");
    ASSERT_EQ(click("btn_201Pool"), "");
    EXPECT_EQ(chooser().PoolPoint, 201);
    ASSERT_EQ(click("Btn_CloseGameType"), "");
    EXPECT_EQ(scaleOf("GameTypePopUp"), 0);
    EXPECT_EQ(chooser().PoolPoint, 101);
    EXPECT_EQ(spriteOf("btn_101Pool"), "select_playerbtn");
    EXPECT_EQ(spriteOf("btn_201Pool"), "deselect_playerbtn");
    // A confirmation with the playing mode None sends nothing.
    GS::Inst->_rummyPlayingMode = RummyPlayingMode::None;
    ErrorPopUp::Inst->PopUpType = "ConfirmPoolRummy";
    pressOk();
    EXPECT_TRUE(sent().empty());
}

TEST_F(RummyLobby, BackKeyAsksBeforeQuittingAndOkQuits) {
    engine::Input::current().keyPress(engine::KeyCode::Escape);
    frames(1);
    EXPECT_EQ(popUp().HeaderText(), "Exit Game");
    EXPECT_EQ(popUp().PopUpType, "ExitZemkora");
    pressOk();
    frames(1);
    EXPECT_TRUE(engine().hasQuit());
}

}  // namespace
