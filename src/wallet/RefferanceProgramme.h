#pragma once
// The refer-and-earn screen: the player's own code (copied or shared as an invitation), the tabs and the
// list of players who joined with the code ("my team"). The screen is this component's object, shown and
// hidden by its scale. First instance wins.
//
// Objects found by name below the screen: "Btn_Home", "Btn_MyTeam", "Btn_Earning" (tabs), "HomeBg",
// "MyTeamBg", "EarnigsBg" (views), "Content_Home_ReffProgram", "ScrollView_Home_ReferAndEarn",
// "Txt_YourRefferalCode", "Txt_YourListIsEmpty", "Content_MyTeamList" (rows from "_prefabs/ReferralCell").

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class RefferanceProgramme : public engine::Singleton<RefferanceProgramme> {
  public:
    static constexpr const char* kRowTemplate = "ReferralCell";

    engine::Handle<engine::SceneObject> Btn_Home;
    engine::Handle<engine::SceneObject> Btn_MyTeam;
    engine::Handle<engine::SceneObject> Btn_Earning;

    /// Finds the tabs and shows the "myteam" view.
    void Start() override;

    /// Shows the player's code and the screen.
    void OpenRefferanceProgrammeScreen();
    void CloseRefferanceProgrammeScreen();
    /// "home", "myteam" or "earning": the tabs' pictures and the view shown.
    void SetView(const std::string& viewName);
    /// "myteam", "home", "earning", "setreffralcode", "close", "share", "copyreferral".
    void OnClickRefferanceProgrammeBtn(const std::string& btnName);
    /// The invitation with the player's link and code, through the share chooser.
    void Share();
    /// "GET_REFERAL_LIST": the team rebuilt, then the screen opened.
    void OnReceiveReferralList(const engine::Json& data);
    void SetReferralListData(const engine::Json& data);
    void SetEmtyListMsg();
    void ClearReferralList();

    /// The invitation text for a link and a code.
    static std::string InvitationText(const std::string& link, const std::string& code);
};
