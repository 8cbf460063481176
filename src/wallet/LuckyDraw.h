#pragma once
// The monthly lucky draw pop-up of the lobby: the server's "GLDD" answer sets the participate button and
// the winners' rows, then starts the animation loop, whose first step opens the pop-up with its music;
// the loop repeats every 18 s while the pop-up is open. Three views: main, details, results. The pop-up
// is this component's object. First instance wins.
//
// Objects found by name below the pop-up: "CFX2_Wandering_Skill" (the effect object), "Btn_Participate"
// (its first child holds the label), "Txt_Result_Title_LuckyDraw", "Bg_Results_LuckyDraw" (one row per
// winner slot, a text as each row's first child), "Txt_ResultDateInstruction", the views
// "Bg_LuckyDraw_Main", "Bg_LuckyDraw_ViewDetails", "Bg_LuckyDraw_Result", the scroll view
// "ScrollView_ViewDetails_LuckyDraw", the animators "Mustach", "Img_ChanceToWin", "Img_HurryUp" and the
// shine sweeps "PopUpBg_LuckyDraw", "Img_ChanceToWin", "Btn_ViewDetails_LuckyDraw", "Btn_Participate".

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class LuckyDraw : public engine::Singleton<LuckyDraw> {
  public:
    static constexpr const char* kMusic = "LuckyDrawBgMusic";

    engine::Handle<engine::SceneObject> CFX2_Wandering_Skill;
    /// The pop-up is open; the loop runs while it is set.
    bool isOpen = false;
    /// The running animation loop.
    engine::RoutineHandle EffectsCoroutine;
    /// The player has entered this month's draw.
    bool isParticipated = false;
    bool _isWinnerDeclared = false;

    /// The server's "GLDD" answer, read whole.
    struct Answer {
        bool showParticipate = false;
        bool participate = false;
        bool winnerDeclare = false;
        /// Name and unique id, in rank order.
        std::vector<std::pair<std::string, std::string>> winners;
    };
    /// The answer, or none with the first problem in `problem`.
    static std::optional<Answer> Read(const engine::Json& data, std::string& problem);

    void Awake() override;
    void Start() override;

    /// "GLDD": the button, the winners, then the loop (which opens the pop-up).
    void OnReceiveLuckyDrawData(const engine::Json& data);
    /// "PARTICIPATE": the label reads "Entry Confirmed".
    void OnReceiveParticipatedData(const engine::Json& data);
    /// "close", "participate", "viewDetails".
    void OnClickButton(const std::string& btnName);
    /// Shows one of "Bg_LuckyDraw_Main", "Bg_LuckyDraw_ViewDetails", "Bg_LuckyDraw_Result".
    void SetView(const std::string& name);
    void OpenLuckyDrawScreen();
    void CloseLuckyDrawScreen();

    // The loop's steps.
    void PlayShimerEfectOnFullPopUp();
    void PlayMustachAnimation();
    void PlayWinningAmountAnimation();
    void PlayShimerEffectOnWinningAmount();
    void PlayHurryUpAnimation();
    void PlayShimerEffectOnBtn();
    /// The three animators back to "Default".
    void SetDefaultAnim();

  private:
    engine::Routine ManageLuckyDrawScreen();
    void Apply(const Answer& a);
    void Play(const char* objectName, const char* state);
    void Shine(const char* objectName, bool on);
    void SetLabel(const std::string& label);
};
