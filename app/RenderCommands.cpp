// The console's drawing commands: screenshot writes the current screen as a PNG; locate tells where an
// object appears in that picture (and in the window), for scripts that click it there.

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "Console.h"
#include "Window.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/UiSystem.h"

namespace ventro {

// Draws the scene into pictures and finds objects in them. One renderer serves both commands and
// any other caller: it is made on the first call and stays bound to that call's engine, so later
// calls must pass the same one. "screenshot" draws with it and writes the encoded result, while
// "locate" takes an object's screen centre and maps it through the same renderer, so that its
// pixels agree with the picture.
engine::SceneRenderer& displayRenderer(engine::Engine& engine) {
    static std::unique_ptr<engine::SceneRenderer> renderer;
    if (!renderer) renderer = std::make_unique<engine::SceneRenderer>(engine, engine.loader().assetsDir());
    return *renderer;
}

namespace {

void install(Console& console) {
    console.addCommand("screenshot", "screenshot FILE.png", "write the current screen as a PNG picture",
                       [](const Console::Args& a, Console& c) {
                           if (a.size() != 1) return CommandResult::error("needs one file name");
                           engine::Picture picture;
                           displayRenderer(c.engine()).draw(picture);
                           const auto png = engine::ImageCodec::encodePng(picture.toTexture());
                           // Binary mode matters: on platforms that translate line ends, text mode
                           // would alter the PNG's bytes.
                           std::ofstream out(a[0], std::ios::binary);
                           out.write(reinterpret_cast<const char*>(png.data()),
                                     static_cast<std::streamsize>(png.size()));
                           // Testing the stream after the write covers a file that did not open as
                           // well as a failed write. Empty data needs its own test, since writing
                           // zero bytes leaves the stream good.
                           if (!out || png.empty())
                               return CommandResult::error("cannot write \"" + a[0] + "\"");
                           c.print("screenshot " + a[0] + " " + std::to_string(picture.width()) + "x" +
                                   std::to_string(picture.height()));
                           return CommandResult::done();
                       });
    console.addCommand("locate", "locate NAME",
                       "print where the object NAME (or at path A/B/C) appears on the screen's picture: the "
                       "centre in pixels from the top left",
                       [](const Console::Args& a, Console& c) {
                           if (a.size() != 1) return CommandResult::error("needs one object");
                           engine::UiSystem* ui = engine::UiSystem::of(c.engine());
                           // Without a UiSystem there is no driver to search with, and the command
                           // then answers "no object", just as for an unknown name.
                           engine::SceneObject* o = ui ? ui->driver().findObject(a[0]) : nullptr;
                           if (!o) return CommandResult::error("no object \"" + a[0] + "\"");
                           engine::Vec2 s;
                           if (!engine::InputDriver::screenCentre(*o, s)) {
                               return CommandResult::error("\"" + a[0] + "\" has no rect");
                           }
                           engine::SceneRenderer& r = displayRenderer(c.engine());
                           int w = 0, h = 0;
                           r.pictureSize(w, h);
                           // screenToPicture takes only the point, so the renderer has to be
                           // fitted to the picture's size first. This also lets "locate" work
                           // before any screenshot has been taken.
                           r.fit(w, h);
                           const engine::Vec2 p = r.screenToPicture(s);
                           // Pixels are rounded to the nearest whole number, so 99.6 prints as
                           // 100. They are not clamped here to the printed size.
                           c.print("locate " + a[0] + " " + std::to_string(std::lround(p.x)) + " " +
                                   std::to_string(std::lround(p.y)) + " of " + std::to_string(w) + "x" +
                                   std::to_string(h));
                           return CommandResult::done();
                       });
}

const bool kRegistered = Console::addModule(install);

}  // namespace
}  // namespace ventro
