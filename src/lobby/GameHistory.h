#pragma once
// The game history list of the profile screen: the panel "GameHistory" holding this component, filled from
// the server's "GH" answer (asked for with "GH" {type "Rummy" or "Chess"}). Rows come from the resource
// template "_prefabs/GameHistoryCell" ("Txt_GameLevel", "Txt_PlayedDate", "Txt_GameStatus") under
// "Content_GameHistory"; the title "Title_GameHistory" names the kind of game. The panel is open at scale
// one and closed at scale zero; the list holds only the rows of the last answer.
//
// Every received value is trimmed of the configured quote characters and shown literally (the fixed colour
// tags still render). An entry whose "amount" is not a number stops the answer at that row: the rows before
// it stay, that row keeps only its level and date, and the answer neither opens the panel nor sets the title.
// A missing row template is logged and the panel stays closed.

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/ReusedRows.h"

namespace engine {
class SceneObject;
}

class GameHistory : public engine::Singleton<GameHistory, engine::SingletonRule::Overwrite> {
  public:
    /// The row template's resource path.
    std::string rowTemplate = "_prefabs/GameHistoryCell";

    /// "GH": {GH: [{level, cd, time, status, amount}], type}.
    void OnReceiveGameHistoryData(const engine::Json& data);
    void OpenGameHistory();
    void CloseGameHistory();
    /// "close" closes the panel; other names do nothing.
    void OnClickBtn(const std::string& btnName);

    /// The text "Txt_GameStatus" shows for a status and an amount: "Won (+12)" and "Loss (-12)" with the
    /// amount coloured, "-" for any other status.
    static std::string StatusText(const std::string& status, double amount);

  private:
    engine::SceneObject* Part(const char* name) const;
    /// The row template, read once per path.
    engine::TemplatePtr RowTemplate();

    ReusedRows rows_;
    engine::TemplatePtr template_;
    std::string templatePath_;
};
