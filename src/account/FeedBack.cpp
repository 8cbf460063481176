/*
 * Collects the player's own text and shows a list of messages from others, on a panel that is
 * hidden by scale. Typed text goes through the end-of-edit handler into UserFeedBack, and the send
 * button reads that member, not the input field. A received answer runs the other way: the old
 * rows are destroyed, a row is built for each entry, and the panel is shown last. Awake has to
 * find the row parent before an answer can fill the list.
 */
#include "account/FeedBack.h"

#include <stdexcept>
#include <vector>

#include "account/AccountView.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"

using engine::Json;

void FeedBack::Awake() {
    FeedbackContent = account::Under(*this, "Content_FeedBack");
    if (!FeedbackContent) engine::Log::warning("the feedback screen has no \"Content_FeedBack\"");
}

void FeedBack::OpenFeedbackScreen() {
    account::SetInputText(account::Under(*this, "InputField_UserFeedBack"), "");
    account::SetScale(&object(), 1);
}

void FeedBack::CloseFeedbackScreen() {
    account::SetScale(&object(), 0);
}

void FeedBack::OnClickBtns(const std::string& btnName) {
    if (btnName == "back") {
        AudioManager::ClickSound();
        CloseFeedbackScreen();
    } else if (btnName == "send") {
        AudioManager::ClickSound();
        if (!UserFeedBack.empty()) {
            account::Send(SocketEventManager::FS(UserFeedBack));
        } else {
            ErrorPopUp::ShowOneButtonPopUp("FeedBack", "Please Enter Feedback First.", "");
        }
    }
}

void FeedBack::OnEditEndUserFeedback(const std::string& inputField) {
    // The argument is the name of the input object to read, not the typed text; an empty name
    // falls back to the default field.
    const std::string text = account::InputText(
        account::Under(*this, inputField.empty() ? "InputField_UserFeedBack" : inputField));
    if (!text.empty()) UserFeedBack = text;
}

void FeedBack::ClearFeedbackList() {
    account::DestroyChildren(FeedbackContent.get());
}

void FeedBack::OnReceiveFeedbackUsers(const Json& data) {
    // The answer carries other players' names and messages: the log says only how many came.
    const Json* rows = engine::getField(data, "feedback");
    engine::Log::info("On receive Feedback Data_____ " +
                      std::to_string(rows && rows->is_array() ? rows->size() : 0) + " rows");
    // A throw skips the opening call at the end, and rows built before it stay in the list. A
    // missing "feedback" member is no error: the list is cleared and the screen opens empty.
    try {
        ClearFeedbackList();
        if (const Json* list = engine::getField(data, "feedback")) {
            if (!list->is_array()) throw std::runtime_error("\"feedback\" is not a list");
            const std::string folder = GlobalClass::Inst ? GlobalClass::Inst->PrefabeFolder : "_prefabs/";
            // The template is loaded only when there are rows to build, so an empty list still
            // opens the screen even if the template cannot be found.
            const auto tpl =
                list->empty() ? nullptr : account::ResourceTemplate(*this, folder + "FeedBackCell");
            if (!tpl && !list->empty()) throw std::runtime_error("no row template");
            for (const Json& item : *list) {
                engine::SceneObject* row = engine().instantiate(*tpl, FeedbackContent.get());
                if (!row) throw std::runtime_error("the row template does not build");
                account::SetText(account::Under(*row, "Txt_Feedback"),
                                 account::Literal(account::Field(item, "message")));
                engine::SceneObject* info = account::Under(*row, "UserProfileInfo");
                const auto kids = info ? info->children() : std::vector<engine::SceneObject*>{};
                // The name label is found by position, as the third child, so the order of
                // children in the template matters. Without a "UserProfileInfo" object the vector
                // is empty and the name is skipped.
                if (kids.size() > 2)
                    account::SetText(kids[2], account::Literal(account::Field(item, "name")));
                // Only a non-negative whole number names an avatar; anything else keeps the template's
                // picture.
                if (const auto avatar = account::AvatarNumber(account::Field(item, "pp")))
                    account::SetSprite(account::PathUnder(info, "UserProfileMask/UserProfile_Header"),
                                       account::AvatarPath(*avatar));
            }
        }
        OpenFeedbackScreen();
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("FeedBAck ErrorS") + e.what());
    }
}
