/*
 * Runs the support chat: the screen sends the player's messages and shows the conversation, and
 * ChatManager builds one bubble for each message. Text typed by the player and text from the
 * server both end in ChatManager::ShowUserMsg, with side 0 for the admin and 1 for the player.
 * Each bubble is laid out over two steps, because its size is known only after a frame's layout.
 * Opening turns the display to portrait and closing turns it back to landscape, both behind the
 * preloader. ChatListObject holds the parts of a single bubble.
 */
#include "account/UserSupport.h"

#include "account/AccountView.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Screen.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/Preloader.h"

using engine::Json;

namespace {

engine::RectTransform* rectOf(engine::SceneObject* o) {
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}

engine::Text* textOf(engine::SceneObject* o) {
    return o ? o->getComponent<engine::Text>() : nullptr;
}

}  // namespace

void UserSupport::Awake() {
    ChatOverlay = account::Under(*this, "ChatOverlay");
    ChatInput = account::Under(*this, "ChatInput");
    if (!ChatOverlay || !ChatInput)
        engine::Log::warning("the support screen lacks \"ChatOverlay\" or \"ChatInput\"");
}

// The preloader goes up first, so that it covers the change of scale and orientation; StopLoader
// takes it down after a fixed time, without waiting for an answer.
void UserSupport::OpenUserSupportScreen() {
    if (Preloader::Inst) Preloader::Inst->StartPreLoader();
    account::SetScale(&object(), 1);
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    startCoroutine(StopLoader(), "StopLoader");
}

