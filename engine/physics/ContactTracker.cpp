#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

ContactTracker::ContactTracker() {
    touches_.reserve(256);
    previous_.reserve(128);
    current_.reserve(128);
}

void ContactTracker::beginStep() { touches_.clear(); }

void ContactTracker::add(const Touch& touch) { touches_.push_back(touch); }

void ContactTracker::reset() {
    touches_.clear();
    previous_.clear();
    current_.clear();
}

void ContactTracker::finishStep(std::vector<PhysicsReport>& out) {
    out.clear();
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.substep < b.substep;
    });
    // Keep the first sub-step of each pair: its velocities are the ones before the pair's own solve.
    auto end = std::unique(touches_.begin(), touches_.end(),
                           [](const Touch& a, const Touch& b) { return a.key == b.key; });
    touches_.erase(end, touches_.end());

    current_.clear();
    for (const Touch& t : touches_) {
        current_.push_back(t.key);
        const bool fresh = !std::binary_search(previous_.begin(), previous_.end(), t.key);
        const ReportKind kind = t.key.trigger ? (fresh ? ReportKind::TriggerEnter : ReportKind::TriggerStay)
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

        PhysicsReport theirs = mine;
        theirs.self = t.second;
        theirs.selfBody = t.secondBody;
        theirs.other = t.first;
        theirs.otherBody = t.firstBody;
        theirs.relativeVelocity = -t.relativeVelocity;
        for (int i = 0; i < t.pointCount; ++i) theirs.points[i].normal = -t.points[i].normal;

        out.push_back(mine);
        out.push_back(theirs);
    }
    previous_.swap(current_);
}

}  // namespace engine
