/*
 * Draws a small world with a hero in it and judges the rendering by single pixels of screenshots:
 * projected shadows, image effects, bloom, particles, water, light masks and fog. Each test
 * changes one thing and mostly compares with a second picture or a second spot, looked up by
 * projecting a world point through the main camera. Shaders are given as source text here, so the
 * tests know what each pass does to a colour. Layers decide who casts, receives or is reflected,
 * and ambient light and fog are static settings shared by the whole scene.
 */
#include <gtest/gtest.h>

#include "drawing/Drawing.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BloomPlus.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Projector.h"
#include "engine/render/Water.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Transform.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr int kSide = 240;
// Layers are bit numbers: masks are built as 1 << layer, so layer 10 is bit value 1024.
constexpr int kCastLayer = 10;
constexpr int kReceiveLayer = 11;
constexpr int kWaterLayer = 12;
// More blue than red, a Redness of 0.55 - 0.80 = -0.25. The water test recognises the reflected
// sky by that sign.
const Color kSky(0.55f, 0.66f, 0.80f, 1);

// Writes full alpha wherever a caster is drawn. The shadow projection reads alpha alone, so the
// black colour does not matter to it.
constexpr const char* kSilhouette = R"(@shader Test/Silhouette
@tag RenderType Opaque
@pass opaque
@fragment
vec4 Fragment() { return vec4(0.0, 0.0, 0.0, 1.0); }
)";

// Darkens where the shadow picture is covered, and nowhere outside it.
constexpr const char* kShadowProjection = R"(@shader Test/ShadowProjection
@property texture _ShadowTex clear
@property float _Strength 0.6
@pass transparent
@fragment
vec4 Fragment() {
    vec3 at = Projected();
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) discard;
    return vec4(0.0, 0.0, 0.0, texture(_ShadowTex, at.xy).a * _Strength);
}
)";

// Two passes: grey, then darker towards the edges.
constexpr const char* kGreyVignette = R"(@shader Test/GreyVignette
@pass screen
@fragment
vec4 Fragment() { vec4 c = texture(_MainTex, vUv); return vec4(vec3(Luminance(c.rgb)), 1.0); }
@pass screen
@fragment
vec4 Fragment() {
    float edge = clamp(1.6 * distance(vUv, vec2(0.5)), 0.0, 1.0);
    return vec4(texture(_MainTex, vUv).rgb * (1.0 - edge * edge), 1.0);
}
)";

// The four shaders of a bloom, in the roles that it gives them.
constexpr const char* kBrightPass = R"(@shader Test/BrightPass
@property float _Threshold 0.5
@pass screen
@fragment
vec4 Fragment() {
    vec3 c = texture(_MainTex, vUv).rgb;
    return vec4(max(c - vec3(_Threshold), vec3(0.0)) / (1.0 - _Threshold), 1.0);
}
)";
// The middle weighs 0.4 and the samples on each side 0.3 and 0.2, which makes 1.4 in all: the blur
// also brightens. The step between samples comes from _Offsets, and with its default of zero
// nothing is spread.
constexpr const char* kBlur = R"(@shader Test/Blur
@property vector _Offsets 0 0 0 0
@pass screen
@fragment
vec4 Fragment() {
    vec3 sum = texture(_MainTex, vUv).rgb * 0.4;
    for (float i = 1.0; i <= 2.0; i += 1.0) {
        sum += (texture(_MainTex, vUv + i * _Offsets.xy).rgb +
                texture(_MainTex, vUv - i * _Offsets.xy).rgb) * (0.4 - 0.1 * i);
    }
    return vec4(sum, 1.0);
}
)";
// Reads the picture mirrored through its centre: the pixel at (0.2, 0.7) shows what is at (0.8,
// 0.3).
constexpr const char* kFlare = R"(@shader Test/Flare
@pass screen
@fragment
vec4 Fragment() { return vec4(texture(_MainTex, vec2(1.0) - vUv).rgb, 1.0); }
)";
// Screen blending brightens without passing white: a scene of 0.5 under a glow of 0.5 gives 1 -
// 0.5 * 0.5 = 0.75. The glow is capped at 1, as a larger one would turn its factor negative.
constexpr const char* kScreenBlend = R"(@shader Test/ScreenBlend
@property texture _ColorBuffer black
@property texture _FlareTex black
@property float _Intensity 1
@property float _FlareIntensity 1
@pass screen
@fragment
vec4 Fragment() {
    vec3 glow = texture(_MainTex, vUv).rgb * _Intensity +
                texture(_FlareTex, vUv).rgb * _FlareIntensity;
    vec3 scene = texture(_ColorBuffer, vUv).rgb;
    return vec4(vec3(1.0) - (vec3(1.0) - scene) * (vec3(1.0) - min(glow, vec3(1.0))), 1.0);
}
)";
// Full white whatever the light, and drawn from both sides, so the lamp needs no turning towards
// the camera.
constexpr const char* kGlowing = R"(@shader Test/Glowing
@pass opaque
@cull off
@fragment
vec4 Fragment() { return vec4(1.0); }
)";

