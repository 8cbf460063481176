/*
 * Takes a chip amount from the player and turns it into a server request. The pop-up is shown and
 * hidden by its scale alone, so the object stays in the scene. A click on "addchips" runs the
 * typed text through trimming, parsing and the upper limit, and the first check that fails ends
 * the click with an alert.
 */
#include "wallet/AddChipsScreen.h"

#include <optional>

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "link/SocketEventManager.h"
#include "shell/VentrosConfig.h"
#include "wallet/AddMoney.h"
#include "wallet/WalletView.h"

void AddChipsScreen::OpenAddChipsScreen() {
    wallet::SetInputText(wallet::Child(*this, "InputField_AddChips"), "");
    wallet::SetScale(&object(), 1);
}

void AddChipsScreen::CloseAddChipsScreen() {
    wallet::SetScale(&object(), 0);
}

void AddChipsScreen::OnClickBtn(const std::string& btnName) {
    if (btnName == "close") {
        CloseAddChipsScreen();
    } else if (btnName == "addchips") {
        const std::string text = wallet::InputText(wallet::Child(*this, "InputField_AddChips"));
        if (text.empty()) return wallet::Alert("Please enter chips amount first.");
        const std::optional<double> chips =
            engine::parseAmount(engine::trimChars(text, VentrosConfig::TrimChars()));
        if (!chips) return wallet::Alert(AddMoney::kNotANumber);
        // The limit itself passes: 20000 is sent, 20001 is refused. A refusal returns before the
        // close, so the pop-up stays open for a correction.
        if (*chips > kMaxChips) return wallet::Alert("You can add max 20,000 chips.");
        wallet::Send(SocketEventManager::UPDATECHIPS(*chips));
        CloseAddChipsScreen();
    }
}
