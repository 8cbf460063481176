// The console's own commands: tree, scene, wait, frames, quit, help.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Console.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ventro {
namespace {

// "Name [TypeA, TypeB] (inactive) (scale 0)", indented two spaces a level.
std::string describe(const engine::SceneObject& o, int depth, bool persistentRoot) {
    // Two spaces a level: depth 3 starts the line with six.
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += o.name();
    const auto comps = o.components();
    if (!comps.empty()) {
        line += " [";
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (i) line += ", ";
            line += comps[i]->typeName();
        }
        line += "]";
    }
    if (!o.activeSelf()) line += " (inactive)";
    const engine::Vec3 s = o.transform().localScale();
    // One zero axis is enough for the mark, as it flattens the object to nothing visible.
    if (s.x == 0 || s.y == 0 || s.z == 0) line += " (scale 0)";
    if (persistentRoot) line += " (persistent)";
    return line;
}

void printTree(Console& c, const engine::SceneObject& o, int depth, bool persistentRoot) {
    c.print(describe(o, depth, persistentRoot));
    // Depth first, so each child's subtree is printed before its next sibling. Passing false keeps
    // the "(persistent)" mark on the root line alone.
    for (std::size_t i = 0; i < o.childCount(); ++i) printTree(c, *o.child(i), depth + 1, false);
}

