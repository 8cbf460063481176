/*
 * Drives a panel with three lists, switches between its views and turns server answers into rows.
 * Buttons send requests; each answer later arrives at its own OnRece... handler, which clears its
 * list and refills it from a cached template. Clicks on a row take a detour: the row raises a
 * static event with its user id, all subscribed rows hear it, and the one holding that id sends
 * the request. Start must have found the list parents before rows can be added.
 */
#include "account/FindFriend.h"

#include "account/AccountView.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"

using engine::Json;

namespace {

std::string prefabFolder() {
    return GlobalClass::Inst ? GlobalClass::Inst->PrefabeFolder : std::string("_prefabs/");
}

// Keeps the present picture when the object, its image component or the sprite is missing. Only a
// missing sprite is logged.
void setBundleSprite(engine::SceneObject* o, const std::string& name) {
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    auto sprite = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(name) : nullptr;
    if (!image) return;
    if (!sprite) {
        engine::Log::warning("the current bundle has no picture \"" + name + "\"");
        return;
    }
    image->setSprite(std::move(sprite));
}

// A null key means the answer itself is the list, as in [..]; with "users" the list is taken from
// {"users": [..]}. A missing member and one of the wrong type both give null, so callers need a
// single check.
const Json* listOf(const Json& data, const char* key) {
    const Json* list = key ? engine::getField(data, key) : &data;
    return list && list->is_array() ? list : nullptr;
}

}  // namespace

void FindFriend::Start() {
    Parent_FindFrndList = account::Under(*this, "Content_FindFriend");
    Parent_ApprovalFrndList = account::Under(*this, "Content_ApprovalFrndList");
    Parent_PendingFrndList = account::Under(*this, "Content_PendingFrndList");
    if (!Parent_FindFrndList || !Parent_ApprovalFrndList || !Parent_PendingFrndList)
        engine::Log::warning("the friends screen lacks some of its list parents");
    // Chooses the first view only; the scale of the panel itself is not touched and no list is
    // requested here.
    SetView("Approval");
}

void FindFriend::OpenFindFriendScreen() {
    account::SetScale(&object(), 1);
}

void FindFriend::CloseFindFriendScreen() {
    account::SetScale(&object(), 0);
}

void FindFriend::OnClickFindFriendBtns(const std::string& btnName) {
    static const char* const kKnown[] = {"close",   "searchfriend", "search", "friends",
                                         "approve", "facebook",     "waiting"};
    bool known = false;
    for (const char* k : kKnown) known = known || btnName == k;
    // Leaving here keeps an unknown name from playing the click sound. "facebook" and "waiting"
    // pass this test but have no branch below, so they only click.
    if (!known) return;
    AudioManager::ClickSound();
    if (btnName == "close") {
        CloseFindFriendScreen();
    } else if (btnName == "searchfriend") {
        SetView("searchfriend");
    } else if (btnName == "search") {
        // Searches for the text stored at the end of the last edit, not for what the field holds
        // now. Nothing is sent until a non-empty text has been stored.
        if (!findName.empty()) account::Send(SocketEventManager::SU(findName));
    } else if (btnName == "friends") {
        account::Send(SocketEventManager::ALLF());
        // The view changes at once, without waiting for the answer; the rows follow when it
        // arrives.
        SetView("Approval");
    } else if (btnName == "approve") {
        account::Send(SocketEventManager::LPR());
        SetView("Waiting");
    }
}

void FindFriend::OnEditEndSearchField(const std::string& inputField) {
    engine::SceneObject* field =
        account::Under(*this, inputField.empty() ? "InputField_SearchFriend" : inputField);
    const std::string text = account::InputText(field);
    if (!text.empty()) findName = text;
}

