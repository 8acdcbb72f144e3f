#include <random>
#include <vector>

#include "Probe.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using test::Probe;

/// A body with an arm and a hand that takes move notices, and a stand apart from it.
class MoveNotices : public test::GameTest {
protected:
    MoveNotices() {
        arm.SetParent(&body);
        arm.SetLocalPosition({1, 0, 0});
        hand.SetParent(&arm);
        hand.SetLocalPosition({0, 1, 0});
        Step();
        taker.moves = 0;
    }

    static Transform& Make(const char* name) { return SceneNode::Create(name)->GetTransform(); }

    Transform& body = Make("body");
    Transform& arm = Make("arm");
    Transform& hand = Make("hand");
    Transform& stand = Make("stand");
    Probe& taker = hand.GetNode().AddComponent<Probe>();
};

TEST_F(MoveNotices, ReachATakerBelowEveryMoveAndPlacesStayRight) {
    body.SetPosition({10, 0, 0});
    body.SetPosition({20, 0, 0});
    arm.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(taker.moves, 3);
    EXPECT_EQ(hand.GetPosition(), Vector3(22, 1, 0));

    // Once read, the hand is up to date, and a move of the arm alone reaches it again.
    arm.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(hand.GetPosition(), Vector3(23, 1, 0));
    EXPECT_EQ(taker.moves, 4);

    stand.SetPosition({5, 0, 0});
    EXPECT_EQ(taker.moves, 4);
}

TEST_F(MoveNotices, FollowATakerThatChangesParentOrGoes) {
    hand.SetParent(&stand, false);
    taker.moves = 0;
    body.SetPosition({10, 0, 0});
    EXPECT_EQ(taker.moves, 0);
    stand.SetPosition({0, 5, 0});
    EXPECT_EQ(taker.moves, 1);
    EXPECT_EQ(hand.GetPosition(), Vector3(0, 6, 0));

    // With its taker gone, the stand's moves still place the hand, and a new taker on the arm
    // hears the body's.
    Destroy(taker);
    Step();
    stand.SetPosition({0, 7, 0});
    EXPECT_EQ(hand.GetPosition(), Vector3(0, 8, 0));
    Probe& armTaker = arm.GetNode().AddComponent<Probe>();
    armTaker.moves = 0;
    body.SetPosition({20, 0, 0});
    EXPECT_EQ(armTaker.moves, 1);
    EXPECT_EQ(arm.GetPosition(), Vector3(21, 0, 0));
}

/// The matrix a transform's local values and those of its ancestors make, worked out afresh.
Matrix4 Composed(const Transform& transform) {
    const Matrix4 local = Matrix4::Trs(transform.GetLocalPosition(), transform.GetLocalRotation(),
                                       transform.GetLocalScale());
    return transform.GetParent() ? Composed(*transform.GetParent()) * local : local;
}

// Moves only mark their own transform, and reads bring chains up to date in any order: whatever
// was moved, re-parented or read before, every matrix agrees with one worked out afresh.
class Matrices : public test::GameTest {};

TEST_F(Matrices, AgreeWithTheirChainsWhateverWasMovedOrReadBefore) {
    std::vector<Transform*> nodes;
    std::minstd_rand random(7);
    const auto pick = [&] { return nodes[random() % nodes.size()]; };
    for (int i = 0; i < 24; ++i) {
        Transform* parent = nodes.empty() || i % 5 == 0 ? nullptr : pick();
        nodes.push_back(&SceneNode::Create("node", parent)->GetTransform());
        nodes.back()->SetLocalPosition({static_cast<float>(i), 1, 0});
        nodes.back()->SetLocalEulerAngles({0, static_cast<float>(i * 15), 0});
    }
    for (int step = 0; step < 2000; ++step) {
        Transform& node = *pick();
        switch (random() % 4) {
            case 0: node.SetLocalPosition(node.GetLocalPosition() + Vector3(0.5f, 0, 0)); break;
            case 1: node.Rotate({0, 10, 0}); break;
            case 2: {
                Transform* parent = pick();
                if (!parent->IsChildOf(node)) node.SetParent(parent, step % 2 == 0);
                break;
            }
            default: {
                const Matrix4 read = node.GetLocalToWorld();
                const Matrix4 expected = Composed(node);
                for (int cell = 0; cell < 16; ++cell) {
                    ASSERT_NEAR(read.Data()[cell], expected.Data()[cell], 1e-3f) << "at " << step;
                }
            }
        }
        if (step % 97 == 0) Step();
    }
}

}  // namespace
}  // namespace engine