/// Greys the picture and darkens its edges, one pass at a time through a borrowed texture.
class GreyVignette : public ImageEffect {
public:
    static void Describe(TypeBuilder<GreyVignette>&) {}

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override {
        // Made on the first picture and kept for later ones, so the shader is not built again for
        // each frame.
        if (!m_Material) m_Material = MakeAsset<Material>(MakeAsset<Shader>(kGreyVignette));
        const auto grey =
            RenderTexture::GetTemporary(source->GetWidth() / 2, source->GetHeight() / 2);
        // Pass 0 greys into the half-sized texture and pass 1 darkens from there into the target.
        // The texture is given back after the second blit, which still reads it.
        Graphics::Blit(source, grey, m_Material, 0);
        Graphics::Blit(grey, target, m_Material, 1);
        RenderTexture::ReleaseTemporary(grey);
    }

private:
    Ref<Material> m_Material;
};

/// Draws the picture through the first pass of its shader while the shader runs.
class ShadedEffect : public ImageEffect {
public:
    static void Describe(TypeBuilder<ShadedEffect>&) {}

    // Runs once the effect starts, so a shader has to be set between adding the component and the
    // next step. A missing shader or one that does not compile switches the effect off here.
    void OnStart() override { CheckSupport(shader); }

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override {
        // Checks the shader on each picture as well and keeps the material made from it in
        // m_Material.
        Graphics::Blit(source, target, CheckShaderAndCreateMaterial(shader, m_Material), 0);
    }

    Ref<Shader> shader;

private:
    Ref<Material> m_Material;
};

// Puts the files of both folders into one bundle under their bare names, so the model is found as
// "hero.glb" and files that refer to each other by name lie together.
Ref<Bundle> OpenCharacters() {
    test::Files files;
    for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
        for (const std::string& path : ListTree(folder)) {
            files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
        }
    }
    return test::OpenFiles(files);
}

