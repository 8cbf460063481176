// The rummy table's UI: the buttons and their one-touch rule, the button row's order, the header of every
// kind, the confirmation pop-up, the declaration and the sound button.

#include "TableFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardController.h"
#include "rummy/CardManager.h"
#include "rummy/HandHooks.h"
#include "shell/SoundManager.h"

using namespace tabletest;

namespace {

class TableUi : public TableScene {
  protected:
    void TearDown() override {
        // The hooks are static and outlive the test, while the tests assign lambdas that hold
        // references to their local counters. Clearing them here keeps a later test from calling
        // into variables that are gone.
        HandHooks::Group = HandHooks::Sort = HandHooks::LayOut = nullptr;
        HandHooks::MoveToFinishSlot = HandHooks::ReturnFinishCard = nullptr;
    }
    /// The hand's card object `i` (1 to 13) as the card `text`, e.g. "f-5-1".
    engine::Handle<CardController> card(int i, const std::string& text) {
        // This rewrites one of the hand's existing objects and creates none. Calling it with an
        // index already used in `groups` renames that card inside its group too.
        engine::SceneObject* o = find("MyCards")->child(static_cast<std::size_t>(i - 1));
        CardController* c = o->getComponent<CardController>();
        c->name = text;
        const auto dash = text.find('-');
        c->type = text.substr(0, dash);
        // `std::stoi` stops at the next dash: "f-5-1" gives suit "f" and number 5, "c-10-1" gives
        // 10.
        c->number = std::stoi(text.substr(dash + 1));
        return engine::Handle<CardController>(c);
    }
    void groups(const std::vector<std::vector<std::string>>& g) {
        auto& list = CardManager::Inst->card_group_list;
        list.clear();
        // The index runs on across the groups, so each card gets its own object. The hand has
        // thirteen of them; a fourteenth card has to come from elsewhere.
        int i = 1;
        for (const auto& group : g) {
            auto& out = list.emplace_back();
            for (const auto& text : group) out.push_back(card(i++, text));
        }
    }
    /// Clicks after the button row has been laid out.
    std::string press(const std::string& name) {
        // A button that was just shown takes its place in the row on the next frame. A click
        // before that would be aimed at its old position.
        frames(1);
        return click(name);
    }
    std::vector<std::string> sentEvents() {
        std::vector<std::string> out;
        for (const Json& e : sent()) out.push_back(e.value("en", ""));
        // Reading also empties the list, so each call returns the events sent since the one
        // before.
        sent().clear();
        return out;
    }
    float slotX(const char* name) {
        return find(name)->getComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    float widthOf(const char* name) { return find(name)->getComponent<engine::RectTransform>()->size().x; }
};

TEST_F(TableUi, ButtonsActOnlyOnExactlyOneTouch) {
    joinWith(2, 0, {1});
    PlayingPopUp& popUp = *PlayingPopUp::Inst;
    // Called directly, without a click, so the touch count is zero. The click sound is the second
    // witness: an ignored press must neither open the pop-up nor be heard.
    ui().OnClickBtns("backMenu");  // no touch at all this frame: silent
    EXPECT_FALSE(popUp.IsOpen());
    EXPECT_FALSE(SoundManager::Inst->asSoundSource->clip());
    EXPECT_EQ(clickWithTwoFingers("Btn_Menu"), "");
    EXPECT_FALSE(popUp.IsOpen());
    EXPECT_FALSE(SoundManager::Inst->asSoundSource->clip());
    EXPECT_EQ(click("Btn_Menu"), "");  // a mouse press counts as one touch
    EXPECT_TRUE(popUp.IsOpen());
    EXPECT_EQ(SoundManager::Inst->asSoundSource->clip()->name, "ButtonClick");
    EXPECT_EQ(textOf("Txt_PopUpHeader"), "Exit Game");
    EXPECT_EQ(textOf("Txt_PopUpInstruction"), "Are you sure want to exit game?");
    EXPECT_EQ(scaleOf("Bg_PopUp"), 1);
}

TEST_F(TableUi, EachButtonDoesItsOneAction) {
    joinWith(2, 0, {1}, R"({"_ip":"1","tjid":"XK42","tci":"u-1"})");
    int grouped = 0, sorted = 0, moved = 0;
    // The hooks replace the real hand code with counters, so the test sees that a button calls its
    // action without needing a dealt hand.
    HandHooks::Group = [&] { ++grouped; };
    HandHooks::Sort = [&] { ++sorted; };
    HandHooks::MoveToFinishSlot = [&] { ++moved; };
    ui().ShowDropBtn(1);
    ui().ShowGroupBtn(1);
    EXPECT_EQ(press("GroupBtn"), "");
    EXPECT_EQ(grouped, 1);
    ui().ShowShortBtn(1);
    ui().ShowDiscardBtn(1);
    ui().ShowFinishBtn(1);
    // Sort, Discard and Finish are all visible at this point. After the press Group and Drop
    // remain, which shows that the other three go together.
    press("ShortBtn");
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(ui().VisibleButtons(), "GroupBtn DropBtn");  // Sort hides Sort, Discard and Finish

    press("DropBtn");
    EXPECT_EQ(PlayingPopUp::Inst->PopUpName, "drop");
    EXPECT_EQ(textOf("Txt_PopUpHeader"), "Drop Game");
    press("no");
    EXPECT_FALSE(PlayingPopUp::Inst->IsOpen());

    // Discard and Finish: exactly one card selected in the discard phase, with fourteen cards in the hand.
    groups({{"c-1-1", "c-2-1", "c-3-1", "c-4-1", "c-5-1", "c-6-1", "c-7-1", "c-8-1", "c-9-1", "c-10-1",
             "c-11-1", "c-12-1", "c-13-1"}});
    // This renames card 1, which is already in the group, so the hand still counts thirteen. The
    // selection and the phase are right, and the missing fourteenth card is the one reason why
    // nothing is sent.
    CardManager::Inst->SelectedCard = {card(1, "k-5-1")};
    ui().ShowDiscardBtn(1);
    table()._GameState = GameState::CardDiscard;
    press("DiscardBtn");
    EXPECT_TRUE(sentEvents().empty());  // thirteen cards: nothing to give away
    // The drawn card is a separate object outside "MyCards"; adding it to the last group brings
    // the hand to fourteen.
    CardManager::Inst->card_group_list.back().emplace_back(find("ExtraCard")->getComponent<CardController>());
    table()._GameState = GameState::TurnPass;
    press("DiscardBtn");
    EXPECT_TRUE(sentEvents().empty());  // not the discard phase
    table()._GameState = GameState::CardDiscard;
    // The first press sends the discard and sets the phase to `TurnPass` without waiting for the
    // server. The second press then fails the phase test, which is what prevents a double discard.
    press("DiscardBtn");
    press("DiscardBtn");  // the phase moved on: one discard per turn
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"DSCRD"});
    EXPECT_EQ(table()._GameState, GameState::TurnPass);
    table()._GameState = GameState::CardDiscard;
    // Two selected cards: the phase and the hand are right again, so the count of the selection is
    // what blocks Finish.
    CardManager::Inst->SelectedCard = {card(1, "k-5-1"), card(2, "k-6-1")};
    ui().ShowFinishBtn(1);
    press("FinishBtn");
    EXPECT_EQ(moved, 0);
    CardManager::Inst->SelectedCard = {card(2, "k-6-1")};
    // Finish moves the card to its slot and stores its name, then asks. The request goes out after
    // "yes" and carries that stored name, not the selection of that moment.
    press("FinishBtn");
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(CardManager::Inst->FinishcardName, "k-6-1");
    EXPECT_EQ(PlayingPopUp::Inst->PopUpName, "finish");
    EXPECT_EQ(textOf("Txt_PopUpInstruction"), "Are you sure,you want to finish the game.");
    press("yes");
    EXPECT_EQ(engine::writeJson(sent().back()), R"({"en":"FNS","data":{"card":"k-6-1"}})");
    EXPECT_TRUE(PlayingPopUp::Inst->IsOpen());  // until the server's finish closes it
    sent().clear();

