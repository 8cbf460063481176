#pragma once
// The friends screen: look a player up by id and send a friend request, the requests received (approve or
// reject) and the requests still waiting. Rows do not talk to the screen: a row's button raises one of
// three static events with the row's id, and every enabled row of that kind whose id matches sends the
// request (two rows with one id both send). A panel shown by scale. First instance wins.

#include <map>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class FindFriend : public engine::Singleton<FindFriend> {
  public:
    /// The last non-empty text of the search field, as typed.
    std::string findName;
    engine::Handle<engine::SceneObject> Parent_FindFrndList;
    engine::Handle<engine::SceneObject> Parent_ApprovalFrndList;
    engine::Handle<engine::SceneObject> Parent_PendingFrndList;

    /// Raised with a user id by the rows' buttons; add and remove swap the list by compare-and-swap.
    static inline engine::StaticEvent<std::string> ClickSearchedFrndButton;
    static inline engine::StaticEvent<std::string> ClickApproveButton;
    static inline engine::StaticEvent<std::string> ClickRejectButton;

    void Start() override;

    void OpenFindFriendScreen();
    void CloseFindFriendScreen();
    /// "close", "searchfriend", "search", "friends", "approve", "facebook", "waiting".
    void OnClickFindFriendBtns(const std::string& btnName);
    void OnEditEndSearchField(const std::string& inputField);
    /// "Friends", "Approval", "Waiting" or "searchfriend".
    void SetView(const std::string& viewType);
    /// "IU": the search results.
    void OnReceveSearchFriendData(const engine::Json& data);
    /// "ALLF": the requests received.
    void OnReceiveRequestedUserList(const engine::Json& data);
    /// "LPR": the requests waiting for approval.
    void OnReceivePendingFriendList(const engine::Json& data);
    void ClearFindFrndList();
    void ClearRequestedFrndList();
    void ClearPendingFrndList();

    static void OnClickSearchedFrndButton(const std::string& OpponentId);
    static void OnClickApprovedFrndButton(const std::string& userId);
    static void OnClickRejectFrndButton(const std::string& userId);

  private:
    /// One row from the template under `parent`; null when the template is missing.
    engine::SceneObject* AddRow(engine::SceneObject* parent, const std::string& templateName);
    /// The row templates, read once.
    std::map<std::string, engine::TemplatePtr> templates_;
};

/// A search-result row.
class SearchedFrndPrefabe : public engine::Component {
  public:
    std::string userId, userName, userProfile;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickSendRequest();
    void ReciveOnClick(std::string uid);
};

/// A received-request row.
class ApprovalFriendCell : public engine::Component {
  public:
    std::string userId_Cell, userName_Cell, userProfile_Cell;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickApproveBtn();
    void OnClickRejectBtn();
    void ReciveOnClickApprove(std::string uid);
    void ReciveOnClickReject(std::string uid);
};