// The whole text must be a number: "1.5" passes, "1.5s" fails because parsing stops before the
// end. Infinity and NaN parse but are refused, since neither can serve as a deadline. Negative
// values pass and are left to the caller.
bool parseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Whole numbers only: "3.0" fails, as parsing stops at the point. A minus sign is accepted, so the
// caller checks the range.
bool parseCount(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

/// The object at `path` is active, and it and every parent have an x scale above 0 that no tween is
/// still changing (a panel that opens with a tween is shown once it stands still).
bool shownAt(engine::Engine& e, const std::string& path) {
    const engine::SceneObject* o = e.findPath(path);
    if (!o || !o->activeInHierarchy()) return false;
    // Climbs from the object to its root, because a parent scaled to zero hides everything below
    // it. The negated comparison also turns down negative scales and NaN.
    for (; o; o = o->parent()) {
        if (!(o->transform().localScale().x > 0) || engine::Tweens::isTweening(*o)) return false;
    }
    return true;
}

/// The text of the active, enabled Text on the object at `path`; empty when there is none.
std::string textAt(engine::Engine& e, const std::string& path) {
    const engine::SceneObject* o = e.findPath(path);
    if (!o) return {};
    const auto* t = o->getComponent<engine::Text>();
    return t && t->isActiveAndEnabled() ? t->text() : std::string();
}

// Quotes the first argument even if a later one or their number was at fault. With no arguments it
// says so, which also avoids calling front() on an empty list.
CommandResult badArgument(const Console::Args& args) {
    return CommandResult::error(args.empty() ? "missing argument" : "bad argument \"" + args.front() + "\"");
}

void install(Console& console) {
    console.addCommand("tree", "tree [path]", "print the object tree, or the subtree at path A/B/C",
                       [](const Console::Args& args, Console& c) {
                           engine::Engine& e = c.engine();
                           if (args.size() > 1) return CommandResult::error("too many arguments");
                           if (args.empty()) {
                               // Scene roots come first, then the persistent ones, and only the
                               // second list is printed with the mark.
                               for (const auto& r : e.graph().sceneRoots()) printTree(c, *r, 0, false);
                               for (const auto& r : e.graph().persistentRoots()) printTree(c, *r, 0, true);
                               return CommandResult::done();
                           }
                           const engine::SceneObject* at = e.findPath(args[0]);
                           // A bare name that is no path from a root is searched for in the whole
                           // graph. A text with a slash is taken strictly as a path and gets no
                           // second try.
                           if (!at && args[0].find('/') == std::string::npos) at = e.graph().findAny(args[0]);
                           if (!at) return CommandResult::error("no object at \"" + args[0] + "\"");
                           // The mark belongs to roots, so a persistent object that has a parent
                           // is printed without it.
                           printTree(c, *at, 0, at->parent() == nullptr && at->persistent());
                           return CommandResult::done();
                       });
    console.addCommand("scene", "scene", "print the active scene's name",
                       [](const Console::Args& args, Console& c) {
                           if (!args.empty()) return CommandResult::error("takes no argument");
                           c.print("scene " + c.engine().activeSceneName());
                           return CommandResult::done();
                       });
    console.addWaitKind("scene",
                        {"scene NAME",
                         [](const Console::Args& a, Console& c) {
                             // Copied, because the argument list belongs to the running command
                             // while the condition is called in later frames.
                             const std::string name = a[0];
                             // Active, and one frame on, so that its objects have started.
                             engine::Engine* e = &c.engine();
                             // The frame in which the scene was first seen active, -1 until then.
                             // Seen in frame 120, the condition still fails there and holds from
                             // 121 on. It sits behind a shared pointer because the closure cannot
                             // change its own captures.
                             auto seenAt = std::make_shared<std::int64_t>(-1);
                             return std::function<bool()>([e, name, seenAt] {
                                 if (e->activeSceneName() != name) return false;
                                 if (*seenAt < 0) *seenAt = e->time().frameCount();
                                 return e->time().frameCount() > *seenAt;
                             });
                         },
                         [](const Console::Args& a) { return "scene \"" + a[0] + "\" not reached"; }});
    console.addWaitKind("object",
                        {"object PATH",
                         [](const Console::Args& a, Console& c) {
                             engine::Engine* e = &c.engine();
                             // The path is resolved again at every check, so the object may be
                             // created, replaced or destroyed during the wait without leaving a
                             // stale pointer.
                             return std::function<bool()>([e, path = a[0]] {
                                 const engine::SceneObject* o = e->findPath(path);
                                 return o && o->activeInHierarchy();
                             });
                         },
                         [](const Console::Args& a) { return "no active object at \"" + a[0] + "\""; }});
    console.addWaitKind("shown",
                        {"shown PATH",
                         [](const Console::Args& a, Console& c) {
                             engine::Engine* e = &c.engine();
                             return std::function<bool()>([e, path = a[0]] { return shownAt(*e, path); });
                         },
                         [](const Console::Args& a) { return "no object shown at \"" + a[0] + "\""; }});
    console.addWaitKind(
        "hidden", {"hidden PATH",
                   [](const Console::Args& a, Console& c) {
                       engine::Engine* e = &c.engine();
                       return std::function<bool()>([e, path = a[0]] {
                           // Not shown, and no tween still changing it: a closing panel has closed.
                           const engine::SceneObject* o = e->findPath(path);
                           // Both halves are needed: a panel still opening is not shown yet
                           // either, but its running tween keeps it from passing as hidden. An
                           // object that does not exist counts as hidden.
                           return !shownAt(*e, path) && !(o && engine::Tweens::isTweening(*o));
                       });
                   },
                   [](const Console::Args& a) { return "the object at \"" + a[0] + "\" stayed shown"; }});
    console.addWaitKind(
        "text",
        {"text PATH TEXT",
         [](const Console::Args& a, Console& c) {
             engine::Engine* e = &c.engine();
             // The comparison is exact, including case and spaces. a[1] is sure to exist because
             // this kind is registered with two words, and the wait command checks their number
             // before it makes the condition.
             return std::function<bool()>([e, path = a[0], text = a[1]] { return textAt(*e, path) == text; });
         },
         [](const Console::Args& a) { return "the text at \"" + a[0] + "\" never read \"" + a[1] + "\""; },
         2});
    console.addCommand(
        "wait",
        "wait S | wait scene NAME [S] | wait object PATH [S] | wait shown PATH [S] | wait hidden PATH [S] | "
        "wait text PATH TEXT [S] | wait sent EVENT [S]",
        "let the loop run S seconds, or until the condition holds (at most S seconds, 30 by "
        "default): scene NAME is active, the object at PATH is active, the object at PATH is "
        "shown (active, and its scale and its parents' above 0) or hidden (not shown, no tween running), the "
        "active text at PATH reads TEXT, "
        "the app sent EVENT",
        [](const Console::Args& args, Console& c) {
            double s = 0;
            // Kinds are looked up before the argument is tried as a number, so "wait 2" reaches
            // the plain form only because no kind is called "2".
            const auto kind = args.empty() ? c.waitKinds().end() : c.waitKinds().find(args[0]);
            if (kind != c.waitKinds().end()) {
                double limit = 30;
                const std::size_t n = kind->second.words;
                // The arguments are the kind, its n words and perhaps a limit. For "wait text A/B
                // Ready 5" n is 2, so three or four arguments are allowed, and the fourth,
                // args[3], is read as the limit of 5 seconds.
                if (args.size() < n + 1 || args.size() > n + 2 ||
                    (args.size() == n + 2 && (!parseNumber(args[n + 1], limit) || limit < 0)))
                    return CommandResult::error("needs " + kind->second.usage + " [S]");
                // Cuts off the kind and the limit, so that a kind sees its own words from index 0.
                const Console::Args words(args.begin() + 1,
                                          args.begin() + 1 + static_cast<std::ptrdiff_t>(n));
                auto condition = kind->second.make(words, c);
                // A kind that cannot read its arguments makes no condition.
                if (!condition) return CommandResult::error("needs " + kind->second.usage + " [S]");
                // The failure text is composed now, while the words are at hand, and is printed
                // only if the time runs out.
                return CommandResult::waitUntil(std::move(condition), limit, kind->second.failure(words));
            }
            // Not a known kind, so exactly one non-negative number is expected. A misspelt kind
            // ends here as well and is quoted in the error.
            if (args.size() != 1 || !parseNumber(args[0], s) || s < 0) return badArgument(args);
            return CommandResult::waitSeconds(s);
        });
    console.addCommand("frames", "frames N", "let the loop run N frames before the next command",
                       [](const Console::Args& args, Console&) {
                           long long n = 0;
                           // Zero is allowed and holds nothing: the target is then the current
                           // frame, which has already been reached.
                           if (args.size() != 1 || !parseCount(args[0], n) || n < 0) return badArgument(args);
                           return CommandResult::waitFrames(n);
                       });
    console.addCommand("quit", "quit", "end the run", [](const Console::Args& args, Console& c) {
        if (!args.empty()) return CommandResult::error("takes no argument");
        // Lines still queued are not run, because the console tests for the quit before it takes
        // the next one.
        c.engine().quit();
        return CommandResult::done();
    });
    console.addCommand("help", "help", "list the commands", [](const Console::Args&, Console& c) {
        // The commands come from an ordered map, so the list is sorted by name and does not depend
        // on the order in which modules registered.
        for (const auto& [name, cmd] : c.commands()) c.print(cmd.usage + " - " + cmd.summary);
        return CommandResult::done();
    });
}

// Adds this module during static initialisation, in the same way as any other module, so the basic
// commands also appear only after installModules.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
