/*
 * Shows the engine's rendered picture in an SDL window and turns SDL events into engine input.
 * After `open` succeeds, the runner's loop calls `pump` before each frame and `present` after it.
 * `pump` translates events into `queue_`, and `deliver` hands them on in order, holding typing
 * back while pointer input is still pending. `present` draws into `picture_` and copies it through
 * a streaming texture that `fitWindow` remakes whenever the picture's size changes. Mouse
 * positions depend on the logical size set there.
 */
#include "Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace ventro {
namespace {

// Null unless the selected object has an input field that is active, focused and interactable; the
// typing methods then do nothing, so a key with no field to go to is dropped.
engine::InputField* focusedField(engine::Engine& e) {
    engine::UiSystem* ui = engine::UiSystem::of(e);
    engine::SceneObject* o = ui ? ui->events().selected() : nullptr;
    auto* field = o ? o->getComponent<engine::InputField>() : nullptr;
    return field && field->isActiveAndEnabled() && field->isFocused() && field->isInteractable() ? field
                                                                                                 : nullptr;
}

}  // namespace

bool Window::take(std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--window");
    if (it == args.end()) return false;
    // Every occurrence goes, so a repeated flag doesn't reach the option parsers that run next.
    args.erase(std::remove(args.begin(), args.end(), "--window"), args.end());
    return true;
}

std::string Window::usage() {
    return "  --window            show the screen in a window and play it with the mouse and keyboard\n";
}

Window::Window(engine::Engine& engine) : engine_(engine), renderer_(displayRenderer(engine)) {}

// Each handle is tested because `open` can stop halfway. The texture belongs to the renderer and
// the renderer to the window, hence this order.
Window::~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialised_) SDL_Quit();  // also ends what SDL started beside the video (its D-Bus connection)
}

bool Window::open(std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the runner handles Ctrl-C itself
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    initialised_ = true;
    int w = 0, h = 0;
    renderer_.pictureSize(w, h);
    SDL_Rect usable{0, 0, w, h};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Shrinks the window to fit 95% of the usable desktop but never enlarges it. A 1080x1920
        // picture on a 1920x1040 desktop gives min(1, 1.69, 0.515), so a window of about 556x988.
        // If the bounds can't be read, the scale stays 1.
        windowScale_ = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(w),
                                 0.95f * static_cast<float>(usable.h) / static_cast<float>(h)});
    }
    window_ = SDL_CreateWindow("ventro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(static_cast<float>(w) * windowScale_)),
                               static_cast<int>(std::lround(static_cast<float>(h) * windowScale_)),
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    // Index -1 takes the first driver that works; software rendering is the fallback.
    sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = SDL_GetError();
        return false;
    }
    // Text events are wanted the whole time; whether a field takes them is decided on delivery.
    SDL_StartTextInput();
    engine::Log::info("window open: " + std::to_string(w) + "x" + std::to_string(h));
    return true;
}

void Window::fitWindow(int width, int height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    // SDL now scales the picture into the window keeping its proportions, and reports mouse events
    // in picture pixels, which `pump` relies on.
    SDL_RenderSetLogicalSize(sdl_, width, height);
    // A turn of the screen turns the window with it.
    if (textureW_ && (textureW_ > textureH_) != (width > height)) {
        // Swaps the window's current sides, so a size the user chose survives the turn: 556x988
        // becomes 988x556. The first picture has no earlier size to compare with and leaves the
        // window alone.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_SetWindowSize(window_, wh, ww);
    }
    textureW_ = width;
    textureH_ = height;
}

