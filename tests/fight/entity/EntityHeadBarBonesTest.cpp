/*
 * Checks the table that maps an entity's id to its head anchor, first directly and then through an
 * entity's life. The table is static, so both tests reach it without an object.
 */
#include <memory>

#include "engine/base/Ref.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/MapFtingPro.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "fight/entity/GameEntity.h"
#include "support/GameTest.h"

namespace test {
namespace {

using xgame::fight::EntityHeadBarBones;
using xgame::fight::GameEntity;
using EntityHeadBarBonesTest = GameTest;

TEST_F(EntityHeadBarBonesTest, HeadAnchorsKeepTheFirstUntilRemovedAndForgetDestroyedOnes) {
    engine::Transform& first = engine::SceneNode::Create("First")->GetTransform();
    engine::Transform& second = engine::SceneNode::Create("Second")->GetTransform();
    EntityHeadBarBones::AddItem("a", &first);
    // The id is taken, so this second anchor is ignored and the first stays. Only after RemoveItem
    // can "a" name another transform.
    EntityHeadBarBones::AddItem("a", &second);
    EXPECT_EQ(EntityHeadBarBones::GetBone("a"), &first);
    EntityHeadBarBones::RemoveItem("a");
    EXPECT_EQ(EntityHeadBarBones::GetBone("a"), nullptr);
    EntityHeadBarBones::AddItem("a", &second);
    EXPECT_EQ(EntityHeadBarBones::GetBone("a"), &second);
    engine::Destroy(&second.GetNode());
    // Once the step has completed the destruction, the lookup gives null, though nobody called
    // RemoveItem.
    Step();
    EXPECT_EQ(EntityHeadBarBones::GetBone("a"), nullptr);
}

TEST_F(EntityHeadBarBonesTest, AnEntityRegistersItsHeadAnchorUntilItIsReset) {
    auto& fight = xgame::fight::MapFtingPro::Instance();
    fight.AwakeEntity();
    const auto entity = std::make_shared<GameEntity>(fight.GetContext(), "Wolf");
    entity->InitByLua("Wolf", 2, "w1");
    EXPECT_EQ(EntityHeadBarBones::GetBone("w1"), entity->GetHeadBarTransform());
    entity->LuaReset();
    EXPECT_EQ(EntityHeadBarBones::GetBone("w1"), nullptr);
    // Registers the anchor again under "w1", so that CSClean has one to remove, just as LuaReset
    // had.
    entity->InitByLua("Wolf", 2, "w1");
    entity->CSClean();
    EXPECT_EQ(EntityHeadBarBones::GetBone("w1"), nullptr);
}

}  // namespace
}  // namespace test
