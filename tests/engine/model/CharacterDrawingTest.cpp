/*
 * Draws the sample's characters into a square picture and judges the pixels where chosen points of
 * their bodies show. SetUp lays out a camera, a sun, fog and a ground; the drawing tests then add
 * a character, pose it from a clip at a fixed time, aim the camera, take a screenshot and turn
 * world points into pixels. One test plays the clips through an Animation instead of drawing.
 * Colours are judged loosely, by ranges and comparisons.
 */
#include <gtest/gtest.h>

#include "drawing/Drawing.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/world/Transform.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr int kSide = 320;
// Used for both the camera's background and the fog, so that far things fade into the sky and
// DistanceToFog measures closeness to either.
const Color kFogColor(0.55f, 0.62f, 0.72f, 1);

/// The sample's characters and their materials, as one bundle.
Ref<Bundle> OpenCharacters() {
    test::Files files;
    for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
        for (const std::string& path : ListTree(folder)) {
            // Files are stored by name without their folder, which is why the tests can load
            // hero.glb directly.
            files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
        }
    }
    return test::OpenFiles(files);
}

/// Puts every node that the clip moves where it is at `time`, as an animator would.
void Pose(SceneNode& root, const AnimationClip& clip, float time) {
    // Curves set local values, so parents and children can be posed in any order, and nodes
    // without a curve keep the place they have. An empty path means the root itself. A missing
    // node ends Pose with a failure, but the caller goes on.
    for (const NodeCurve& curve : clip.GetCurves()) {
        Transform* node =
            curve.path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.path);
        ASSERT_NE(node, nullptr) << curve.path;
        if (curve.property == AnimatedProperty::Rotation) {
            node->SetLocalRotation(curve.EvaluateRotation(time));
        } else if (curve.property == AnimatedProperty::Translation) {
            node->SetLocalPosition(curve.EvaluateVector(time));
        } else {
            node->SetLocalScale(curve.EvaluateVector(time));
        }
    }
}

Color PixelAt(const Picture& picture, int x, int y) {
    const auto pixel = picture.At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Color ColorAt(const Picture& picture, const Camera& camera, Vector3 world) {
    // Uses the camera as it stands now, so the picture must have been taken from the same place.
    // The point has to fall inside the picture, as no range is checked here.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return PixelAt(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

/// Whether a pixel within a few of where the point shows passes the test: a thin part may fall
/// between pixels on another driver.
bool ShowsNear(const Picture& picture, const Camera& camera, Vector3 world, bool (*looks)(Color)) {
    // A radius of 3 searches a square of 7 by 7 pixels, leaving out those beyond the picture's
    // edges.
    constexpr int kRadius = 3;
    const Vector3 screen = camera.WorldToScreenPoint(world);
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            const int x = static_cast<int>(screen.x) + dx, y = static_cast<int>(screen.y) + dy;
            if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight()) continue;
            if (looks(PixelAt(picture, x, y))) return true;
        }
    }
    return false;
}

/// Tolerant tests of what a colour looks like, which another driver's rounding cannot upset.
bool LooksRed(Color c) {
    // Red must be more than twice each other part: (0.5, 0.2, 0.2) passes, while a skin tone such
    // as (0.8, 0.6, 0.5) does not.
    return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool LooksLikeSkin(Color c) {
    // The floor on blue keeps out strong oranges such as (0.6, 0.2, 0.05).
    return c.r > 0.45f && c.r > c.g && c.g > c.b && c.b > 0.1f;
}
// Declared ahead because LooksLikeSteel needs it before its definition.
float DistanceToFog(Color c);
/// Grey, a little blue in the ambient light, and not the sky.
bool LooksLikeSteel(Color c) {
    // The plain fog colour misses the second test only narrowly, as 0.72 - 0.55 is 0.17. The
    // distance at the end also turns away shades close to it.
    return c.b > 0.3f && c.b - c.r < 0.16f && std::abs(c.g - c.r) < 0.1f &&
           DistanceToFog(c) > 0.12f;
}

/// Whether some pixel above the point, and within a fifth of the screen sideways, passes the test.
bool ShowsAbove(const Picture& picture, const Camera& camera, Vector3 world, bool (*looks)(Color)) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Rows count upwards, so the search starts one row over the point and runs to the top. In a
    // picture 320 wide it reaches 64 pixels to each side, cut off at the edges.
    const int reach = picture.GetWidth() / 5;
    for (int y = static_cast<int>(screen.y) + 1; y < picture.GetHeight(); ++y) {
        for (int x = std::max(0, static_cast<int>(screen.x) - reach);
             x < std::min(picture.GetWidth(), static_cast<int>(screen.x) + reach); ++x) {
            if (looks(PixelAt(picture, x, y))) return true;
        }
    }
    return false;
}
float DistanceToFog(Color c) {
    // Adds up the differences of the three colour parts and ignores alpha: the fog itself gives 0
    // and black gives 1.89.
    return std::abs(c.r - kFogColor.r) + std::abs(c.g - kFogColor.g) + std::abs(c.b - kFogColor.b);
}

