/*
 * Draws one frame of a scene into a Picture: the world as the main camera sees it first, then the
 * canvases over it. Each draw sets the screen-to-picture scales, then walks the object tree once
 * to fill two lists, world items and canvas layers, which are sorted and painted back to front.
 * Without a main camera the background is black and the world items are skipped. The lists hold
 * raw pointers into the scene, so they are rebuilt for each draw. Images with no picture file are
 * painted as coloured boxes, so a scene can be shown without its art.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/GameDrawers.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 100;  // world size of a sprite's pixel

// A zero scale on one axis is enough to hide an object. Both tree walks return on this test before
// they reach the children, so the whole subtree goes with it.
bool hidden(const SceneObject& o) {
    if (!o.activeInHierarchy()) return true;
    const Vec3 s = o.transform().localScale();
    return s.x == 0 || s.y == 0 || s.z == 0;
}

FillShape fillShapeOf(const Image& image) {
    if (image.type() != "filled") return FillShape::Whole;
    switch (image.fillMethod()) {
        case FillMethod::Horizontal:
            return FillShape::Horizontal;
        case FillMethod::Vertical:
            return FillShape::Vertical;
        case FillMethod::Radial360:
            return FillShape::Radial360;
    }
    return FillShape::Whole;
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The number a ball's object name ends with ("Ball_9", "9"); 0 (the cue ball) when none.
int ballNumber(const std::string& name) {
    // Walks back over the trailing digits: for "Ball_9" i stops at 5 and the substring is "9".
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    // More than two digits also count as no number, so "Ball_123" gives 0. The limit keeps
    // std::stoi within range too.
    if (i == name.size() || name.size() - i > 2) return 0;
    return std::stoi(name.substr(i));
}

// Names come from scene data and are joined to the pictures directory. An absolute path, a drive
// prefix, a backslash or a step upwards is refused; a plain slash inside the name is allowed, so
// subdirectories work.
bool safeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
}

}  // namespace

// The list is built on the first call, so static initialisers in other source files can register
// drawers whatever order they run in. Its order matters: drawUi stops at the first drawer that
// accepts an object.
std::vector<SceneRenderer::AnyDrawer>& SceneRenderer::drawers() {
    static std::vector<AnyDrawer> all;
    return all;
}

std::vector<SceneRenderer::AnyWorldDrawer>& SceneRenderer::worldDrawers() {
    static std::vector<AnyWorldDrawer> all;
    return all;
}

Vec2 WorldContext::toPicture(Vec3 world, float* depth) const {
    return renderer_.worldToPicture(camera_, world, depth);
}

// Measures a length by projecting both ends of a segment laid along the camera's right axis. That
// axis lies across the view, so the result is not shortened by the viewing angle.
float WorldContext::pixels(Vec3 at, float worldLength) const {
    const Vec2 a = renderer_.worldToPicture(camera_, at);
    const Vec2 b = renderer_.worldToPicture(camera_, at + camera_.transform().right() * worldLength);
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool WorldContext::inView(Vec3 world) const {
    return camera_.worldToScreenPoint(world).z >= camera_.nearClip();
}

SceneRenderer::SceneRenderer(Engine& engine, std::filesystem::path assetsDir)
    : engine_(engine), picturesDir_(std::move(assetsDir) / "pictures") {}

SceneRenderer::~SceneRenderer() = default;

// Hashes the name with 32-bit FNV-1a and turns parts of the hash into a colour, so a name has the
// same colour in every run. The unsigned multiplication is meant to wrap.
Color SceneRenderer::nameColor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // A hue from the name; middling saturation and a darkish value, so white text on it stays readable.
    const float hue = static_cast<float>(h % 360) / 60.0f;
    // Saturation falls in 0.35 to 0.54 and value in 0.42 to 0.61, taken from higher bits of the
    // hash than a plain remainder would use.
    const float s = 0.35f + static_cast<float>((h >> 9) % 20) / 100.0f;
    const float v = 0.42f + static_cast<float>((h >> 17) % 20) / 100.0f;
    // The usual HSV to RGB steps: c is the chroma, x the second strongest channel and m the amount
    // added to all three. A hue of 90 degrees is 1.5 here, so x is c / 2 and case 1 gives r = x, g
    // = c.
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

// Scales the screen so that its shorter side matches the shorter side of the canvas reference
// resolution, keeping the aspect ratio. A 1440 x 2960 screen with a 1080 x 1920 reference gives k
// = 0.75 and a 1080 x 2220 picture. The first active root canvas with a positive reference
// decides; with none, the screen size is used as it is.
void SceneRenderer::pictureSize(int& width, int& height) const {
    const int sw = Screen::width(), sh = Screen::height();
    width = sw;
    height = sh;
    UiSystem* ui = UiSystem::of(engine_);
    if (!ui || sw <= 0 || sh <= 0) return;
    for (const auto& h : ui->canvases()) {
        const Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        const Vec2 ref = c->referenceResolution();
        if (ref.x <= 0 || ref.y <= 0) continue;
        const float k = std::min(ref.x, ref.y) / static_cast<float>(std::min(sw, sh));
        width = static_cast<int>(std::lround(static_cast<float>(sw) * k));
        height = static_cast<int>(std::lround(static_cast<float>(sh) * k));
        return;
    }
}

void SceneRenderer::draw(Picture& picture) {
    int w = 0, h = 0;
    pictureSize(w, h);
    draw(picture, w, h);
}

// Must run before any conversion between screen and picture, since those read the three values set
// here. A screen side of zero gives a scale of 1 instead of a division by zero.
void SceneRenderer::fit(int width, int height) {
    height_ = height;
    kx_ = Screen::width() > 0 ? static_cast<float>(width) / static_cast<float>(Screen::width()) : 1;
    ky_ = Screen::height() > 0 ? static_cast<float>(height) / static_cast<float>(Screen::height()) : 1;
}

// Screen y runs up and picture y runs down, hence the flip. With a 1440 x 2960 screen and a 1080 x
// 2220 picture, screen point (720, 2960) becomes (540, 0), the middle of the top edge.
Vec2 SceneRenderer::screenToPicture(Vec2 s) const {
    return {s.x * kx_, static_cast<float>(height_) - s.y * ky_};
}

// The inverse of screenToPicture, using the scales of the latest draw. A scale that is not
// positive yields 0 for that coordinate.
Vec2 SceneRenderer::pictureToScreen(Vec2 p) const {
    return {kx_ > 0 ? p.x / kx_ : 0, ky_ > 0 ? (static_cast<float>(height_) - p.y) / ky_ : 0};
}

Vec2 SceneRenderer::worldToPicture(const Camera& camera, Vec3 world, float* depth) const {
    const Vec3 s = camera.worldToScreenPoint(world);
    if (depth) *depth = s.z;
    return screenToPicture({s.x, s.y});
}

void SceneRenderer::draw(Picture& picture, int width, int height) {
    // Resizing also resets the clip to the whole picture, which the clear below relies on to reach
    // every pixel.
    picture.resize(width, height);
    ui_ = UiSystem::of(engine_);
    fit(width, height);
    const Camera* camera = Camera::main(engine_);
    Color background = camera ? camera->background() : Color::black();
    // The background is made opaque because clear stores the colour without blending.
    background.a = 1;
    picture.clear(background);

    layers_.clear();
    world_.clear();
    for (const auto& r : engine_.graph().sceneRoots()) collect(*r, nullptr);
    for (const auto& r : engine_.graph().persistentRoots()) collect(*r, nullptr);
    if (camera) drawWorld(picture, *camera);

    // std::sort does not keep the order of equal elements, so the sequence number settles ties:
    // layers with the same sorting order are painted in the order the walk met them.
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& l : layers_) {
        // A layer starts with no known viewports and the full picture as its clip, so a nested
        // canvas with its own sorting is not cut by a scroll view above it.
        viewports_.clear();
        drawUi(picture, *l.root, *l.space, picture.bounds(), true);
    }
    picture.setClip(picture.bounds());
}

// Walks the tree depth first, parents before children, and queues what is to be painted.
// rootCanvas is null until the first active canvas on the path; below it, objects no longer count
// as 3-D, though sprites and lines are still queued.
void SceneRenderer::collect(const SceneObject& o, const Canvas* rootCanvas) {
    if (hidden(o)) return;
    const UiIndexEntry* entry = ui_ ? ui_->find(o) : nullptr;
    if (entry && entry->canvas && entry->canvas->isActiveAndEnabled()) {
        // A nested canvas that overrides the sorting draws at its own order, placed by the root canvas.
        const Canvas* c = entry->canvas;
        if (!rootCanvas) {
            rootCanvas = c;
            // The list size is read before the push, so it serves as the layer's running number.
            layers_.push_back({c->sortingOrder(), layers_.size(), &o, c, c});
        } else if (c->overrideSorting()) {
            layers_.push_back({c->sortingOrder(), layers_.size(), &o, c, rootCanvas});
        }
    }
    const bool underCanvas = rootCanvas != nullptr;
    // Items of one object share this number. That leaves no tie in the sort, because they are of
    // kinds with different ranks, and an object that queued something moves the number on for the
    // next.
    const std::size_t seq = world_.size();
    if (const auto* s = findEnabled<SpriteRenderer>(o)) {
        world_.push_back({WorldItem::Kind::Sprite, s, &o, 0, s->sortingOrder(), seq});
    }
    if (const auto* l = findEnabled<LineRenderer>(o)) {
        world_.push_back({WorldItem::Kind::Line, l, &o, 0, 0, seq});
    }
    // A 3-D object: through a registered drawer, else as its collider; hidden by a disabled mesh renderer.
    const MeshRenderer* mesh = underCanvas ? nullptr : o.getComponent<MeshRenderer>();
    // A disabled mesh renderer suppresses just this object's own 3-D shape; its children are still
    // visited below.
    if (!underCanvas && !(mesh && !mesh->enabled())) {
        bool custom = false;
        const auto& custom3d = worldDrawers();
        for (std::size_t i = 0; i < custom3d.size() && !custom; ++i) {
            if (const void* c = custom3d[i].find(o)) {
                // The drawer's index is stored with the component it found, so drawWorld can hand
                // that component back to the same drawer. The list must therefore keep its order
                // between the walk and the painting.
                world_.push_back({WorldItem::Kind::Custom, c, &o, 0, 0, seq, i});
                custom = true;
            }
        }
        if (!custom) {
            // Trigger colliders mark zones and have no solid shape, so they are not drawn. An
            // object with both collider types queues both.
            if (const auto* b = findEnabled<BoxCollider>(o); b && !b->isTrigger()) {
                world_.push_back({WorldItem::Kind::Box, b, &o, 0, 0, seq});
            }
            if (const auto* s = findEnabled<SphereCollider>(o); s && !s->isTrigger()) {
                world_.push_back({WorldItem::Kind::Ball, s, &o, 0, 0, seq});
            }
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), rootCanvas);
}

void SceneRenderer::drawWorld(Picture& picture, const Camera& camera) {
    // Depth along the camera's view: 3-D objects far to near, boxes below balls, then sprites by sorting
    // order, lines last.
    for (WorldItem& w : world_) {
        // One depth per object, taken at its origin, is used both for sorting and for most of the
        // near-plane tests below.
        w.depth = camera.worldToScreenPoint(w.object->transform().position()).z;
    }
    // Groups the kinds into passes. Balls and custom objects share a rank so that they are ordered
    // by depth among themselves.
    auto rank = [](WorldItem::Kind k) {
        switch (k) {
            case WorldItem::Kind::Box:
                return 0;
            case WorldItem::Kind::Ball:
            case WorldItem::Kind::Custom:
                return 1;
            case WorldItem::Kind::Sprite:
                return 2;
            case WorldItem::Kind::Line:
                return 3;
        }
        return 0;
    };
    std::sort(world_.begin(), world_.end(), [&](const WorldItem& a, const WorldItem& b) {
        if (rank(a.kind) != rank(b.kind)) return rank(a.kind) < rank(b.kind);
        // Each key is compared just within the ranks it applies to: sorting order for sprites,
        // depth for 3-D objects. Larger depth sorts first, so nearer objects cover farther ones.
        if (a.kind == WorldItem::Kind::Sprite && a.order != b.order) return a.order < b.order;
        if (rank(a.kind) <= 1 && a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    const float near = camera.nearClip();
    const Vec3 right = camera.transform().right();
    for (const WorldItem& w : world_) {
        const Transform& t = w.object->transform();
        switch (w.kind) {
            case WorldItem::Kind::Box: {
                if (w.depth < near) break;
                const auto* box = static_cast<const BoxCollider*>(w.component);
                const Vec3 h = box->size() * 0.5f;
                const Vec3 c = box->center();
                // The face towards the camera: of the box's local axes, the one most along the view.
                const Vec3 view = camera.transform().forward();
                // Only one face is painted per box. The absolute dot product finds the axis
                // closest to the view direction, whichever way that axis points.
                const Vec3 axes[3] = {t.right(), t.up(), t.forward()};
                int n = 0;
                float best = -1;
                for (int i = 0; i < 3; ++i) {
                    const float d = std::fabs(Vec3::dot(axes[i], view));
                    if (d > best) best = d, n = i;
                }
                // The two remaining axes span the face. For n = 2 they are 0 and 1.
                const int u = (n + 1) % 3, v = (n + 2) % 3;
                const float hs[3] = {h.x, h.y, h.z};
                // An axis that points along the view leads away from the camera, so the near face
                // is then on its negative side.
                const float sign = Vec3::dot(axes[n], view) > 0 ? -1.0f : 1.0f;
                float xy[8];
                static constexpr float kCorner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                // Builds the corners in the box's local space, going round the face so that the
                // polygon stays convex. For size (2, 1, 4), n = 2 and sign -1, the first corner is
                // the centre plus (-1, -0.5, -2).
                for (int k = 0; k < 4; ++k) {
                    Vec3 local = c;
                    float* lv[3] = {&local.x, &local.y, &local.z};
                    *lv[n] += sign * hs[n];
                    *lv[u] += kCorner[k][0] * hs[u];
                    *lv[v] += kCorner[k][1] * hs[v];
                    const Vec2 p = worldToPicture(camera, t.transformPoint(local));
                    xy[2 * k] = p.x;
                    xy[2 * k + 1] = p.y;
                }
                const Color colour = nameColor(w.object->name());
                picture.fillPolygon(xy, 4, colour);
                break;
            }
            case WorldItem::Kind::Ball: {
                if (w.depth < near) break;
                const auto* s = static_cast<const SphereCollider*>(w.component);
                const Vec3 scale = t.lossyScale();
                // A sphere stays round under uneven scaling, so the largest axis sets its radius.
                // A scale of (1, -3, 2) gives 3.
                const float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
                const Vec3 centre = t.transformPoint(s->center());
                const Vec2 p = worldToPicture(camera, centre);
                // The radius in pixels is the projected distance from the centre to a point one
                // world radius to the camera's right.
                const Vec2 q = worldToPicture(camera, centre + right * (s->radius() * k));
                const float r = std::hypot(q.x - p.x, q.y - p.y);
                drawPoolBall(picture, text_, p.x, p.y, r, ballNumber(w.object->name()));
                break;
            }
            case WorldItem::Kind::Custom: {
                if (w.depth < near) break;
                WorldContext context(picture, text_, *this, camera);
                worldDrawers()[w.drawer].draw(w.component, context);
                // A drawer may narrow the clip through its context; resetting it keeps that from
                // cutting later items.
                picture.setClip(picture.bounds());
                break;
            }
            case WorldItem::Kind::Sprite: {
                const auto* sr = static_cast<const SpriteRenderer*>(w.component);
                const auto& sprite = sr->sprite();
                if (!sprite || w.depth < near) break;
                const float sw = static_cast<float>(sprite->width) / kPixelsPerUnit;
                const float sh = static_cast<float>(sprite->height) / kPixelsPerUnit;
                // The pivot is a fraction of the sprite's size. A 200 x 100 sprite measures 2 x 1
                // units, and with pivot (0.5, 0.5) its lower left corner is at (-1, -0.5).
                const float x0 = -sprite->pivot.x * sw, y0 = -sprite->pivot.y * sh;
                float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
                for (const Vec3 corner : {Vec3{x0, y0, 0}, Vec3{x0 + sw, y0, 0}, Vec3{x0, y0 + sh, 0},
                                          Vec3{x0 + sw, y0 + sh, 0}}) {
                    // The corners are reduced to an upright bounding rectangle, the form
                    // drawSprite takes. Taking minima and maxima also copes with the y flip and
                    // with negative scales.
                    const Vec2 p = worldToPicture(camera, t.transformPoint(corner));
                    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                }
                drawSprite(picture, sprite->name, {minX, minY, maxX - minX, maxY - minY}, sr->color(),
                           FillShape::Whole, 1, sr->flipX(), sr->flipY());
                break;
            }
            case WorldItem::Kind::Line: {
                const auto* l = static_cast<const LineRenderer*>(w.component);
                const int n = l->positionCount();
                // Fewer than two points make no segment, and this also keeps n - 1 from being zero
                // in the fractions below.
                if (n < 2) break;
                auto at = [&](int i) {
                    const Vec3 p = l->position(i);
                    return l->useWorldSpace() ? p : t.transformPoint(p);
                };
                auto widthAt = [&](Vec3 p, float worldWidth) {
                    const Vec2 a = worldToPicture(camera, p),
                               b = worldToPicture(camera, p + right * worldWidth);
                    return std::hypot(b.x - a.x, b.y - a.y);
                };
                for (int i = 0; i + 1 < n; ++i) {
                    // Width and colour progress by point index, not by length along the line: with
                    // three points the middle one is at 0.5 wherever it lies.
                    const float f0 = static_cast<float>(i) / static_cast<float>(n - 1);
                    const float f1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
                    auto mix = [&](float f) {
                        const Color a = l->startColor(), b = l->endColor();
                        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                                     a.a + (b.a - a.a) * f};
                    };
                    const Vec3 p0 = at(i), p1 = at(i + 1);
                    float d0 = 0, d1 = 0;
                    const Vec2 a = worldToPicture(camera, p0, &d0), b = worldToPicture(camera, p1, &d1);
                    // A segment with either end before the near plane is dropped whole rather than
                    // cut, since projecting such a point gives no usable position. The other
                    // segments are still drawn.
                    if (d0 < near || d1 < near) continue;
                    const float w0 = l->startWidth() + (l->endWidth() - l->startWidth()) * f0;
                    const float w1 = l->startWidth() + (l->endWidth() - l->startWidth()) * f1;
                    // Thin or distant lines are kept at least one pixel wide so that they do not
                    // fade out.
                    picture.line(a.x, a.y, b.x, b.y, std::max(1.0f, widthAt(p0, w0)),
                                 std::max(1.0f, widthAt(p1, w1)), mix(f0), mix(f1));
                }
                break;
            }
        }
    }
}

// Returns false, leaving both outputs untouched, when the object has no RectTransform. Otherwise
// the rectangle is the upright bounds of the four projected corners.
bool SceneRenderer::pictureRectOf(const SceneObject& o, const Canvas& canvas, PictureRect& out,
                                  float& scale) const {
    const UiIndexEntry* entry = ui_ ? ui_->find(o) : nullptr;
    const RectTransform* rt = entry ? entry->rect : nullptr;
    if (!rt) return false;
    const auto corners = rt->worldCorners();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec3& c : corners) {
        const Vec2 p = screenToPicture(canvas.worldToScreen(c));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    const Rect local = rt->rect();
    // Picture pixels per local unit, used for font sizes. A rect 50 units high that covers 100
    // pixels gives 2, so 20-unit text is drawn at 40. A flat rect falls back to its width, then to
    // 1.
    scale = local.height > 0 ? out.height / local.height : (local.width > 0 ? out.width / local.width : 1);
    return true;
}

// Paints an object, then its children over it, so later siblings end up on top. The clip is passed
// down by parameter, and the picture's own clip is set again for each object because earlier ones
// may have changed it.
void SceneRenderer::drawUi(Picture& picture, const SceneObject& o, const Canvas& canvas,
                           const PixelRect& clip, bool layerRoot) {
    if (hidden(o)) return;
    const UiIndexEntry* entry = ui_ ? ui_->find(o) : nullptr;
    // Without the layerRoot exception, a canvas that overrides sorting would also be skipped when
    // its own layer is drawn.
    if (!layerRoot && entry && entry->canvas && entry->canvas->isActiveAndEnabled() &&
        entry->canvas->overrideSorting()) {
        return;  // drawn in its own layer
    }
    PictureRect r;
    float scale = 1;
    const bool hasRect = pictureRectOf(o, canvas, r, scale);
    picture.setClip(clip);
    bool childrenDrawn = false;
    if (hasRect && !clip.empty()) {
        DrawContext context{picture, text_, r, scale};
        bool custom = false;
        // The first drawer that returns true replaces the standard image and text. Its
        // childrenDrawn flag is read just in that case.
        for (const AnyDrawer& d : drawers()) {
            if (d(o, context)) {
                custom = true;
                childrenDrawn = context.childrenDrawn;
                break;
            }
        }
        picture.setClip(clip);
        if (!custom) {
            if (const Image* image = entry ? entry->image : nullptr; image && image->isActiveAndEnabled()) {
                const FillShape shape = fillShapeOf(*image);
                const Color colour = image->color();
                // Sources are tried in order: a texture set directly, a sprite looked up by name,
                // then a plain colour.
                if (const auto& pic = image->picture(); pic && pic->texture() && !pic->texture()->empty()) {
                    const Texture& tex = *pic->texture();
                    picture.drawPixels(tex.pixels().data(), tex.width(), tex.height(), r, colour, shape,
                                       image->fillAmount());
                } else if (const auto& sprite = image->sprite()) {
                    drawSprite(picture, sprite->name, r, colour, shape, image->fillAmount(), false, false);
                } else if (colour.r == 1 && colour.g == 1 && colour.b == 1) {
                    // No sprite and no colour of its own: the art is not here, so a box named after the
                    // object.
                    drawSprite(picture, o.name(), r, colour, shape, image->fillAmount(), false, false);
                } else {
                    picture.fillRect(r, colour, shape, image->fillAmount());
                }
            }
            // Text follows the image, so on an object with both it is painted on top.
            if (const Text* text = entry ? entry->text : nullptr; text && text->isActiveAndEnabled()) {
                TextPainter::Style style;
                style.fontSize = static_cast<float>(text->fontSize()) * scale;
                style.color = text->color();
                style.richText = text->richText();
                style.wrap = text->wrap();
                style.alignment = text->alignment();
                style.tagScale = scale;
                text_.draw(picture, text->text(), r, style);
            }
        }
    }
    if (childrenDrawn) return;
    // A scroll view's viewport (itself unless it names one) clips everything under it.
    if (const ScrollRect* scroll = findEnabled<ScrollRect>(o)) {
        // Registered before the children are walked, so a viewport further down is recognised when
        // the walk reaches it. The check below comes after this, which lets a scroll view be its
        // own viewport.
        if (const RectTransform* vp = scroll->viewport()) viewports_.push_back(&vp->object());
    }
    PixelRect inner = clip;
    if (hasRect && std::find(viewports_.begin(), viewports_.end(), &o) != viewports_.end()) {
        // Intersecting with the inherited clip means nested scroll views can narrow the visible
        // area but not widen it.
        inner = clip.intersect(r.pixels());
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) drawUi(picture, *o.child(i), canvas, inner, false);
}

void SceneRenderer::drawSprite(Picture& picture, const std::string& name, const PictureRect& r, Color tint,
                               FillShape shape, float fill, bool flipX, bool flipY) {
    if (const Texture* tex = pictureFor(name)) {
        picture.drawPixels(tex->pixels().data(), tex->width(), tex->height(), r, tint, shape, fill, flipX,
                           flipY);
        return;
    }
    const Color base = multiply(nameColor(name), tint);
    picture.fillRect(r, base, shape, fill);
    // A partly filled shape gets no frame or label, as these would outline the full rectangle and
    // hide how much is filled.
    if (shape != FillShape::Whole && fill < 1) return;
    picture.strokeRect(r, Color(base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, base.a));
    if (r.height >= 12 && r.width >= 24) {
        TextPainter::Style style;
        // A box 50 pixels high gets 11-pixel text; the clamp keeps it between 9 and 12.
        style.fontSize = std::clamp(r.height * 0.22f, 9.0f, 12.0f);
        style.color = Color(1, 1, 1, 0.6f * base.a);
        style.richText = false;
        style.wrap = false;
        // The label is cut to its box, and the caller's clip is put back afterwards because the
        // caller goes on painting with it.
        const PixelRect saved = picture.clip();
        picture.setClip(saved.intersect(r.pixels()));
        text_.draw(picture, name, {r.x + 3, r.y + 2, r.width - 6, r.height - 4}, style);
        picture.setClip(saved);
    }
}

// Looks a picture up once per name and keeps the result, a null one included, so a missing or
// unreadable file costs no further disk access and is logged once. A file added later is not
// noticed. The cache owns the texture; callers get a borrowed pointer, null when there is no
// picture.
const Texture* SceneRenderer::pictureFor(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second.get();
    std::shared_ptr<Texture> tex;
    if (safeName(name)) {
        const std::filesystem::path file = picturesDir_ / (name + ".png");
        std::error_code ec;
        // The error_code overload reports a failed lookup as false instead of throwing in the
        // middle of a frame.
        if (std::filesystem::is_regular_file(file, ec)) {
            ImageDecodeResult decoded = ImageCodec::decodeFile(file.string());
            if (decoded) {
                tex = std::move(decoded.texture);
            } else {
                Log::warning("render: cannot read picture \"" + file.string() + "\": " + decoded.error);
            }
        }
    }
    return pictures_.emplace(name, std::move(tex)).first->second.get();
}

}  // namespace engine
