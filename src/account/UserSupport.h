#pragma once
// The support chat: the player and the support staff. Opening shows the screen in portrait; the game
// selection asks for the conversation ("GFM") 2 s later, and each non-empty answer replaces the bubbles.
// "send" sends "FM" and shows the player's bubble at once. Closing tells the server ("GFNC") and turns
// back to landscape-left. A tap on the input lifts the chat above the on-screen keyboard. A panel shown by
// scale. First instance wins.
//
// `ChatManager` lays the bubbles out (staff on the left, the player on the right); `ChatListObject` is one
// bubble.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

class UserSupport : public engine::Singleton<UserSupport> {
  public:
    static constexpr double kStopLoaderSeconds = 2.0;
    static constexpr double kCloseLoaderSeconds = 1.0;
    static constexpr double kKeyboardMeasureDelay = 0.2;

    engine::Handle<engine::SceneObject> ChatOverlay;
    engine::Handle<engine::SceneObject> ChatInput;

    void Awake() override;

    void OpenUserSupportScreen();
    /// "send" and "close".
    void OnclickBtn(const std::string& btnName);
    void SendUserMsg();
    /// "GFM": the whole conversation.
    void OnReceiveUserSupport(const engine::Json& data);
    void ClearChat();
    /// A tap on the message input: measures the keyboard 0.2 s later.
    void OnClickInputField();
    void GetHeight();
    /// The on-screen keyboard's height in pixels on a phone, 0 elsewhere; `includeInput` has no effect.
    static int GetKeyboardHeight(bool includeInput);
    void OnEditEndFeedBackField() {}

    engine::Routine StopLoader();
    engine::Routine CloseSuportScreen();
};

class ChatManager : public engine::Singleton<ChatManager, engine::SingletonRule::Overwrite> {
  public:
    /// Scene fields: "content" (the name of the bubbles' parent below this object), "chatBarPrefab" (the
    /// bubble template's resource path), "fontSize".
    std::string contentName = "Content";
    std::string chatBarPrefabPath = "UserSupport/ChatBar";
    std::int32_t fontSize = 24;
    engine::Handle<engine::SceneObject> content;
    engine::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
    /// "0" or "1": the side of the last bubble laid out.
    std::string lastUser;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    /// Starts one bubble; `userIndex` 0 is the staff (left), 1 the player (right).
    void ShowUserMsg(std::string msg, int userIndex);
    /// Destroys every bubble.
    void ClearBubbles();
    engine::Routine ShowUserMsgCoroutine(std::string msg, int userIndex);

  private:
    /// The bubble's picture for a side, looked up once (a missing one is looked up, and reported, again).
    bool SetBubbleSprite(engine::SceneObject* image, int side);

    /// The bubble template, read once.
    engine::TemplatePtr bubble_;
    std::shared_ptr<const engine::Sprite> bubbleSprites_[2];
    /// The bubbles being cleared; its room is kept, so a long conversation replaced makes no large
    /// allocation (one makes the allocator gather every small block the last conversation freed).
    std::vector<engine::SceneObject*> clearing_;
};

/// One bubble. Scene fields name its parts below it: "parentText", "chatbarImage", "childText", "userImage".
class ChatListObject : public engine::Component {
  public:
    std::string parentTextName = "ParentText", chatbarImageName = "ChatbarImage", childTextName = "ChildText",
                userImageName = "UserImage";
    engine::Handle<engine::SceneObject> parentText, chatbarImage, childText, userImage;

    void readFields(engine::FieldReader& fields) override;
    void Awake() override;
};
