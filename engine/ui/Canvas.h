#pragma once
// A canvas: the root of a UI tree and how its units map to the screen. A root canvas (one with no canvas
// above it) sizes its rect to the screen in canvas units, where canvas units = pixels / scale factor and
// the scale factor = screen height / reference height (1 without a reference resolution):
//   overlay  the rect covers the screen; world units are screen pixels;
//   camera   the rect fills the camera's view at the plane distance, facing it;
//   world    the rect stays where the scene puts it; the camera converts screen points.
// A nested canvas with override sorting draws its subtree (and takes pointer hits) at its own sorting
// order, above higher or below lower orders whatever the hierarchy says.
//
// Scene fields: "renderMode" ("overlay", "camera", "world"), "camera" (object name), "planeDistance",
// "referenceResolution" ([w, h]), "overrideSorting", "sortingOrder".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/Affine.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { Overlay, Camera, World };

class Canvas : public Component {
  public:
    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode m);
    /// The camera used in camera and world modes: the one named in the scene, else the main camera.
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    /// Screen pixels per canvas unit.
    float scaleFactor() const;

    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// True when no canvas is above this one.
    bool isRootCanvas() const;
    /// The root canvas above (or at) an object, or null.
    static Canvas* rootOf(const SceneObject& object);
    /// Screen pixels of a world point on this canvas's tree.
    Vec2 worldToScreen(Vec3 world) const;
    /// The ray a screen point casts into this canvas's tree.
    Ray screenRay(Vec2 screen) const;
    /// The point of `rect`'s plane under a screen point, in the rect's local space; false when none.
    static bool screenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local);

    /// Fits a root canvas's rect to the screen (every frame start, and when created).
    void fitToScreen();

    void readFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode mode_ = RenderMode::Overlay;
    std::string cameraName_;
    Handle<Camera> camera_;
    float planeDistance_ = 100;
    Vec2 reference_{0, 0};
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
