/*
 * Gathers the touches of a step and boils them down to two mirrored reports per pair. The calls go
 * beginStep, add for each touch, then finishStep, which compares the pairs with the sorted keys
 * left by the previous step.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

ContactTracker::ContactTracker(float slop) : slop_(slop) {
    touches_.reserve(256);
    previous_.reserve(128);
    current_.reserve(128);
}

void ContactTracker::beginStep() {
    touches_.clear();
}

void ContactTracker::add(const Touch& touch) {
    touches_.push_back(touch);
}

void ContactTracker::reset() {
    touches_.clear();
    previous_.clear();
    current_.clear();
}

void ContactTracker::finishStep(std::vector<PhysicsReport>& out) {
    out.clear();
    // Brings a pair's touches together in sub-step order. It also fills current_ in key order,
    // which the binary search needs next step.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.substep < b.substep;
    });
    current_.clear();
    for (std::size_t i = 0; i < touches_.size();) {
        std::size_t end = i;
        while (end < touches_.size() && touches_[end].key == touches_[i].key) ++end;
        const bool fresh = !std::binary_search(previous_.begin(), previous_.end(), touches_[i].key);
        // With slop 0.002 a new pair needs a gap of at most 0.0001, a known one 0.002: a gap of
        // 0.001 keeps a touch going but does not start one.
        const float limit = fresh ? meetTolerance(slop_) : slop_;
        // The first sub-step that counts: its velocities are the ones before the pair's own solve.
        std::size_t pick = i;
        while (pick < end && touches_[pick].gap > limit) ++pick;
        i = end;
        // Not entered in current_, so the pair counts as new when it next touches.
        if (pick == end) continue;
        const Touch& t = touches_[pick];
        current_.push_back(t.key);
        const ReportKind kind = t.key.trigger
                                    ? (fresh ? ReportKind::TriggerEnter : ReportKind::TriggerStay)
                                    : (fresh ? ReportKind::ContactBegin : ReportKind::ContactPersist);
        PhysicsReport mine;
        mine.kind = kind;
        mine.self = t.first;
        mine.selfBody = t.firstBody;
        mine.other = t.second;
        mine.otherBody = t.secondBody;
        mine.relativeVelocity = t.relativeVelocity;
        mine.pointCount = t.pointCount;
        mine.points = t.points;

        // The same touch told from the second side: sides swapped, velocity and normals reversed.
        PhysicsReport theirs = mine;
        theirs.self = t.second;
        theirs.selfBody = t.secondBody;
        theirs.other = t.first;
        theirs.otherBody = t.firstBody;
        theirs.relativeVelocity = -t.relativeVelocity;
        for (int p = 0; p < t.pointCount; ++p) theirs.points[p].normal = -t.points[p].normal;

        out.push_back(mine);
        out.push_back(theirs);
    }
    previous_.swap(current_);
}

}  // namespace engine
