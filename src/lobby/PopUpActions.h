#pragma once
// What OK (and Cancel) of the message pop-up do for the confirmations the lobby, the tables and the wallet
// raise, by PopUpType: leave a game, join a rummy table, enter a chess match, switch the rummy mode, start
// a payment, quit the app.

#include <string>

/// The action of one button ("ok" or "cancel") for the pop-up's current PopUpType.
void RunPopUpAction(const std::string& btnName, const std::string& popUpType);
/// Makes the message pop-up run RunPopUpAction.
void InstallPopUpActions();