    // The question is still open, waiting for the server, and has to be closed by hand before the
    // next button is pressed.
    PlayingPopUp::Inst->ClosePlayingPopUp();
    EXPECT_EQ(press("Btn_InvitePrivateTable"), "");
    // Sharing goes through the plugin bridge, so the calls it recorded are joined into one text
    // and searched for the invitation with the table's code, "XK42".
    std::string trail;
    for (const auto& c : engine::PluginBridge::main().calls()) trail += c.describe(true) + "\n";
    EXPECT_NE(
        trail.find("\"This is your premium invitation code to join and play Rummy Games with me. XK42\""),
        std::string::npos)
        << trail;
}

TEST_F(TableUi, TheDiscardedCardsTabOpensWithARequestAndClosesWithout) {
    joinWith(2, 0, {1});
    // The closed position is taken from the scene, so the test checks the shift of 400 and the way
    // back without fixing the layout itself.
    const float closedX = find("DiscardedCardButton")->transform().localPosition().x;
    click("DiscardedCardButton");
    EXPECT_EQ(scaleOf("DiscardedCard"), 1);
    EXPECT_EQ(find("DiscardedCardButton")->transform().localPosition().x, closedX + 400);
    EXPECT_EQ(find("DiscardedCardButton")->getComponent<engine::Image>()->spriteName(), "opencard_Left");
    ASSERT_EQ(sent().size(), 1u);
    // The request names the table and the own seat. Its answer fills the tab, which is why opening
    // sends it and closing does not.
    EXPECT_EQ(engine::writeJson(sent().back()), R"({"en":"DC","data":{"tbid":"rt-0","si":0}})");
    sent().clear();
    click("DiscardedCardButton");
    EXPECT_EQ(scaleOf("DiscardedCard"), 0);
    EXPECT_EQ(find("DiscardedCardButton")->transform().localPosition().x, closedX);
    EXPECT_EQ(find("DiscardedCardButton")->getComponent<engine::Image>()->spriteName(), "opencard_Right");
    EXPECT_TRUE(sent().empty());
    // The tab is closed at this point, so for a watcher the press has nothing to do: it neither
    // opens nor asks the server.
    table()._UserStatus = UserStatus::Watching;  // a watcher's press only closes
    click("DiscardedCardButton");
    EXPECT_EQ(scaleOf("DiscardedCard"), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TableUi, DropStaysTheLastVisibleButton) {
    joinWith(2, 0, {1});
    ui().ShowDropBtn(1);
    ui().ShowGroupBtn(1);
    EXPECT_EQ(ui().VisibleButtons(), "GroupBtn DropBtn");
    // Sort is shown after Drop but lines up before it. The result comes from the row's order, not
    // from the order of the calls.
    ui().ShowShortBtn(1);
    EXPECT_EQ(ui().VisibleButtons(), "GroupBtn ShortBtn DropBtn");
    ui().ShowGroupBtn(0);
    EXPECT_EQ(ui().VisibleButtons(), "ShortBtn DropBtn");
    // Discard lines up behind Drop, unlike Group and Sort.
    ui().ShowDiscardBtn(1);
    EXPECT_EQ(ui().VisibleButtons(), "ShortBtn DropBtn DiscardBtn");
    // A hidden button leaves the row for another parent, so it takes up no place among the visible
    // ones.
    EXPECT_EQ(find("GroupBtn")->parent()->name(), "UserFooter");
    // Sort survives this call, as the player may still arrange the hand when it is not their turn.
    // The new-round variant takes it away as well.
    ui().HideAllBtn();
    EXPECT_EQ(ui().VisibleButtons(), "ShortBtn");
    ui().HideAllBtnForNewRound();
    EXPECT_EQ(ui().VisibleButtons(), "");
    // Hiding Drop closes the drop question, and no other.
    PlayingPopUp::Inst->SetAndOpenConfirmationPopUp("exit", "Exit Game", "?");
    ui().ShowDropBtn(0);
    EXPECT_TRUE(PlayingPopUp::Inst->IsOpen());
    PlayingPopUp::Inst->SetAndOpenConfirmationPopUp("drop", "Drop Game", "?");
    ui().ShowDropBtn(0);
    EXPECT_FALSE(PlayingPopUp::Inst->IsOpen());
}

TEST_F(TableUi, TheConfirmationSendsItsRequestsAndWaitsForTheAnswer) {
    // The player sits at seat 1 of a table with its own id, so the requests below cannot pass with
    // default values.
    joinWith(2, 1, {0}, R"({"_id":"rt-9"})");
    PlayingPopUp& popUp = *PlayingPopUp::Inst;
    click("Btn_Menu");
    click("yes");
    // Leaving takes two messages, the leave itself first and the room after it. The pop-up stays
    // open until an answer comes.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(engine::writeJson(sent()[0]), R"({"en":"RMLT","data":{"id":"u-1","tbid":"rt-9","si":1}})");
    EXPECT_EQ(engine::writeJson(sent()[1]), R"({"en":"LEAVE_ROOM","data":{"tbid":"rt-9"}})");
    EXPECT_TRUE(popUp.IsOpen());
    sent().clear();
    popUp.SetAndOpenConfirmationPopUp("drop", "Drop Game", "?");
    click("yes");
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"DRC"});
    EXPECT_TRUE(popUp.IsOpen());
    int returned = 0;
    // Refusing the finish has to undo what the Finish button did: the card goes back to the hand
    // through this hook, and Finish and Discard are hidden.
    HandHooks::ReturnFinishCard = [&] { ++returned; };
    ui().ShowFinishBtn(1);
    ui().ShowDiscardBtn(1);
    popUp.SetAndOpenConfirmationPopUp("finish", "Finish Game", "?");
    click("no");
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(ui().VisibleButtons(), "");
    EXPECT_FALSE(popUp.IsOpen());
    // A name without an action sends nothing on "yes" and leaves the pop-up's name as it is.
    popUp.SetAndOpenConfirmationPopUp("other", "?", "?");
    click("yes");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(popUp.PopUpName, "other");
}

