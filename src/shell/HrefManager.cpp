/*
 * Reads a list of named links from the scene, listens for link clicks on the text of the same
 * object and copies the matching description into the UI manager's detail box. The listener and
 * the component share one flag, which Start raises and OnDisable lowers, so a click gets through
 * only between the two.
 */
#include "shell/HrefManager.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/UiManager.h"

void HrefManager::readFields(engine::FieldReader& fields) {
    const auto* list = fields.raw("hyperLinkDetails");
    if (!list || list->is_null()) return;
    if (!list->is_array()) return fields.fail("hyperLinkDetails", "is not a list");
    for (const auto& entry : *list) {
        // Entries are checked and appended one by one, so those ahead of a malformed entry are
        // already in the list when it fails. The description may be absent and then becomes an
        // empty string, but a value that is not a string is refused.
        if (!entry.is_object() || !entry.contains("hyperlinkName") || !entry["hyperlinkName"].is_string() ||
            (entry.contains("hyperlinkDescription") && !entry["hyperlinkDescription"].is_string()))
            return fields.fail("hyperLinkDetails", "an entry is not {hyperlinkName, hyperlinkDescription}");
        hyperLinkDetails.push_back(
            {entry["hyperlinkName"].get<std::string>(), entry.value("hyperlinkDescription", std::string())});
    }
}

void HrefManager::Start() {
    auto* text = getComponent<engine::Text>();
    if (!text) {
        engine::Log::warning("the link details of \"" + name() + "\" have no text to listen to");
        return;
    }
    *listening_ = true;
    text->addLinkListener(
        [self = engine::Handle<HrefManager>(this), on = listening_](const std::string& href) {
            // The flag is tested for a disabled component and the handle for a destroyed one; the
            // lambda holds its own share of the flag, so reading it stays valid after the
            // component is gone.
            if (*on && self) self->OnHrefClick(href);
        });
}

void HrefManager::OnDisable() {
    *listening_ = false;
}

void HrefManager::OnHrefClick(const std::string& hrefName) {
    for (const HyperLinkDetails& d : hyperLinkDetails) {
        if (d.hyperlinkName != hrefName) continue;
        UiManager* ui = UiManager::Inst.get();
        if (!ui) return;
        if (ui->hrefDetailRect) ui->hrefDetailRect->setActive(true);
        if (ui->closeButton) ui->closeButton->setActive(true);
        if (ui->hrefDetailText) ui->hrefDetailText->setText(d.hyperlinkDescription);
        return;
    }
}
