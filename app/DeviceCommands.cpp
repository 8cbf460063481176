// Console commands that stand in for the phone around the app: the network (net), plug-in answers
// (plugin), push messages (push), what the stand-ins were asked to do (calls) and the phone's keyboard and
// installed packages (device).

#include <charconv>
#include <string>

#include "Console.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/LocalNotificationScheduler.h"
#include "engine/device/OnScreenKeyboard.h"
#include "engine/device/Permissions.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/PluginStandIns.h"
#include "engine/device/PushClient.h"
#include "engine/device/PushMessage.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"

namespace ventro {
namespace {

void install(Console& console) {
    console.addCommand(
        "net", "net [on|off|carrier|machine]",
        "print the network state, or set it: on (local network), off, carrier data, or the machine's",
        [](const Console::Args& args, Console& c) {
            using engine::NetworkReachability;
            if (args.size() > 1) return CommandResult::error("too many arguments");
            // With no argument this block is skipped and the state is only printed. A word outside
            // the four returns from the last branch, before the print below and with the network
            // state untouched.
            if (args.size() == 1) {
                const std::string& a = args[0];
                if (a == "on")
                    engine::Reachability::set(NetworkReachability::ReachableViaLocalAreaNetwork);
                else if (a == "off")
                    engine::Reachability::set(NetworkReachability::NotReachable);
                else if (a == "carrier")
                    engine::Reachability::set(NetworkReachability::ReachableViaCarrierDataNetwork);
                else if (a == "machine")
                    engine::Reachability::useMachine();
                else
                    return CommandResult::error("bad argument \"" + a + "\"");
            }
            // Reads the state back instead of echoing the argument, so "net machine" shows which
            // state the machine's own network gives.
            c.print(std::string("net ") + engine::Reachability::name(engine::Reachability::current()));
            return CommandResult::done();
        });
    console.addCommand("plugin", "plugin CLASS CALLBACK [TEXT]",
                       "make the plug-in stand-in CLASS send its callback CALLBACK with TEXT to its object",
                       [](const Console::Args& args, Console& c) {
                           if (args.size() < 2) return CommandResult::error("needs CLASS CALLBACK [TEXT]");
                           // TEXT is the rest of the line as typed, quotes and blanks kept (JSON answers).
                           std::string text;
                           const std::string& rest = c.restOfLine();
                           // The search for CALLBACK starts after as many characters as CLASS has,
                           // so a callback named like its class, or like a part of it, is not
                           // found inside the class name. For "Store Store hi" it starts at 5 and
                           // finds the second word at 6; the text is then looked for from 11 and
                           // starts at 12, giving "hi".
                           const std::size_t at = rest.find(args[1], args[0].size());
                           // With two arguments, or when CALLBACK does not stand in the raw line
                           // as it was parsed, TEXT stays empty and the callback is still sent.
                           if (args.size() > 2 && at != std::string::npos) {
                               const std::size_t from = rest.find_first_not_of(" \t", at + args[1].size());
                               if (from != std::string::npos) text = rest.substr(from);
                           }
                           // An answer the bridge refuses by throwing PluginError ends as a failed
                           // command with its message. Other exception types are not caught here.
                           try {
                               engine::PluginBridge::main().answer(args[0], args[1], text);
                           } catch (const engine::PluginError& e) {
                               return CommandResult::error(e.what());
                           }
                           return CommandResult::done();
                       });
    console.addCommand(
        "push", "push JSON | push token TEXT",
        "deliver a push message ({\"notification\":{...},\"data\":{...}}) or a new device token",
        [](const Console::Args& args, Console& c) {
            // The token form is tried first and needs exactly two arguments. Anything else that
            // begins with "token" goes on to the JSON reader below as ordinary input.
            if (args.size() == 2 && args[0] == "token") {
                engine::PushClient::main().injectToken(args[1]);
                return CommandResult::done();
            }
            if (c.restOfLine().empty()) return CommandResult::error("needs JSON");
            std::string why;
            // The raw line is parsed, not the split arguments, because JSON needs its quotes and
            // blanks as typed. An empty result means failure, and the reason in why becomes part
            // of the error.
            auto message = engine::PushMessage::fromJson(c.restOfLine(), &why);
            if (!message) return CommandResult::error("bad message: " + why);
            engine::PushClient::main().injectMessage(std::move(*message));
            return CommandResult::done();
        });
    console.addCommand("calls", "calls [clear]",
                       "print the plug-in calls and local notifications asked for so far (secret texts "
                       "hidden), or clear them",
                       [](const Console::Args& args, Console& c) {
                           auto& bridge = engine::PluginBridge::main();
                           auto& notes = engine::LocalNotificationScheduler::main();
                           // Both records are emptied together. The wait kind "call" counts
                           // entries in the same list of calls, and sets its remembered count back
                           // to 0 when it finds fewer than before.
                           if (args.size() == 1 && args[0] == "clear") {
                               bridge.clearCalls();
                               notes.clear();
                               return CommandResult::done();
                           }
                           if (!args.empty()) return CommandResult::error("bad argument \"" + args[0] + "\"");
                           for (const auto& call : bridge.calls()) c.print("call " + call.describe(true));
                           // Notifications follow after all plug-in calls, so the order of the
                           // output does not tell which of the two kinds was asked for first.
                           for (const auto& n : notes.scheduled()) {
                               c.print("notification " + std::to_string(n.id) + " \"" + n.notification.title +
                                       "\" \"" + n.notification.body + "\" after " +
                                       std::to_string(n.notification.delaySeconds) + " s");
                           }
                           return CommandResult::done();
                       });
    console.addCommand(
        "device",
        "device | device keyboard PIXELS | device packages add|remove NAME | device permission NAME "
        "grant|deny",
        "print the phone (platform, screen, orientation and its history, permissions and the requests for "
        "them, the clipboard, the links opened and the shares, keyboard, installed packages), or set the "
        "on-screen keyboard's "
        "height, add or remove an "
        "installed package, or grant or refuse a permission",
        [](const Console::Args& args, Console& c) {
            // Each branch tests the argument count along with the keywords, so args[1] and args[2]
            // are read only when they exist. A branch that succeeds falls through to the full
            // print below, which shows the new setting along with the rest.
            if (args.size() == 2 && args[0] == "keyboard") {
                int pixels = 0;
                const auto [end, ec] =
                    std::from_chars(args[1].data(), args[1].data() + args[1].size(), pixels);
                // The whole argument must be used up: "300px" parses as 300 but stops at the "p",
                // so it is refused. "-5" parses and fails the sign test, and a number too large
                // for int sets ec.
                if (ec != std::errc() || end != args[1].data() + args[1].size() || pixels < 0)
                    return CommandResult::error("the keyboard height is a whole number of pixels, not \"" +
                                                args[1] + "\"");
                engine::OnScreenKeyboard::setHeight(pixels);
            } else if (args.size() == 3 && args[0] == "packages" &&
                       (args[1] == "add" || args[1] == "remove")) {
                // Removing a package that is not installed is an error and prints no state; adding
                // has no failure reported here.
                if (args[1] == "add") {
                    engine::InstalledPackages::add(args[2]);
                } else if (!engine::InstalledPackages::remove(args[2])) {
                    return CommandResult::error("no installed package \"" + args[2] + "\"");
                }
            } else if (args.size() == 3 && args[0] == "permission" &&
                       (args[2] == "grant" || args[2] == "deny")) {
                // The condition above lets only "grant" or "deny" through, so a false comparison
                // here means "deny".
                engine::Permissions::set(args[1], args[2] == "grant");
            } else if (!args.empty()) {
                // Reached by every other shape of arguments. A plain "device" passes all branches
                // and goes on to print.
                return CommandResult::error(
                    "needs nothing, keyboard PIXELS, packages add|remove NAME or permission NAME grant|deny");
            }
            c.print(std::string("device platform ") + engine::Device::name(engine::Device::platform()) +
                    " screen " + std::to_string(engine::Screen::width()) + "x" +
                    std::to_string(engine::Screen::height()) + " " +
                    engine::Screen::name(engine::Screen::orientation()));
            // What the app asked of the screen: the orientation now and every one it set, in order.
            c.print(std::string("device orientation ") + engine::Screen::name(engine::Screen::orientation()));
            // Each name is added with a blank before it, so the text can follow the label
            // directly, and an empty string means that no orientation was recorded.
            std::string history;
            for (engine::ScreenOrientation o : engine::Screen::orientationHistory())
                history += std::string(" ") + engine::Screen::name(o);
            c.print("device orientation history" + (history.empty() ? " (none)" : history));
            for (const auto& [name, granted] : engine::Permissions::states())
                c.print("device permission " + name + (granted ? " granted" : " refused"));
            for (const std::string& name : engine::Permissions::requests())
                c.print("device permission requested " + name);
            c.print("device clipboard \"" + engine::Clipboard::text() + "\"");
            for (const std::string& url : engine::UrlOpener::opened()) c.print("device opened " + url);
            for (const engine::ShareRequest& s : engine::ShareSheet::shared())
                c.print("device shared \"" + s.text + "\" titled \"" + s.title + "\"");
            c.print("device keyboard " + std::to_string(engine::OnScreenKeyboard::height()) +
                    (engine::OnScreenKeyboard::visible() ? " shown" : " hidden"));
            // Here the blank goes only between names, since the label below already ends in one.
            // An empty list prints as "-", so the line still has a value.
            std::string list;
            for (const auto& name : engine::InstalledPackages::list())
                list += (list.empty() ? "" : " ") + name;
            c.print("device packages " + (list.empty() ? std::string("-") : list));
            return CommandResult::done();
        });
}

// Initialising this constant passes install to the console at program start, so no other code has
// to name this file. The unnamed namespace keeps both names apart from the same ones in the other
// command files.
const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
