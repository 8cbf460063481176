#pragma once
// Draws the active scene as the phone's screen shows it, into a picture of the screen's size: the
// canvas's reference resolution, landscape or portrait as the screen is (the screen's own size without a
// reference). Order: the main camera's background; 3-D objects seen through the main camera (box
// colliders as their top faces, sphere colliders as numbered balls, far ones first); world sprites by
// sorting order and lines; then the canvases by sorting order (a nested canvas that overrides sorting
// draws at its own order), each tree parent before children in hierarchy order. Inactive objects and
// objects under a zero scale are not drawn, nor disabled components. A scroll view's viewport clips what
// lies under it.
//
// Images draw their sprite: a run-time picture as it is, an asset sprite from "pictures/<name>.png" in
// the assets folder when there is one, else as a flat box in a colour made from the sprite's name with a
// thin border and the name in small type; without a sprite, a rectangle of the image's colour, or when
// that is plain white (the scene gave it neither sprite nor colour) the same box named after the object. The
// colour tints and the alpha fades them; filled images show their fill amount (horizontal from the left,
// vertical from the bottom, radial clockwise from the top). Texts draw through the real font.
//
// Game screens whose objects need their own pictures (cards, boards, balls) register a drawer for a
// component type; it draws instead of the object's image and text (and, when it says so, its children).
// 3-D objects with a registered world drawer's component draw through it instead of their collider; a 3-D
// object whose mesh renderer is disabled is hidden (a potted ball).
//
// Drawing only reads the scene. The picture's buffer and every cache are kept, so drawing a screen
// again allocates nothing.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Picture.h"
#include "engine/render/TextPainter.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class SceneObject;
class SceneRenderer;
class UiSystem;

/// What a registered drawer gets: where the object lies in the picture and the painters.
struct DrawContext {
    Picture& picture;
    TextPainter& text;
    PictureRect rect;  ///< the object's rect transform in picture pixels
    float scale = 1;   ///< picture pixels per unit of the object's rect
    /// Set by a drawer that has drawn the object's children too (their images are its parts): they are
    /// then not drawn again.
    bool childrenDrawn = false;
};

/// What a registered drawer of 3-D objects gets: the painters and the main camera's view of the world.
class WorldContext {
  public:
    WorldContext(Picture& target, TextPainter& painter, const SceneRenderer& renderer, const Camera& camera)
        : picture(target), text(painter), renderer_(renderer), camera_(camera) {}
    Picture& picture;
    TextPainter& text;
    /// Picture pixels of a world point; `depth` (when given) is its distance along the view.
    Vec2 toPicture(Vec3 world, float* depth = nullptr) const;
    /// Picture pixels of a world length across the view at `at`.
    float pixels(Vec3 at, float worldLength) const;
    /// The world point lies in front of the camera's near plane.
    bool inView(Vec3 world) const;

  private:
    const SceneRenderer& renderer_;
    const Camera& camera_;
};

class SceneRenderer {
  public:
    /// Draws instead of the object's image and text; return false to let them draw as usual.
    template <class T>
    using Drawer = std::function<bool(const T& component, DrawContext& context)>;

    SceneRenderer(Engine& engine, std::filesystem::path assetsDir);
    ~SceneRenderer();

    /// Registers a drawer for objects with an enabled T (for every renderer, made before or after).
    template <class T>
    static void addDrawer(Drawer<T> drawer) {
        drawers().push_back([d = std::move(drawer)](const SceneObject& o, DrawContext& c) {
            const T* t = findEnabled<T>(o);
            return t && d(*t, c);
        });
    }

    /// Draws a 3-D object with an enabled T (seen through the main camera, among the balls by depth)
    /// instead of its collider; return false to leave the object undrawn.
    template <class T>
    using WorldDrawer = std::function<bool(const T& component, WorldContext& context)>;
    template <class T>
    static void addWorldDrawer(WorldDrawer<T> drawer) {
        worldDrawers().push_back({[](const SceneObject& o) -> const void* { return findEnabled<T>(o); },
                                  [d = std::move(drawer)](const void* t, WorldContext& c) {
                                      return d(*static_cast<const T*>(t), c);
                                  }});
    }

    /// The size the screen is drawn at now.
    void pictureSize(int& width, int& height) const;
    /// Draws the active scene into `picture`, resized to pictureSize().
    void draw(Picture& picture);
    /// The same at a given size (the screen stretched to it).
    void draw(Picture& picture, int width, int height);
    /// Sets the picture size that the conversions below use (drawing sets it too).
    void fit(int width, int height);
    /// Picture pixels (y down) of a screen point (pixels, origin bottom-left) at the fitted size, and back.
    Vec2 screenToPicture(Vec2 screen) const;
    Vec2 pictureToScreen(Vec2 picture) const;

    /// The colour a sprite without a picture is drawn in, made from its name.
    static Color nameColor(std::string_view name);

  private:
    friend class WorldContext;
    using AnyDrawer = std::function<bool(const SceneObject&, DrawContext&)>;
    static std::vector<AnyDrawer>& drawers();
    struct AnyWorldDrawer {
        std::function<const void*(const SceneObject&)> find;
        std::function<bool(const void*, WorldContext&)> draw;
    };
    static std::vector<AnyWorldDrawer>& worldDrawers();
    template <class T>
    static const T* findEnabled(const SceneObject& o);

    struct Layer {
        int order = 0;
        std::size_t sequence = 0;
        const SceneObject* root = nullptr;
        const Canvas* canvas = nullptr;  ///< the canvas whose sorting order places the layer
        const Canvas* space = nullptr;   ///< the root canvas, which places the layer's rects on the screen
    };
    struct WorldItem {
        enum class Kind { Box, Ball, Custom, Sprite, Line } kind;
        const void* component = nullptr;
        const SceneObject* object = nullptr;
        float depth = 0;
        int order = 0;
        std::size_t sequence = 0;
        std::size_t drawer = 0;  ///< Custom: the world drawer
    };

    void collect(const SceneObject& o, const Canvas* rootCanvas);
    void drawWorld(Picture& picture, const Camera& camera);
    void drawUi(Picture& picture, const SceneObject& o, const Canvas& canvas, const PixelRect& clip,
                bool layerRoot);
    bool pictureRectOf(const SceneObject& o, const Canvas& canvas, PictureRect& out, float& scale) const;
    void drawSprite(Picture& picture, const std::string& name, const PictureRect& r, Color tint,
                    FillShape shape, float fill, bool flipX, bool flipY);
    /// The picture shipped for a sprite name, or null (looked up once).
    const Texture* pictureFor(const std::string& name);
    Vec2 worldToPicture(const Camera& camera, Vec3 world, float* depth = nullptr) const;

    Engine& engine_;
    UiSystem* ui_ = nullptr;
    std::filesystem::path picturesDir_;
    TextPainter text_;
    std::vector<Layer> layers_;
    std::vector<WorldItem> world_;
    std::vector<const SceneObject*> viewports_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> pictures_;
    float kx_ = 1, ky_ = 1;
    int height_ = 0;
};

template <class T>
const T* SceneRenderer::findEnabled(const SceneObject& o) {
    const T* t = o.getComponent<T>();
    return t && t->isActiveAndEnabled() ? t : nullptr;
}

}  // namespace engine
