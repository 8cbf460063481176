/*
 * Converts room values to compact bytes and back, bytes to Base64 text and back, and single
 * properties to JSON pairs and back. In the byte form a value is a type tag followed by its
 * payload, with numbers in little-endian order and arrays holding further values; encodeValue and
 * decodeValue mirror each other case by case, so a change to one needs the same change in the
 * other. Decoding runs through a Reader that checks every length against the bytes left and keeps
 * the first error. The Base64 and JSON functions are independent of the byte format.
 */
#include "engine/rooms/RoomCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Limits the recursion when decoding: the outermost array has depth 0, so eight levels are read
// and a ninth is refused.
constexpr int kMaxDepth = 8;
constexpr std::size_t kReserveMax = 64;  ///< elements reserved up front for a mixed or text array

// Writes the low byte first by shifting, so the bytes are the same whatever the machine's own byte
// order.
void putU32(std::string& out, std::uint32_t v) {
    char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                 static_cast<char>(v >> 24)};
    out.append(b, 4);
}
void putU64(std::string& out, std::uint64_t v) {
    putU32(out, static_cast<std::uint32_t>(v));
    putU32(out, static_cast<std::uint32_t>(v >> 32));
}
// Stores the bit pattern, so that every float, NaN and negative zero included, keeps its exact
// bits.
void putFloat(std::string& out, float f) {
    putU32(out, std::bit_cast<std::uint32_t>(f));
}
// Writes seven bits per byte, low ones first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02. The loop tests at its end so that 0 still writes one byte.
void putCount(std::string& out, std::size_t n) {
    do {
        std::uint8_t byte = n & 0x7f;
        n >>= 7;
        if (n) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (n);
}
// The enumerator's number goes into the bytes, so renumbering the types makes bytes encoded
// earlier unreadable.
void putTag(std::string& out, RoomValueType t) {
    out.push_back(static_cast<char>(t));
}
void putText(std::string& out, const std::string& s) {
    putCount(out, s.size());
    out.append(s);
}
void putVec(std::string& out, const Vec3& v) {
    putFloat(out, v.x);
    putFloat(out, v.y);
    putFloat(out, v.z);
}

// Appends the tag and payload to what `out` already holds, calling itself for array elements,
// which therefore each carry their own tag. Text and vector arrays have one element type and write
// no tag per element.
void encodeValue(std::string& out, const RoomValue& value) {
    const auto type = value.type();
    putTag(out, type);
    switch (type) {
        case RoomValueType::None:
            break;
        case RoomValueType::Bool:
            out.push_back(value.as<bool>() ? 1 : 0);
            break;
        case RoomValueType::Int32:
            putU32(out, static_cast<std::uint32_t>(value.as<std::int32_t>()));
            break;
        case RoomValueType::Float32:
            putFloat(out, value.as<float>());
            break;
        case RoomValueType::Double:
            putU64(out, std::bit_cast<std::uint64_t>(value.as<double>()));
            break;
        case RoomValueType::Text:
            putText(out, value.as<std::string>());
            break;
        case RoomValueType::Vec3:
            putVec(out, value.as<Vec3>());
            break;
        case RoomValueType::Quaternion: {
            const auto& q = value.as<Quaternion>();
            for (float f : {q.x, q.y, q.z, q.w}) putFloat(out, f);
            break;
        }
        case RoomValueType::Array: {
            const auto& a = value.as<RoomValue::Array>();
            putCount(out, a.size());
            for (const auto& v : a) encodeValue(out, v);
            break;
        }
        case RoomValueType::TextArray: {
            const auto& a = value.as<RoomValue::TextArray>();
            putCount(out, a.size());
            for (const auto& s : a) putText(out, s);
            break;
        }
        case RoomValueType::Vec3Array: {
            const auto& a = value.as<RoomValue::Vec3Array>();
            putCount(out, a.size());
            // Three floats of four bytes each make 12 per vector.
            out.reserve(out.size() + a.size() * 12);
            for (const auto& v : a) putVec(out, v);
            break;
        }
    }
}

// Reads forwards through bytes it does not own, which must outlive it. Each read returns false on
// failure, and callers pass that straight up, so the `error` set first reaches the top.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : p_(bytes) {}

    bool failed() const { return !error.empty(); }
    std::size_t left() const { return p_.size(); }

    // Every read ends up here, so this is the one place where the bytes left are checked and used
    // up. `at` points into the caller's bytes, not at a copy.
    bool take(std::size_t n, const char*& at) {
        if (p_.size() < n) return fail("truncated");
        at = p_.data();
        p_.remove_prefix(n);
        return true;
    }
    bool u8(std::uint8_t& v) {
        const char* at;
        if (!take(1, at)) return false;
        v = static_cast<std::uint8_t>(*at);
        return true;
    }
    bool u32(std::uint32_t& v) {
        const char* at;
        if (!take(4, at)) return false;
        // Goes through unsigned char, since a plain char above 0x7F may be negative and would
        // spread its sign over the higher bytes.
        const auto* b = reinterpret_cast<const unsigned char*>(at);
        v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
            std::uint32_t(b[3]) << 24;
        return true;
    }
    bool f32(float& f) {
        std::uint32_t v;
        if (!u32(v)) return false;
        f = std::bit_cast<float>(v);
        return true;
    }
    bool vec(Vec3& v) { return f32(v.x) && f32(v.y) && f32(v.z); }
    // A count of items that each take at least `minSize` bytes: never more than the bytes left allow.
    bool count(std::size_t& n, std::size_t minSize) {
        n = 0;
        // At most five bytes of seven bits; a fifth byte that still announces another one is
        // refused.
        for (int shift = 0; shift < 35; shift += 7) {
            std::uint8_t byte;
            if (!u8(byte)) return false;
            n |= std::size_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) {
                // Dividing instead of multiplying keeps a huge count from overflowing the test.
                // With 1199 bytes left and 12 per item, 99 items pass and 100 fail, before
                // anything is sized by the count.
                if (minSize > 0 && n > left() / minSize) return fail("count larger than the content");
                return true;
            }
        }
        return fail("count too long");
    }
    bool text(std::string& s) {
        std::size_t n;
        const char* at;
        // A minimum of one byte per character already holds the length to what is left; take()
        // then claims it.
        if (!count(n, 1) || !take(n, at)) return false;
        s.assign(at, n);
        return true;
    }
    bool fail(std::string why) {
        // Keeps the first reason, which lies nearest the cause. It returns false so that callers
        // can fail in a single statement.
        if (error.empty()) error = std::move(why);
        return false;
    }

    std::string error;

  private:
    std::string_view p_;
};

