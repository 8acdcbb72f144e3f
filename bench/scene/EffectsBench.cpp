#include <array>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "scene/SceneTypes.h"
#include "scene/effects/Bloom.h"
#include "scene/effects/BlurOptimized.h"
#include "scene/effects/ColorCorrectionRamp.h"
#include "scene/effects/RadialBlurEffect2.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "support/Limits.h"

namespace {

using namespace engine;
namespace fx = xgame::XImageEffects;

constexpr float kFrameTime = 1.0f / 30;
constexpr int kScreenSide = 256;
/// Large enough that the pixels, not the draw calls, make the cost.
constexpr int kChainSide = 4096;
constexpr double kIdleLimit = 1.3;
constexpr double kHalfLimit = 0.3;
constexpr double kQuarterLimit = 0.1;

Ref<Shader> SampleShader(const std::string& file) {
    return MakeAsset<Shader>(ReadFile(std::string(XGAME_SAMPLE_SHADERS) + "/" + file));
}

bool OpenDrawing() {
    xgame::RegisterSceneTypes(TypeRegistry::Get());
    auto& window = Immortal<std::optional<Window>>();
    if (!window) {
        window.emplace(
            WindowOptions{.width = kScreenSide, .height = kScreenSide, .headless = true});
    }
    return GlContext::Ensure();
}

/// A camera that draws a bright square on grey into a texture of its own.
Camera& MakeStage(int side) {
    auto& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 50;
    camera.backgroundColor = Color(0.3f, 0.3f, 0.3f, 1);
    camera.GetTransform().SetPosition({50, 50, -10});
    camera.target = MakeAsset<RenderTexture>(side, side, RenderTexture::kDepthBits);
    auto& square = SceneNode::Create("Square")->AddComponent<SpriteRenderer>();
    square.sprite = MakeAsset<Sprite>(Texture2D::White(), Rect(0, 0, 1, 1), Vector2(), 1.0f);
    square.GetTransform().SetPosition({30, 30, 0});
    square.GetTransform().SetLocalScale({40, 40, 1});
    return camera;
}

/// Draws the camera and waits until its picture is done.
void Draw(Camera& camera) {
    camera.Render();
    GlContext::Finish();
}

/// A radial blur that has faded out costs nothing: no allocation, no draw, no time.
void IdleBlur(benchmark::State& state) {
    if (!OpenDrawing()) return state.SkipWithError("no GL context");
    Camera& plain = MakeStage(kScreenSide);
    Camera& blurred = MakeStage(kScreenSide);
    auto& blur = blurred.GetNode().AddComponent<xgame::RadialBlurEffect2>();
    blur.Show(0);
    World::Step(kFrameTime);
    World::Step(kFrameTime);
    if (blur.IsEnabled()) return state.SkipWithError("the blur did not switch itself off");

    // Rendering itself may allocate; the idle blur must add nothing to it.
    const auto allocations = [](Camera& camera) {
        World::Step(kFrameTime);
        Draw(camera);
        const int64_t before = bench::AllocationCount();
        World::Step(kFrameTime);
        Draw(camera);
        return bench::AllocationCount() - before;
    };
    const auto draws = [](Camera& camera) {
        const int before = Graphics::GetDrawCalls();
        Draw(camera);
        return Graphics::GetDrawCalls() - before;
    };
    bench::CheckCount(state, "extra_allocations",
                      static_cast<double>(allocations(blurred) - allocations(plain)), 0);
    bench::CheckCount(state, "extra_draws", draws(blurred) - draws(plain), 0);
    bench::Compare(
        state, kIdleLimit,
        [&] {
            World::Step(kFrameTime);
            Draw(blurred);
        },
        [&] {
            World::Step(kFrameTime);
            Draw(plain);
        });
}
BENCHMARK(IdleBlur)->Name("Effects/IdleBlur")->Unit(benchmark::kMicrosecond);

/// Bloom, blur and colour ramp, as a scene camera may carry them.
void AddChain(Camera& camera, const Ref<Texture2D>& ramp) {
    SceneNode& node = camera.GetNode();
    auto& bloom = node.AddComponent<fx::Bloom>();
    bloom.fastBloomShader = SampleShader("FastBloom.shader");
    auto& blur = node.AddComponent<fx::BlurOptimized>();
    blur.blurShader = SampleShader("FastBlur.shader");
    // At the picture's own size, so that its passes weigh by pixels.
    blur.downsample = 0;
    auto& correction = node.AddComponent<fx::ColorCorrectionRamp>();
    correction.shader = SampleShader("ColorCorrectionEffect.shader");
    correction.textureRamp = ramp;
}

/// The chain at half and at quarter size, beside the whole: the cost follows the pixels.
void Chain(benchmark::State& state) {
    if (!OpenDrawing()) return state.SkipWithError("no GL context");
    const auto ramp = MakeAsset<Texture2D>(16, 4);
    std::array<Camera*, 3> cameras{};
    for (int i = 0; i < 3; ++i) {
        cameras[i] = &MakeStage(kChainSide >> i);
        AddChain(*cameras[i], ramp);
    }
    World::Step(kFrameTime);
    const bench::Turns turns = bench::TakeTurns(
        state,
        {[&] { Draw(*cameras[0]); }, [&] { Draw(*cameras[1]); }, [&] { Draw(*cameras[2]); }});
    bench::CheckLimit(state, "half_ratio", turns.MedianRatio(1, 0), kHalfLimit);
    bench::CheckLimit(state, "quarter_ratio", turns.MedianRatio(2, 0), kQuarterLimit);
    state.counters["full_ms"] = turns.Median(0) / 1e6;
}
BENCHMARK(Chain)->Name("Effects/Chain")->Unit(benchmark::kMillisecond)->Iterations(16);

}  // namespace
