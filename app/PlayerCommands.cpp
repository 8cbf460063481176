// The console's player commands: read what a player would see and act as one, through the input driver
// that the tests use too. Widget commands wait for the frames their action takes, so the next command
// sees its effect.

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Facilities.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Text.h"

namespace ventro {
namespace {

// Succeeds only if the whole string is a finite number. The isfinite test is needed because
// from_chars also accepts "inf" and "nan". A failed call may still have changed out: "12x" stores
// 12 and returns false, so callers must not use the value then.
bool number(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Whole numbers only: "3.5" stops at the point and is refused, as is a value that does not fit an
// int. Negative numbers pass, so the receiver of the value has to deal with them.
bool integer(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// One line per text: newlines shown as "\n".
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') {
            // Writes a backslash and an "n" in place of the line break. Carriage returns are
            // dropped, so a "\r\n" pair also comes out as one "\n".
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// Calls f on each visible object, parents before children and siblings in their own order. It
// keeps plain pointers on its own stack while f runs, so f must not destroy objects or change the
// hierarchy.
template <class F>
void walk(const engine::Engine& e, F&& f) {
    std::vector<const engine::SceneObject*> stack;
    auto push = [&](const auto& roots) {
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    };
    // The last item pushed is visited first, hence the reversed loops. Scene roots go on top of
    // the persistent ones: with persistent P and scene roots A and B the stack is P, B, A, and the
    // visit runs A, B, P, each with its children.
    push(e.graph().persistentRoots());
    push(e.graph().sceneRoots());
    while (!stack.empty()) {
        const engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (!engine::EventSystem::isVisible(*o)) continue;  // nothing below is visible either
        f(*o);
        // Counts down with an unsigned index: the test comes before the decrement, so three
        // children are pushed as 2, 1, 0 and an object without children pushes nothing.
        for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
    }
}

// Shared answer for a wrong number of arguments and for values that do not parse. The message
// names the last argument given.
CommandResult bad(const Console::Args& args) {
    return CommandResult::error(args.empty() ? "missing argument" : "bad argument \"" + args.back() + "\"");
}

// The result of a driver call: its refusal as an error, else a wait for the frames it queued.
CommandResult acted(Console& c, engine::InputDriver& d, const std::string& refusal, const std::string& done) {
    // An empty refusal means the driver accepted the action. The caller's driver call has already
    // run by now, so framesQueued() includes the frames of that action; reading it earlier would
    // make the wait too short.
    if (!refusal.empty()) return CommandResult::error(refusal);
    c.print(done);
    return CommandResult::waitFrames(static_cast<std::int64_t>(d.framesQueued()));
}

void install(Console& console) {
    engine::Engine& eng = console.engine();
    // The runner's engine gets the UI, tween, animation and audio modules; they live as long as the
    // console's commands, which go before the engine does.
    std::shared_ptr<engine::Facilities> owned;
    // An engine that already has a UI system keeps it, and owned stays null. Otherwise the modules
    // are created here and owned is what keeps them alive.
    engine::UiSystem* ui = engine::UiSystem::of(eng);
    if (!ui) {
        owned = std::make_shared<engine::Facilities>(eng);
        ui = &owned->ui();
    }
    // Most handlers below hold this driver by reference, so the UI system it belongs to must
    // outlive them.
    engine::InputDriver& d = ui->driver();

    // The handler captures owned without using it in its body. That copy is what keeps the created
    // modules alive after install returns; without it they would be destroyed there, and the
    // driver reference in the other handlers would dangle.
    console.addCommand("texts", "texts", "print every visible text: path and content",
                       [owned](const Console::Args& a, Console& c) {
                           if (!a.empty()) return CommandResult::error("takes no argument");
                           walk(c.engine(), [&](const engine::SceneObject& o) {
                               // An object can carry several texts, and each enabled one gets a
                               // line of its own under the same path.
                               for (auto* t : o.getComponents<engine::Text>()) {
                                   if (t->isActiveAndEnabled()) c.print(o.path() + ": " + oneLine(t->text()));
                               }
                           });
                           return CommandResult::done();
                       });
    console.addCommand("buttons", "buttons", "print every visible, interactable button",
                       [](const Console::Args& a, Console& c) {
                           if (!a.empty()) return CommandResult::error("takes no argument");
                           walk(c.engine(), [&](const engine::SceneObject& o) {
                               // walk() has already left out invisible objects, so a button that
                               // is shown but cannot be pressed is the one case filtered here.
                               auto* b = o.getComponent<engine::Button>();
                               if (b && b->isInteractable()) c.print(o.path());
                           });
                           return CommandResult::done();
                       });
    console.addCommand("click", "click NAME", "click the button on the object NAME (or at path A/B/C)",
                       [&d](const Console::Args& a, Console& c) {
                           if (a.size() != 1) return bad(a);
                           return acted(c, d, d.click(a[0]), "clicked " + a[0]);
                       });
    console.addCommand("link", "link NAME HREF", "click the link HREF in the rich text on the object NAME",
                       [&d](const Console::Args& a, Console& c) {
                           if (a.size() != 2) return bad(a);
                           return acted(c, d, d.clickLink(a[0], a[1]),
                                        "clicked link " + a[1] + " in " + a[0]);
                       });
    console.addCommand("type", "type NAME TEXT", "set an input field's text as the player types it",
                       [&d](const Console::Args& a, Console& c) {
                           if (a.size() < 2) return bad(a);
                           std::string text;
                           // The words are joined again with single blanks: the arguments Name,
                           // Ann and Lee type "Ann Lee" into Name.
                           for (std::size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
                           return acted(c, d, d.type(a[0], text), "typed " + a[0]);
                       });
    console.addCommand("endedit", "endedit NAME", "end the edit of an input field",
                       [&d](const Console::Args& a, Console& c) {
                           if (a.size() != 1) return bad(a);
                           return acted(c, d, d.endEdit(a[0]), "ended edit of " + a[0]);
                       });
    console.addCommand("pick", "pick NAME INDEX", "pick a drop-down option",
                       [&d](const Console::Args& a, Console& c) {
                           int index = 0;
                           // The count is tested first, so a[1] is read only when it exists. The
                           // commands below that parse numbers depend on the same order.
                           if (a.size() != 2 || !integer(a[1], index)) return bad(a);
                           return acted(c, d, d.pick(a[0], index), "picked " + a[1] + " in " + a[0]);
                       });
    console.addCommand("slide", "slide NAME VALUE", "set a slider as the player drags it",
                       [&d](const Console::Args& a, Console& c) {
                           double v = 0;
                           if (a.size() != 2 || !number(a[1], v)) return bad(a);
                           return acted(c, d, d.slide(a[0], static_cast<float>(v)),
                                        "slid " + a[0] + " to " + a[1]);
                       });
    console.addCommand("tap", "tap X Y", "press and release at a screen point (pixels, origin bottom-left)",
                       [&d](const Console::Args& a, Console& c) {
                           double x = 0, y = 0;
                           if (a.size() != 2 || !number(a[0], x) || !number(a[1], y)) return bad(a);
                           // No refusal is taken from the tap, so acted() gets an empty one and
                           // goes straight to the wait.
                           d.tap({static_cast<float>(x), static_cast<float>(y)});
                           return acted(c, d, "", "tapped " + a[0] + " " + a[1]);
                       });
    console.addCommand("drag", "drag X1 Y1 X2 Y2 [SECONDS]", "press, move and release (0.2 s by default)",
                       [&d](const Console::Args& a, Console& c) {
                           // The last slot holds the default duration and is overwritten only by a
                           // fifth argument. "drag 10 20 110 20" moves from (10, 20) to (110, 20)
                           // in 0.2 seconds.
                           double v[5] = {0, 0, 0, 0, 0.2};
                           // Must come before the loop, which writes one slot of v per argument
                           // and has room for five.
                           if (a.size() != 4 && a.size() != 5) return bad(a);
                           for (std::size_t i = 0; i < a.size(); ++i) {
                               // Only the duration may not be negative; coordinates below zero are
                               // passed on.
                               if (!number(a[i], v[i]) || (i == 4 && v[i] < 0)) return bad(a);
                           }
                           const auto f = [&](int i) { return static_cast<float>(v[i]); };
                           d.drag({f(0), f(1)}, {f(2), f(3)}, v[4]);
                           return acted(c, d, "", "dragged");
                       });
    console.addCommand("back", "back", "press the back key", [&d](const Console::Args& a, Console& c) {
        if (!a.empty()) return CommandResult::error("takes no argument");
        d.back();
        return acted(c, d, "", "back");
    });
    console.addCommand("pause", "pause", "send the app to the background",
                       [&d](const Console::Args& a, Console& c) {
                           if (!a.empty()) return CommandResult::error("takes no argument");
                           // Goes through the driver like a tap, so the next command waits until
                           // the queued frames have run.
                           d.pause();
                           return acted(c, d, "", "paused");
                       });
    console.addCommand("resume", "resume", "bring the app back", [&d](const Console::Args& a, Console& c) {
        if (!a.empty()) return CommandResult::error("takes no argument");
        d.resume();
        return acted(c, d, "", "resumed");
    });
    console.addCommand(
        "shown", "shown NAME", "print whether the object is visible",
        [&d](const Console::Args& a, Console& c) {
            if (a.size() != 1) return bad(a);
            // An object that does not exist is an error, while a hidden one is a normal answer of
            // "false", so a script can tell the two apart.
            const engine::SceneObject* o = d.findObject(a[0]);
            if (!o) return CommandResult::error("no object \"" + a[0] + "\"");
            c.print("shown " + a[0] + " " + (engine::EventSystem::isVisible(*o) ? "true" : "false"));
            return CommandResult::done();
        });
    console.addCommand("load", "load SCENE", "load a scene by name, replacing the active one",
                       [](const Console::Args& a, Console& c) {
                           if (a.size() != 1) return bad(a);
                           // The load goes to the engine and not through the driver, so there is
                           // no queue to measure and the command waits a fixed single frame.
                           c.engine().loadScene(a[0]);
                           return CommandResult::waitFrames(1);
                       });
}

// Only the function is handed over at program start. install itself needs a console whose engine
// exists, since it asks for the engine at once.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