// Reads one value into `out`, reusing the storage there where it can. When it fails midway, `out`
// may already be partly changed.
bool decodeValue(Reader& r, RoomValue& out, int depth) {
    std::uint8_t tag;
    if (!r.u8(tag)) return false;
    // The tag is an unchecked byte at this point; a number that matches no case leaves the switch
    // and is reported at the end.
    switch (static_cast<RoomValueType>(tag)) {
        case RoomValueType::None:
            out = RoomValue();
            return true;
        case RoomValueType::Bool: {
            std::uint8_t b;
            if (!r.u8(b)) return false;
            // Only 0 and 1 are accepted, the two bytes the encoder writes.
            if (b > 1) return r.fail("bad bool");
            out = RoomValue(b == 1);
            return true;
        }
        case RoomValueType::Int32: {
            std::uint32_t v;
            if (!r.u32(v)) return false;
            out = RoomValue(static_cast<std::int32_t>(v));
            return true;
        }
        case RoomValueType::Float32: {
            float f;
            if (!r.f32(f)) return false;
            out = RoomValue(f);
            return true;
        }
        case RoomValueType::Double: {
            std::uint32_t lo, hi;
            // The low half comes first, as putU64 writes it.
            if (!r.u32(lo) || !r.u32(hi)) return false;
            out = RoomValue(std::bit_cast<double>(std::uint64_t(hi) << 32 | lo));
            return true;
        }
        case RoomValueType::Text:
            return r.text(out.reuseAs<std::string>());
        case RoomValueType::Vec3: {
            Vec3 v;
            if (!r.vec(v)) return false;
            out = RoomValue(v);
            return true;
        }
        case RoomValueType::Quaternion: {
            Quaternion q;
            if (!r.f32(q.x) || !r.f32(q.y) || !r.f32(q.z) || !r.f32(q.w)) return false;
            out = RoomValue(q);
            return true;
        }
        case RoomValueType::Array: {
            // Tested before the count is read or an element decoded, so that nested array tags
            // cannot drive the recursion deeper.
            if (depth >= kMaxDepth) return r.fail("arrays nested too deeply");
            std::size_t n;
            if (!r.count(n, 1)) return false;
            // Grown as elements arrive, never sized by the count alone: a value takes many times the one
            // byte its tag may take, and nested arrays each claim the same bytes left.
            // Elements already there are refilled in place.
            auto& a = out.reuseAs<RoomValue::Array>();
            // Surplus elements of an earlier value go first; after that, indices below the old
            // size are refilled and the rest appended.
            if (a.size() > n) a.resize(n);
            a.reserve(std::min<std::size_t>(n, kReserveMax));
            for (std::size_t i = 0; i < n; ++i)
                if (!decodeValue(r, i < a.size() ? a[i] : a.emplace_back(), depth + 1)) return false;
            return true;
        }
        case RoomValueType::TextArray: {
            std::size_t n;
            if (!r.count(n, 1)) return false;
            auto& a = out.reuseAs<RoomValue::TextArray>();
            if (a.size() > n) a.resize(n);
            a.reserve(std::min<std::size_t>(n, kReserveMax));
            for (std::size_t i = 0; i < n; ++i)
                if (!r.text(i < a.size() ? a[i] : a.emplace_back())) return false;
            return true;
        }
        case RoomValueType::Vec3Array: {
            std::size_t n;
            if (!r.count(n, 12)) return false;
            auto& a = out.reuseAs<RoomValue::Vec3Array>();
            // Sizing by the count is fine here, unlike for the other arrays: count() has shown
            // that 12 bytes per vector are really there.
            a.resize(n);
            for (auto& v : a)
                if (!r.vec(v)) return false;
            return true;
        }
    }
    return r.fail("unknown type tag " + std::to_string(tag));
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Builds the inverse of the alphabet at compile time: a character's code gives its six-bit value,
// and -1 marks characters outside the alphabet, '=' among them.
constexpr std::array<std::int8_t, 256> makeReverse() {
    std::array<std::int8_t, 256> r{};
    for (auto& x : r) x = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return r;
}
constexpr auto kReverse = makeReverse();

}  // namespace

