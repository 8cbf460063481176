/*
 * Turns one history answer into rows of text, then opens the panel by scale and sets its title.
 * OnReceiveGameHistoryData drives everything: it brackets the filling with rows_.Begin and
 * rows_.End and takes one row per entry from the cached template. Opening comes after the last
 * row, so an answer that stops early leaves the panel's scale as it was.
 */
#include "lobby/GameHistory.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "lobby/LobbyView.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

// A missing field reads as an empty string, so an entry without "level" or "time" still gets its
// row.
std::string Value(const Json& entry, const char* key) {
    const Json* v = engine::getField(entry, key);
    return v ? engine::trimmedValue(*v, VentrosConfig::TrimChars()) : std::string();
}

}  // namespace

engine::SceneObject* GameHistory::Part(const char* name) const {
    return FindInChildren(object(), name);
}

engine::TemplatePtr GameHistory::RowTemplate() {
    // A failed read leaves template_ null, so the next answer tries again; changing rowTemplate
    // also forces a new read.
    if (!template_ || templatePath_ != rowTemplate) {
        engine::Resources resources(engine().loader().assetsDir() / "resources");
        template_ = resources.templateAt(rowTemplate);
        templatePath_ = rowTemplate;
    }
    return template_;
}

// The match is exact and case-sensitive: "won" gives "-". Only the two fixed words are ever copied
// into the result, so received text cannot bring its own tags here.
std::string GameHistory::StatusText(const std::string& status, double amount) {
    if (status == "Loss") return status + " (<Color=red>-" + lobby::NumberText(amount) + "</Color>)";
    if (status == "Won") return status + " (<Color=green>+" + lobby::NumberText(amount) + "</Color>)";
    return "-";
}

void GameHistory::OnReceiveGameHistoryData(const Json& data) {
    if (const Json* list = engine::getField(data, "GH")) {
        engine::SceneObject* content = Part("Content_GameHistory");
        if (!content) {
            engine::Log::warning("\"GH\" arrived but the history panel has no \"Content_GameHistory\"");
            return;
        }
        // From here on each way out passes End the number of rows in use: 0 without a template, i
        // when row i could not be made, i + 1 at a bad amount, n when done.
        rows_.Begin(*content);
        const std::size_t n = engine::arrayLength(*list);
        // An empty list needs no template: it ends with no rows and still opens the panel.
        const engine::TemplatePtr tpl = n > 0 ? RowTemplate() : nullptr;
        if (n > 0 && !tpl) {
            rows_.End(0);
            engine::Log::warning("\"GH\" arrived but the row template \"" + rowTemplate +
                                 "\" is missing: the history is not shown");
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Json& entry = *engine::elementAt(*list, i);
            engine::SceneObject* row = rows_.Row(i, tpl);
            if (!row) {
                rows_.End(i);
                return;
            }
            lobby::SetText(FindInChildren(*row, "Txt_GameLevel"), lobby::Literal(Value(entry, "level")));
            lobby::SetText(FindInChildren(*row, "Txt_PlayedDate"),
                           lobby::Literal(Value(entry, "cd")) + "\n<Color=orange>" +
                               lobby::Literal(Value(entry, "time")) + "</Color>");
            engine::SceneObject* status = FindInChildren(*row, "Txt_GameStatus");
            const Json* amountValue = engine::getField(entry, "amount");
            const auto amount =
                amountValue ? engine::readDouble(*amountValue, VentrosConfig::TrimChars()) : std::nullopt;
            if (!amount) {
                lobby::SetText(status, "");
                // With a bad amount at index 2, End gets 3, which keeps that row with its level
                // and date.
                rows_.End(i + 1);
                engine::Log::warning("a \"GH\" row's \"amount\" is not a number: the history stops at row " +
                                     std::to_string(i));
                return;
            }
            lobby::SetText(status, StatusText(Value(entry, "status"), *amount));
        }
        rows_.End(n);
        OpenGameHistory();
    }
    // Read apart from "GH": an answer with only "type" changes the title and leaves rows and panel
    // alone.
    if (const Json* type = engine::getField(data, "type"))
        lobby::SetText(Part("Title_GameHistory"),
                       lobby::Literal(engine::trimmedValue(*type, VentrosConfig::TrimChars())));
}

void GameHistory::OpenGameHistory() {
    lobby::SetScale(&object(), 1);
}

// Only the scale changes; the rows stay until the next answer.
void GameHistory::CloseGameHistory() {
    lobby::SetScale(&object(), 0);
}

void GameHistory::OnClickBtn(const std::string& btnName) {
    if (btnName == "close") CloseGameHistory();
}
