#include "engine/ui/RectTransform.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Bit for bit, not within Vec2's tolerance: a small change is still a change.
constexpr bool exactly(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

void readVec2(FieldReader& f, const char* key, Vec2& out) {
    if (f.has(key)) f.read(key, out);
}

}  // namespace

void RectTransform::applyScenePosition() const {
    // Done once the object is in the scene, at the first use, so it is relative to the parent's rect
    // whatever order the scene's components are created in.
    if (!sceneAnchored_ || !object().engine()) return;
    const Vec3 p = *sceneAnchored_;
    sceneAnchored_.reset();
    const_cast<RectTransform*>(this)->setAnchoredPosition3D(p);
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = object().parent();
    if (!p) return nullptr;
    // The parent rarely changes; remember its rect while it lives.
    if (p == parentObject_) {
        if (RectTransform* r = parentRect_.get()) return r;
    }
    RectTransform* r = p->getComponent<RectTransform>();
    parentObject_ = p;
    parentRect_ = r;
    return r;
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRect();
    return p ? referenceIn(p->rect()) : Vec2{};
}

Vec2 RectTransform::anchoredPosition() const {
    applyScenePosition();
    const Vec3 lp = transform().localPosition();
    return Vec2{lp.x, lp.y} - anchorReference();
}

void RectTransform::setLocalXY(Vec2 xy) {
    const Vec3 lp = transform().localPosition();
    transform().setLocalPosition({xy.x, xy.y, lp.z});
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    setLocalXY(anchorReference() + p);
}

Vec3 RectTransform::anchoredPosition3D() const {
    applyScenePosition();
    const Vec2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vec3 p) {
    sceneAnchored_.reset();
    const Vec2 xy = anchorReference() + Vec2{p.x, p.y};
    transform().setLocalPosition({xy.x, xy.y, p.z});
}

void RectTransform::setAnchoredX(float x) {
    setAnchoredPosition({x, anchoredPosition().y});
}
void RectTransform::setAnchoredY(float y) {
    setAnchoredPosition({anchoredPosition().x, y});
}

Vec2 RectTransform::size() const {
    if (anchorMin_ == anchorMax_) return sizeDelta_;  // no span: the size is the size delta
    const RectTransform* p = parentRect();
    const Vec2 span = p ? mul(anchorMax_ - anchorMin_, p->size()) : Vec2{};
    return span + sizeDelta_;
}

Rect RectTransform::rect() const {
    return aroundPivot(size());
}

Rect RectTransform::aroundPivot(Vec2 s) const {
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.xMin(), r.yMin(), 0}), t.transformPoint({r.xMin(), r.yMax(), 0}),
            t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
    const Vec3 c = transform().position();
    const Vec3 s = transform().lossyScale();
    const Rect r = rect();
    return Rect::fromCenter({c.x, c.y}, {r.width * s.x, r.height * s.y});
}

Vec2 RectTransform::referenceIn(const Rect& pr) const {
    const Vec2 lo = pr.min() + mul(anchorMin_, pr.size());
    const Vec2 hi = pr.min() + mul(anchorMax_, pr.size());
    return lo + mul(hi - lo, pivot_);
}

Rect RectTransform::rectIn(Vec2 parentSize) const {
    return aroundPivot(anchorMin_ == anchorMax_ ? sizeDelta_
                                                : mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_);
}

void RectTransform::keepChildren(const SceneObject& o, const Rect& before, const Rect& after) {
    // A child's anchor point in its parent is the parent's rect scaled by fractions of the child's own:
    // only the children whose point moved need their position put back. A stretched child changes size
    // with its parent, and then its own children may move too. Parents are done before their children.
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        SceneObject* c = o.child(i);
        auto* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        const Vec2 from = rt->referenceIn(before);
        if (rt->sceneAnchored_ && c->engine()) {
            // Its scene position is still waiting: it is placed against the rect as it was, then kept.
            const Vec3 p = *rt->sceneAnchored_;
            rt->sceneAnchored_.reset();
            rt->transform().setLocalPosition({from.x + p.x, from.y + p.y, p.z});
        }
        const Vec2 to = rt->referenceIn(after);
        if (!exactly(from, to)) {
            const Vec3 lp = rt->transform().localPosition();
            rt->setLocalXY(to + (Vec2{lp.x, lp.y} - from));
        }
        if (rt->anchorMin_.x == rt->anchorMax_.x && rt->anchorMin_.y == rt->anchorMax_.y) continue;
        const Rect childBefore = rt->rectIn(before.size());
        const Rect childAfter = rt->rectIn(after.size());
        if (!exactly(childBefore.size(), childAfter.size())) keepChildren(*c, childBefore, childAfter);
    }
}

