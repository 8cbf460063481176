// The console command `device`: what the app has asked of the phone so far (the screen orientation and
// every orientation it set, in order, the text on the clipboard and every text shared); the wait kind "turned
// ORIENTATION": the screen has that orientation and its size has turned with it (a new orientation takes
// effect at the next frame, and clicks find their buttons where the turned screen shows them); and the wait
// kind "call METHOD": the app called a plug-in member of that name after the call the last "wait call METHOD"
// saw.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "Console.h"
#include "engine/device/Clipboard.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/ShareSheet.h"

namespace ventro {
namespace {

std::size_t callsOf(const std::string& method) {
    std::size_t n = 0;
    for (const auto& call : engine::PluginBridge::main().calls()) n += call.method == method ? 1 : 0;
    return n;
}

void install(Console& console) {
    console.addCommand(
        "device", "device",
        "print the phone's state the app set: the screen orientation and its history, the clipboard and the "
        "shares",
        [](const Console::Args& args, Console& c) {
            if (!args.empty()) return CommandResult::error("takes no argument");
            c.print(std::string("device orientation ") + engine::Screen::name(engine::Screen::orientation()));
            std::string history;
            for (engine::ScreenOrientation o : engine::Screen::orientationHistory())
                history += std::string(" ") + engine::Screen::name(o);
            c.print("device orientation history" + (history.empty() ? " (none)" : history));
            c.print("device clipboard \"" + engine::Clipboard::text() + "\"");
            for (const engine::ShareRequest& s : engine::ShareSheet::shared())
                c.print("device shared \"" + s.text + "\" titled \"" + s.title + "\"");
            return CommandResult::done();
        });
    console.addWaitKind("turned",
                        {"turned ORIENTATION",
                         [](const std::string& name, Console&) {
                             return std::function<bool()>([name] {
                                 const engine::ScreenOrientation o = engine::Screen::orientation();
                                 if (name != engine::Screen::name(o)) return false;
                                 const bool tall = engine::Screen::height() > engine::Screen::width();
                                 const bool portrait = o == engine::ScreenOrientation::Portrait ||
                                                       o == engine::ScreenOrientation::PortraitUpsideDown;
                                 return o == engine::ScreenOrientation::AutoRotation || tall == portrait;
                             });
                         },
                         [](const std::string& name) { return "the screen did not turn " + name; }});
    auto seen = std::make_shared<std::map<std::string, std::size_t>>();
    console.addWaitKind(
        "call", {"call METHOD",
                 [seen](const std::string& method, Console&) {
                     return std::function<bool()>([seen, method] {
                         const std::size_t now = callsOf(method);
                         if (now < (*seen)[method]) (*seen)[method] = 0;  // "calls clear"
                         if (now <= (*seen)[method]) return false;
                         (*seen)[method] = now;
                         return true;
                     });
                 },
                 [](const std::string& method) { return "no plug-in call \"" + method + "\" made"; }});
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