// Applies one line of the table to three buttons and three backgrounds. "Waiting", for example,
// gives the third button "waiting_selected" and the backgrounds the scales 0, 0 and 1. Names are
// compared exactly, and one that is not in the table changes nothing.
void FindFriend::SetView(const std::string& viewType) {
    struct View {
        const char* name;
        const char* friends;
        const char* approval;
        const char* search;
        float friendBg, approvalBg, waitingBg;
    };
    // The sprite names are lookup keys for the asset bundle, so their spelling here has to match
    // the bundle's letter for letter.
    static const View kViews[] = {
        {"Friends", "Frineds_selected", "approve_unselected", "waiting_unselected", 1, 0, 0},
        {"Approval", "Frineds_unselected", "approve_selected", "waiting_unselected", 0, 1, 0},
        {"Waiting", "Frineds_unselected", "approve_unselected", "waiting_selected", 0, 0, 1},
        {"searchfriend", "Frineds_unselected", "approve_unselected", "waiting_selected", 1, 0, 0},
    };
    for (const View& v : kViews) {
        if (viewType != v.name) continue;
        setBundleSprite(account::Under(*this, "Btn_Friends"), v.friends);
        setBundleSprite(account::Under(*this, "Btn_Approval"), v.approval);
        setBundleSprite(account::Under(*this, "Btn_SearchFriend"), v.search);
        account::SetScale(account::Under(*this, "FriendBg"), v.friendBg);
        account::SetScale(account::Under(*this, "ApprovalBg"), v.approvalBg);
        account::SetScale(account::Under(*this, "WaitingBg"), v.waitingBg);
        return;
    }
}

engine::SceneObject* FindFriend::AddRow(engine::SceneObject* parent, const std::string& templateName) {
    // The reference points into the map, so the load below fills the cache entry directly. A
    // failed load leaves the entry null and is tried again on the next call.
    engine::TemplatePtr& tpl = templates_[templateName];
    if (!tpl) tpl = account::ResourceTemplate(*this, prefabFolder() + templateName);
    if (!tpl || !parent) return nullptr;
    return engine().instantiate(*tpl, parent);
}

void FindFriend::OnReceveSearchFriendData(const Json& data) {
    // Clearing comes before the answer is checked, so results of an earlier search do not remain
    // when the new answer is unusable.
    ClearFindFrndList();
    const Json* list = listOf(data, nullptr);
    if (!list) return engine::Log::warning("\"IU\" is not a list of players: the search list stays empty");
    for (const Json& item : *list) {
        engine::SceneObject* row = AddRow(Parent_FindFrndList.get(), "Frnd_Prefabs");
        auto* cell = row ? row->getComponent<SearchedFrndPrefabe>() : nullptr;
        // Ends the whole fill instead of skipping one entry: the rows share one template and
        // parent, so the next would fail in the same way.
        if (!cell) return;
        // The id has to be stored in the cell, because the click handler compares the raised id
        // with it; the label text plays no part in that.
        cell->userId = account::Field(item, "_id");
        cell->userProfile = account::Field(item, "pp");
        cell->userName = account::Field(item, "un");
        account::SetText(account::Under(*row, "Txt_UserName"), account::Literal(cell->userName));
    }
}

// Fills the rows that can be approved or rejected. The displayed name comes from "fn" here, while
// search results use "un".
void FindFriend::OnReceiveRequestedUserList(const Json& data) {
    ClearRequestedFrndList();
    const Json* list = listOf(data, "users");
    if (!list) return;
    for (const Json& item : *list) {
        engine::SceneObject* row = AddRow(Parent_ApprovalFrndList.get(), "ApprovalFrnd_Prefabs");
        auto* cell = row ? row->getComponent<ApprovalFriendCell>() : nullptr;
        if (!cell) return;
        cell->userId_Cell = account::Field(item, "_id");
        cell->userProfile_Cell = account::Field(item, "pp");
        cell->userName_Cell = account::Field(item, "fn");
        account::SetText(account::Under(*row, "Txt_UserName"), account::Literal(cell->userName_Cell));
        account::SetText(account::Under(*row, "Txt_UserID"),
                         account::Literal(account::Field(item, "unique_id")));
    }
}

