/*
 * Keeps one list of enabled cameras and converts points between screen pixels and world space for
 * both projections. OnEnable and OnDisable maintain the list, and main picks from it for one
 * engine. The conversions rest on viewHeightAt, the world height seen at a depth, and derive the
 * width from it through the aspect ratio.
 */
#include "engine/ui/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiFields.h"

namespace engine {
namespace {

std::vector<Handle<Camera>>& enabledCameras() {
    static std::vector<Handle<Camera>> list;
    return list;
}

}  // namespace

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    for (const auto& h : enabledCameras()) {
        Camera* c = h.get();
        // The list is shared by all engines in the process, so cameras of another engine are
        // passed over, as are handles whose camera is gone.
        if (!c || c->object().engine() != &engine) continue;
        if (c->object().tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() {
    return static_cast<float>(Screen::width()) /
           static_cast<float>(Screen::height() > 0 ? Screen::height() : 1);
}

float Camera::viewHeightAt(float depth) const {
    if (orthographic_) return 2 * orthographicSize_;
    // Half the angle gives half the height: 60 degrees at depth 10 is 2 * 10 * tan(30 degrees),
    // about 11.55 units.
    return 2 * depth * std::tan(fieldOfView_ * math::kDegToRad / 2);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const float h = viewHeightAt(screen.z);
    const float fx = screen.x / static_cast<float>(Screen::width()) - 0.5f;
    const float fy = screen.y / static_cast<float>(Screen::height()) - 0.5f;
    const Vec3 view{fx * h * aspect(), fy * h, screen.z};
    return transform().position() + transform().rotation() * view;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 view = transform().rotation().inverse() * (world - transform().position());
    const float h = viewHeightAt(view.z);
    // A perspective view has no height at depth 0; the screen centre stands in for a division by
    // zero.
    if (h == 0) return {Screen::width() / 2.0f, Screen::height() / 2.0f, view.z};
    return {(view.x / (h * aspect()) + 0.5f) * static_cast<float>(Screen::width()),
            (view.y / h + 0.5f) * static_cast<float>(Screen::height()), view.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    // Orthographic rays are parallel, so each starts at its own point on the near plane;
    // perspective rays share the camera's position.
    if (orthographic_) return {screenToWorldPoint({screen.x, screen.y, near_}), transform().forward()};
    const Vec3 origin = transform().position();
    return {origin, (screenToWorldPoint({screen.x, screen.y, 1}) - origin).normalized()};
}

void Camera::readFields(FieldReader& f) {
    f.read("orthographic", orthographic_);
    f.read("orthographicSize", orthographicSize_);
    f.read("fieldOfView", fieldOfView_);
    f.read("nearClip", near_);
    f.read("farClip", far_);
    readColor(f, "background", background_);
}

void Camera::OnEnable() {
    enabledCameras().push_back(Handle<Camera>(this));
}

void Camera::OnDisable() {
    auto& list = enabledCameras();
    std::erase_if(list, [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

}  // namespace engine
