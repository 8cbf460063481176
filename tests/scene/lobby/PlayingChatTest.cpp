// The pool match's chat on scene "Pool" with the manual clock: the chat button's rules, the buttons built
// once per "GACM" answer, the picks' requests, both players' bubbles and their 2 s hides by name.

#include "LobbySceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "lobby/PlayingChat.h"
#include "shell/GS.h"

using namespace lobbytest;
using Strings = std::vector<std::string>;

namespace {

// Plays both sides of the pool chat: it presses the chat's buttons, checks the JSON requests they
// emit and hands in the server's answers and echoes. A pick only sends a request; a bubble appears
// when the echo comes back, in the User1 objects if the sender's name is the player's own and in
// the User2 objects otherwise. Hiding runs on the manual clock, so the order and length of the
// runFor calls matter. takeSent also empties the list of requests, so each check sees what was
// sent since the one before.
class Chat : public LobbyScene {
  protected:
    void SetUp() override {
        open("GameSelection");
        // Set before "Pool" is loaded, because the picks carry this id as "t_id".
        GS::Inst->CurrentPoolPlayingTableId = "t-9";
        ASSERT_EQ(engine().loadSceneNow("Pool"), "");
        frames(2);
        // open cleared the list for the first scene; this drops whatever was sent while "Pool"
        // came up.
        sent().clear();
        ASSERT_TRUE(PlayingChat::Inst);
    }
    PlayingChat& chat() { return *PlayingChat::Inst; }
    /// The buttons under a row, after the frame that removes replaced ones.
    std::vector<engine::SceneObject*> buttons(const char* content) {
        // Replaced buttons leave with the next frame; without it a second opening would count both
        // sets.
        frames(1);
        return find(content)->children();
    }
    // Real indices start at 0, so -1 cannot be mistaken for a button.
    static int indexOf(engine::SceneObject* b) {
        auto* obj = b ? b->getComponent<PlayingChatObj>() : nullptr;
        return obj ? obj->Index : -1;
    }
    // Calls the button's handler directly and not through the input driver, so layout and covering
    // objects play no part. A failed assertion ends this helper, not the calling test.
    static void press(engine::SceneObject* b) {
        auto* obj = b ? b->getComponent<PlayingChatObj>() : nullptr;
        ASSERT_TRUE(obj);
        obj->OnClickBtn();
    }
    static std::string labelOf(engine::SceneObject* b) {
        auto* t = b && b->childCount() ? b->child(0)->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string spriteOn(engine::SceneObject* o) {
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    // Takes the message list as JSON text. The panel must be closed, no own message may be showing
    // and no request may be left unread, or the check for exactly one "GACM" request fails.
    void openWith(const std::string& list) {
        chat().OnClickMsgBtn();
        EXPECT_EQ(takeSent(), Strings{R"({"en":"GACM","data":""})"});
        receive(R"({"en":"GACM","data":)" + list + "}");
    }
};

TEST_F(Chat, TheAnswerBuildsOneSetOfButtonsAndOpensThePanel) {
    EXPECT_EQ(scaleOf("PlayingChat"), 0);
    chat().OnClickMsgBtn();
    EXPECT_EQ(scaleOf("PlayingChat"), 0) << "opens only when the answer arrives";
    // Drains the first button press, since openWith presses again and expects just its own
    // request.
    takeSent();
    openWith(R"(["\"Awsm!!\"","<b>gg</b>","Play Fast!!"])");
    EXPECT_EQ(scaleOf("PlayingChat"), 1);
    EXPECT_EQ(chat().ServerMsg, (Strings{"Awsm!!", "<b>gg</b>", "Play Fast!!"}));
    auto messages = buttons("TxtMsg_Content");
    ASSERT_EQ(messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages[i]->name(), "PreMsg");
        EXPECT_EQ(indexOf(messages[i]), i);
        EXPECT_EQ(messages[i]->transform().localScale().x, 1);
    }
    // The stored message stays as the server sent it, apart from trimmed quotes; escaping happens
    // for the label.
    EXPECT_EQ(labelOf(messages[1]), engine::RichText::escape("<b>gg</b>"));
    auto emoji = buttons("Imoji_Content");
    // The six emoji buttons do not depend on the answer, and each picture is named after its
    // index.
    ASSERT_EQ(emoji.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(emoji[i]->name(), "Imoji");
        EXPECT_EQ(indexOf(emoji[i]), i);
        EXPECT_EQ(spriteOn(emoji[i]->child(0)), std::to_string(i));
    }

    // The button while the panel is open closes it without a request.
    chat().OnClickMsgBtn();
    EXPECT_EQ(scaleOf("PlayingChat"), 0);
    EXPECT_TRUE(takeSent().empty());

