/*
 * Compiles a text pattern into a small instruction program and tests text against it. The parser
 * turns the pattern into a node tree and appends byte sets to the pattern's class table; the
 * emitter then flattens the tree into instructions that refer to those sets by index. The matcher
 * walks the text once, byte by byte, holding the list of program positions still possible at the
 * current byte. Parsing must succeed before emitting, and the closing Match instruction is
 * appended last, so running off the end of the emitted code means success.
 */
#include "engine/core/TextPattern.h"

#include <memory>

namespace engine {
namespace {

using ByteSet = std::bitset<256>;
using Op = TextPattern::Op;
using Inst = TextPattern::Inst;

constexpr int kMaxProgram = 20000;  // instructions after counted repeats are expanded
// The outermost level is depth 0, so 100 nested groups are accepted and the 101st is refused.
constexpr int kMaxNesting = 100;
constexpr int kMaxCount = 1000;

// Syntax tree node that owns its children. A Repeat has exactly one child and an Alt at least two,
// while a Concat may have none, which is how an empty pattern or an empty branch such as the one
// in "a|" is held.
struct Node {
    enum class Kind { Empty, Byte, Class, Concat, Alt, Repeat, AtStart, AtEnd } kind = Kind::Empty;
    int value = 0;         // byte or class index
    int min = 0, max = 0;  // repeat bounds; max < 0 means no upper bound
    std::vector<std::unique_ptr<Node>> kids;
};

using NodePtr = std::unique_ptr<Node>;

NodePtr leaf(Node::Kind kind, int value = 0) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->value = value;
    return n;
}

// Recursive descent with one method per precedence level: alternation calls concatenation, which
// calls repeated, which calls atom, and atom returns to alternation for a group. A null node means
// failure, and callers pass it straight up.
class Parser {
  public:
    Parser(std::string_view p, std::vector<ByteSet>& classes) : p_(p), classes_(classes) {}

    NodePtr parseAll() {
        auto n = alternation(0);
        // The top level stops early only at a ')' that no group opened, so leftover input has this
        // one cause. The node is still non-null here, which is why the return below tests the
        // error text instead.
        if (n && i_ != p_.size()) fail("unbalanced ')'");
        return error_.empty() ? std::move(n) : nullptr;
    }
    const std::string& error() const { return error_; }

  private:
    bool more() const { return i_ < p_.size(); }
    // The '\0' at the end can also be a real byte of the pattern, so loops that consume arbitrary
    // bytes test more() as well.
    char peek() const { return more() ? p_[i_] : '\0'; }
    bool refuse(std::string why) {
        // The first error is kept, because outer levels may fail again while unwinding with a
        // vaguer reason. The position is the read offset at that moment, which can lie past the
        // culprit: "\q" is reported at 2.
        if (error_.empty()) error_ = std::move(why) + " at " + std::to_string(i_);
        return false;
    }
    NodePtr fail(std::string why) {
        refuse(std::move(why));
        return nullptr;
    }

    NodePtr alternation(int depth) {
        if (depth > kMaxNesting) return fail("groups nested too deeply");
        auto first = concatenation(depth);
        // A lone branch is returned as its Concat node, so Alt nodes exist only where a '|' was
        // read.
        if (!first || peek() != '|') return first;
        auto alt = leaf(Node::Kind::Alt);
        alt->kids.push_back(std::move(first));
        while (peek() == '|') {
            ++i_;
            auto next = concatenation(depth);
            if (!next) return nullptr;
            alt->kids.push_back(std::move(next));
        }
        return alt;
    }

    NodePtr concatenation(int depth) {
        auto cat = leaf(Node::Kind::Concat);
        while (more() && peek() != '|' && peek() != ')') {
            auto atom = repeated(depth);
            if (!atom) return nullptr;
            cat->kids.push_back(std::move(atom));
        }
        return cat;
    }

    NodePtr repeated(int depth) {
        auto atom = this->atom(depth);
        // Quantifiers may be stacked, each wrapping the result so far: "a{2}{3}" becomes a repeat
        // of a repeat and yields six copies of the byte.
        while (atom && more()) {
            int min = 0, max = 0;
            const char c = peek();
            if (c == '*') {
                min = 0, max = -1;
            } else if (c == '+') {
                min = 1, max = -1;
            } else if (c == '?') {
                min = 0, max = 1;
            } else if (c == '{') {
                if (!counted(min, max)) return nullptr;
            } else {
                break;
            }
            // counted() has already moved past the closing '}', whereas the one-character
            // quantifiers are still unread.
            if (c != '{') ++i_;
            if (peek() == '?')
                ++i_;  // lazy: the same yes/no answer
            else if (peek() == '+')
                return fail("possessive quantifiers are not offered");
            // Only a bare anchor is caught here. A group such as "(^)*" arrives as a Concat node
            // and is accepted.
            if (atom->kind == Node::Kind::AtStart || atom->kind == Node::Kind::AtEnd)
                return fail("quantified anchor");
            auto rep = leaf(Node::Kind::Repeat);
            rep->min = min;
            rep->max = max;
            rep->kids.push_back(std::move(atom));
            atom = std::move(rep);
        }
        return atom;
    }

