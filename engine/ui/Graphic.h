#pragma once
// Base of the drawn UI elements (text, image): a colour and whether the element takes pointer hits.
// Headless nothing is drawn; the state is there to be read.

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/HitTargetCount.h"

namespace engine {

class UiSystem;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    /// Only the alpha channel.
    void setAlpha(float a) { color_.a = a; }
    /// Whether pointer hits stop at this element.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on);

    void readFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    /// The UI of this component's engine, or null when detached or none is attached.
    UiSystem* ui() const;

  private:
    Color color_ = Color::white();
    bool raycastTarget_;
    HitTargetCount hits_;
};

}  // namespace engine
