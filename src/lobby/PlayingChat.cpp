/*
 * Runs the chat panel and the message and emoji bubbles at the table. Opening asks the server for
 * its preset messages; their arrival fills ServerMsg, builds the buttons and shows the panel. A
 * button hands its index back through PlayingChatObj, and the choice is sent to the server.
 * Bubbles are drawn from incoming server data, for both players, and a named timer hides each one
 * again.
 */
#include "lobby/PlayingChat.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "lobby/LobbyView.h"
#include "shell/GS.h"

using engine::Json;

namespace {

std::string Quoted(const Json& data, const char* key) {
    const Json* v = engine::getField(data, key);
    return v ? engine::trimmedValue(*v) : std::string();
}

engine::SceneObject* FirstChild(engine::SceneObject* o) {
    return o && o->childCount() > 0 ? o->child(0) : nullptr;
}

}  // namespace

void PlayingChat::readFields(engine::FieldReader& fields) {
    fields.read("TxtMsgPrefab", TxtMsgPrefab);
    fields.read("ImojiPrefabe", ImojiPrefabe);
}

// Compares names, not ids, so the sender field has to carry the player's name. Without GS a sender
// counts as the opponent.
bool PlayingChat::Own(const std::string& from) {
    return GS::Inst && from == GS::Inst->_userData.Name;
}

engine::TemplatePtr PlayingChat::Template(const std::string& path) {
    engine::Resources resources(engine().loader().assetsDir() / "resources");
    engine::TemplatePtr tpl = resources.templateAt(path);
    if (!tpl) engine::Log::warning("the chat's button template \"" + path + "\" is missing");
    return tpl;
}

// A press is ignored while the own message bubble is shown. The exact comparison with 1 works
// because OpenPlayingChat is given 0 or 1 here. Opening does not happen in this method: the panel
// appears once the list has arrived.
void PlayingChat::OnClickMsgBtn() {
    if (lobby::Shown(lobby::Find(*this, "User1MSgToShow"))) return;
    if (transform().localScale().x == 1.0f) {
        OpenPlayingChat(0);
        return;
    }
    lobby::Send(SocketEventManager::GACM());
}

// Buttons are numbered from 0 in list order, so index 2 sends the third text. The negative test
// must precede the cast, which would turn -1 into a huge number.
void PlayingChat::OnClickPreMsg(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ServerMsg.size()) {
        engine::Log::warning("chat: no preset message " + std::to_string(index));
        return;
    }
    lobby::Send(SocketEventManager::SMIT(ServerMsg[static_cast<std::size_t>(index)]));
}

// Drops the pending hide of the player's previous emoji, which would otherwise cut the new one
// short.
void PlayingChat::OnClickEmoji(int index) {
    cancelInvoke("HideImoji");
    lobby::Send(SocketEventManager::SEMOJI(index));
}

void PlayingChat::SetSeverPredefineMsg(const Json& data) {
    ServerMsg.clear();
    const std::size_t n = engine::arrayLength(data);
    for (std::size_t i = 0; i < n; ++i)
        ServerMsg.push_back(engine::trimmedValue(*engine::elementAt(data, i)));
    // Only logged: BuildButtons still runs, so the emoji buttons are built and the panel opens.
    if (!data.is_array()) engine::Log::warning("\"GACM\" arrived without a list of messages");
    BuildButtons(ServerMsg);
}

void PlayingChat::SetChat() {
    BuildButtons(std::vector<std::string>(preDefinedMsgs.begin(), preDefinedMsgs.end()));
}

engine::SceneObject* PlayingChat::MakeButton(const engine::TemplatePtr& tpl, engine::SceneObject* parent,
                                             const char* name, int index) {
    engine::SceneObject* b = engine().instantiate(*tpl, parent);
    if (!b) {
        engine::Log::warning(std::string("the chat's ") + name + " button template does not build");
        return nullptr;
    }
    b->transform().setLocalScale({1, 1, 1});
    engine::Vec3 p = b->transform().localPosition();
    b->transform().setLocalPosition({p.x, p.y, 0});
    // The name is functional: PlayingChatObj::OnClickBtn decides by it between message and emoji.
    b->setName(name);
    PlayingChatObj* obj = b->getComponent<PlayingChatObj>();
    if (!obj) obj = b->addComponent<PlayingChatObj>();
    obj->Index = index;
    built_.emplace_back(b);
    return b;
}