    bool readNumber(int& out) {
        const std::size_t start = i_;
        out = 0;
        while (more() && peek() >= '0' && peek() <= '9') {
            out = out * 10 + (peek() - '0');
            // Checking after each digit keeps the value from overflowing on a long run of digits:
            // 1000 passes, 1001 stops at its last digit.
            if (out > kMaxCount) return false;
            ++i_;
        }
        return i_ > start;
    }

    // Reads the bounds with the position on '{'. "{3}" gives 3 and 3, "{2,}" gives 2 and -1,
    // "{2,5}" gives 2 and 5; "{,5}" and "{5,2}" are refused. A brace that does not form a count is
    // an error rather than literal text, so a literal '{' has to be escaped.
    bool counted(int& min, int& max) {
        ++i_;  // '{'
        if (!readNumber(min)) return refuse("bad or too large count");
        max = min;
        if (peek() == ',') {
            ++i_;
            if (peek() == '}')
                max = -1;
            else if (!readNumber(max) || max < min)
                return refuse("bad or too large count");
        }
        if (peek() != '}') return refuse("missing '}'");
        ++i_;
        return true;
    }

    // The node stores an index, not the set, so "\d{3}" emits three instructions that share one
    // table entry.
    NodePtr classNode(const ByteSet& c) {
        classes_.push_back(c);
        return leaf(Node::Kind::Class, static_cast<int>(classes_.size() - 1));
    }

    static ByteSet shorthand(char c, bool& ok) {
        ByteSet k;
        ok = true;
        // Setting this bit folds an ASCII capital onto its small letter, so each case handles both
        // forms; a capital is complemented at the end, making \D the 246 bytes that are not
        // digits.
        switch (c | 0x20) {
            case 'd':
                for (int b = '0'; b <= '9'; ++b) k.set(static_cast<std::size_t>(b));
                break;
            case 'w':
                for (int b = 0; b < 256; ++b)
                    if ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                        b == '_')
                        k.set(static_cast<std::size_t>(b));
                break;
            case 's':
                for (char b : std::string_view(" \t\r\n\v\f")) k.set(static_cast<unsigned char>(b));
                break;
            default:
                ok = false;
        }
        if (ok && c >= 'A' && c <= 'Z') k.flip();
        return k;
    }

    // One escaped character after '\': a class (shorthands) or a single byte.
    bool escape(ByteSet& out, bool& isClass, unsigned char& byte) {
        if (!more()) return refuse("trailing '\\'");
        const char c = p_[i_++];
        bool ok = false;
        out = shorthand(c, ok);
        isClass = ok;
        if (ok) return true;
        switch (c) {
            case 'n':
                byte = '\n';
                return true;
            case 'r':
                byte = '\r';
                return true;
            case 't':
                byte = '\t';
                return true;
            default:
                break;
        }
        const auto u = static_cast<unsigned char>(c);
        // Letters and digits with no assigned meaning are refused instead of being taken
        // literally, so "\b" or "\1" gives an error rather than a pattern that quietly matches
        // something else.
        if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            return refuse(std::string("escape \\") + c + " is not offered");
        byte = u;
        return true;
    }

    NodePtr bracket() {
        ++i_;  // '['
        ByteSet k;
        const bool negate = peek() == '^';
        if (negate) ++i_;
        bool first = true;
        // A ']' directly after '[' or '[^' is an ordinary member: "[]a]" accepts ']' or 'a', and
        // "[]" alone is unterminated.
        while (more() && (peek() != ']' || first)) {
            first = false;
            unsigned char lo = 0;
            if (peek() == '\\') {
                ++i_;
                ByteSet sub;
                bool isClass = false;
                if (!escape(sub, isClass, lo)) return nullptr;
                if (isClass) {
                    k |= sub;
                    // A shorthand cannot start a range, so in "[\d-z]" the '-' is read next as a
                    // plain member, followed by 'z'.
                    continue;
                }
            } else {
                lo = static_cast<unsigned char>(p_[i_++]);
            }
            unsigned char hi = lo;
            // A '-' just before the closing ']' stands for itself, as in "[a-]".
            if (peek() == '-' && i_ + 1 < p_.size() && p_[i_ + 1] != ']') {
                ++i_;
                if (peek() == '\\') {
                    ++i_;
                    ByteSet sub;
                    bool isClass = false;
                    // If the escape itself failed, its own message is already recorded and stays;
                    // the range message appears for cases such as "[a-\d]".
                    if (!escape(sub, isClass, hi) || isClass) return fail("bad class range");
                } else {
                    hi = static_cast<unsigned char>(p_[i_++]);
                }
                if (hi < lo) return fail("bad class range");
            }
            // The counter is an int because an unsigned char would wrap at 255 and never pass an
            // upper bound of 255.
            for (int b = lo; b <= hi; ++b) k.set(static_cast<std::size_t>(b));
        }
        if (!more()) return fail("missing ']'");
        ++i_;  // ']'
        // The complement covers all 256 byte values, so "[^a]" accepts a line feed, unlike ".".
        if (negate) k.flip();
        return classNode(k);
    }