void FindFriend::OnReceivePendingFriendList(const Json& data) {
    ClearPendingFrndList();
    const Json* list = listOf(data, "users");
    if (!list) return;
    for (const Json& item : *list) {
        engine::SceneObject* row = AddRow(Parent_PendingFrndList.get(), "WaitingForApprovalFrnd_Prefabs");
        // These rows need no cell component, since they only display a name and an id and answer
        // no clicks; the row itself is the only thing to check.
        if (!row) return;
        account::SetText(account::Under(*row, "Txt_UserName"), account::Literal(account::Field(item, "fn")));
        account::SetText(account::Under(*row, "Txt_UserID"),
                         account::Literal(account::Field(item, "unique_id")));
    }
}

void FindFriend::ClearFindFrndList() {
    account::DestroyChildren(Parent_FindFrndList.get());
}

void FindFriend::ClearRequestedFrndList() {
    account::DestroyChildren(Parent_ApprovalFrndList.get());
}

void FindFriend::ClearPendingFrndList() {
    account::DestroyChildren(Parent_PendingFrndList.get());
}

void FindFriend::OnClickSearchedFrndButton(const std::string& OpponentId) {
    ClickSearchedFrndButton.raise(OpponentId);
}

void FindFriend::OnClickApprovedFrndButton(const std::string& userId) {
    ClickApproveButton.raise(userId);
}

void FindFriend::OnClickRejectFrndButton(const std::string& userId) {
    ClickRejectButton.raise(userId);
}

// The event is static and can outlive a row, so each subscription made here needs its removal in
// OnDisable. Otherwise the event would keep calling a row that is disabled or already destroyed.
void SearchedFrndPrefabe::OnEnable() {
    FindFriend::ClickSearchedFrndButton.add(this, &SearchedFrndPrefabe::ReciveOnClick);
}

void SearchedFrndPrefabe::OnDisable() {
    FindFriend::ClickSearchedFrndButton.remove(this, &SearchedFrndPrefabe::ReciveOnClick);
}

void SearchedFrndPrefabe::OnClickSendRequest() {
    FindFriend::OnClickSearchedFrndButton(userId);
}

// Runs in every subscribed row for each click, and the comparison picks the sender. With rows
// "a1", "b2" and "c3", a click on "b2" calls three handlers, and only the second sends.
void SearchedFrndPrefabe::ReciveOnClick(std::string uid) {
    if (uid == userId) account::Send(SocketEventManager::SR(userId));
}

// Approve and reject are separate events, so both must be added here and both removed in
// OnDisable.
void ApprovalFriendCell::OnEnable() {
    FindFriend::ClickApproveButton.add(this, &ApprovalFriendCell::ReciveOnClickApprove);
    FindFriend::ClickRejectButton.add(this, &ApprovalFriendCell::ReciveOnClickReject);
}

void ApprovalFriendCell::OnDisable() {
    FindFriend::ClickApproveButton.remove(this, &ApprovalFriendCell::ReciveOnClickApprove);
    FindFriend::ClickRejectButton.remove(this, &ApprovalFriendCell::ReciveOnClickReject);
}

void ApprovalFriendCell::OnClickApproveBtn() {
    FindFriend::OnClickApprovedFrndButton(userId_Cell);
}

void ApprovalFriendCell::OnClickRejectBtn() {
    FindFriend::OnClickRejectFrndButton(userId_Cell);
}

// Only sends the approval; the row is not removed here.
void ApprovalFriendCell::ReciveOnClickApprove(std::string uid) {
    if (uid == userId_Cell) account::Send(SocketEventManager::AB(userId_Cell));
}

void ApprovalFriendCell::ReciveOnClickReject(std::string uid) {
    if (uid == userId_Cell) account::Send(SocketEventManager::RBR(userId_Cell));
}
