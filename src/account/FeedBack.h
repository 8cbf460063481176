#pragma once
// The feedback screen: what other players wrote (message, name, avatar) and the player's own text. The
// dashboards' "feedback" asks for the list ("GAF"); its answer fills the list and opens the screen. "send"
// sends the text ("FS"); the text survives sending and re-opening. A panel shown by scale. First instance
// wins.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class FeedBack : public engine::Singleton<FeedBack> {
  public:
    /// The last non-empty text of the feedback input at the end of an edit, untrimmed.
    std::string UserFeedBack;
    /// "Content_FeedBack": parent of the rows.
    engine::Handle<engine::SceneObject> FeedbackContent;

    void Awake() override;

    void OpenFeedbackScreen();
    void CloseFeedbackScreen();
    /// "back" and "send".
    void OnClickBtns(const std::string& btnName);
    void OnEditEndUserFeedback(const std::string& inputField);
    /// "GAF": the list, then the screen.
    void OnReceiveFeedbackUsers(const engine::Json& data);
    void ClearFeedbackList();
};