Color PixelAt(const Picture& picture, int x, int y) {
    const auto pixel = picture.At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

// Pictures count rows from the bottom as screen points do, so y is not flipped. The point must lie
// on the screen, as nothing clamps it.
Color ColorAt(const Picture& picture, const Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return PixelAt(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// Above zero for reds, below zero for blues and zero for any grey, however bright.
float Redness(Color c) {
    return c.r - c.b;
}

// Runs from 0 for black to 3 for white.
float Brightness(Color c) {
    return c.r + c.g + c.b;
}

// Layers belong to single nodes, so the whole tree is walked; setting the root alone would leave
// the hero's parts on their old layers.
void PutOnLayer(Transform& transform, int layer) {
    transform.GetNode().SetLayer(layer);
    for (int i = 0; i < transform.GetChildCount(); ++i) PutOnLayer(transform.GetChild(i), layer);
}

/// A hero on a lit ground under a sky, and a camera looking at him from the front.
class WorldEffects : public test::GameTest {
protected:
    void SetUp() override {
        test::StartDrawing(kSide, kSide);
        bundle = OpenCharacters();
        camera = &SceneNode::Create("Camera")->AddComponent<Camera>();
        camera->GetNode().SetTag(Camera::kMainTag);
        camera->backgroundColor = kSky;
        camera->fieldOfView = 45;
        camera->GetTransform().SetPosition({0, 2.2f, 4.5f});
        camera->GetTransform().LookAt({0, 0.8f, 0});
        SceneNode::Create("Sun")->AddComponent<Light>().GetTransform().SetRotation(
            Quaternion::Euler({60, 170, 0}));
        // A static setting, not a part of the camera or the scene. The light test replaces it with
        // a darker one.
        Lighting::s_AmbientColor = Color(0.4f, 0.42f, 0.5f, 1);
        hero = bundle->Load<SceneNode>("hero.glb")->Clone();
    }

    MeshRenderer& AddPlane(const char* name, Rect area, Color color, int layer) {
        auto& plane = SceneNode::Create(name)->AddComponent<MeshRenderer>();
        // The grid is built upright in x and y and then turned by 90 degrees about x to lie flat.
        // That turn takes the normal (0, 0, -1) to (0, 1, 0), so the plane is lit from above.
        plane.mesh = Mesh::MakeGrid(area, {0, 0, 1, 1});
        plane.mesh->SetNormals(std::vector<Vector3>(
            static_cast<std::size_t>(plane.mesh->GetVertexCount()), Vector3(0, 0, -1)));
        // Each plane gets a material of its own, so its colour does not carry over to others.
        const auto material = MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kLit));
        material->SetMainColor(color);
        plane.SetSharedMaterial(material);
        plane.GetTransform().SetRotation(Quaternion::Euler({90, 0, 0}));
        plane.GetNode().SetLayer(layer);
        return plane;
    }

    Ref<Bundle> bundle;
    Camera* camera = nullptr;
    Ref<SceneNode> hero;
};

TEST_F(WorldEffects, AProjectorThrowsTheCastersSilhouetteOnTheReceiversOnly) {
    AddPlane("Ground", {-6, -6, 12, 12}, Color(0.45f, 0.62f, 0.32f, 1), kReceiveLayer);
    PutOnLayer(hero->GetTransform(), kCastLayer);

    // As projected shadows are made: an orthographic camera draws the casters' silhouettes from
    // the light into a 16-bit texture, and a projector in the same place throws it down.
    const auto shadow = MakeAsset<RenderTexture>(256, 256, 0, RenderTextureFormat::ARGB4444);
    const auto rig = SceneNode::Create("Shadow");
    // The light's axis falls 4.1 over a depth of 3.5, through (0, 0.9, 0) and down to the ground
    // near z = -0.77. The spot tested at z = -1 lies behind a height of about 1.17 on the hero.
    rig->GetTransform().SetPosition({0, 5, 3.5f});
    rig->GetTransform().LookAt({0, 0.9f, 0});
    auto& shadowCamera = rig->AddComponent<Camera>();
    shadowCamera.orthographic = true;
    shadowCamera.orthographicSize = 2;
    // The silhouettes must be in the texture before the main camera draws the ground that the
    // projector darkens with them.
    shadowCamera.depth = -2;
    shadowCamera.cullingMask = 1 << kCastLayer;
    // Clear alpha means no shadow, so whatever the silhouettes leave free darkens nothing.
    shadowCamera.backgroundColor = Color(0, 0, 0, 0);
    shadowCamera.target = shadow;
    shadowCamera.SetReplacementShader(MakeAsset<Shader>(kSilhouette), "RenderType");
    auto& projector = rig->AddComponent<Projector>();
    // Size and clip planes must equal those of the shadow camera on the same node. Otherwise a
    // point on the ground would look up another place in the texture than the one its caster was
    // drawn to.
    projector.orthographic = true;
    projector.orthographicSize = 2;
    projector.nearClipPlane = shadowCamera.nearPlane;
    projector.farClipPlane = shadowCamera.farPlane;
    projector.material = MakeAsset<Material>(MakeAsset<Shader>(kShadowProjection));
    projector.material->SetTexture("_ShadowTex", shadow);
    // The mask names the layers to skip: every bit but that of layer 11, so the ground alone
    // receives the shadow.
    projector.ignoreLayers = ~(1 << kReceiveLayer);

    const Picture picture = test::Screenshot();
    // The shadow falls behind the hero, away from the camera; far to the side the ground is bare.
    const Color shaded = ColorAt(picture, *camera, {0.05f, 0, -1.0f});
    const Color bare = ColorAt(picture, *camera, {1.8f, 0, -1.0f});
    // At a strength of 0.6 a full shadow leaves 0.4 of the ground's light, so the bound of 0.7 has
    // room to spare.
    EXPECT_LT(Brightness(shaded), 0.7f * Brightness(bare));
    // The hero, whom the projector ignores, stays lit.
    const Color chest =
        ColorAt(picture, *camera,
                hero->GetTransform().Find("Hips/Spine/Chest")->TransformPoint({0.1f, 0, 0.12f}));
    EXPECT_GT(chest.r, 0.35f);
}

TEST_F(WorldEffects, ImageEffectsChainThroughBorrowedTexturesPassByPass) {
    // The type is registered under its base class before a component of it is added.
    TypeRegistry::Get().Add<GreyVignette, ImageEffect>("Test.GreyVignette");
    AddPlane("Ground", {-6, -6, 12, 12}, Color(0.45f, 0.62f, 0.32f, 1), 0);
    const Vector3 chest =
        hero->GetTransform().Find("Hips/Spine/Chest")->TransformPoint({0.1f, 0, 0.12f});
    const Picture plain = test::Screenshot();
    camera->GetNode().AddComponent<GreyVignette>();
    const Picture grey = test::Screenshot();

    const Color before = ColorAt(plain, *camera, chest);
    const Color after = ColorAt(grey, *camera, chest);
    // Makes sure that the spot is clearly red to begin with, as a grey one would pass the next
    // check without any effect.
    EXPECT_GT(before.r, before.g + 0.15f);
    EXPECT_LT(std::abs(after.r - after.g) + std::abs(after.g - after.b), 0.03f);
    EXPECT_GT(after.r, 0.1f);
    // The corners go dark, the middle keeps most of its light.
    EXPECT_LT(Brightness(PixelAt(grey, 1, kSide - 2)), 0.1f);
    // The corner is about 0.7 from the centre, which the shader scales past 1 and so to black.
    // This pixel is 0.377 away: its edge is 0.6 and it keeps 1 - 0.36 = 0.64 of the sky's grey.
    EXPECT_GT(Brightness(PixelAt(grey, kSide / 2, kSide - 30)), 1.0f);
}

TEST_F(WorldEffects, AnEffectSwitchesItselfOffWhenItsShaderIsMissingOrDoesNotRun) {
    TypeRegistry::Get().Add<ShadedEffect, ImageEffect>("Test.ShadedEffect");
    AddPlane("Ground", {-6, -6, 12, 12}, Color(0.45f, 0.62f, 0.32f, 1), 0);
    const Vector3 chest =
        hero->GetTransform().Find("Hips/Spine/Chest")->TransformPoint({0.1f, 0, 0.12f});
    // Three effects on one camera: one whose shader runs, one whose shader does not compile and
    // one without a shader. Just the second is expected to log something.
    auto& grey = camera->GetNode().AddComponent<ShadedEffect>();
    grey.shader = MakeAsset<Shader>(kGreyVignette);
    auto& broken = camera->GetNode().AddComponent<ShadedEffect>();
    broken.shader = MakeAsset<Shader>(
        "@shader Test/Broken\n@pass screen\n@fragment\nvec4 Fragment() { return nothing; }");
    auto& missing = camera->GetNode().AddComponent<ShadedEffect>();
    log.Expect(R"(The shader "Test/Broken" does not compile)");
    // The effects start in this step, and their checks decide which of them stay on.
    Step();
    EXPECT_TRUE(grey.IsEnabled());
    EXPECT_FALSE(broken.IsEnabled());
    EXPECT_FALSE(missing.IsEnabled());

    // The effect that runs still greys the picture, and the others leave it be.
    const Color seen = ColorAt(test::Screenshot(), *camera, chest);
    EXPECT_LT(std::abs(seen.r - seen.g) + std::abs(seen.g - seen.b), 0.03f);
    EXPECT_GT(seen.r, 0.1f);

    // A shader set later is taken up once the effect is switched on again.
    broken.shader = grey.shader;
    broken.SetEnabled(true);
    // The shader is checked again after switching on, so the result is read a step later.
    Step();
    EXPECT_TRUE(broken.IsEnabled());
}

TEST_F(WorldEffects, BloomMakesTheBrightGlowAndMirrorsItsFlares) {
    // The lamp has to be the one bright thing in a black picture, so that light found elsewhere
    // comes from the bloom.
    hero->SetActive(false);
    camera->backgroundColor = Color::Black();
    auto& lamp = SceneNode::Create("Lamp")->AddComponent<MeshRenderer>();
    lamp.mesh = Mesh::MakeGrid({-0.3f, -0.3f, 0.6f, 0.6f}, {0, 0, 1, 1});
    lamp.SetSharedMaterial(MakeAsset<Material>(MakeAsset<Shader>(kGlowing)));
    lamp.GetTransform().SetPosition({-1, 1.4f, 0});
    const Vector3 centre = camera->WorldToScreenPoint(lamp.GetTransform().GetPosition());
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    const Picture plain = test::Screenshot();

    auto& bloom = camera->GetNode().AddComponent<BloomPlus>();
    bloom.brightPassFilterShader = MakeAsset<Shader>(kBrightPass);
    bloom.blurAndFlaresShader = MakeAsset<Shader>(kBlur);
    bloom.lensFlareShader = MakeAsset<Shader>(kFlare);
    bloom.screenBlendShader = MakeAsset<Shader>(kScreenBlend);
    bloom.bloomIntensity = 1.5f;
    bloom.lensFlareIntensity = 1;
    // Lets the bloom start, with all four shaders set, before the picture is taken.
    Step();
    const Picture glowing = test::Screenshot();
    ASSERT_TRUE(bloom.IsEnabled());

    // Light spills past the lamp's edge, and shows again where the picture mirrors it.
    const int beside = x + 28;
    // The lamp's half-width of 0.3 is about 19 pixels at this distance, so 28 pixels from its
    // centre lies outside it: dark before the bloom, lit after.
    EXPECT_LT(Brightness(PixelAt(plain, beside, y)), 0.05f);
    EXPECT_GT(Brightness(PixelAt(glowing, beside, y)), 0.3f);
    EXPECT_GT(Brightness(PixelAt(glowing, kSide - 1 - x, kSide - 1 - y)), 0.3f);
    EXPECT_GT(Brightness(PixelAt(glowing, x, y)), 2.9f);
    // Mirrored top to bottom but not left to right, this spot must stay dark. It shows that the
    // light opposite the lamp is the flare and not a glow over the whole picture.
    EXPECT_LT(Brightness(PixelAt(glowing, x, kSide - 1 - y)), 0.05f);

    // Without one of its shaders it leaves the picture be, and switches itself off.
    bloom.lensFlareShader = nullptr;
    // No step comes between, so the missing shader is noticed while the picture itself is drawn.
    EXPECT_LT(Brightness(PixelAt(test::Screenshot(), beside, y)), 0.05f);
    EXPECT_FALSE(bloom.IsEnabled());
}

TEST_F(WorldEffects, SparksFlyUpBesideTheHeroAndFallBack) {
    AddPlane("Ground", {-6, -6, 12, 12}, Color(0.45f, 0.62f, 0.32f, 1), 0);
    const auto fire = SceneNode::Create("Fire");
    fire->GetTransform().SetPosition({1.1f, 0.1f, 0.4f});
    // Turns the node's forward axis, +z, straight up, and the particles are thrown that way.
    fire->GetTransform().SetRotation(Quaternion::Euler({-90, 0, 0}));
    // Above the fire, where the sparks rise; the hero stands clear of it.
    const Vector3 low = camera->WorldToScreenPoint({1.1f, 0.4f, 0.4f});
    const Vector3 high = camera->WorldToScreenPoint({1.1f, 1.6f, 0.4f});
    // Counts bright orange pixels in a strip 40 wide above the fire. Sky and ground both fail the
    // test for red above 0.7, with 0.55 and 0.45, and the count of zero before the fire is lit
    // confirms it.
    const auto countSparks = [&](const Picture& picture) {
        int sparks = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x) - 20; x < static_cast<int>(low.x) + 20; ++x) {
                const Color c = PixelAt(picture, x, y);
                sparks += c.r > 0.7f && c.r > c.b + 0.3f;
            }
        }
        return sparks;
    };
    EXPECT_EQ(countSparks(test::Screenshot()), 0);

    auto& sparks = fire->AddComponent<ParticleSystem>();
    sparks.emissionRate = 90;
    sparks.startLifetime = {0.8f, 1.3f};
    sparks.startSpeed = {2.2f, 3.2f};
    sparks.startSize = {0.08f, 0.16f};
    sparks.startColor = {Color(1, 0.85f, 0.3f, 1), Color(1, 0.55f, 0.1f, 1)};
    sparks.colorOverLifetime = {Color::White(), Color(1, 0.3f, 0.1f, 0)};
    sparks.gravityModifier = 0.35f;
    sparks.shapeAngle = 18;
    sparks.shapeRadius = 0.12f;
    sparks.simulationSpace = ParticleSpace::World;
    for (int i = 0; i < 45; ++i) Step();
    // At 90 a second, more than 60 sparks take over 0.67 seconds to emit, which is still within
    // the shortest lifetime of 0.8.
    EXPECT_GT(sparks.GetParticleCount(), 60);
    EXPECT_GT(countSparks(test::Screenshot()), 40);
}

