/*
 * Turns tagged markup into plain text, terminal escape sequences, a list of links or visitor
 * callbacks. The readers share one scanner, walk, which asks tagAt whether a '<' begins a known
 * tag and then hands visible pieces and tags to two callbacks in source order. The callers differ
 * in what those callbacks collect. escape works the other way, wrapping a value so that the same
 * scanner gives it back literally. Nothing is kept between calls, and the pieces and tag views
 * passed along point into the caller's markup.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {
namespace {

// The casts to unsigned char matter: std::tolower is undefined for negative values, which bytes of
// UTF-8 text can be where char is signed.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Adding the needle's length to i, rather than subtracting it from the hay's size, keeps the
// unsigned arithmetic from wrapping when the needle is the longer one; the loop then ends at once
// with npos.
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0) {
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        if (equalsNoCase(hay.substr(i, needle.size()), needle)) return i;
    }
    return std::string_view::npos;
}

// Plain also covers a stray closing noparse tag: its brackets vanish from the text, but it starts
// no literal run.
enum class TagKind { Plain, NoParse, Link, LinkEnd };

// href owns its characters, while the views in seen borrow from the markup and must not outlive
// it.
struct Tag {
    TagKind kind = TagKind::Plain;
    std::size_t length = 0;  // characters of the whole tag, brackets included
    std::string href;
    RichTextTag seen;  // name, closing and value as written
};

// A recognised tag at `at` (which holds '<'), or none when the bracket is literal text.
std::optional<Tag> tagAt(std::string_view s, std::size_t at) {
    // The first '>' ends the tag. In "a < b <b>" the first bracket pairs with the final '>', gives
    // an empty name and is refused, so walk goes on to find the real tag.
    const std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(at + 1, close - at - 1);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    // The name is the leading run of letters, and whatever follows has to fit that name. "<b1>"
    // gives name "b" and rest "1", which is refused as a flag tag.
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && std::isalpha(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
    const std::string_view name = body.substr(0, nameEnd);
    const std::string_view rest = body.substr(nameEnd);
    Tag tag;
    tag.length = close - at + 1;
    tag.seen.name = name;
    tag.seen.closing = closing;
    if (rest.size() > 1 && rest.front() == '=') tag.seen.value = rest.substr(1);
    static constexpr std::array<std::string_view, 6> kSimple = {"b", "i", "u", "s", "size", "color"};
    for (std::string_view known : kSimple) {
        if (!equalsNoCase(name, known)) continue;
        // Closing and flag tags take nothing after the name; size and color take "=value" when opening.
        const bool valued = known == "size" || known == "color";
        if (closing || !valued) return rest.empty() ? std::optional<Tag>(tag) : std::nullopt;
        // "<size=>" leaves a rest of just "=", so an empty value makes the tag literal text.
        return rest.size() > 1 && rest.front() == '=' ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (equalsNoCase(name, "noparse") && rest.empty()) {
        if (!closing) tag.kind = TagKind::NoParse;
        return tag;
    }
    if (equalsNoCase(name, "a")) {
        if (closing) {
            if (!rest.empty()) return std::nullopt;
            tag.kind = TagKind::LinkEnd;
            return tag;
        }
        // <a href="NAME"> or <a href=NAME>
        std::string_view attr = rest;
        while (!attr.empty() && attr.front() == ' ') attr.remove_prefix(1);
        if (attr.size() < 5 || !equalsNoCase(attr.substr(0, 5), "href=")) return std::nullopt;
        attr.remove_prefix(5);
        // One matching pair of quotes is removed, so ' href="x"' and ' href=x' both give x. The
        // size check keeps a lone quote from counting as both ends.
        if (attr.size() >= 2 && (attr.front() == '"' || attr.front() == '\'') &&
            attr.back() == attr.front()) {
            attr = attr.substr(1, attr.size() - 2);
        }
        tag.kind = TagKind::Link;
        tag.href = std::string(attr);
        tag.seen.value = attr;
        return tag;
    }
    return std::nullopt;
}

// Walks the markup, calling out(visible text piece) and onTag(tag) in order.
template <class Text, class OnTag>
void walk(std::string_view s, Text&& out, OnTag&& onTag) {
    // runStart marks the first visible character not yet handed out; i runs ahead of it until a
    // tag or the end forces a flush.
    std::size_t i = 0, runStart = 0;
    auto flush = [&](std::size_t end) {
        if (end > runStart) out(s.substr(runStart, end - runStart));
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const auto tag = tagAt(s, i);
        if (!tag) {
            // Step over the bracket alone, since a real tag may begin before the '>' that this one
            // was paired with.
            ++i;
            continue;
        }
        // The text before the tag has to go out first, or callers would apply the tag to
        // characters that precede it.
        flush(i);
        i += tag->length;
        if (tag->kind == TagKind::NoParse) {
            // Tags inside the run are never parsed. Without a closing tag the run reaches the end
            // of the markup; otherwise the scan resumes 10 characters on, the length of
            // "</noparse>". An empty run still calls out, with an empty piece.
            std::size_t end = findNoCase(s, "</noparse>", i);
            if (end == std::string_view::npos) end = s.size();
            out(s.substr(i, end - i));
            i = end == s.size() ? end : end + 10;
        } else {
            onTag(*tag);
        }
        runStart = i;
    }
    flush(s.size());
}

}  // namespace

std::string RichText::plainText(std::string_view markup) {
    std::string out;
    walk(
        markup, [&](std::string_view piece) { out += piece; }, [](const Tag&) {});
    return out;
}

bool RichText::equalsNoCase(std::string_view a, std::string_view b) {
    // The namespace must be spelled out: the bare name would find this member first and recurse
    // forever.
    return engine::equalsNoCase(a, b);
}

void RichText::visit(std::string_view markup, RichTextVisitor& visitor) {
    walk(
        markup, [&](std::string_view piece) { visitor.text(piece); },
        [&](const Tag& tag) { visitor.tag(tag.seen); });
}

namespace {

// The terminal's select-graphic-rendition parameters of a colour name or #rrggbb; empty when unknown.
std::string colourCode(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // For "#ff8000" the loop builds 0xff8000, and the shifts split it into 255, 128 and 0, giving
    // "38;2;255;128;0". One character that is no hex digit makes the whole colour unknown.
    if (value.size() == 7 && value.front() == '#') {
        unsigned rgb = 0;
        for (char c : value.substr(1)) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
            rgb = rgb * 16 +
                  static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                            ? c - '0'
                                            : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
        }
        return "38;2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xFF) + ";" +
               std::to_string(rgb & 0xFF);
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kNames = {{
        {"black", "30"},
        {"red", "31"},
        {"green", "32"},
        {"yellow", "33"},
        {"blue", "34"},
        {"magenta", "35"},
        {"cyan", "36"},
        {"white", "37"},
        {"grey", "90"},
        {"gray", "90"},
        {"orange", "38;5;208"},
    }};
    for (const auto& [name, code] : kNames)
        if (equalsNoCase(value, name)) return std::string(code);
    return {};
}

}  // namespace

std::string RichText::terminalText(std::string_view markup) {
    std::string out;
    // Open styles, innermost last; each closing tag ends the innermost style of its name.
    std::vector<std::pair<std::string, std::string>> open;  // lower-case name, parameters
    // Resets everything and replays the styles still open, so an outer colour returns when an
    // inner one closes. "<b><i>x</i>y</b>" sends 1, 3, x, then 0 and 1 again before y.
    auto apply = [&] {
        out += "\x1b[0m";
        for (const auto& [name, code] : open)
            if (!code.empty()) out += "\x1b[" + code + "m";
    };
    walk(
        markup, [&](std::string_view piece) { out += piece; },
        [&](const Tag& tag) {
            if (tag.kind != TagKind::Plain) return;
            std::string name;
            for (char c : tag.seen.name)
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (tag.seen.closing) {
                // Searching from the innermost end lets tags overlap: in "<b><i>x</b>" the bold
                // entry is removed and italic stays. A closing tag with no open partner changes
                // nothing.
                for (auto it = open.rbegin(); it != open.rend(); ++it) {
                    if (it->first != name) continue;
                    // A reverse iterator's base is one element further on, so next(it).base() is
                    // the element it refers to. The erase invalidates the iterators, hence the
                    // break.
                    open.erase(std::next(it).base());
                    apply();
                    break;
                }
                return;
            }
            std::string code = name == "b"       ? "1"
                               : name == "i"     ? "3"
                               : name == "u"     ? "4"
                               : name == "s"     ? "9"
                               : name == "color" ? colourCode(tag.seen.value)
                                                 : "";
            if (!code.empty()) out += "\x1b[" + code + "m";
            // Styles without a code, such as size or an unknown colour, are stored too; otherwise
            // their closing tag would end an outer style of the same name.
            open.emplace_back(std::move(name), std::move(code));
        });
    if (!open.empty()) out += "\x1b[0m";
    return out;
}

std::string RichText::escape(std::string_view value) {
    static constexpr std::string_view kClose = "</noparse>";
    std::string out;
    while (true) {
        // A closing tag within the value would end the literal run early, so each is split after
        // "</nopar". The value "</noparse>" becomes "<noparse></nopar</noparse>se>", which reads
        // back as the original.
        const std::size_t at = findNoCase(value, kClose);
        if (at == std::string_view::npos) break;
        // Close the literal run inside the would-be closing tag, so it shows as written.
        out += "<noparse>";
        out += value.substr(0, at + 7);
        out += "</noparse>";
        value.remove_prefix(at + 7);
    }
    // A tag can only begin at '<', so a remainder without one needs no wrapping.
    if (value.find('<') == std::string_view::npos) {
        out += value;
    } else {
        out += "<noparse>";
        out += value;
        out += "</noparse>";
    }
    return out;
}

std::vector<RichTextLink> RichText::links(std::string_view markup) {
    std::vector<RichTextLink> out;
    bool open = false;
    walk(
        markup,
        [&](std::string_view piece) {
            // open is set only after a link has been pushed, so back() exists here. Pieces split
            // by style tags are joined, a second opening tag starts a new link, and an unclosed
            // link collects text to the end.
            if (open) out.back().text += piece;
        },
        [&](const Tag& tag) {
            if (tag.kind == TagKind::Link) {
                out.push_back({tag.href, {}});
                open = true;
            } else if (tag.kind == TagKind::LinkEnd) {
                open = false;
            }
        });
    return out;
}

std::size_t RichText::codePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx. The two bytes C3 A9 count once: C3 masks to
        // C0, A9 to 80.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace engine
