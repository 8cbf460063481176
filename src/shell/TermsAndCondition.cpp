/*
 * Opens the legal pages and the web site in the browser and switches the scrolling of two views.
 * The legal links are read from VentrosConfig at the time of the call, while the web-site address
 * is a scene field.
 */
#include "shell/TermsAndCondition.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/ScrollRect.h"
#include "shell/VentrosConfig.h"

void TermsAndCondition::readFields(engine::FieldReader& fields) {
    fields.read("websiteAddress", websiteAddress);
}

void TermsAndCondition::OpenTAndCScreen(const std::string& type) {
    const VentrosConfig* config = VentrosConfig::Inst.get();
    if (!config) return;
    // Stays null for a type outside the three below, which ends the call without a log; a known
    // type with an empty link gets a warning.
    const std::string* link = nullptr;
    if (type == "term") {
        link = &config->TERMS_AND_CONDITION;
    } else if (type == "privacy") {
        link = &config->PRIVACY_POLICY;
    } else if (type == "legality") {
        link = &config->LEGALITY;
    }
    if (!link) return;
    if (link->empty()) {
        engine::Log::warning("the configuration has no " + type + " link");
        return;
    }
    engine::UrlOpener::open(*link);
}

void TermsAndCondition::CloseTAndCScreen() {
    transform().setLocalScale({0, 0, 0});
}

void TermsAndCondition::SetScrolling(bool on) {
    for (const char* name : {"Scroll View_TAndC", "Scroll View_PAndP"}) {
        engine::SceneObject* o = engine().graph().findAny(name);
        // A view that is not found or has no ScrollRect is skipped, and the other one is still
        // switched.
        if (auto* scroll = o ? o->getComponent<engine::ScrollRect>() : nullptr) scroll->setEnabled(on);
    }
}

void TermsAndCondition::DisableScroll() {
    SetScrolling(false);
}

void TermsAndCondition::EnableScroll() {
    SetScrolling(true);
}

void TermsAndCondition::OnClickBtn(const std::string& BtnName) {
    if (BtnName != "link") return;
    // The scheme is put in front here, so the field must hold the address without one.
    if (websiteAddress.empty())
        engine::Log::warning("the terms panel has no website address to open");
    else
        engine::UrlOpener::open("http://" + websiteAddress);
}
