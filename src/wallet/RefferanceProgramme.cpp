/*
 * Runs the referral screen: tabs, the player's code, and the team list rebuilt from server data.
 * Pressing "myteam" sends a request, and the answer enters through OnReceiveReferralList, which
 * validates it, fills or empties the list and then opens the screen. Start has to run before the
 * tab pictures can change, because it fills the button handles that SetView uses. The code and
 * link come from GS, and are empty while no GS exists.
 */
#include "wallet/RefferanceProgramme.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/LoadAssetBundle.h"
#include "shell/VentrosConfig.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/WalletView.h"

namespace {

// One row per tab: the name SetView looks up, the pictures of the three buttons while that tab is
// active, and the object to show.
struct Tab {
    const char* view;
    const char* home;
    const char* team;
    const char* earning;
    const char* shown;
};

// Each row has exactly one "_pressed" picture, and its "shown" object is the one view left
// visible. A new tab needs a row here and, for a button of its own, another picture column.
constexpr Tab kTabs[] = {
    {"home", "Home_pressed", "my_team_unpressed", "earning_unpressed", "HomeBg"},
    {"myteam", "Home_unpressed", "my_team_pressed", "earning_unpressed", "MyTeamBg"},
    {"earning", "Home_unpressed", "my_team_unpressed", "earning_pressed", "EarnigsBg"},
};

struct Member {
    std::string un, cd, time, pp;
};

/// The team of a "GET_REFERAL_LIST" answer, or none with the problem.
std::optional<std::vector<Member>> readTeam(const engine::Json& data, std::string& problem) {
    // All or nothing: one member without a required field rejects the whole answer, so callers
    // never see a partly read team. An empty list is valid and gives an empty team, which is not
    // the same as no result.
    const engine::Json* list = engine::getField(data, "refferalUser");
    if (!list || !list->is_array()) {
        problem = "no \"refferalUser\" list";
        return std::nullopt;
    }
    std::vector<Member> team;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& e = (*list)[i];
        const auto un = engine::fieldText(e, "un");
        const auto cd = engine::fieldText(e, "cd");
        const auto time = engine::fieldText(e, "time");
        if (!un || !cd || !time) {
            problem = "member " + std::to_string(i) + " without \"un\", \"cd\" or \"time\"";
            return std::nullopt;
        }
        // The avatar is optional, unlike the three fields above; a missing one becomes "" and does
        // not reject the member.
        const auto pp = engine::fieldText(e, "pp", VentrosConfig::TrimChars());
        team.push_back({*un, *cd, *time, pp.value_or("")});
    }
    return team;
}

/// An avatar number as a whole number of at least 0, or none.
std::optional<int> avatarNumber(const std::string& pp) {
    int v = 0;
    const char* end = pp.data() + pp.size();
    const auto [ptr, ec] = std::from_chars(pp.data(), end, v);
    // The whole text must be used up: "7" gives 7, while "7a" stops before the end and gives none.
    // "-1", an empty text and a number too large for int give none as well.
    if (pp.empty() || ec != std::errc() || ptr != end || v < 0) return std::nullopt;
    return v;
}

}  // namespace

std::string RefferanceProgramme::InvitationText(const std::string& link, const std::string& code) {
    return "This is your premium invitation link to join the Zemkora family and play Rummy games -" + link +
           " Post downloading the app, go to Refer n Earn > My Team > Enter referral code and input " + code;
}

void RefferanceProgramme::Start() {
    Btn_Home = wallet::Child(*this, "Btn_Home");
    Btn_MyTeam = wallet::Child(*this, "Btn_MyTeam");
    Btn_Earning = wallet::Child(*this, "Btn_Earning");
    // A missing button is only reported; SetView skips the picture of an empty handle and still
    // switches the view.
    if (!Btn_Home || !Btn_MyTeam || !Btn_Earning)
        engine::Log::warning("the referral screen lacks a tab button");
    SetView("myteam");
}