void Window::present() {
    if (!sdl_) return;
    renderer_.draw(picture_);
    if (picture_.width() != textureW_ || picture_.height() != textureH_)
        fitWindow(picture_.width(), picture_.height());
    if (!texture_) return;
    // The pitch is the bytes in one row: four per RGBA pixel.
    SDL_UpdateTexture(texture_, nullptr, picture_.data(), picture_.width() * 4);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    // Blackens the bars left where the window's proportions differ from the picture's.
    SDL_RenderClear(sdl_);
    SDL_RenderCopy(sdl_, texture_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
}

bool Window::pump() {
    // With no window there is nothing to close, so the runner is told to carry on.
    if (!window_) return true;
    // Window points are in picture pixels (the renderer's logical size): the engine wants screen pixels.
    auto screen = [&](int x, int y) {
        // The half pixel aims at the pixel's centre: (10, 20) becomes (10.5, 20.5) before the
        // conversion.
        return renderer_.pictureToScreen({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queue_.push_back({Pending::Down, screen(e.button.x, e.button.y), {}});
                break;
            case SDL_MOUSEMOTION:
                queue_.push_back({Pending::Move, screen(e.motion.x, e.motion.y), {}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    queue_.push_back({Pending::Up, screen(e.button.x, e.button.y), {}});
                break;
            case SDL_TEXTINPUT:
                // The text is copied into the queue entry, as the next poll overwrites `e`.
                queue_.push_back({Pending::Type, {}, e.text.text});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode k = e.key.keysym.sym;
                // Auto-repeat is ignored here so that a held Escape is one press and one release;
                // a held Backspace does repeat and goes on erasing.
                if (k == SDLK_ESCAPE && !e.key.repeat) {
                    queue_.push_back({down ? Pending::BackDown : Pending::BackUp, {}, {}});
                } else if (k == SDLK_BACKSPACE && down) {
                    queue_.push_back({Pending::Erase, {}, {}});
                } else if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && down) {
                    queue_.push_back({Pending::Submit, {}, {}});
                }
                break;
            }
            default:
                break;
        }
    }
    deliver();
    return open;
}

void Window::deliver() {
    engine::UiSystem* ui = engine::UiSystem::of(engine_);
    // Without a UI system the events are discarded, not saved for a later one.
    if (!ui) return queue_.clear();
    engine::Input& input = ui->input();
    // Pointer input takes effect at the next frames; typing goes to the field focused by then, so a key
    // waits until the presses before it have been taken in, and whatever came after waits behind it.
    while (!queue_.empty()) {
        Pending& p = queue_.front();
        const bool typing = p.kind == Pending::Type || p.kind == Pending::Erase || p.kind == Pending::Submit;
        // What is left stays in `queue_` for the next `pump`. A click on a field and a letter
        // typed in the same poll thus reach the engine in separate rounds, the letter once the
        // click has been processed.
        if (typing && input.pendingEvents() > 0) break;
        switch (p.kind) {
            case Pending::Down:
                input.mouseDown(p.at);
                break;
            case Pending::Move:
                input.mouseMove(p.at);
                break;
            case Pending::Up:
                // `mouseUp` takes no position, so the pointer is first moved to where the button
                // was released.
                input.mouseMove(p.at);
                input.mouseUp();
                break;
            case Pending::BackDown:
                input.keyPress(engine::KeyCode::Escape);
                break;
            case Pending::BackUp:
                input.keyRelease(engine::KeyCode::Escape);
                break;
            case Pending::Type:
                typeText(p.text.c_str());
                break;
            case Pending::Erase:
                eraseLast();
                break;
            case Pending::Submit:
                endEdit();
                break;
        }
        // Removed only now, because `p` refers to the entry inside the queue.
        queue_.pop_front();
    }
}

void Window::typeText(const char* utf8) {
    // Typed text is always added at the end of the field's text.
    if (engine::InputField* f = focusedField(engine_)) f->setText(f->text() + utf8);
}

void Window::eraseLast() {
    engine::InputField* f = focusedField(engine_);
    if (!f || f->text().empty()) return;
    std::string t = f->text();
    // Steps back over UTF-8 continuation bytes to the lead byte. For "é" (C3 A9), n starts at 1 on
    // A9, moves to 0 on C3, and both bytes go; cutting only the last would leave invalid text.
    std::size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // a whole code point
    t.erase(n);
    f->setText(std::move(t));
}

void Window::endEdit() {
    // Return only ends the edit; no line break is added to the text.
    if (engine::InputField* f = focusedField(engine_)) f->deactivate();
}

}  // namespace ventro