engine::Routine UserSupport::StopLoader() {
    co_await engine::WaitSeconds(kStopLoaderSeconds);
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

// Second half of closing: the "close" button has already raised the preloader and turned the
// screen. Starting this routine alone would only lower a preloader, never raise one.
engine::Routine UserSupport::CloseSuportScreen() {
    account::Send(SocketEventManager::GFNC(1));
    account::SetScale(&object(), 0);
    co_await engine::WaitSeconds(kCloseLoaderSeconds);
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

void UserSupport::OnclickBtn(const std::string& btnName) {
    if (btnName == "send") {
        AudioManager::ClickSound();
        if (account::InputText(ChatInput.get()).empty()) return;
        account::SetScale(account::Under(*this, "Txt_DropUrMsgInstruction"), 0);
        // Must come before SendUserMsg, which empties the input; in the other order the request
        // would carry no text.
        account::Send(SocketEventManager::FM(account::InputText(ChatInput.get())));
        SendUserMsg();
    } else if (btnName == "close") {
        AudioManager::ClickSound();
        if (Preloader::Inst) Preloader::Inst->StartPreLoader();
        engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
        startCoroutine(CloseSuportScreen(), "CloseSuportScreen");
    }
}

// Shows the message at once on the player's side, without waiting for the server to return it.
void UserSupport::SendUserMsg() {
    if (ChatManager::Inst) ChatManager::Inst->ShowUserMsg(account::InputText(ChatInput.get()), 1);
    account::SetInputText(ChatInput.get(), "");
}

void UserSupport::ClearChat() {
    if (ChatManager::Inst) ChatManager::Inst->ClearBubbles();
}

void UserSupport::OnReceiveUserSupport(const Json& data) {
    try {
        const Json* msg = engine::getField(data, "msg");
        if (msg && msg->is_array() && !msg->empty()) {
            // The answer holds the conversation as a list, so the present bubbles go first;
            // otherwise messages already shown would appear twice.
            ClearChat();
            account::SetScale(account::Under(*this, "Txt_DropUrMsgInstruction"), 0);
            for (const Json& m : *msg) {
                std::string text = account::Field(m, "message");
                // Only "admin" goes to side 0; any other sender is treated as the player.
                const int side = account::Field(m, "from") == "admin" ? 0 : 1;
                if (ChatManager::Inst) ChatManager::Inst->ShowUserMsg(std::move(text), side);
            }
        } else {
            account::SetScale(account::Under(*this, "Txt_DropUrMsgInstruction"), 1);
        }
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("the support conversation stopped: ") + e.what());
    }
}

void UserSupport::OnClickInputField() {
    engine::OnScreenKeyboard::setHideInput(true);
    // Drops a measurement still waiting, so several quick taps lead to one reading, timed from the
    // last tap. The delay gives the keyboard time to come up before its height is read.
    cancelInvoke("GetHeight");
    invoke("GetHeight", kKeyboardMeasureDelay, &UserSupport::GetHeight);
}

void UserSupport::GetHeight() {
    const int k = GetKeyboardHeight(false);
    const float screen = static_cast<float>(engine::Screen::height());
    engine::RectTransform* own = rectOf(&object());
    const float mine = own ? own->rect().height : 0.0f;
    engine::RectTransform* overlay = rectOf(ChatOverlay.get());
    if (!overlay) return;
    // The keyboard's pixels in the screen's own units.
    const float lift = screen > 0 && mine > 0 ? static_cast<float>(k) / (screen / mine) : 0.0f;
    overlay->setAnchoredPosition({0, lift});
}

int UserSupport::GetKeyboardHeight(bool /*includeInput*/) {
    const auto p = engine::Device::platform();
    // Other platforms report 0, so the overlay is not lifted there.
    if (p != engine::Platform::Android && p != engine::Platform::IPhone) return 0;
    return engine::OnScreenKeyboard::height();
}

// Awake looks the content up by contentName, so the fields must be read before it runs.
void ChatManager::readFields(engine::FieldReader& fields) {
    fields.read("content", contentName);
    fields.read("chatBarPrefab", chatBarPrefabPath);
    fields.read("fontSize", fontSize);
}

void ChatManager::Awake() {
    content = account::Under(*this, contentName);
    if (!content) engine::Log::warning("the bubble list has no content \"" + contentName + "\"");
}

void ChatManager::Start() {
    verticalLayoutGroup = content ? content->getComponent<engine::VerticalLayoutGroup>() : nullptr;
}

void ChatManager::ClearBubbles() {
    engine::SceneObject* parent = content.get();
    if (!parent) return;
    clearing_.clear();
    // The children are collected first, because destroying them while walking the parent's list
    // could shift the indexes. The second clear keeps no pointers to destroyed bubbles.
    for (std::size_t i = 0; i < parent->childCount(); ++i) clearing_.push_back(parent->child(i));
    for (engine::SceneObject* bubble : clearing_) engine().destroy(bubble);
    clearing_.clear();
}

void ChatManager::ShowUserMsg(std::string msg, int userIndex) {
    startCoroutine(ShowUserMsgCoroutine(std::move(msg), userIndex), "ShowUserMsgCoroutine");
}

// Puts the text into parentText, waits for the end of the frame so the layout can size the bubble,
// then fits the bar and childText to that size and places them by side.
engine::Routine ChatManager::ShowUserMsgCoroutine(std::string msg, int userIndex) {
    // Loaded with the first message and kept for later ones; a failed load is tried again with the
    // next message.
    if (!bubble_) bubble_ = account::ResourceTemplate(*this, chatBarPrefabPath);
    if (!bubble_ || !content) co_return;
    engine::SceneObject* bubble = engine().instantiate(*bubble_, content.get());
    if (!bubble) co_return;
    bubble->setActive(true);
    auto* item = bubble->getComponent<ChatListObject>();
    if (!item) {
        engine::Log::warning("the bubble template has no ChatListObject");
        co_return;
    }
    std::string shown = account::Literal(msg);
    if (auto* t = textOf(item->parentText.get())) {
        t->setFontSize(fontSize);
        t->setText(shown);
    }
    if (auto* t = textOf(item->childText.get())) {
        t->setFontSize(fontSize);
        t->setColor(engine::Color::white());
    }
    // The bubble may be destroyed during the wait, for instance by ClearBubbles. `alive` is tested
    // first, so `item`, which belongs to the bubble, is not touched once it is gone.
    engine::Handle<engine::SceneObject> alive(bubble);
    co_await engine::WaitEndOfFrame();
    if (!alive || !item->chatbarImage || !item->childText) co_return;

    engine::RectTransform* rect = rectOf(bubble);
    const float w = rect ? rect->rect().width : 0.0f;
    const float h = rect ? rect->rect().height : 0.0f;
    engine::RectTransform* bar = rectOf(item->chatbarImage.get());
    engine::RectTransform* child = rectOf(item->childText.get());
    // The bar is 20 units larger than the text each way: a bubble of 200 by 40 gets a bar of 220
    // by 60, and childText stays 200 by 40.
    if (bar) bar->setSizeDelta({w + 20, h + 20});
    if (child) {
        child->setSizeDelta({w, h});
        child->setAnchoredY(-7);
    }
    if (auto* t = textOf(item->childText.get())) t->setText(std::move(shown));

    engine::SceneObject* userImage = item->userImage.get();
    engine::RectTransform* userHolder = rectOf(userImage ? userImage->parent() : nullptr);
    if (userIndex == 0) {
        account::SetScale(userImage, 0);
        SetBubbleSprite(item->chatbarImage.get(), 0);
        if (userHolder) userHolder->setAnchoredX(-26);
        if (bar) bar->setAnchoredX(-3);
        lastUser = "0";
    } else if (userIndex == 1) {
        account::SetScale(userImage, 0);
        SetBubbleSprite(item->chatbarImage.get(), 1);
        engine::RectTransform* list = rectOf(content.get());
        const float contentWidth = list ? list->rect().width : 0.0f;
        const float margins = verticalLayoutGroup
                                  ? verticalLayoutGroup->padding().left + verticalLayoutGroup->padding().right
                                  : 0.0f;
        // Pushes the bar to the right edge: a content width of 700, paddings of 10 and 10 and a
        // bubble of 200 give x = 480. The user holder then goes to 480 + 200 + 27 = 707 if
        // parentText is also 200 wide.
        const float x = contentWidth - margins - w;
        if (bar) bar->setAnchoredX(x);
        engine::RectTransform* measure = rectOf(item->parentText.get());
        if (userHolder) userHolder->setAnchoredX(x + (measure ? measure->rect().width : 0.0f) + 27);
        lastUser = "1";
    }
}

// `side` indexes two-element tables, so it must be 0 or 1. Each sprite is looked up once and
// reused; one that was not found is looked up again for the next bubble, and the image stays
// unchanged meanwhile.
bool ChatManager::SetBubbleSprite(engine::SceneObject* o, int side) {
    static const std::string kPaths[2] = {"UserSupport/left_msg", "UserSupport/right_msg"};
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return false;
    auto& sprite = bubbleSprites_[side];
    if (!sprite) sprite = engine::AssetLookup::spriteFor(*o, kPaths[side], o->name());
    if (!sprite) return false;
    image->setSprite(sprite);
    return true;
}

void ChatListObject::readFields(engine::FieldReader& fields) {
    fields.read("parentText", parentTextName);
    fields.read("chatbarImage", chatbarImageName);
    fields.read("childText", childTextName);
    fields.read("userImage", userImageName);
}

// Resolves the parts by the names from readFields. ShowUserMsgCoroutine checks them for null, so a
// template lacking one gives an incomplete bubble instead of a crash.
void ChatListObject::Awake() {
    parentText = account::Under(*this, parentTextName);
    chatbarImage = account::Under(*this, chatbarImageName);
    childText = account::Under(*this, childTextName);
    userImage = account::Under(*this, userImageName);
}