class CharacterDrawing : public test::GameTest {
protected:
    void SetUp() override {
        test::StartDrawing(kSide, kSide);
        bundle = OpenCharacters();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests use the
        // bundle without checking it.
        ASSERT_TRUE(bundle);
        camera = &SceneNode::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = kFogColor;
        camera->fieldOfView = 40;
        sun = &SceneNode::Create("Sun")->AddComponent<Light>();
        // With these angles the sun's forward direction points down and towards -z, onto the
        // fronts of the heroes, which face +z.
        sun->GetTransform().SetRotation(Quaternion::Euler({50, 150, 0}));
        sun->intensity = 1.1f;
        // Ambient light and fog are static, not part of a node, so they are set anew before each
        // test.
        Lighting::s_AmbientColor = Color(0.35f, 0.38f, 0.45f, 1);
        Fog::s_Enabled = true;
        Fog::s_Color = kFogColor;
        Fog::s_StartDistance = 4;
        Fog::s_EndDistance = 20;
        AddGround();
    }

    Ref<SceneNode> AddHero(Vector3 position, std::string_view clip, float time) {
        // A clone is posed, so the template in the bundle stays as it was loaded and a test can
        // add several heroes.
        const auto hero = bundle->Load<SceneNode>("hero.glb")->Clone();
        hero->GetTransform().SetPosition(position);
        // The name after the # picks one clip inside the file. Posing comes after placing, so a
        // position curve for the root itself would replace the given position.
        Pose(*hero, *bundle->Load<AnimationClip>(std::string("hero.glb#") + std::string(clip)),
             time);
        return hero;
    }

    void AddGround() {
        auto& ground = SceneNode::Create("Ground")->AddComponent<MeshRenderer>();
        ground.mesh = Mesh::MakeGrid({-30, -30, 60, 60}, {0, 0, 1, 1});
        const auto material = MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kLit));
        material->SetMainColor(Color(0.30f, 0.55f, 0.25f, 1));
        ground.SetSharedMaterial(material);
        // The grid is made in the xy plane. Its normals are set to -z, which the quarter turn
        // about x below swings to point up, towards the sun.
        ground.mesh->SetNormals(std::vector<Vector3>(
            static_cast<std::size_t>(ground.mesh->GetVertexCount()), Vector3(0, 0, -1)));
        ground.GetTransform().SetRotation(Quaternion::Euler({90, 0, 0}));
    }

    void LookAt(Vector3 from, Vector3 at) {
        // The position is set first, because the direction to look in depends on it.
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
    }

    Vector3 PointOn(SceneNode& hero, std::string_view bone, Vector3 local) {
        Transform* node = hero.GetTransform().Find(bone);
        // An ASSERT cannot be used in a function that returns a value, so a missing bone is
        // recorded as a failure and the origin is returned. The point is local to the bone and so
        // follows the pose; ask for it after posing.
        EXPECT_NE(node, nullptr) << bone;
        return node ? node->TransformPoint(local) : Vector3();
    }

    Ref<Bundle> bundle;
    // Borrowed from the nodes made in SetUp, whose references are not kept here.
    Camera* camera = nullptr;
    Light* sun = nullptr;
};

