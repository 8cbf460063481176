#include "shell/GlobalClass.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/TextPattern.h"
#include "shell/EmailAddressSearch.h"

namespace {

// The validators' patterns are constants: a pattern that fails to compile is a typo, which the tests catch.
bool matches(const std::optional<engine::TextPattern>& pattern, std::string_view text) {
    return pattern && pattern->fullMatch(text);
}

}  // namespace

void GlobalClass::UpdateUserAvtar(std::int32_t avtaarId) {
    OnUpdateUserAvtar.raise(avtaarId);
}

void GlobalClass::UpdateUserName(const std::string& userName) {
    OnUpdateUserName.raise(userName);
}

std::string GlobalClass::GetCurrentScene() {
    const engine::Engine* e = engine::Engine::current();
    return e ? e->activeSceneName() : std::string();
}

bool GlobalClass::IsValidEmail(std::string_view email) {
    return ContainsEmailAddress(email);
}

bool GlobalClass::IsValidPass(std::string_view pass) {
    if (pass.find(' ') != std::string_view::npos) return false;
    return !pass.empty() && pass.front() != '\n';
}

bool GlobalClass::IsMobileNumberAlso(std::string_view number) {
    static const auto pattern = engine::TextPattern::compile("^[0-9]{10}$");
    return matches(pattern, number);
}

bool GlobalClass::IsValidAdharNumber(std::string_view number) {
    static const auto pattern = engine::TextPattern::compile("^[0-9]{12}$");
    return matches(pattern, number);
}

bool GlobalClass::IsValidPanCardNumer(std::string_view pannumber) {
    static const auto pattern = engine::TextPattern::compile("^([a-zA-Z]){5}([0-9]){4}([a-zA-Z]){1}?$");
    return matches(pattern, pannumber);
}
