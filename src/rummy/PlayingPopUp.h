#pragma once
// The table's one confirmation dialog: dropping out of the deal ("drop"), leaving the table ("exit") and
// finishing with the card on the finish slot ("finish"). "yes" sends the request (or hands the finish to
// the table UI) and the dialog stays until the server's answer closes it; "no" closes it. First instance
// wins.
//
// Objects found by name: "Txt_PopUpHeader", "Txt_PopUpInstruction" (texts below this object) and
// "Bg_PopUp" (the backdrop, anywhere in the scene). The buttons "yes" and "no" call OnClickBtns.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"

class PlayingPopUp : public engine::Singleton<PlayingPopUp> {
  public:
    engine::Handle<engine::Text> HeaderTxt;
    engine::Handle<engine::Text> InstructionTxt;
    /// The kind of the last question asked: "drop", "exit" or "finish".
    std::string PopUpName;

    void Awake() override;

    /// Sets the kind, the header and the instruction, then opens.
    void SetAndOpenConfirmationPopUp(const std::string& popupType, const std::string& headerTxt,
                                     const std::string& instructionTxt);
    /// Shows the dialog and its backdrop.
    void OpenPlayingPopUp();
    /// Hides both.
    void ClosePlayingPopUp();
    void OnClickBtns(const std::string& btnName);

    /// The dialog is shown.
    bool IsOpen() const;
};