TEST_F(CharacterDrawing, ASkinnedHeroMidSwingFromTwoSides) {
    // The clip is held at a quarter of a second, when the blade is raised.
    const auto hero = AddHero({0, 0, 0}, "attack", 0.25f);
    const Vector3 face = PointOn(*hero, "Hips/Spine/Chest/Neck/Head", {0, 0.1f, 0.14f});
    const Vector3 chest = PointOn(*hero, "Hips/Spine/Chest", {0.1f, 0, 0.12f});
    const Vector3 crown = PointOn(*hero, "Hips/Spine/Chest/Neck/Head", {0, 0.34f, 0});

    LookAt({0.4f, 1.4f, 3.6f}, {0, 1.1f, 0});
    const Picture front = test::Screenshot();
    // The checks on this picture have to come before the next LookAt, since they project points
    // with the camera's present place.
    EXPECT_TRUE(ShowsNear(front, *camera, face, LooksLikeSkin));
    EXPECT_TRUE(LooksRed(ColorAt(front, *camera, chest)));
    // At the top of the swing the blade stands above the head.
    EXPECT_TRUE(ShowsAbove(front, *camera, crown, LooksLikeSteel));
    // A pixel near the upper left corner, where nothing but the sky should show.
    EXPECT_LT(DistanceToFog(PixelAt(front, 2, kSide - 3)), 0.05f);

    LookAt({3.4f, 1.6f, 1.4f}, {0, 1.1f, 0});
    const Picture side = test::Screenshot();
    EXPECT_TRUE(ShowsNear(side, *camera, chest, LooksRed));
    EXPECT_TRUE(ShowsAbove(side, *camera, crown, LooksLikeSteel));
    EXPECT_TRUE(ShowsNear(side, *camera, face, LooksLikeSkin));
}

TEST_F(CharacterDrawing, TheSunLightsWhatFacesItAndFogVeilsWhatIsFar) {
    const auto near = AddHero({-0.6f, 0, 0}, "idle", 0.5f);
    // Seen from z = 4, this hero is about 18 away and the other about 4, while the fog runs from 4
    // to 20.
    const auto far = AddHero({1.6f, 0, -14}, "idle", 0.5f);
    LookAt({0, 1.4f, 4}, {0, 1.1f, 0});
    const Vector3 nearChest = PointOn(*near, "Hips/Spine/Chest", {0.1f, 0, 0.12f});
    const Vector3 farChest = PointOn(*far, "Hips/Spine/Chest", {0.1f, 0, 0.12f});
    const Picture lit = test::Screenshot();
    // Both heroes have the same pose and the same light, so the fog is what brings the far chest
    // nearer to its colour.
    EXPECT_LT(DistanceToFog(ColorAt(lit, *camera, farChest)),
              DistanceToFog(ColorAt(lit, *camera, nearChest)) / 2);

    sun->SetEnabled(false);
    const Picture dark = test::Screenshot();
    // The ambient light still falls on the chest, so the test asks for a clear drop in red and not
    // for black.
    EXPECT_LT(ColorAt(dark, *camera, nearChest).r + 0.1f, ColorAt(lit, *camera, nearChest).r);
}

TEST_F(CharacterDrawing, TheSampleHeroIdlesForEverAndDiesOnce) {
    EXPECT_EQ(bundle->Load<AnimationClip>("hero.glb#idle")->GetWrapMode(), WrapMode::Loop);
    EXPECT_EQ(bundle->Load<AnimationClip>("hero.glb#attack")->GetWrapMode(), WrapMode::Default);
    const auto hero = bundle->Load<SceneNode>("hero.preset")->Clone();
    auto* animation = hero->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetClipCount(), 5);
    StepFor(3);
    // The clip loops, so it is still playing after three seconds, without a call to Play here.
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->Play("attack"));
    StepFor(1);
    // The attack has run out within the second, and the idle clip does not start again by itself.
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(CharacterDrawing, TheMonsterChargesOnItsFourLegs) {
    const auto monster = bundle->Load<SceneNode>("monster.glb")->Clone();
    Pose(*monster, *bundle->Load<AnimationClip>("monster.glb#attack"), 0.45f);
    LookAt({2.6f, 1.3f, 2.2f}, {0, 0.5f, 0.2f});
    const Picture picture = test::Screenshot();
    // The point lies on the +x side of the body, the side that the camera at x = 2.6 sees.
    const Vector3 flank = PointOn(*monster, "Root/Body", {0.26f, 0.05f, 0});
    const Vector3 snout = PointOn(*monster, "Root/Body/Head", {0, -0.06f, 0.4f});
    // The lunge carries the head forward of where it stands.
    EXPECT_GT(snout.z, 0.85f);
    // Hide may be dark, so the test rests on the order of the parts, with red at least 1.3 times
    // green, more than on brightness.
    const auto looksLikeHide = [](Color c) { return c.r > 0.08f && c.r > 1.3f * c.g && c.g > c.b; };
    EXPECT_TRUE(looksLikeHide(ColorAt(picture, *camera, flank)));
    // Asks only that something other than sky or thick fog shows at the snout, whatever its
    // colour.
    EXPECT_GT(DistanceToFog(ColorAt(picture, *camera, snout)), 0.3f);
}

}  // namespace
}  // namespace engine
