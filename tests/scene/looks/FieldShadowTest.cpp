/*
 * Draws the sample's field with a hero on it and checks by brightness that the hero's shadow
 * darkens the ground. SetUp installs three sample folders, waits for the shaders and then loads
 * the scene. The test adds the hero, aims the camera, gives the shadow its caster and compares two
 * ground points in one screenshot.
 */
#include "LookGame.h"
#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "drawing/Drawing.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/shadows/XProjShadow.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using xgame::XProjShadow;
using xgame::XShader;
using xgame::AssetManagement::AssetUtility;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
// Height of the field's ground: the hero stands at this y, and both brightness samples are taken
// at it.
constexpr float kGround = 1;

// Projects a world point to the screen and adds up three channels of the pixel there. The sum is
// divided by 255 only once, so white gives 3, not 1. The point has to lie within the picture.
float Brightness(const Picture& picture, const Camera& camera, Vector3 world) {
    const Vector3 at = camera.WorldToScreenPoint(world);
    const auto pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    return (pixel[0] + pixel[1] + pixel[2]) / 255.0f;
}

/// The sample's shaders, characters and field packed and installed as the client has them.
class FieldShadow : public test::GameTest {
protected:
    void SetUp() override {
        test::StartDrawing(kWidth, kHeight);
        test::LookGame::InstallSampleFolders({"shaders", "world", "field"});
        const auto shaders = XShader::InitShaders();
        ASSERT_TRUE(shaders);
        // IsDone tells only that the loading has ended, so success is asserted separately after
        // it.
        StepUntil([&] { return shaders->IsDone(); });
        ASSERT_TRUE(XShader::s_IsInitSuccessful);
        const auto field = AssetUtility::LoadScene("field.engine", Scene::LoadMode::Single);
        StepUntil([&] { return field->IsDone(); });
        ASSERT_EQ(field->GetError(), "");
        Step();
    }
};

TEST_F(FieldShadow, TheHerosShadowFallsOnTheFieldsGround) {
    const auto loader = AssetUtility::LoadAsset<SceneNode>("hero.preset");
    StepUntil([&] { return loader->IsDone(); });
    const Ref<SceneNode> hero = loader->Instantiate<SceneNode>(nullptr);
    ASSERT_TRUE(hero);
    hero->GetTransform().SetPosition({0, kGround, 0});

    Camera* camera = SceneNode::FindWithTag("MainCamera")->GetComponent<Camera>();
    camera->GetTransform().SetPosition({1.5f, kGround + 4, -6});
    camera->GetTransform().LookAt({0, kGround + 0.6f, -0.8f});

    const Ref<XProjShadow> shadow = XProjShadow::GetScene();
    shadow->centerTransform = hero->GetTransform();
    shadow->SetDiraction(Vector3(55, 200, 0));
    shadow->AddCast(hero);
    // The hero, the camera and the caster have changed since the last frame; these frames bring
    // the changes into the picture.
    Step(3);

    const Picture picture = test::Screenshot();
    // Both samples have the same height and the same z and differ only in x: -0.3 is close to the
    // hero, 1.6 well to the side.
    const float shaded = Brightness(picture, *camera, {-0.3f, kGround, -0.7f});
    const float bare = Brightness(picture, *camera, {1.6f, kGround, -0.7f});
    // A ratio, so that the overall light matters less: with bare ground at 1.2, the shaded point
    // has to be below 0.9.
    EXPECT_LT(shaded, 0.75f * bare) << shaded << " " << bare;
    // The receiver draws nothing of its own: the bare ground looks as the field made it.
    EXPECT_GT(bare, 0.6f);
}

}  // namespace