TEST_F(TableUi, DeclareSendsTheGroupsOnceAndOnlyWhileDeclaring) {
    joinWith(2, 0, {1});
    // One group of each sort: 3-4-5 of one suit is a pure run, three nines of different suits are
    // a set, and a pair and a single card are neither. The second run, 5 to 8, shows that a group
    // may have four cards.
    groups({{"k-3-1", "k-4-1", "k-5-1"},
            {"f-9-1", "l-9-1", "c-9-1"},
            {"f-1-1", "k-12-1"},
            {"l-5-1", "l-6-1", "l-7-1", "l-8-1"},
            {"c-2-1"}});
    // Runs and sets are sent group by group, in the order of the hand. The leftovers lose their
    // grouping: the pair and the single card become one flat list in "dwd".
    EXPECT_EQ(
        engine::writeJson(PlayingUIRummy::SetDeclareList()),
        R"({"en":"DECL","data":{"dCards":{"pure":[["k-3-1","k-4-1","k-5-1"],["l-5-1","l-6-1","l-7-1","l-8-1"]],)"
        R"("seq":[],"set":[["f-9-1","l-9-1","c-9-1"]],"dwd":["f-1-1","k-12-1","c-2-1"]}}})");
    // With a single run the other three keys are still sent, as empty arrays.
    groups({{"k-3-1", "k-4-1", "k-5-1"}});
    EXPECT_EQ(
        engine::writeJson(PlayingUIRummy::SetDeclareList()),
        R"({"en":"DECL","data":{"dCards":{"pure":[["k-3-1","k-4-1","k-5-1"]],"seq":[],"set":[],"dwd":[]}}})");
    ui().ShowDeclareLable(1, "You have");
    EXPECT_EQ(ui().DeclareText(), "You have finished. Group your cards and declare.");
    click("Btn_Declare");
    EXPECT_TRUE(sent().empty());  // not declaring
    // The `Finish` state is what allows a declaration. The first click sends it and sets the
    // standing to `Declare`; the second finds the work done and sends nothing.
    table()._GameState = GameState::Finish;
    click("Btn_Declare");
    click("Btn_Declare");
    EXPECT_EQ(sentEvents(), std::vector<std::string>{"DECL"});
    EXPECT_EQ(table()._UserStatus, UserStatus::Declare);
}

