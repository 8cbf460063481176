/*
 * Fits a root canvas's rect to the screen and converts between screen points and the canvas's
 * world space. The mode and reference setters, Awake and OnEnable all end in fitToScreen, which
 * takes its scale from scaleFactor or from the camera's view height. Conversions choose by render
 * mode: overlay treats world units as pixels, while the other modes go through worldCamera and
 * fall back to the overlay rule when there is none.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::setRenderMode(RenderMode m) {
    mode_ = m;
    fitToScreen();
}

void Canvas::setReferenceResolution(Vec2 r) {
    reference_ = r;
    fitToScreen();
}

float Canvas::scaleFactor() const {
    // Also guards the division below. A screen 1080 pixels high with a reference height of 540
    // gives 2; the reference width plays no part.
    if (reference_.y <= 0) return 1;
    return static_cast<float>(Screen::height()) / reference_.y;
}

void Canvas::setWorldCamera(Camera* camera) {
    camera_ = camera;
}

Camera* Canvas::worldCamera() const {
    if (Camera* c = camera_.get()) return c;
    Engine* e = object().engine();
    return e ? Camera::main(*e) : nullptr;
}

bool Canvas::isRootCanvas() const {
    for (const SceneObject* p = object().parent(); p; p = p->parent()) {
        if (p->getComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // The walk goes on after a match, because a later match is higher up and the topmost
        // canvas must win.
        if (auto* c = o->getComponent<Canvas>()) found = c;
    }
    return found;
}

Vec2 Canvas::worldToScreen(Vec3 world) const {
    if (mode_ == RenderMode::Overlay) return {world.x, world.y};
    const Camera* cam = worldCamera();
    if (!cam) return {world.x, world.y};
    const Vec3 s = cam->worldToScreenPoint(world);
    return {s.x, s.y};
}

Ray Canvas::screenRay(Vec2 screen) const {
    const Camera* cam = mode_ == RenderMode::Overlay ? nullptr : worldCamera();
    if (cam) return cam->screenPointToRay(screen);
    // Starts far behind the z = 0 plane and looks along +z, so that rects at ordinary depths lie
    // ahead of it.
    return {{screen.x, screen.y, -1e6f}, {0, 0, 1}};
}

bool Canvas::screenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) {
    const Canvas* root = rootOf(rect.object());
    const Ray ray = root ? root->screenRay(screen) : Ray{{screen.x, screen.y, -1e6f}, {0, 0, 1}};
    return Affine::of(rect.transform()).rayToLocal(ray, local);
}

void Canvas::fitToScreen() {
    if (mode_ == RenderMode::World || !isRootCanvas()) return;
    auto* rt = object().getComponent<RectTransform>();
    if (!rt) return;
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    const float k = scaleFactor();
    const Vec2 size{W / k, H / k};
    Transform& t = transform();
    if (mode_ == RenderMode::Overlay || !worldCamera()) {
        t.setLocalScale({k, k, k});
        t.setLocalRotation(Quaternion::identity());
        t.setLocalPosition({W / 2, H / 2, 0});
    } else {
        const Camera* cam = worldCamera();
        const Transform& ct = cam->transform();
        // World units per canvas unit at the plane: a view 100 units high over a canvas 500 units
        // high gives 0.2, which makes the rect fill the view's height.
        const float s = cam->viewHeightAt(planeDistance_) / size.y;
        t.setLocalScale({s, s, s});
        t.setRotation(ct.rotation());
        t.setPosition(ct.position() + ct.forward() * planeDistance_);
    }
    // Pivot and size are written only when they differ, so an unchanged screen leaves both alone.
    if (!(rt->pivot() == Vec2{0.5f, 0.5f}) || !(rt->sizeDelta() == size)) {
        rt->setPivot({0.5f, 0.5f});
        rt->setSizeDelta(size);
    }
    // The rect keeps its anchored position through those changes; the canvas sits at its place.
    if (mode_ == RenderMode::Overlay || !worldCamera()) t.setLocalPosition({W / 2, H / 2, 0});
}

void Canvas::readFields(FieldReader& f) {
    readChoice(
        f, "renderMode", mode_,
        {{"overlay", RenderMode::Overlay}, {"camera", RenderMode::Camera}, {"world", RenderMode::World}});
    f.read("camera", cameraName_);
    f.read("planeDistance", planeDistance_);
    f.read("referenceResolution", reference_);
    f.read("overrideSorting", overrideSorting_);
    f.read("sortingOrder", sortingOrder_);
}

void Canvas::Awake() {
    if (!cameraName_.empty()) {
        if (Engine* e = object().engine()) {
            // The name is resolved only here. If no object or no camera is found, the handle stays
            // empty and worldCamera uses the main camera.
            SceneObject* o = e->graph().findAny(cameraName_);
            camera_ = o ? o->getComponent<Camera>() : nullptr;
        }
    }
    fitToScreen();
}

void Canvas::OnEnable() {
    if (UiSystem* u = UiSystem::of(object().engine())) u->track(object(), &UiIndexEntry::canvas, this);
    fitToScreen();
}

void Canvas::OnDisable() {
    if (UiSystem* u = UiSystem::of(object().engine()))
        u->track<Canvas>(object(), &UiIndexEntry::canvas, nullptr);
}

}  // namespace engine
