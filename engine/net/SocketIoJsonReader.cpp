/*
 * Reads JSON text in a single forward pass of recursive descent, either into
 * nlohmann::ordered_json values or, with null targets, only to check it. The public functions each
 * build a short-lived Reader over the text and run its document or event entry point. From there
 * control goes through value(), which picks a reader by the next character and recurses through
 * object() and array(). All of these share one cursor and stop at the first failure, which fail()
 * records as a message with its offset. Targets may hold an earlier result whose storage is
 * reused, so after a failure they can hold a mix of old and new data.
 */
#include "engine/net/SocketIoJsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

using json = nlohmann::ordered_json;

// Bounds the recursion of value(), object() and array(), and so the native stack that nested input
// can use. 512 nested containers are read; the 513th is refused.
constexpr int kMaxDepth = 512;
constexpr std::size_t kIndexFrom = 32;             // members from which an object's names are indexed
constexpr std::ptrdiff_t kShortIntegerChars = 21;  // a sign and 20 digits

// Reads JSON text; every `json*` and `std::string*` target may be null, and then the text is only checked.
class Reader {
  public:
    // Keeps only pointers into the text and a reference to the error string, so both must outlive
    // the reader. The text must not lie inside a target, since targets are overwritten while it is
    // still being read.
    Reader(std::string_view text, std::string& error)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), error_(error) {}

    // Reads exactly one value with optional white space around it; anything after it is an error,
    // so "1 2" fails at offset 2.
    bool document(json* out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_ || fail("unexpected text after the JSON value");
    }

    // Reads an array whose first item is a string: that string goes to `name` and the second item
    // to `first`. Further items are checked but not stored, so ["a",1,2] gives "a" and 1.
    bool event(std::string* name, json* first) {
        skipSpace();
        if (p_ == end_ || *p_ != '[') return fail("not an array");
        ++p_;
        skipSpace();
        if (p_ == end_ || *p_ != '"') return fail("the name is not a string");
        // string() appends to its target, so a name left from an earlier call has to go first.
        if (name) name->clear();
        if (!string(name)) return false;
        bool hasFirst = false;
        for (bool firstArg = true;; firstArg = false) {
            skipSpace();
            if (p_ == end_) return fail("unterminated array");
            if (*p_ == ']') {
                ++p_;
                break;
            }
            if (*p_ != ',') return fail("expected ',' or ']'");
            ++p_;
            // Depth 1 counts the enclosing array, which is read here and not by array(), so the
            // nesting limit is the same as in document().
            if (!value(firstArg ? first : nullptr, 1)) return false;
            hasFirst = true;
        }
        // Without an argument nothing has written to `first`, which could still hold the value of
        // an earlier event.
        if (first && !hasFirst) *first = nullptr;
        skipSpace();
        return p_ == end_ || fail("unexpected text after the JSON value");
    }

  private:
    // Always returns false, so that callers can write `return fail(...)` or `condition ||
    // fail(...)`. The offset counts bytes from the start of the text to the cursor, which
    // therefore has to be left where the problem should be reported.
    bool fail(const char* what) {
        error_ = std::string(what) + " at offset " + std::to_string(p_ - begin_);
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Reads one value at the cursor, after any white space, and leaves the cursor just behind it.
    // `depth` is the number of containers already open around the value.
    bool value(json* out, int depth) {
        skipSpace();
        if (p_ == end_) return fail("unexpected end of JSON");
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                if (!out) return string(nullptr);
                if (out->is_string()) {  // the earlier value's string, and its capacity, are reused
                    auto& kept = out->get_ref<std::string&>();
                    kept.clear();
                    return string(&kept);
                }
                std::string s;
                if (!string(&s)) return false;
                *out = std::move(s);
                return true;
            }
            case 't':
                // The comma expression performs the assignment and still yields true; with a null
                // target the assignment is skipped.
                return literal("true", 4) && (!out || (*out = true, true));
            case 'f':
                return literal("false", 5) && (!out || (*out = false, true));
            case 'n':
                return literal("null", 4) && (!out || (*out = nullptr, true));
            default:
                // Every other character ends up here, so stray text such as "x" is reported by
                // number() as an invalid value.
                return number(out);
        }
    }

    // Compares the remaining length first, so text cut off in the middle of a word is never read
    // past its end. What follows the word is left to the caller: in "nullx" the x is refused
    // there.
    bool literal(const char* word, std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n || std::string_view(p_, n) != std::string_view(word, n))
            return fail("invalid literal");
        p_ += n;
        return true;
    }

    // A target that already holds an object or an array (the last event's value, say) keeps its storage:
    // members whose names come in the same order as before, and items, are read into the values already
    // there, so that a stream of events of one shape is read without allocating. The result is the same
    // as reading into an empty value.
    bool object(json* out, int depth) {
        if (depth > kMaxDepth) return fail("JSON nested too deeply");
        ++p_;  // '{'
        json::object_t* members = nullptr;
        std::unordered_map<std::string, std::size_t> index;  // member name -> place, for large objects
        // Members [0, reused) are this text's; those after them are the earlier value's, read into while
        // the names match theirs in order (which cannot repeat a name) and dropped at the first that does
        // not.
        std::size_t reused = 0;
        bool reusing = false;
        if (out) {
            if (!out->is_object()) *out = json::object();
            members = &out->get_ref<json::object_t&>();
            reusing = !members->empty();
        }
        // Cuts the vector back to this text's own members. With earlier members a, b, c and the
        // text {"a":1,"x":2}, a is read in place, then x does not match b, so b and c go and x is
        // appended. The duplicate search below relies on this, as it must not find stale names.
        const auto dropStale = [&] {
            while (members->size() > reused) members->pop_back();
            reusing = false;
        };
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            if (members) dropStale();
            return true;
        }
        if (members && members->capacity() < 4) members->reserve(4);  // envelopes are small objects
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return fail("expected a member name");
            std::string key;
            // In a check-only pass the name is validated but not kept, so repeated names are
            // neither noticed nor refused.
            if (!string(members ? &key : nullptr)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return fail("expected ':'");
            ++p_;
            json* slot = nullptr;
            if (members && reusing) {
                const auto stale = members->begin() + static_cast<std::ptrdiff_t>(reused);
                if (reused < members->size() && stale->first == key) {
                    slot = &stale->second;
                    ++reused;
                } else {
                    dropStale();
                }
            }
            if (members && !slot) {
                // The later value of a repeated key wins, in the first place. Small objects are searched;
                // large ones get an index, so that a frame of many members cannot stall the main thread.
                if (members->size() < kIndexFrom) {
                    for (auto& member : *members) {
                        if (member.first == key) slot = &member.second;
                    }
                } else {
                    // The index stores places and not pointers, because emplace_back() may move
                    // the members to new storage.
                    auto at = [members](std::size_t i) -> auto& {
                        return *(members->begin() + static_cast<std::ptrdiff_t>(i));
                    };
                    // Built once, when a name has to be looked up among at least 32 members; from
                    // then on try_emplace() below keeps it up to date.
                    if (index.empty())
                        for (std::size_t i = 0; i < members->size(); ++i) index.emplace(at(i).first, i);
                    // A new name is entered with the place emplace_back() is about to give it, so
                    // index and vector stay in step. The index copies the key, which leaves it
                    // free to be moved into the member afterwards.
                    if (const auto [it, added] = index.try_emplace(key, members->size()); !added)
                        slot = &at(it->second).second;
                }
                if (!slot) {
                    slot = &members->emplace_back(std::move(key), nullptr).second;
                    // Once nothing stale is left, `reused` equals the size, so the dropStale() at
                    // the closing brace removes nothing that was just read.
                    reused = members->size();
                }
            }
            // The nested read writes only inside the slot's value and never grows `members`, so
            // the pointer stays valid during the call. A comma must be followed by another name:
            // {"a":1,} fails at the top of the loop.
            if (!value(slot, depth)) return false;
            skipSpace();
            if (p_ == end_) return fail("unterminated object");
            if (*p_ == '}') {
                ++p_;
                if (members) dropStale();
                return true;
            }
            if (*p_ != ',') return fail("expected ',' or '}'");
            ++p_;
        }
    }

    bool array(json* out, int depth) {
        if (depth > kMaxDepth) return fail("JSON nested too deeply");
        ++p_;  // '['
        json::array_t* items = nullptr;
        std::size_t count = 0;  // items read; those after them are the earlier value's
        if (out) {
            if (!out->is_array()) *out = json::array();
            items = &out->get_ref<json::array_t&>();
        }
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            if (items) items->clear();
            return true;
        }
        if (items && items->capacity() < 2) items->reserve(2);  // an event is [name, argument]
        for (;;) {
            json* slot = nullptr;
            // Items are overwritten by position while earlier ones last, then appended. The
            // pointer is used up before the next append can move the items.
            if (items) slot = count < items->size() ? &(*items)[count] : &items->emplace_back();
            ++count;
            if (!value(slot, depth)) return false;
            skipSpace();
            if (p_ == end_) return fail("unterminated array");
            if (*p_ == ']') {
                ++p_;
                // Drops what is left of a longer earlier array: with 5 old items and 2 read now,
                // the last 3 go. Otherwise the size already equals `count`.
                if (items) items->resize(count);
                return true;
            }
            if (*p_ != ',') return fail("expected ',' or ']'");
            ++p_;
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Walks the JSON number grammar first, then converts the characters between `start` and the
    // cursor. Integers become signed 64-bit if they have a minus sign and unsigned 64-bit
    // otherwise; fractions, exponents and integers too large for those types become doubles.
    bool number(json* out) {
        const char* start = p_;
        bool negative = false;
        if (p_ < end_ && *p_ == '-') {
            negative = true;
            ++p_;
        }
        if (p_ == end_ || !isDigit(*p_)) return fail("invalid value");
        // A leading zero stands alone: for "01" the number ends after the 0, and the caller
        // refuses the 1 as unexpected text.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        bool integral = true;
        bool negativeExponent = false;
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return fail("invalid number");
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) negativeExponent = *p_++ == '-';
            if (p_ == end_ || !isDigit(*p_)) return fail("invalid number");
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        // Integers of up to 20 digits fit 64 bits or a double; longer ones are read as a double below,
        // which refuses those beyond its range, as building the value would.
        if (integral && !out && p_ - start <= kShortIntegerChars) return true;
        if (integral) {
            if (negative) {
                std::int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    *out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                // On overflow control falls through to the double conversion: 18446744073709551615
                // is still stored exactly, while 18446744073709551616 becomes a double.
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    *out = v;
                    return true;
                }
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, p_, d);
        // The exponent's sign tells the two ends of the range apart: 1e400 is refused, 1e-400 is
        // read as zero.
        if (r.ec == std::errc::result_out_of_range) {
            if (!negativeExponent) return fail("number out of range");
            d = negative ? -0.0 : 0.0;  // too small: zero, as strtod gives
        } else if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) {
            return fail("invalid number");
        }
        if (out) *out = d;
        return true;
    }

    // Encodes one code point in 1 to 4 bytes; U+20AC becomes E2 82 AC. It does no checking itself:
    // escape() has already refused lone surrogates, and a surrogate pair cannot exceed U+10FFFF.
    static void appendUtf8(std::string& s, std::uint32_t cp) {
        if (cp < 0x80) {
            s.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Reads exactly four hex digits of either case, most significant first, and leaves the cursor
    // behind them or on the first bad one.
    bool hex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return fail("truncated \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i, ++p_) {
            const char c = *p_;
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("invalid \\u escape");
        }
        return true;
    }

    // Entered with the cursor on the backslash; appends the decoded character, if there is a
    // target, and leaves the cursor behind the whole escape, including the second half of a
    // surrogate pair.
    bool escape(std::string* s) {
        ++p_;  // '\\'
        if (p_ == end_) return fail("unterminated string");
        const char c = *p_++;
        switch (c) {
            case '"':
                return put(s, '"');
            case '\\':
                return put(s, '\\');
            case '/':
                return put(s, '/');
            case 'b':
                return put(s, '\b');
            case 'f':
                return put(s, '\f');
            case 'n':
                return put(s, '\n');
            case 'r':
                return put(s, '\r');
            case 't':
                return put(s, '\t');
            case 'u':
                break;
            default:
                return fail("invalid escape");
        }
        std::uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone low surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("lone high surrogate");
            p_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("lone high surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (s) appendUtf8(*s, cp);
        return true;
    }

    static bool put(std::string* s, char c) {
        if (s) s->push_back(c);
        return true;
    }

    // One UTF-8 sequence starting at a byte >= 0x80 (RFC 3629: no overlong forms, no surrogates).
    bool utf8(std::string* s) {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const std::size_t left = static_cast<std::size_t>(end_ - p_);
        std::size_t n = 0;
        // C0 and C1 could only start overlong forms, and F5 and above would lie beyond U+10FFFF,
        // so neither is accepted as a lead byte.
        if (u[0] >= 0xC2 && u[0] <= 0xDF)
            n = 2;
        else if (u[0] >= 0xE0 && u[0] <= 0xEF)
            n = 3;
        else if (u[0] >= 0xF0 && u[0] <= 0xF4)
            n = 4;
        else
            return fail("invalid UTF-8");
        // Has to come before the loop, which reads the following n - 1 bytes.
        if (left < n) return fail("truncated UTF-8");
        for (std::size_t i = 1; i < n; ++i)
            if ((u[i] & 0xC0) != 0x80) return fail("invalid UTF-8");
        // The second byte settles what the lead byte leaves open: after E0 and F0 a low one means
        // an overlong form, after ED a high one means a surrogate (ED A0 80 would be U+D800), and
        // after F4 a high one exceeds U+10FFFF.
        if ((u[0] == 0xE0 && u[1] < 0xA0) || (u[0] == 0xED && u[1] > 0x9F) || (u[0] == 0xF0 && u[1] < 0x90) ||
            (u[0] == 0xF4 && u[1] > 0x8F))
            return fail("invalid UTF-8");
        if (s) s->append(p_, n);
        p_ += n;
        return true;
    }

    // Skips 16 bytes at a time while none is a quote, a backslash, a control character or non-ASCII.
    void skipPlainChars() {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i space = _mm_set1_epi8(0x20);
        // Only full blocks are loaded, so nothing behind the text is touched. The last 15 bytes or
        // fewer, and the whole string where SSE2 is absent, are left to the byte loop in string().
        while (end_ - p_ >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            // Signed: bytes from 0x80 on are negative, so below 0x20 too.
            const __m128i stop =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                             _mm_cmplt_epi8(v, space));
            // Bit i of the mask stands for byte i, so the count of trailing zeros is the distance
            // to the first stopping byte: a quote at byte 5 moves the cursor by 5. The count is
            // undefined for 0, hence the test.
            if (const int mask = _mm_movemask_epi8(stop); mask != 0) {
                p_ += __builtin_ctz(static_cast<unsigned>(mask));
                return;
            }
            p_ += 16;
        }
#endif
    }

    // Reads a string from its opening quote to behind its closing one, appending to `s` without
    // clearing it. Plain characters are copied in whole runs; each run ends at a quote, an escape,
    // a control character or a non-ASCII byte, which is handled before the next run starts.
    bool string(std::string* s) {
        ++p_;  // opening quote
        for (;;) {
            const char* run = p_;
            skipPlainChars();
            while (p_ < end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            // The run is appended before its end is examined, so the text stays in order when an
            // escape or a UTF-8 sequence follows.
            if (s) s->append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return fail("unterminated string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!escape(s)) return false;
            } else if (c < 0x20) {
                return fail("control character in string");
            } else if (!utf8(s)) {
                return false;
            }
        }
    }

    const char* begin_;
    // The next unread byte. It never passes `end_`, and the text need not be null-terminated, so
    // each read is preceded by a check against `end_`.
    const char* p_;
    const char* end_;
    // Written only by fail(), so after a success the caller's string still holds whatever it held
    // before.
    std::string& error_;
};

}  // namespace

// `out` may hold an earlier value, whose storage is then reused; its content should be relied on
// only when the result is true.
bool SocketIoJsonReader::parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
    return Reader(text, error).document(&out);
}

bool SocketIoJsonReader::parseEvent(std::string_view text, std::string& name, nlohmann::ordered_json& first,
                                    std::string& error) {
    return Reader(text, error).event(&name, &first);
}

// Follows the same path as parseEvent() with null targets, so it applies the same rules without
// building any value.
bool SocketIoJsonReader::checkEvent(std::string_view text, std::string& error) {
    return Reader(text, error).event(nullptr, nullptr);
}

}  // namespace engine