TEST_F(TableUi, SwitchingTheSoundOffNeverStartsTheTableMusic) {
    joinWith(2, 0, {1});
    engine::Image* icon = find("Btn_Sound")->getComponent<engine::Image>();
    EXPECT_EQ(icon->spriteName(), "Vol_On");
    engine::AudioSource* music = SoundManager::Inst->asbackGroundSound.get();
    ASSERT_TRUE(music);
    // The table starts with the sound on but no music playing. The same check after the switch to
    // off makes sure that the button's handler does not start it.
    EXPECT_FALSE(music->isPlaying());
    click("Btn_Sound");
    EXPECT_EQ(icon->spriteName(), "Vol_off");
    EXPECT_EQ(SoundManager::Inst->SoundOnOffCheck, 0);
    EXPECT_FALSE(music->isPlaying());
    click("Btn_Sound");
    EXPECT_EQ(icon->spriteName(), "Vol_On");
    EXPECT_EQ(SoundManager::Inst->SoundOnOffCheck, 1);
}

TEST_F(TableUi, TheHeaderOfEveryKindAndItsSlots) {
    struct Case {
        const char* changes;
        const char* kind;
        std::vector<const char*> slots;  // left to right
    };
    // Font 20: each character is 10 wide; texts get +7, the prize +10.
    const Case cases[] = {
        {R"({"gt":"Classic","deck":"2","bv":"2.5"})",
         "Points Rummy - 2 Deck",
         {"TableIdTxt", "TableIdDevider", "RummyTypeTxt", "iconBg", "BetChips"}},
        {R"({"gt":"Pool","pt":"101","round":"0"})",
         "101 Pool Rummy - 1",
         {"TableIdTxt", "TableIdDevider", "RummyTypeTxt", "iconBg", "BetChips", "HeaderDevider", "Cup",
          "TotalWinningUiForPull"}},
        {R"({"gt":"Deal","deals":"3","tie":"false","round":"2"})",
         "Best of 3 Deals  - 2/3",
         {"TableIdTxt", "TableIdDevider", "RummyTypeTxt", "DealdDevider", "iconBg", "BetChips",
          "HeaderDevider", "Cup", "TotalWinningUiForPull"}},
        {R"({"gt":"Deal","deals":"3","tie":"true","round":"0"})",
         "TieBreaker Deal 1",
         {"TableIdTxt", "TableIdDevider", "RummyTypeTxt", "DealdDevider", "iconBg", "BetChips",
          "HeaderDevider", "Cup", "TotalWinningUiForPull"}},
        {R"({"gt":"Raise","bv":"20","next":"40","maxbv":"160.5"})",
         "Raise",
         {"TableIdTxt", "TableIdDevider", "RummyTypeTxt", "RaiseD_1", "CurrentPointTxt", "CurrentPtBg",
          "CurrentPtValue", "RaiseD_2", "NextPointTxt", "NextPtBg", "NextPtValue", "RaiseD_3", "MaxPointTxt",
          "MaxPtBg", "MaxPtValue"}},
    };
    for (const Case& c : cases) {
        Json t = tableData(c.changes);
        t["pi"] = Json::array({seatEntry(0, "u-1")});
        // From the second case on a table is already there, and a join would merely rebuild it.
        // Going back to "GameSelection" first makes each case start from a fresh scene.
        if (PlayingController::Inst) {
            ASSERT_EQ(engine().loadSceneNow("GameSelection"), "");
            frames(2);
        }
        join(t);
        EXPECT_EQ(textOf("RummyTypeTxt"), c.kind) << c.changes;
        EXPECT_EQ(textOf("TableIdTxt"), " #T-1");
        // `x` is the left edge of the next slot. Positions are centres, so " #T-1" with 5
        // characters is 57 wide and sits at 28.5, and the divider after it starts at 57. A gap, an
        // overlap or a slot in the wrong order breaks the sum.
        float x = 0;
        for (const char* name : c.slots) {
            EXPECT_FLOAT_EQ(slotX(name), x + widthOf(name) / 2) << c.changes << " " << name;
            x += widthOf(name);
        }
        EXPECT_FLOAT_EQ(widthOf("TableIdTxt"), 10 * 5 + 7);
        const bool raise = model()._TypeOfRummy == TypeOfRummy::RAISE_RUMMY;
        // The header is as wide as its slots together, with 5 more on a raise table. A visible
        // slot missing from the list would show up here.
        EXPECT_FLOAT_EQ(widthOf("GameTypeHeader"), x + (raise ? 5 : 0)) << c.changes;
        EXPECT_EQ(scaleOf("BetChips"), raise ? 0 : 1);
        EXPECT_EQ(scaleOf("Cup"), model()._TypeOfRummy == TypeOfRummy::POOL_RUMMY ||
                                          model()._TypeOfRummy == TypeOfRummy::DEALS_RUMMY
                                      ? 1
                                      : 0);
    }
    // The raise values as received, the header 10 in, however often it is laid out.
    EXPECT_EQ(textOf("CurrentPtValue"), "20");
    EXPECT_EQ(textOf("MaxPtValue"), "160.5");
    EXPECT_FLOAT_EQ(widthOf("MaxPointTxt"), 3 * 10 + 5);
    EXPECT_EQ(find("GameTypeHeader")->transform().localPosition().x, 10);
    // Laid out twice more: an offset added to the current position instead of set anew would move
    // the header away from 10.
    ui().ArrangeHeaderSize();
    ui().ArrangeHeaderSize();
    EXPECT_EQ(find("GameTypeHeader")->transform().localPosition().x, 10);
}

