/*
 * Moves a content rect inside a viewport by drag, glide, spring-back or a position set in code.
 * The geometry is worked out in the viewport's local space by bounds, on which overshoot and the
 * normalised positions build. Drag events place the content relative to where the drag began,
 * while LateUpdate measures the drag's speed and, once it ends, spends that speed as a glide.
 * These moves end in SetContentAnchoredPosition, which holds disabled axes still and tells the
 * listeners. Awake must run after readFields, because it resolves the paths stored there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/HookCall.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {
namespace {

float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How much of an over-stretch shows: less and less the further it goes.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = over < 0 ? -1.0f : 1.0f;
    // Approaches viewSize but never reaches it. With a view of 100, a pull of 100 past the edge
    // shows as 1 - 1/1.55 of 100, about 35.5.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) {
    content_ = content;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return object().getComponent<RectTransform>();
}

// Returns false, leaving both outputs untouched, when the content or the viewport is missing.
// Going through world corners takes in any scale or rotation between the two; the result is the
// box around the four converted corners.
bool ScrollRect::bounds(Rect& content, Rect& view) const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return false;
    view = v->rect();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& w : c->worldCorners()) {
        const Vec3 p = v->transform().inverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view around its pivot.
    const Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = at(view.size(), axis) - (at(hi, axis) - at(lo, axis));
        // With a view height of 100, content from 0 to 60 and a pivot of 1, the excess of 40 all
        // goes below: the box becomes -40 to 60 and the top edge stays the reference.
        if (excess > 0) {
            at(lo, axis) -= excess * at(pivot, axis);
            at(hi, axis) += excess * (1 - at(pivot, axis));
        }
    }
    content = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Returns the correction to add, not the distance gone too far, for content moved by a delta not
// yet applied. With a view from 0 to 100, a low edge at 10 gives -10 and a high edge at 90 gives
// +10. Disabled axes and unrestricted movement give 0.
Vec2 ScrollRect::overshoot(Vec2 delta) const {
    Rect c, v;
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted || !bounds(c, v)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float lo = at(c.min(), axis) + at(delta, axis);
        const float hi = at(c.max(), axis) + at(delta, axis);
        if (lo > at(v.min(), axis)) {
            at(offset, axis) = at(v.min(), axis) - lo;
        } else if (hi < at(v.max(), axis)) {
            at(offset, axis) = at(v.max(), axis) - hi;
        }
    }
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    Vec2 out;
    if (!bounds(c, v)) return out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = at(c.size(), axis) - at(v.size(), axis);
        // Nothing meaningful is hidden, so dividing would blow up rounding noise; the answer is
        // one of the two ends.
        if (hidden <= 0.001f) {
            at(out, axis) = at(v.min(), axis) > at(c.min(), axis) ? 1.0f : 0.0f;
        } else {
            // With a view from 0 to 100 and content from -50 to 150, this is 50 / 100 = 0.5.
            // Overstretched content gives values outside 0 to 1.
            at(out, axis) = (at(v.min(), axis) - at(c.min(), axis)) / hidden;
        }
    }
    return out;
}

// Each axis goes through the hook on its own, so listeners can be called twice, the first time
// with only x moved.
void ScrollRect::setNormalizedPosition(Vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Rect c, v;
    RectTransform* content = content_.get();
    if (!content || !bounds(c, v)) return;
    const float hidden = at(c.size(), axis) - at(v.size(), axis);
    // Inverts normalizedPosition: with 200 hidden and the view's low edge at 0, a value of 0.25
    // wants the content's low edge at -50. The value is not clamped.
    const float wantedMin = at(v.min(), axis) - value * (hidden > 0 ? hidden : 0);
    Vec2 pos = content->anchoredPosition();
    at(pos, axis) += wantedMin - at(c.min(), axis);
    SetContentAnchoredPosition(pos);
    // Drops the glide on both axes. This comes after the listeners have run, so a velocity set by
    // one of them is lost.
    velocity_ = {};
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    if (!horizontal_) position.x = content->anchoredPosition().x;
    if (!vertical_) position.y = content->anchoredPosition().y;
    // Listeners hear of real changes only; an unchanged position ends here.
    if (position == content->anchoredPosition()) return;
    content->setAnchoredPosition(position);
    notify();
}

void ScrollRect::notify() {
    const Vec2 n = normalizedPosition();
    // Iterates over a copy, so a listener may add another without invalidating the loop; the new
    // one is first called at the next change.
    const auto listeners = listeners_;
    for (const auto& fn : listeners) callHook(*this, "onValueChanged", [&] { fn(n); });
}

bool ScrollRect::pointerLocal(const PointerEvent& e, Vec2& local) const {
    const RectTransform* v = viewport();
    return v && Canvas::screenPointToLocal(*v, e.position, local);
}

bool ScrollRect::handlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag ||
           kind == PointerEventKind::EndDrag;
}

void ScrollRect::onPointer(PointerEventKind kind, const PointerEvent& e) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vec2 local;
    if (kind == PointerEventKind::BeginDrag) {
        // From the press, so the content follows the finger exactly (the drag threshold included).
        PointerEvent press = e;
        press.position = e.pressPosition;
        if (!pointerLocal(press, local)) return;
        velocity_ = {};
        pointerStart_ = local;
        contentStart_ = content->anchoredPosition();
        // Set only once the press has been converted; if that fails, the drag events that follow
        // are ignored.
        dragging_ = true;
    } else if (kind == PointerEventKind::Drag) {
        if (!dragging_ || !pointerLocal(e, local)) return;
        // Measured from the start of the drag rather than from the last event, so corrections at
        // the edge do not build up.
        Vec2 pos = contentStart_ + (local - pointerStart_);
        const Vec2 offset = overshoot(pos - content->anchoredPosition());
        // Puts the content exactly at the edge. Elastic movement then gives back part of the
        // excess: an offset of -100 in a view of 100 ends about 35.5 past the edge.
        pos += offset;
        if (movement_ == MovementType::Elastic) {
            Rect c, v;
            if (bounds(c, v)) {
                for (int axis = 0; axis < 2; ++axis) {
                    if (at(offset, axis) != 0)
                        at(pos, axis) -= rubberDelta(at(offset, axis), at(v.size(), axis));
                }
            }
        }
        SetContentAnchoredPosition(pos);
    } else if (kind == PointerEventKind::EndDrag) {
        // The velocity is kept, for LateUpdate to use in the glide.
        dragging_ = false;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    const float dt = static_cast<float>(engine().time().unscaledDelta());
    // dt is a divisor below, so a frame without elapsed time has to stop here.
    if (dt <= 0) return;
    const Vec2 offset = overshoot();
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 pos = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = at(velocity_, axis);
            if (movement_ == MovementType::Elastic && at(offset, axis) != 0) {
                // Springs back over about the elasticity time.
                const float step = at(offset, axis) * std::min(1.0f, dt / std::max(elasticity_, 1e-3f));
                at(pos, axis) += step;
                v = 0;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, so 1000 falls to 135 at
                // 0.135 however the second is cut into frames. Speeds below 1 are then set to zero
                // so that the glide ends.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                at(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) pos += overshoot(pos - content->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia_) {
        const Vec2 now = (content->anchoredPosition() - lastPosition_) / dt;
        // Blends towards the latest speed, by a fifth for a 0.02 s frame, so one uneven frame does
        // not decide the glide.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
    }
    // Recorded after this frame's own moves, so the next sample covers only what happens from here
    // on.
    lastPosition_ = content->anchoredPosition();
}

void ScrollRect::readFields(FieldReader& f) {
    f.read("content", contentPath_);
    f.read("viewport", viewportPath_);
    f.read("verticalScrollbar", scrollbarPath_);
    f.read("horizontal", horizontal_);
    f.read("vertical", vertical_);
    readChoice(f, "movementType", movement_,
               {{"unrestricted", MovementType::Unrestricted},
                {"elastic", MovementType::Elastic},
                {"clamped", MovementType::Clamped}});
    f.read("inertia", inertia_);
    f.read("decelerationRate", deceleration_);
    f.read("elasticity", elasticity_);
}

void ScrollRect::Awake() {
    content_ = childComponent<RectTransform>(*this, contentPath_, "scroll view");
    viewport_ = childComponent<RectTransform>(*this, viewportPath_, "scroll view");
    if (!scrollbarPath_.empty()) scrollbar_ = object().find(scrollbarPath_);
    // Without this the first drag's speed would be measured from the origin.
    if (RectTransform* c = content_.get()) lastPosition_ = c->anchoredPosition();
}

void ScrollRect::OnEnable() {
    hits_.set(*this, true);
}

void ScrollRect::OnDisable() {
    // Dropped here so that neither a drag nor a glide resumes when the component is enabled again.
    dragging_ = false;
    velocity_ = {};
    hits_.set(*this, false);
}

}  // namespace engine