TEST_F(WorldEffects, WaterReflectsTheChosenLayersOnly) {
    hero->GetTransform().SetPosition({0, 0, -1.2f});
    PutOnLayer(hero->GetTransform(), kCastLayer);
    auto& pond = AddPlane("Pond", {-6, -6, 12, 12}, Color::White(), kWaterLayer);
    pond.SetSharedMaterial(MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kWater)));
    auto& water = pond.GetNode().AddComponent<Water>();
    water.reflectLayers = 1 << kCastLayer;

    // The hero's chest, mirrored in the water, lies below the surface.
    const Vector3 chest =
        hero->GetTransform().Find("Hips/Spine/Chest")->TransformPoint({0.1f, 0, 0.12f});
    // The water lies at y = 0, so the reflection of a point appears where the same point with its
    // height negated would be seen.
    const Vector3 mirrored(chest.x, -chest.y, chest.z);
    const Color seen = ColorAt(test::Screenshot(), *camera, mirrored);

    // With no layer to reflect, the same spot of water shows the sky, which gives the picture to
    // compare with.
    water.reflectLayers = 0;
    const Color without = ColorAt(test::Screenshot(), *camera, mirrored);
    // The tunic shows red in the water; without the hero's layer the sky shows blue.
    EXPECT_GT(Redness(seen), Redness(without) + 0.15f);
    EXPECT_LT(Redness(without), 0);

    // A wall under the water, on the reflected layer, is cut from the reflection at the surface:
    // uncut, its mirror image would show in the far water, above where the wall stands.
    water.reflectLayers = 1 << kCastLayer;
    auto& wall = SceneNode::Create("Wall")->AddComponent<MeshRenderer>();
    // Spans y from -2 to -0.2, wholly under the surface. Its uncut mirror image would span 0.2 to
    // 2 and cover the point looked at below, at a height of 0.35.
    wall.mesh = Mesh::MakeGrid({-3, -2, 6, 1.8f}, {0, 0, 1, 1});
    wall.SetSharedMaterial(MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kOpaque)));
    wall.GetSharedMaterial()->SetMainColor(Color::Red());
    wall.GetTransform().SetPosition({0, 0, -3});
    wall.GetTransform().SetRotation(Quaternion::Euler({0, 180, 0}));
    wall.GetNode().SetLayer(kCastLayer);
    const Color farWater = ColorAt(test::Screenshot(), *camera, {1.5f, 0.35f, -3});
    EXPECT_LT(Redness(farWater), 0);

    // Simple water does without the reflected hero, so the tunic's red is gone although the mask
    // still names his layer.
    water.waterMode = WaterMode::Simple;
    const Color simple = ColorAt(test::Screenshot(), *camera, mirrored);
    EXPECT_LT(Redness(simple) + 0.15f, Redness(seen));
}