void RefferanceProgramme::OpenRefferanceProgrammeScreen() {
    // Escaped so that the label shows the code literally; "copyreferral" reads this same label and
    // reverses the escaping.
    wallet::SetText(wallet::Child(*this, "Txt_YourRefferalCode"),
                    engine::RichText::escape(GS::Inst ? GS::Inst->RFCCode : ""));
    wallet::SetScale(&object(), 1);
}

void RefferanceProgramme::CloseRefferanceProgrammeScreen() {
    wallet::SetScale(&object(), 0);
}

// An unknown name leaves the current tab as it is, since the return comes before any picture or
// view is touched.
void RefferanceProgramme::SetView(const std::string& viewName) {
    const Tab* tab = nullptr;
    for (const Tab& t : kTabs) tab = viewName == t.view ? &t : tab;
    if (!tab) return;
    auto picture = [](const engine::Handle<engine::SceneObject>& button, const char* sprite) {
        auto* image = button ? button->getComponent<engine::Image>() : nullptr;
        if (!image) return;
        auto found = LoadAssetBundle::Inst ? LoadAssetBundle::Inst->SetBackUISprite(sprite) : nullptr;
        if (!found)
            engine::Log::warning(std::string("the referral tab picture \"") + sprite +
                                 "\" is not in the bundle");
        image->setSprite(found);
    };
    picture(Btn_Home, tab->home);
    picture(Btn_MyTeam, tab->team);
    picture(Btn_Earning, tab->earning);
    // Compares addresses, which works because tab points into kTabs and t is a reference; with t
    // as a copy no view would match and all would be hidden.
    for (const Tab& t : kTabs) wallet::SetScale(wallet::Child(*this, t.shown), &t == tab ? 1.0f : 0.0f);
    // Only the home view is put back to its start: the content's y is set to 0, keeping x and z,
    // and a coroutine then handles the scroll view.
    if (viewName != "home") return;
    engine::SceneObject* content = wallet::Child(*this, "Content_Home_ReffProgram");
    if (auto* rect = content ? content->getComponent<engine::RectTransform>() : nullptr) {
        engine::Vec3 p = rect->anchoredPosition3D();
        p.y = 0;
        rect->setAnchoredPosition3D(p);
    }
    engine::SceneObject* scroll = wallet::Child(*this, "ScrollView_Home_ReferAndEarn");
    if (auto* view = scroll ? scroll->getComponent<engine::ScrollRect>() : nullptr)
        startCoroutine(GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect>(view), 0),
                       "SetScrollFromStart_Vertical");
}

void RefferanceProgramme::OnClickRefferanceProgrammeBtn(const std::string& btnName) {
    if (btnName == "myteam") {
        AudioManager::ClickSound();
        // The view switches at once, showing the rows of the last answer until the new list
        // arrives.
        wallet::Send(SocketEventManager::SendEmpty("GET_REFERAL_LIST"));
        SetView("myteam");
    } else if (btnName == "home" || btnName == "earning") {
        AudioManager::ClickSound();
        SetView("myteam");
    } else if (btnName == "setreffralcode") {
        // The answer is handled by the pop-up, so the question is not sent when there is no pop-up
        // to receive it.
        if (RedeemReferralPopup::Inst) wallet::Send(SocketEventManager::SendEmpty("CHECK_RF_USER"));
    } else if (btnName == "close") {
        AudioManager::ClickSound();
        CloseRefferanceProgrammeScreen();
    } else if (btnName == "share") {
        Share();
    } else if (btnName == "copyreferral") {
        // The code as the label reads it, without the markup that keeps it literal.
        const std::string shown =
            engine::RichText::plainText(wallet::TextOf(wallet::Child(*this, "Txt_YourRefferalCode")));
        engine::Clipboard::setText(std::string(engine::trimChars(shown, VentrosConfig::TrimChars())));
    }
}

// The link is passed twice, once inside the text and once by itself.
void RefferanceProgramme::Share() {
    const std::string link = GS::Inst ? GS::Inst->RFCLink : "";
    const std::string code = GS::Inst ? GS::Inst->RFCCode : "";
    GS::Share(InvitationText(link, code), link);
}

