#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0)
        len = 2, cp = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, cp = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, cp = b0 & 0x07;
    else
        return 0;
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr std::uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool plainChar(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// `s` quoted, followed by `after` when it is not 0 (an object's key and its colon), in one append when
// it needs no escapes and is short: the common case, keys and names.
void writeString(std::string& out, std::string_view s, char after = 0) {
    static constexpr char hex[] = "0123456789abcdef";
    if (s.size() <= 60 &&
        std::all_of(s.begin(), s.end(), [](char c) { return plainChar(static_cast<unsigned char>(c)); })) {
        char buf[64];
        buf[0] = '"';
        std::memcpy(buf + 1, s.data(), s.size());
        std::size_t n = s.size() + 1;
        buf[n++] = '"';
        if (after) buf[n++] = after;
        out.append(buf, n);
        return;
    }
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        // A run of characters written as they are goes in at once.
        std::size_t plain = i;
        while (plain < s.size() && plainChar(static_cast<unsigned char>(s[plain]))) ++plain;
        if (plain > i) {
            out.append(s, i, plain - i);
            i = plain;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t len = utf8Length(s, i);
            if (len == 0) {
                out += kReplacement;
                ++i;
            } else {
                out.append(s, i, len);
                i += len;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    if (after) out += after;
}

void writeNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        Log::warning("JSON writer: a non-finite number was written as 0");
        out += '0';
        return;
    }
    appendDouble(out, v);
}

template <class Int>
void writeInteger(std::string& out, Int v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void write(std::string& out, const Json& v) {
    switch (v.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : v.get_ref<const Json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                writeString(out, key, ':');
                write(out, member);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : v.get_ref<const Json::array_t&>()) {
                if (!first) out += ',';
                first = false;
                write(out, element);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            writeString(out, v.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            writeInteger(out, v.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            writeInteger(out, v.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            writeNumber(out, v.get<double>());
            break;
        default:
            out += "null";
            break;
    }
}

}  // namespace

std::string writeJson(const Json& value) {
    // Written into a buffer the thread keeps, then copied out at its size: one allocation per text in
    // place of one per doubling. A text written while the buffer is in use (a log sink writing JSON
    // from a warning) gets a buffer of its own.
    // The buffer is destroyed at the thread's exit; a text written after that (from a destructor that
    // runs later) takes the path of its own buffer too.
    thread_local bool keptGone = false;
    struct Kept {
        std::string text;
        ~Kept() { keptGone = true; }
    };
    thread_local Kept keptBuffer;
    thread_local bool inUse = false;
    if (inUse || keptGone) {
        std::string out;
        out.reserve(256);
        write(out, value);
        return out;
    }
    struct Use {
        Use() { inUse = true; }
        ~Use() {
            inUse = false;
            std::string& kept = keptBuffer.text;
            kept.clear();
            if (kept.capacity() > (std::size_t{1} << 20)) kept.shrink_to_fit();  // a rare large text
        }
    } use;
    std::string& kept = keptBuffer.text;
    write(kept, value);
    return std::string(kept);
}

Json textValue(std::string_view text) {
    return Json(std::string(text));
}

Json moneyValue(double amount) {
    if (!std::isfinite(amount)) {
        Log::warning("JSON writer: a non-finite amount was written as \"0\"");
        return Json("0");
    }
    return Json(formatDouble(amount));
}

Json integerValue(std::int64_t value) {
    return Json(value);
}

Json numberValue(float value) {
    if (!std::isfinite(value)) {
        Log::warning("JSON writer: a non-finite number was written as 0");
        return Json(0);
    }
    // formatFloat's text read back (as an integer when it has no fraction), without a text of its own.
    std::int64_t whole = 0;
    double real = 0;
    if (floatTextValue(value, whole, real)) return Json(whole);
    return Json(real);
}

Json booleanValue(bool value) {
    return Json(value);
}

}  // namespace engine
