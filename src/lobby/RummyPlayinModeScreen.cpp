/*
 * Stores the chosen playing mode and hands over to the dashboard, which shows the matching
 * content. Opening and closing this screen alternate with the dashboard's mode content.
 */
#include "lobby/RummyPlayinModeScreen.h"

#include "lobby/LobbyView.h"
#include "lobby/RummyDashBoard.h"
#include "shell/GS.h"

void RummyPlayinModeScreen::OnClickRummyModeBtn(const std::string& btnName) {
    if (btnName != "quikplay" && btnName != "privatetable") return;
    const bool quick = btnName == "quikplay";
    // Has to precede ClosePlayingModeScreen, whose call to OpenRummyModeScreen reads this mode to
    // pick the viewport. Unknown names have already returned, so they leave the old mode alone.
    if (GS::Inst)
        GS::Inst->_rummyPlayingMode = quick ? RummyPlayingMode::QuikPlay : RummyPlayingMode::PrivateTable;
    if (RummyDashBoard::Inst) {
        if (quick) {
            RummyDashBoard::Inst->SetRummyTypeView();
        } else {
            RummyDashBoard::Inst->SetPrivateTableView();
        }
    }
    ClosePlayingModeScreen();
}

void RummyPlayinModeScreen::OpenPlayingModeScreen() {
    lobby::OpenPanelWithAnim(object());
    lobby::SetScale(*this, "CenterContent_Rummy", 0);
}

void RummyPlayinModeScreen::ClosePlayingModeScreen() {
    lobby::SetScale(&object(), 0);
    if (RummyDashBoard::Inst) RummyDashBoard::Inst->OpenRummyModeScreen();
}
