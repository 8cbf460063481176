#pragma once
// The pool match's chat: preset messages and six emoji, no free text. The chat button asks the server for
// the preset list ("GACM"); its answer builds one message button per text under "TxtMsg_Content" and six
// emoji buttons under "Imoji_Content", then opens the panel (this component's object: open at scale one,
// closed at zero). A pick goes to the server ("SMIT" / "SEMOJI" with the table's id), which echoes it to
// both players; each echo shows the sender's bubble ("User1..." for the own, "User2..." for the opponent's)
// and closes the panel, and the bubble is hidden 2 s after that echo by its named delayed call.
//
// Scene fields: "TxtMsgPrefab" and "ImojiPrefabe", the resource paths of the message and emoji button
// templates (each button's first child holds its text or picture). Texts from the server or the other
// player are shown literally. An emoji number that is not a whole number shows the bubble without a
// picture and is logged; a number without a picture (outside 0 to 5) shows it without one too.

#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class SceneObject;
}

class PlayingChat : public engine::Singleton<PlayingChat, engine::SingletonRule::Overwrite> {
  public:
    static constexpr double kBubbleSeconds = 2.0;
    static constexpr int kEmojiCount = 6;
    static constexpr const char* kEmojiFolder = "sprites/Emoji/";

    std::string TxtMsgPrefab = "_prefabs/ChatMsgButton";
    std::string ImojiPrefabe = "_prefabs/ChatEmojiButton";
    const std::array<std::string, 9> preDefinedMsgs{"Awsm!!",        "Great!!",     "Great Shot!!",
                                                    "What a Shot!!", "Play Fast!!", "Thats great!!",
                                                    "Are u Ready!!", "yeah!!",      "Looser"};
    /// The preset messages of the last "GACM" answer, in the server's order.
    std::vector<std::string> ServerMsg;

    void readFields(engine::FieldReader& fields) override;

    /// The match screen's chat button.
    void OnClickMsgBtn();
    void OnClickPreMsg(int index);
    void OnClickEmoji(int index);
    /// "GACM": the array of preset texts.
    void SetSeverPredefineMsg(const engine::Json& data);
    /// "SMIT": {fu, text}.
    void DisplyMsgOnUserProfile(const engine::Json& data);
    /// "SEMOJI": {fu, eid}.
    void DisplayImojiOnUserProfile(const engine::Json& data);
    void OpenPlayingChat(float scale);
    /// Builds the buttons from the built-in texts instead of the server's.
    void SetChat();

    void HideMsg1();
    void HidwMsg2();
    void HideImoji();
    void HideImoji2();

  private:
    void BuildButtons(const std::vector<std::string>& texts);
    engine::SceneObject* MakeButton(const engine::TemplatePtr& tpl, engine::SceneObject* parent,
                                    const char* name, int index);
    engine::TemplatePtr Template(const std::string& path);
    /// True when `from` names the signed-in player.
    static bool Own(const std::string& from);

    std::vector<engine::Handle<engine::SceneObject>> built_;
};

/// On every button the chat makes: its place in its row (the message index, or the emoji number).
class PlayingChatObj : public engine::Component {
  public:
    int Index = 0;
    /// An "Imoji" button picks its emoji, a "PreMsg" button its message.
    void OnClickBtn();
};