TEST_F(WorldEffects, ALightLightsTheLayersOfItsMaskAlone) {
    hero->SetActive(false);
    // On white planes this leaves a brightness of 3 * 0.1 = 0.3 wherever no light reaches, the
    // value expected of the unlit stage.
    Lighting::s_AmbientColor = Color(0.1f, 0.1f, 0.1f, 1);
    AddPlane("World", {-3, -1, 2.5f, 2}, Color::White(), 0);
    AddPlane("Stage", {0.5f, -1, 2.5f, 2}, Color::White(), kCastLayer);
    const Vector3 world(-1.75f, 0, 0), stage(1.75f, 0, 0);
    // Takes both spots from one picture, so they are compared under the same lights. They are the
    // centres of the two planes, at x -1.75 and 1.75.
    const auto look = [&] {
        const Picture picture = test::Screenshot();
        return std::pair(ColorAt(picture, *camera, world), ColorAt(picture, *camera, stage));
    };
    const auto [bothLit, alsoLit] = look();
    EXPECT_GT(Brightness(alsoLit), 1.2f);

    // The sun leaves the stage's layer out, which keeps only the ambient light.
    Ref<Light> sun = Light::GetSun();
    sun->cullingMask = ~(1 << kCastLayer);
    const auto [sunny, unlit] = look();
    EXPECT_NEAR(Brightness(sunny), Brightness(bothLit), 0.03f);
    EXPECT_NEAR(Brightness(unlit), 0.3f, 0.05f);

    // A red light of its own lights the stage, and the world not at all, though it came later.
    auto& lamp = SceneNode::Create("Lamp")->AddComponent<Light>();
    // Shines the way the sun does, so the mask and the colour are what sets the two lights apart.
    lamp.GetTransform().SetRotation(sun->GetTransform().GetRotation());
    lamp.color = Color::Red();
    lamp.cullingMask = 1 << kCastLayer;
    const auto [stillSunny, red] = look();
    EXPECT_NEAR(Brightness(stillSunny), Brightness(bothLit), 0.03f);
    EXPECT_GT(Redness(red), 0.4f);
    // A white plane in white light has no redness, so even a little of the red lamp would show
    // here.
    EXPECT_LT(std::abs(Redness(stillSunny)), 0.05f);
}