std::string RoomCodec::encode(const RoomValue& value) {
    std::string out;
    encodeValue(out, value);
    return out;
}

// Appends without clearing, so a caller can put bytes of its own in front; the Base64 functions
// below clear their output instead.
void RoomCodec::encodeInto(const RoomValue& value, std::string& out) {
    encodeValue(out, value);
}

// Succeeds only when one value uses up all the bytes. `error` is written only on failure, and with
// bytes left over `out` already holds the decoded value.
bool RoomCodec::decodeInto(std::string_view bytes, RoomValue& out, std::string& error) {
    Reader r(bytes);
    if (!decodeValue(r, out, 0)) {
        error = r.error;
        return false;
    }
    if (r.left() != 0) {
        error = std::to_string(r.left()) + " bytes after the value";
        return false;
    }
    return true;
}

std::optional<RoomValue> RoomCodec::decode(std::string_view bytes, std::string& error) {
    RoomValue v;
    if (!decodeInto(bytes, v, error)) return std::nullopt;
    return v;
}

std::string RoomCodec::toBase64(std::string_view bytes) {
    std::string out;
    toBase64(bytes, out);
    return out;
}

std::optional<std::string> RoomCodec::fromBase64(std::string_view text) {
    std::string out;
    if (!fromBase64(text, out)) return std::nullopt;
    return out;
}

// `bytes` must not view `out`, which is cleared before the input is read.
void RoomCodec::toBase64(std::string_view bytes, std::string& out) {
    out.clear();
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = std::uint32_t(b[i]) << 16 | std::uint32_t(b[i + 1]) << 8 | b[i + 2];
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes left over are padded with zero bits and '='. The two bytes of "Hi" make n =
    // 0x486900, whose six-bit parts 18, 6 and 36 give "SGk=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t n = std::uint32_t(b[i]) << 16;
        if (rest == 2) n |= std::uint32_t(b[i + 1]) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
}

// Takes whole groups of four characters and no white space; an empty text gives empty bytes. As
// above, `text` must not view `out`. On false, `out` may hold the groups decoded before the bad
// one.
bool RoomCodec::fromBase64(std::string_view text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // The index is cast to unsigned because a negative char would reach before the table.
            std::int8_t v = kReverse[static_cast<unsigned char>(c)];
            // Padding counts only at the end of the last group, where it adds zero bits; anywhere
            // else '=' has the value -1 and is refused.
            if (last && j >= 4 - pad) {
                if (c != '=') return false;
                v = 0;
            } else if (v < 0) {
                return false;
            }
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>(n >> 16);
        // Each padding character stands for one byte not written: "SGk=" has one, so its group
        // yields two bytes.
        if (!last || pad < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (!last || pad < 1) out += static_cast<char>(n & 0xff);
    }
    return true;
}