// Replaces only buttons made here, tracked in built_; other children of the two contents stay. A
// missing template or content skips its own kind of button, and the panel opens in any case.
void PlayingChat::BuildButtons(const std::vector<std::string>& texts) {
    for (const auto& b : built_)
        if (b) engine().destroy(b.get());
    built_.clear();
    const engine::TemplatePtr message = Template(TxtMsgPrefab);
    const engine::TemplatePtr emoji = Template(ImojiPrefabe);
    engine::SceneObject* messages = lobby::Find(*this, "TxtMsg_Content");
    engine::SceneObject* emojis = lobby::Find(*this, "Imoji_Content");
    if (message && messages) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            engine::SceneObject* b = MakeButton(message, messages, "PreMsg", static_cast<int>(i));
            // All buttons of a kind share one template, so after one failure the rest are not
            // tried.
            if (!b) break;
            lobby::SetText(FirstChild(b), lobby::Literal(texts[i]));
        }
    }
    if (emoji && emojis) {
        for (int i = 0; i < kEmojiCount; ++i) {
            engine::SceneObject* b = MakeButton(emoji, emojis, "Imoji", i);
            if (!b) break;
            lobby::SetSprite(FirstChild(b), kEmojiFolder + std::to_string(i));
        }
    }
    OpenPlayingChat(1);
}

// The panel closes for the opponent's message too. The two sides use separate timer names, so each
// bubble is hidden on its own.
void PlayingChat::DisplyMsgOnUserProfile(const Json& data) {
    const bool own = Own(Quoted(data, "fu"));
    engine::SceneObject* bubble = lobby::Find(*this, own ? "User1MSgToShow" : "User2MSgToShow");
    lobby::SetText(FirstChild(bubble), lobby::Literal(Quoted(data, "text")));
    lobby::SetScale(bubble, 1);
    OpenPlayingChat(0);
    if (own)
        invoke("HideMsg1", kBubbleSeconds, &PlayingChat::HideMsg1);
    else
        invoke("HidwMsg2", kBubbleSeconds, &PlayingChat::HidwMsg2);
}

void PlayingChat::DisplayImojiOnUserProfile(const Json& data) {
    const bool own = Own(Quoted(data, "fu"));
    engine::SceneObject* image = lobby::Find(*this, own ? "User1EmojiToShow" : "User2EmojiToShow");
    const Json* eid = engine::getField(data, "eid");
    const auto number = eid ? engine::readInt32(*eid) : std::nullopt;
    if (!number)
        engine::Log::warning("chat: the emoji number \"" + Quoted(data, "eid") + "\" is not a whole number");
    // Without a usable number or sprite the image is cleared, so the previous emoji does not show
    // again in the bubble.
    if (!number || !lobby::SetSprite(image, kEmojiFolder + std::to_string(*number))) {
        if (auto* picture = image ? image->getComponent<engine::Image>() : nullptr) picture->clearSprite();
    }
    lobby::SetScale(lobby::Find(*this, own ? "Bg_User1EmojiToShow" : "Bg_User2EmojiToShow"), 1);
    OpenPlayingChat(0);
    if (own)
        invoke("HideImoji", kBubbleSeconds, &PlayingChat::HideImoji);
    else
        invoke("HideImoji2", kBubbleSeconds, &PlayingChat::HideImoji2);
}

void PlayingChat::OpenPlayingChat(float scale) {
    lobby::SetScale(&object(), scale);
}

void PlayingChat::HideMsg1() {
    lobby::SetScale(lobby::Find(*this, "User1MSgToShow"), 0);
}

void PlayingChat::HidwMsg2() {
    lobby::SetScale(lobby::Find(*this, "User2MSgToShow"), 0);
}

void PlayingChat::HideImoji() {
    lobby::SetScale(lobby::Find(*this, "Bg_User1EmojiToShow"), 0);
}

void PlayingChat::HideImoji2() {
    lobby::SetScale(lobby::Find(*this, "Bg_User2EmojiToShow"), 0);
}

// Matches part of the name set by MakeButton, "Imoji" first; a button with neither word does
// nothing.
void PlayingChatObj::OnClickBtn() {
    PlayingChat* chat = PlayingChat::Inst.get();
    if (!chat) return;
    const std::string& name = object().name();
    if (name.find("Imoji") != std::string::npos)
        chat->OnClickEmoji(Index);
    else if (name.find("PreMsg") != std::string::npos)
        chat->OnClickPreMsg(Index);
}