// An unreadable answer is logged and changes nothing: the old rows stay and the screen is not
// opened. A readable one opens the screen, even with an empty team.
void RefferanceProgramme::OnReceiveReferralList(const engine::Json& data) {
    std::string problem;
    const auto team = readTeam(data, problem);
    if (!team) {
        engine::Log::error("_____reffral error_____ " + problem);
        return;
    }
    if (team->empty()) {
        // An empty team leaves no row of an earlier list behind.
        ClearReferralList();
        SetEmtyListMsg();
    } else {
        // Hides the message that an earlier empty answer may have left on.
        wallet::SetScale(wallet::Child(*this, "Txt_YourListIsEmpty"), 0);
        SetReferralListData(data);
    }
    OpenRefferanceProgrammeScreen();
}

void RefferanceProgramme::SetReferralListData(const engine::Json& data) {
    std::string problem;
    // Reads the data itself, so it can be called without OnReceiveReferralList. Reading comes
    // before clearing, so bad data leaves the old rows; a missing row template is noticed after
    // clearing and leaves the list empty.
    const auto team = readTeam(data, problem);
    if (!team) {
        engine::Log::error("_____reffral error_____ " + problem);
        return;
    }
    ClearReferralList();
    engine::SceneObject* content = wallet::Child(*this, "Content_MyTeamList");
    if (!content) {
        engine::Log::warning("the referral screen has no \"Content_MyTeamList\"");
        return;
    }
    // Without a GlobalClass the path becomes "_prefabs/ReferralCell". The folder is joined
    // directly to the name, so it has to end with a slash.
    const std::string folder = GlobalClass::Inst ? GlobalClass::Inst->PrefabeFolder : "_prefabs/";
    engine::Resources resources(engine().loader().assetsDir() / "resources");
    const engine::TemplatePtr tpl = resources.templateAt(folder + kRowTemplate);
    if (!tpl) {
        engine::Log::warning("the referral row template \"" + folder + kRowTemplate + "\" is missing");
        return;
    }
    for (const Member& m : *team) {
        engine::SceneObject* row = engine().instantiate(*tpl, content);
        if (!row) continue;
        wallet::SetText(row->find("Txt_UserName"), engine::RichText::escape(m.un));
        // Only the server's values are escaped; the colour tags around them must stay markup. The
        // result is two lines, the first cyan and the second orange.
        wallet::SetText(row->find("Txt_DateAndTime"), "<Color=cyan>" + engine::RichText::escape(m.cd) +
                                                          "</Color><Color=orange>\n" +
                                                          engine::RichText::escape(m.time) + "</Color>");
        // The texts are already set at this point, so skipping the avatar still leaves a complete
        // row with the template's picture.
        if (m.pp.empty()) continue;
        const auto avatar = avatarNumber(m.pp);
        if (!avatar) {
            engine::Log::warning("referral row: the avatar \"" + m.pp +
                                 "\" is not a number; the row keeps its picture");
            continue;
        }
        // Built from the parsed number, not the raw text: "007" loads "sprites/Avtar/7".
        wallet::SetSprite(row->find("UserProfileMask/UserProfile_Header"),
                          "sprites/Avtar/" + std::to_string(*avatar));
    }
}

void RefferanceProgramme::SetEmtyListMsg() {
    wallet::SetScale(wallet::Child(*this, "Txt_YourListIsEmpty"), 1);
}

// Removes every child of the content object, so anything placed there besides rows would go too.
void RefferanceProgramme::ClearReferralList() {
    engine::SceneObject* content = wallet::Child(*this, "Content_MyTeamList");
    if (!content) return;
    std::vector<engine::SceneObject*> rows;
    // The children are collected first, because destroying them while counting through the live
    // child list could shift the indexes and skip rows.
    for (std::size_t i = 0; i < content->childCount(); ++i) rows.push_back(content->child(i));
    for (engine::SceneObject* row : rows) engine().destroy(row);
}