    // A second opening replaces the buttons; an empty list leaves only the six emoji.
    openWith(R"(["yeah!!"])");
    EXPECT_EQ(buttons("TxtMsg_Content").size(), 1u);
    EXPECT_EQ(buttons("Imoji_Content").size(), 6u);
    // Closes the panel; otherwise the button press in openWith would close it and send nothing.
    chat().OpenPlayingChat(0);
    openWith("[]");
    EXPECT_EQ(scaleOf("PlayingChat"), 1);
    EXPECT_TRUE(buttons("TxtMsg_Content").empty());
    EXPECT_EQ(buttons("Imoji_Content").size(), 6u);
}

TEST_F(Chat, PicksAreSentWithTheTableAndShownOnlyWhenEchoed) {
    openWith(R"(["Great Shot!!","Looser"])");
    press(buttons("TxtMsg_Content").at(1));
    press(buttons("Imoji_Content").at(4));
    // A message goes out as its text, found through the index, while an emoji goes out as the
    // index itself, as a number.
    EXPECT_EQ(takeSent(), (Strings{R"({"en":"SMIT","data":{"t_id":"t-9","text":"Looser"}})",
                                   R"({"en":"SEMOJI","data":{"t_id":"t-9","eid":4}})"}));
    EXPECT_EQ(scaleOf("User1MSgToShow"), 0);
    EXPECT_EQ(scaleOf("Bg_User1EmojiToShow"), 0);
    EXPECT_EQ(scaleOf("PlayingChat"), 1);
}

TEST_F(Chat, EachEchoShowsTheSendersBubbleForTwoSecondsFromThatEcho) {
    openWith(R"(["a"])");
    receive(R"({"en":"SMIT","data":{"fu":"\"Asha\"","text":"\"Great!!\""}})");
    EXPECT_EQ(scaleOf("User1MSgToShow"), 1);
    EXPECT_EQ(textOf("User1MSgToShow/Text"), "Great!!");
    EXPECT_EQ(scaleOf("PlayingChat"), 0) << "an echo closes the panel";
    chat().OnClickMsgBtn();
    EXPECT_TRUE(takeSent().empty()) << "the chat button does nothing while the own message shows";

    runFor(1.0);
    receive(R"({"en":"SMIT","data":{"fu":"Ravi","text":"<color=red>hi"}})");
    receive(R"({"en":"SMIT","data":{"fu":"Asha","text":"second"}})");
    EXPECT_EQ(textOf("User2MSgToShow/Text"), engine::RichText::escape("<color=red>hi"));
    EXPECT_EQ(scaleOf("User2MSgToShow"), 1);
    EXPECT_EQ(textOf("User1MSgToShow/Text"), "second");
    // This is 1.95 s after the first echo; the next step makes 2.05 s. The second own echo came at
    // 1.0 s and replaced the text without moving the hide.
    runFor(0.95);
    EXPECT_EQ(scaleOf("User1MSgToShow"), 1);
    runFor(0.1);
    EXPECT_EQ(scaleOf("User1MSgToShow"), 0) << "hidden by the first echo's timer";
    EXPECT_EQ(scaleOf("User2MSgToShow"), 1);
    // Now 3.05 s have passed, which is 2.05 s after the opponent's echo at 1.0 s.
    runFor(1.0);
    EXPECT_EQ(scaleOf("User2MSgToShow"), 0);
}

TEST_F(Chat, EmojiBubblesAndThePendingHideOfTheOwnOne) {
    openWith("[]");
    receive(R"({"en":"SEMOJI","data":{"fu":"Asha","eid":"2"}})");
    EXPECT_EQ(scaleOf("Bg_User1EmojiToShow"), 1);
    EXPECT_EQ(spriteOn(find("User1EmojiToShow")), "2");
    EXPECT_EQ(scaleOf("PlayingChat"), 0);
    // The chat works while the own emoji shows.
    openWith("[]");
    EXPECT_EQ(scaleOf("PlayingChat"), 1);
    runFor(1.0);
    press(buttons("Imoji_Content").at(5));  // cancels the pending hide
    EXPECT_EQ(takeSent(), Strings{R"({"en":"SEMOJI","data":{"t_id":"t-9","eid":5}})"});
    // At 2.5 s the bubble would be long gone had the pick not cancelled its hide; it stays until a
    // new echo starts another 2 s.
    runFor(1.5);
    EXPECT_EQ(scaleOf("Bg_User1EmojiToShow"), 1);
    receive(R"({"en":"SEMOJI","data":{"fu":"Asha","eid":5}})");
    EXPECT_EQ(spriteOn(find("User1EmojiToShow")), "5");
    runFor(2.05);
    EXPECT_EQ(scaleOf("Bg_User1EmojiToShow"), 0);

    // The opponent's: a number without a picture, then one that is not a whole number.
    receive(R"({"en":"SEMOJI","data":{"fu":"Ravi","eid":"9"}})");
    EXPECT_EQ(scaleOf("Bg_User2EmojiToShow"), 1);
    EXPECT_EQ(spriteOn(find("User2EmojiToShow")), "<none>");
    // Puts a picture back, so that the next bad number can be seen to remove it.
    receive(R"({"en":"SEMOJI","data":{"fu":"Ravi","eid":"1"}})");
    EXPECT_EQ(spriteOn(find("User2EmojiToShow")), "1");
    receive(R"({"en":"SEMOJI","data":{"fu":"Ravi","eid":"1.5"}})");
    EXPECT_TRUE(logged("the emoji number \"1.5\" is not a whole number"));
    EXPECT_EQ(spriteOn(find("User2EmojiToShow")), "<none>");
    EXPECT_EQ(scaleOf("Bg_User2EmojiToShow"), 1);
    runFor(2.05);
    EXPECT_EQ(scaleOf("Bg_User2EmojiToShow"), 0);
}

// The sender is recognised by name alone, so a namesake's message lands in the own bubble.
TEST_F(Chat, TwoPlayersOfTheSameNameSeeEveryMessageAsTheirOwn) {
    receive(R"({"en":"SMIT","data":{"fu":"Asha","text":"from the other Asha"}})");
    EXPECT_EQ(scaleOf("User1MSgToShow"), 1);
    EXPECT_EQ(scaleOf("User2MSgToShow"), 0);
}

}  // namespace
