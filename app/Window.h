#pragma once
// The runner's window (--window): an SDL2 window showing each frame as the phone's screen would, scaled
// to fit and following the screen's orientation. Mouse presses, drags and releases go into the engine's
// pointer input; typed text goes into the focused input field (Backspace deletes, Return ends the edit);
// Escape is the back key. Closing the window stops the runner. Without --window none of this exists.

#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace ventro