template <class F>
void RectTransform::changeRect(F&& change) {
    const Vec2 anchored = anchoredPosition();
    const Vec2 oldSize = size();
    const Rect before = rect();
    change();
    setAnchoredPosition(anchored);
    // Children keep their anchored positions. They are placed against the first rect of this object; a
    // rect that keeps its size and pivot moves none of them.
    const Rect after = rect();
    if (!exactly(before.size(), after.size()) || !exactly(before.min(), after.min())) {
        if (object().getComponent<RectTransform>() == this) keepChildren(object(), before, after);
    }
    sizeMayHaveChanged(oldSize);
}

void RectTransform::sizeMayHaveChanged(Vec2 oldSize) {
    if (size() == oldSize) return;
    if (Engine* e = object().engine()) {
        if (UiSystem* ui = UiSystem::of(e)) ui->rectChanged(object());
    }
}

// With no scene position waiting, setting a value the rect already has moves and resizes nothing, so the
// setters below return at once (a fitter sets its content's size on every pass, mostly to the same value).
void RectTransform::setAnchorMin(Vec2 a) {
    if (exactly(a, anchorMin_) && !sceneAnchored_) return;
    changeRect([&] { anchorMin_ = a; });
}
void RectTransform::setAnchorMax(Vec2 a) {
    if (exactly(a, anchorMax_) && !sceneAnchored_) return;
    changeRect([&] { anchorMax_ = a; });
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (exactly(min, anchorMin_) && exactly(max, anchorMax_) && !sceneAnchored_) return;
    changeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::setPivot(Vec2 p) {
    if (exactly(p, pivot_) && !sceneAnchored_) return;
    changeRect([&] { pivot_ = p; });
}
void RectTransform::setSizeDelta(Vec2 s) {
    if (exactly(s, sizeDelta_) && !sceneAnchored_) return;
    changeRect([&] { sizeDelta_ = s; });
}

void RectTransform::setSize(Vec2 s) {
    const RectTransform* p = parentRect();
    const Vec2 span = p ? mul(anchorMax_ - anchorMin_, p->size()) : Vec2{};
    setSizeDelta(s - span);
}

void RectTransform::setWidth(float w) {
    setSize({w, size().y});
}
void RectTransform::setHeight(float h) {
    setSize({size().x, h});
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    auto on = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };
    Vec2 lo = anchorMin_, hi = anchorMax_, delta = sizeDelta_;
    on(lo) = on(hi) = end ? 1.0f : 0.0f;
    on(delta) = size;
    const float p = on(pivot_);
    const float offset = end ? -inset - size * (1 - p) : inset + size * p;
    const bool same = lo == anchorMin_ && hi == anchorMax_ && delta == sizeDelta_;
    if (!same) {
        changeRect([&] {
            anchorMin_ = lo;
            anchorMax_ = hi;
            sizeDelta_ = delta;
        });
    }
    Vec2 anchored = anchoredPosition();
    on(anchored) = offset;
    setAnchoredPosition(anchored);
}

void RectTransform::readFields(FieldReader& f) {
    // In a scene file the object's "position" is the anchored position unless that is given.
    sceneAnchored_ = transform().localPosition();
    readVec2(f, "anchorMin", anchorMin_);
    readVec2(f, "anchorMax", anchorMax_);
    readVec2(f, "pivot", pivot_);
    readVec2(f, "sizeDelta", sizeDelta_);
    if (const auto* a = f.raw("anchoredPosition")) {
        float v[3] = {0, 0, 0};
        if (readFloats(*a, v, 2) || readFloats(*a, v, 3)) {
            sceneAnchored_ = Vec3{v[0], v[1], a->size() == 3 ? v[2] : transform().localPosition().z};
        } else {
            f.fail("anchoredPosition", "must be [x, y] or [x, y, z]");
        }
    }
}

void RectTransform::Awake() {
    applyScenePosition();
}

void RectTransform::OnEnable() {
    if (UiSystem* ui = UiSystem::of(object().engine())) {
        ui->track(object(), &UiIndexEntry::rect, this);
        ui->rectChanged(object());
    }
}

void RectTransform::OnDisable() {
    if (UiSystem* ui = UiSystem::of(object().engine())) {
        ui->track<RectTransform>(object(), &UiIndexEntry::rect, nullptr);
        ui->rectChanged(object());
    }
}

}  // namespace engine