    // Needs at least one unread byte, which the loop in concatenation() ensures.
    NodePtr atom(int depth) {
        const char c = p_[i_];
        switch (c) {
            case '(': {
                ++i_;
                if (peek() == '?') {
                    if (i_ + 1 < p_.size() && p_[i_ + 1] == ':')
                        i_ += 2;
                    else
                        return fail("look-around and named groups are not offered");
                }
                auto inner = alternation(depth + 1);
                if (!inner) return nullptr;
                if (peek() != ')') return fail("missing ')'");
                ++i_;
                return inner;
            }
            case '[':
                return bracket();
            case '.': {
                ++i_;
                ByteSet k;
                k.set();
                k.reset('\n');
                return classNode(k);
            }
            case '^':
                ++i_;
                return leaf(Node::Kind::AtStart);
            case '$':
                ++i_;
                return leaf(Node::Kind::AtEnd);
            case '\\': {
                ++i_;
                ByteSet k;
                bool isClass = false;
                unsigned char b = 0;
                if (!escape(k, isClass, b)) return nullptr;
                return isClass ? classNode(k) : leaf(Node::Kind::Byte, b);
            }
            case '*':
            case '+':
            case '?':
            case '{':
                return fail("quantifier without an operand");
            default:
                ++i_;
                return leaf(Node::Kind::Byte, static_cast<unsigned char>(c));
        }
    }

    std::string_view p_;
    std::size_t i_ = 0;
    std::vector<ByteSet>& classes_;
    std::string error_;
};

// Writes code so that each node's instructions fall through to whatever is emitted next. Forward
// targets are unknown at first and are patched by index once the code between has been written; a
// reference to an instruction would not survive the vector growing.
class Emitter {
  public:
    explicit Emitter(std::vector<Inst>& prog) : prog_(prog) {}

    bool emit(const Node& n) {
        if (static_cast<int>(prog_.size()) > kMaxProgram) return false;
        switch (n.kind) {
            case Node::Kind::Empty:
                return true;
            case Node::Kind::Byte:
                add(Op::Byte, n.value);
                return true;
            case Node::Kind::Class:
                add(Op::Class, n.value);
                return true;
            case Node::Kind::AtStart:
                add(Op::AtStart);
                return true;
            case Node::Kind::AtEnd:
                add(Op::AtEnd);
                return true;
            case Node::Kind::Concat:
                for (const auto& k : n.kids)
                    if (!emit(*k)) return false;
                return true;
            case Node::Kind::Alt:
                return alt(n, 0);
            case Node::Kind::Repeat:
                return repeat(n);
        }
        return false;
    }

  private:
    int add(Op op, int x = 0, int y = 0) {
        prog_.push_back(Inst{op, x, y});
        return static_cast<int>(prog_.size() - 1);
    }
    int here() const { return static_cast<int>(prog_.size()); }

    // Emits the branches from `from` on. For "a|b|c": 0 Split 1,3; 1 a; 2 Jump 7; 3 Split 4,6; 4
    // b; 5 Jump 7; 6 c; and 7 is whatever follows. Each jump is patched after the recursion, when
    // the end is known.
    bool alt(const Node& n, std::size_t from) {
        if (from + 1 == n.kids.size()) return emit(*n.kids[from]);
        const int split = add(Op::Split);
        prog_[split].x = here();
        if (!emit(*n.kids[from])) return false;
        const int jump = add(Op::Jump);
        prog_[split].y = here();
        if (!alt(n, from + 1)) return false;
        prog_[jump].x = here();
        return true;
    }