// Gives a pair of type tag and value, such as ["i",5] or ["f",5.0], because a JSON number alone
// would not tell an int from a float or a double. Types other than these five give nothing.
std::optional<nlohmann::ordered_json> RoomCodec::propertyToJson(const RoomValue& value) {
    using J = nlohmann::ordered_json;
    switch (value.type()) {
        case RoomValueType::Bool:
            return J::array({"b", value.as<bool>()});
        case RoomValueType::Int32:
            return J::array({"i", value.as<std::int32_t>()});
        case RoomValueType::Float32:
            // JSON has no way to write infinity or NaN.
            if (!std::isfinite(value.as<float>())) return std::nullopt;
            // Widening a float to a double is exact, which the check on reading back relies on.
            return J::array({"f", static_cast<double>(value.as<float>())});
        case RoomValueType::Double:
            if (!std::isfinite(value.as<double>())) return std::nullopt;
            return J::array({"d", value.as<double>()});
        case RoomValueType::Text:
            return J::array({"s", value.as<std::string>()});
        default:
            return std::nullopt;
    }
}

// The tag and the JSON type must agree, so ["i",1.5] and ["b",1] are refused rather than
// converted.
std::optional<RoomValue> RoomCodec::propertyFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_string()) return std::nullopt;
    const auto& tag = json[0].get_ref<const std::string&>();
    const auto& v = json[1];
    if (tag == "b" && v.is_boolean()) return RoomValue(v.get<bool>());
    if (tag == "s" && v.is_string()) return RoomValue(v.get<std::string>());
    if (tag == "i" && v.is_number_integer()) {
        constexpr auto lo = std::numeric_limits<std::int32_t>::min();
        constexpr auto hi = std::numeric_limits<std::int32_t>::max();
        // Unsigned numbers are compared as unsigned: reading one above the signed 64-bit range as
        // signed could wrap it to a negative value that passes the range test.
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi))
                return RoomValue(static_cast<std::int32_t>(v.get<std::uint64_t>()));
        } else if (const auto n = v.get<std::int64_t>(); n >= lo && n <= hi) {
            return RoomValue(static_cast<std::int32_t>(n));
        }
        return std::nullopt;
    }
    // Whole numbers are accepted too: ["d",3] reads as the double 3.
    if ((tag == "d" || tag == "f") && v.is_number()) {
        const double d = v.get<double>();
        if (tag == "d") return RoomValue(d);
        const float f = static_cast<float>(d);
        // 0.5 survives the way to float and back and is accepted; 0.1 comes back as about
        // 0.1000000015 and is refused.
        if (static_cast<double>(f) != d) return std::nullopt;  // not a float32 value
        return RoomValue(f);
    }
    return std::nullopt;
}

// Stops at the first property that cannot be written; `out` then holds those before it.
bool RoomCodec::propertiesToJson(const RoomProperties& props, nlohmann::ordered_json& out,
                                 std::string& error) {
    out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : props) {
        auto j = propertyToJson(value);
        if (!j) {
            error = "property \"" + key + "\" cannot hold a " + std::string(roomValueTypeName(value.type())) +
                    " value or a value that is not finite";
            return false;
        }
        out[key] = std::move(*j);
    }
    return true;
}

// Unlike writing, reading carries on past a bad property: the readable ones are returned and the
// first bad one is named in `error`. A caller has to check `error` as well as the result, and pass
// it in empty, since text already there is kept when a property is unreadable.
RoomProperties RoomCodec::propertiesFromJson(const nlohmann::ordered_json& json, std::string& error) {
    RoomProperties props;
    if (!json.is_object()) {
        // Null counts as no properties and is no error.
        if (!json.is_null()) error = "properties are not an object";
        return props;
    }
    for (const auto& [key, j] : json.items()) {
        if (auto v = propertyFromJson(j))
            props.set(key, std::move(*v));
        else if (error.empty())
            error = "unreadable property \"" + key + "\"";
    }
    return props;
}

}  // namespace engine
