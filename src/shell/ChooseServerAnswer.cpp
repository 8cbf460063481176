/*
 * Turns the server's JSON answer into a ChooseServerAnswer, or into none plus an error text. Read
 * uses one Reader for the top level and a second for "config", both writing to the same error
 * string. The first failure fills that string and makes the later reads do nothing, so the text
 * names the earliest problem. Values collect in a local object that is returned only when no
 * problem was found, so a caller never receives a half-read answer.
 */
#include "shell/ChooseServerAnswer.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

namespace {

// Reads the members of one object, remembering the first problem.
class Reader {
  public:
    // Keeps references to the object and the error string, and views of the other two texts, so
    // all four must outlive the reader.
    Reader(const engine::Json& object, std::string_view where, std::string_view trim, std::string& error)
        : object_(object), where_(where), trim_(trim), error_(error) {}

    // The error text doubles as the state: empty means no problem so far.
    bool ok() const { return error_.empty(); }

    // The type of the target decides whether a key is required: a plain string makes its absence
    // an error, while the std::optional overload leaves the target as it was.
    void text(const char* key, std::string& out) {
        if (const engine::Json* v = required(key)) out = engine::trimmedValue(*v, trim_);
    }
    void text(const char* key, std::optional<std::string>& out) {
        if (const engine::Json* v = optional(key)) out = engine::trimmedValue(*v, trim_);
    }
    /// Kept as its JSON text, quotes and all.
    void jsonText(const char* key, std::optional<std::string>& out) {
        if (const engine::Json* v = optional(key)) out = engine::jsonText(*v);
    }
    void array(const char* key, std::optional<engine::Json>& out) {
        const engine::Json* v = optional(key);
        if (!v) return;
        if (!v->is_array()) return fail(key, "is not an array");
        out = *v;
    }
    void number(const char* key, float& out) {
        const engine::Json* v = required(key);
        if (!v) return;
        if (const auto f = engine::readFloat(*v, trim_)) {
            out = *f;
        } else {
            fail(key, "is not a number: " + engine::jsonText(*v));
        }
    }
    void flag(const char* key, bool& out) {
        const engine::Json* v = required(key);
        if (!v) return;
        if (const auto b = engine::readBool(*v, trim_)) {
            out = *b;
        } else {
            fail(key, "is not true or false: " + engine::jsonText(*v));
        }
    }
    void fail(const char* key, const std::string& problem) {
        // Only the first problem is kept. With the prefix "config " and the key STT, a missing
        // value reads: config "STT" is missing.
        if (ok()) error_ = std::string(where_) + "\"" + key + "\" " + problem;
    }

  private:
    const engine::Json* required(const char* key) {
        // Null therefore means either a missing key or an earlier failure, and callers stop in
        // both cases.
        if (!ok()) return nullptr;
        const engine::Json* v = engine::getField(object_, key);
        if (!v) fail(key, "is missing");
        return v;
    }
    const engine::Json* optional(const char* key) { return ok() ? engine::getField(object_, key) : nullptr; }

    const engine::Json& object_;
    std::string_view where_;
    std::string_view trim_;
    std::string& error_;
};

// A host name or address the socket URL can be built from: no scheme, path, user part or blank.
bool plausibleHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (const char c : host) {
        // Checks characters, not structure. Colons and square brackets are allowed, so an IPv6
        // form such as [::1] passes, while a slash, "@" or space fails.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool plausiblePort(const std::string& port) {
    // Signs and blanks are refused before parsing, and five digits always fit 32 bits: 99999
    // parses and then fails the range test, as does 0.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const auto n = engine::parseInt32(port);
    return n && *n >= 1 && *n <= 65535;
}

}  // namespace

std::optional<ChooseServerAnswer> ChooseServerAnswer::Read(const engine::Json& answer, bool iPhone,
                                                           std::string_view trimChars, std::string& error) {
    // Must come before the first Reader, because text left from an earlier call would count as a
    // failure and stop the reads.
    error.clear();
    ChooseServerAnswer a;
    if (!answer.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    Reader top(answer, "", trimChars, error);
    top.text("host", a.host);
    top.text("port", a.port);
    // Both texts are read before either is judged, so a missing port is reported ahead of a
    // malformed host.
    if (top.ok() && !plausibleHost(a.host)) top.fail("host", "is not a host name: \"" + a.host + "\"");
    if (top.ok() && !plausiblePort(a.port)) top.fail("port", "is not a port number: \"" + a.port + "\"");
    // Copied without the reader, so its kind is not checked and its absence is no error.
    if (const engine::Json* r = engine::getField(answer, "RemoveAfter")) a.removeAfter = *r;
    const engine::Json* config = top.ok() ? engine::getField(answer, "config") : nullptr;
    if (top.ok() && !config) top.fail("config", "is missing");
    if (config && !config->is_object()) top.fail("config", "is not an object");
    // Past this line config is non-null and an object, which the dereference below relies on.
    if (!top.ok()) return std::nullopt;

    Reader c(*config, "config ", trimChars, error);
    c.number("STT", a.STT);
    c.text("REFER_LINK", a.REFER_LINK);
    c.text("DELAY_MESSAGE", a.DELAY_MESSAGE);
    c.jsonText("AV_MSG", a.AV_MSG);
    c.jsonText("AV_TITLE", a.AV_TITLE);
    c.jsonText("MM_TITLE", a.MM_TITLE);
    c.jsonText("MM_MSG", a.MM_MSG);
    c.text("Android_Store_Link", a.Android_Store_Link);
    c.text("WEB_LINK", a.WEB_LINK);
    c.text("APP_STORE_LINK", a.APP_STORE_LINK);
    c.text("LEGALITY", a.LEGALITY);
    c.text("PRIVACY_POLICY", a.PRIVACY_POLICY);
    c.text("TERMS_AND_CONDITION", a.TERMS_AND_CONDITION);
    c.text("RULES", a.RULES);
    c.array("BLOCK_STATE", a.BLOCK_STATE);
    c.array("ALL_STATE", a.ALL_STATE);
    c.text("DEPOSITE_MIN", a.DEPOSITE_MIN);
    c.text("MIN_WITHDRAW_LIMIT", a.MIN_WITHDRAW_LIMIT);
    c.text("WITHDRAW_COMMISSION", a.WITHDRAW_COMMISSION);
    // Only the keys of the selected platform are required: a missing "IV" rejects the answer on an
    // iPhone and goes unnoticed elsewhere. "MM" is needed on both.
    if (iPhone) {
        c.number("IV", a.versions.IV);
        c.flag("IFDNV", a.versions.IFDNV);
        c.flag("MM", a.versions.m_Mode);
    } else {
        c.number("AV", a.versions.AV);
        c.flag("AFDNV", a.versions.AFDNV);
        c.flag("MM", a.versions.m_Mode);
        c.number("AV_PLAY", a.versions.AV_WEB);
        c.flag("AFDNV_PLAY", a.versions.AFDNV_WEB);
    }
    if (!c.ok()) return std::nullopt;
    return a;
}