    bool repeat(const Node& n) {
        const Node& body = *n.kids.front();
        // The required copies come first, so "a{2,}" is two copies of the byte followed by the
        // loop below, and "a{0}" emits nothing and matches empty text.
        for (int k = 0; k < n.min; ++k)
            if (!emit(body)) return false;
        if (n.max < 0) {
            const int split = add(Op::Split);
            prog_[split].x = here();
            if (!emit(body)) return false;
            add(Op::Jump, split);
            prog_[split].y = here();
            return true;
        }
        // Each optional copy has its own Split that leaves for the common end. "a{2,4}" becomes 0
        // a; 1 a; 2 Split 3,6; 3 a; 4 Split 5,6; 5 a; with 6 as the end.
        std::vector<int> skips;
        for (int k = n.min; k < n.max; ++k) {
            const int split = add(Op::Split);
            prog_[split].x = here();
            skips.push_back(split);
            if (!emit(body)) return false;
        }
        for (int s : skips) prog_[s].y = here();
        return true;
    }

    std::vector<Inst>& prog_;
};

}  // namespace

std::optional<TextPattern> TextPattern::compile(std::string_view pattern, std::string* error) {
    TextPattern tp;
    Parser parser(pattern, tp.classes_);
    NodePtr tree = parser.parseAll();
    if (!tree) {
        if (error) *error = parser.error();
        return std::nullopt;
    }
    Emitter emitter(tp.program_);
    // emit() checks the size on entry to a node, so the last instructions added can still exceed
    // the limit; this second test catches them.
    if (!emitter.emit(*tree) || static_cast<int>(tp.program_.size()) > kMaxProgram) {
        if (error) *error = "pattern too large";
        return std::nullopt;
    }
    tp.program_.push_back(Inst{Op::Match, 0, 0});
    return tp;
}

bool TextPattern::fullMatch(std::string_view text) const {
    return run(text, true, true);
}

bool TextPattern::search(std::string_view text) const {
    return run(text, false, false);
}

// `anchored` allows a start at position 0 only, and `wholeText` accepts a Match only at the end of
// the text.
bool TextPattern::run(std::string_view text, bool anchored, bool wholeText) const {
    const std::size_t n = text.size();
    std::vector<int> current, next, stack;
    std::vector<std::size_t> mark(program_.size(), 0);  // position + 1 at which a pc was last queued
    // The marks let an instruction enter a list at most once per position, so neither list
    // outgrows the program and these reservations suffice.
    current.reserve(program_.size());
    next.reserve(program_.size());

    // Queues pc and everything reachable from it without reading a byte, for position pos.
    auto enqueue = [&](std::vector<int>& list, int pc, std::size_t pos) {
        stack.push_back(pc);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            // Besides removing duplicates, this ends loops that read nothing, such as the inner
            // and outer repeats of "(a*)*", which would otherwise queue each other forever.
            if (mark[static_cast<std::size_t>(at)] == pos + 1) continue;
            mark[static_cast<std::size_t>(at)] = pos + 1;
            const Inst& in = program_[static_cast<std::size_t>(at)];
            switch (in.op) {
                case Op::Jump:
                    stack.push_back(in.x);
                    break;
                case Op::Split:
                    stack.push_back(in.y);
                    stack.push_back(in.x);
                    break;
                case Op::AtStart:
                    // An anchor that does not hold here drops this path; one that holds costs no
                    // byte.
                    if (pos == 0) stack.push_back(at + 1);
                    break;
                case Op::AtEnd:
                    if (pos == n) stack.push_back(at + 1);
                    break;
                default:
                    list.push_back(at);
                    break;
            }
        }
    };

    enqueue(current, 0, 0);
    for (std::size_t pos = 0;; ++pos) {
        // A search also starts a fresh attempt at every later position. Entries carried over from
        // the previous byte were marked for this same position, so shared instructions are not
        // queued twice.
        if (!anchored && pos > 0) enqueue(current, 0, pos);
        const auto byte = pos < n ? static_cast<unsigned char>(text[pos]) : 0;
        for (int pc : current) {
            const Inst& in = program_[static_cast<std::size_t>(pc)];
            switch (in.op) {
                case Op::Match:
                    // With `wholeText`, an early Match ends only that path: for "a|ab" on "ab" the
                    // Match after one byte is passed over and the second branch succeeds at
                    // position 2.
                    if (!wholeText || pos == n) return true;
                    break;
                case Op::Byte:
                    if (pos < n && byte == in.x) enqueue(next, pc + 1, pos + 1);
                    break;
                case Op::Class:
                    if (pos < n && classes_[static_cast<std::size_t>(in.x)].test(byte))
                        enqueue(next, pc + 1, pos + 1);
                    break;
                default:
                    break;
            }
        }
        // Tested after the list is processed, so a Match reached by the last byte, or by empty
        // text, still counts.
        if (pos == n) return false;
        current.swap(next);
        next.clear();
        // With no path left, an anchored run cannot recover, while a search may still start at a
        // later byte.
        if (anchored && current.empty()) return false;
    }
}

}  // namespace engine