TEST_F(WorldEffects, AWaterWithItsFogOffStandsClearOfTheFog) {
    hero->SetActive(false);
    auto& pond = AddPlane("Pond", {-6, -6, 12, 12}, Color::White(), kWaterLayer);
    pond.SetSharedMaterial(MakeAsset<Material>(Shader::FindBuiltIn(BuiltInShaders::kWater)));
    auto& water = pond.GetNode().AddComponent<Water>();
    water.waterMode = WaterMode::Simple;
    Fog::s_Enabled = true;
    // Magenta has no green and ends at a distance of 1. The pond's middle is about 5 from the
    // camera and so wholly fogged, and any green seen there must be the water's own.
    Fog::s_Color = Color(1, 0, 1, 1);
    Fog::s_StartDistance = 0;
    Fog::s_EndDistance = 1;
    const Vector3 middle(0, 0, 0);

    const Color fogged = ColorAt(test::Screenshot(), *camera, middle);
    water.fog = false;
    const Color clear = ColorAt(test::Screenshot(), *camera, middle);
    // The water's fog setting stays false but must stop counting once the component is off, so the
    // fog returns.
    water.SetEnabled(false);
    const Color foggedAgain = ColorAt(test::Screenshot(), *camera, middle);
    // Static, so it is switched off again before the checks, lest it colour the tests that follow.
    Fog::s_Enabled = false;

    EXPECT_GT(fogged.r, 0.8f);
    EXPECT_LT(clear.r, 0.4f);
    EXPECT_GT(clear.g, 0.2f);
    EXPECT_GT(foggedAgain.r, 0.8f);
}

}  // namespace
}  // namespace engine
