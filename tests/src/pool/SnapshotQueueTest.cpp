#include <gtest/gtest.h>

#include "pool/SnapshotQueue.h"

using engine::Vec3;

TEST(SnapshotQueue, FirstInFirstOutAcrossKeptBuffers) {
    // Buffers go round: taken ones and cleared ones are refilled by later snapshots of other sizes, and
    // each snapshot comes out whole and in its turn.
    SnapshotQueue q;
    auto snap = [](float tag, std::size_t n) { return SnapshotQueue::Snapshot(n, Vec3{tag, 0, 0}); };
    SnapshotQueue::Snapshot out = snap(-1, 5);
    for (float t : {1.0f, 2.0f, 3.0f}) q.push(snap(t, 48));
    ASSERT_TRUE(q.pop(out));
    EXPECT_EQ(out, snap(1, 48));
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.pop(out));
    EXPECT_EQ(out, snap(1, 48)) << "an empty queue leaves the buffer alone";
    for (float t : {4.0f, 5.0f, 6.0f, 7.0f}) q.push(snap(t, t == 5 ? 3 : 48));
    EXPECT_EQ(q.size(), 4u);
    for (float t : {4.0f, 5.0f, 6.0f, 7.0f}) {
        ASSERT_TRUE(q.pop(out));
        EXPECT_EQ(out, snap(t, t == 5 ? 3 : 48));
    }
    EXPECT_TRUE(q.empty());
    // A snapshot queued again from the queue itself, while the queue grows into a kept buffer.
    q.push(snap(8, 48));
    q.push(q.front());
    q.push(q.front());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(q.pop(out));
        EXPECT_EQ(out, snap(8, 48));
    }
}
