#pragma once
// The runner's window (--window): an SDL2 window showing each frame as the phone's screen would, scaled
// to fit and following the screen's orientation. Mouse presses, drags and releases go into the engine's
// pointer input; typed text goes into the focused input field (Backspace deletes, Return ends the edit);
// Escape is the back key. Closing the window stops the runner. Without --window none of this exists.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Engine;
class SceneRenderer;
}  // namespace engine

namespace ventro {

/// The renderer the window and the console's screenshot share, made on first use.
engine::SceneRenderer& displayRenderer(engine::Engine& engine);

class Window {
  public:
    /// Takes "--window" out of the command line; true when it was there.
    static bool take(std::vector<std::string>& args);
    static std::string usage();

    explicit Window(engine::Engine& engine);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window; false with `error` when no display is there.
    bool open(std::string& error);
    /// Hands the window's events to the engine (they take effect at the next frame); false once the
    /// window has been closed.
    bool pump();
    /// Draws the current screen into the window.
    void present();

  private:
    /// A window event on its way to the engine.
    struct Pending {
        enum Kind { Down, Move, Up, Type, Erase, Submit, BackDown, BackUp } kind;
        engine::Vec2 at;   ///< screen pixels, for the pointer
        std::string text;  ///< typed text
    };
    /// Hands queued events to the engine in order (see pump).
    void deliver();
    void typeText(const char* utf8);
    void eraseLast();
    void endEdit();
    void fitWindow(int width, int height);

    engine::Engine& engine_;
    engine::SceneRenderer& renderer_;
    engine::Picture picture_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    float windowScale_ = 1;
    bool initialised_ = false;
    std::deque<Pending> queue_;
};

}  // namespace ventro