TEST_F(TableUi, TheHeaderTextsOfPrivateTablesPrizesAndResets) {
    joinWith(2, 0, {1}, R"({"gt":"Pool","pt":"201","_ip":"1","bv":"12.75","round":"3"})");
    EXPECT_EQ(textOf("RummyTypeTxt"), "PrivateTable-201 Pool Rummy - 3");
    EXPECT_EQ(textOf("BetChips"), "12.75");
    EXPECT_EQ(textOf("TotalWinningUiForPull"), "");  // no prize yet
    // Without a prize the slot keeps just its padding of 10, as no characters add to it.
    EXPECT_FLOAT_EQ(widthOf("TotalWinningUiForPull"), 10);
    EXPECT_EQ(textOf("Txt_UserChipsPlaying"), "2500");
    ui().setWinAmount("1,250");
    EXPECT_EQ(textOf("Txt_WinAmount"), "Win Amount : 1,250");
    // The prize is written into the model first; `SetTableBetValue` then brings it to the header
    // along with the bet.
    model()._TableData.PoolRummyPrizeValue = 480;
    ui().SetTableBetValue(12.75, model()._TableData.TableName);
    EXPECT_EQ(textOf("TotalWinningUiForPull"), "480");
    // The reset sets the round in the model and in the header back to 1 and clears the prize,
    // while the name with its "PrivateTable-" prefix stays.
    ui().ResetTableHeader(12.75, model()._TableData.TableName);
    EXPECT_EQ(textOf("RummyTypeTxt"), "PrivateTable-201 Pool Rummy - 1");
    EXPECT_EQ(model()._TableData.PlayingTableRound, "1");
    EXPECT_EQ(textOf("TotalWinningUiForPull"), "");
    // A points table keeps its texts after a winner.
    model()._TypeOfRummy = TypeOfRummy::POINTS_RUMMY;
    ui().WriteKindText("Points Rummy");
    ui().ResetTableHeader(5, "Points Rummy");
    EXPECT_EQ(textOf("RummyTypeTxt"), "PrivateTable-Points Rummy - 2 Deck");
    EXPECT_EQ(model()._TableData.PlayingTableRound, "0");
}

}  // namespace
