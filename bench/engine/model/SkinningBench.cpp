#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Paths.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/model/ModelTypes.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlDriverCall.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace engine {
namespace {

constexpr int kFew = 20;
constexpr int kMany = 200;
constexpr int kPartsPerCharacter = 4;
constexpr double kPerCharacterLimit = 1.1;
constexpr float kFrameTime = 1.0f / 30;
constexpr int kScreenSide = 256;
constexpr int kRowLength = 20;
constexpr int kFewLayer = 8;
constexpr int kManyLayer = 9;
constexpr int kDressedLayer = 10;
constexpr int kPlainLayer = 11;
constexpr double kDrawnLimit = 1.3;

/// What the driver takes from the heap inside a GL call is not the engine's, so no benchmark of the
/// run counts it, whichever runs first.
[[maybe_unused]] const bool s_IsDriverLeftOut = [] {
    GlDriverCall::s_OnEnter = bench::PauseCounting;
    GlDriverCall::s_OnLeave = bench::ResumeCounting;
    return true;
}();

/// Skinned, and one colour whatever the light: the least a shader can do for a mesh.
constexpr const char* kOneColour = R"(@shader Bench/OneColour
@tag RenderType Opaque
@pass opaque
@fragment
vec4 Fragment() { return vec4(0.6, 0.5, 0.4, 1.0); }
)";

/// The models made for this run, and the sample's materials. The sample may hold models too, made
/// when it was last packed.
Ref<Bundle> OpenCharacters() {
    std::map<std::string, std::string> files;
    for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
        for (const std::string& path : ListTree(folder)) {
            files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
        }
    }
    std::vector<Archive::Entry> entries;
    for (auto& [name, bytes] : files) entries.push_back({name, std::move(bytes)});
    return Bundle::OpenMemory("characters", Archive::Pack(entries));
}

/// A crowd of running heroes, each of four skinned parts on one skeleton, seen by one camera.
class Crowd {
public:
    /// Its renderers are on `layer`, which the camera shows only while the crowd is shown.
    Crowd(Bundle& bundle, int count, Camera& camera, int layer)
        : m_Root(SceneNode::Create("Crowd")), m_Camera(camera), m_Layer(layer) {
        const auto hero = bundle.Load<SceneNode>("hero.glb");
        const auto run = bundle.Load<AnimationClip>("hero.glb#run");
        for (int i = 0; i < count; ++i) {
            const auto character = hero->Clone(&m_Root->GetTransform());
            const int row = i / kRowLength;
            const int column = i % kRowLength - kRowLength / 2;
            character->GetTransform().SetPosition(
                {static_cast<float>(column), 0, static_cast<float>(2 * row)});
            auto& animation = character->AddComponent<Animation>();
            animation.AddClip(run, "run");
            animation.wrapMode = WrapMode::Loop;
            animation.Play("run");
            // Each at its own point of the clip, as a crowd would be.
            animation.GetState("run")->time = 0.037f * static_cast<float>(i);
            m_Animations.emplace_back(&animation);
        }
        for (auto* renderer : m_Root->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            renderer->GetNode().SetLayer(layer);
        }
        Show(false);
    }

    ~Crowd() {
        Show(false);
        DestroyNow(m_Root);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    int CountParts() const {
        return static_cast<int>(m_Root->GetComponentsInChildren<SkinnedMeshRenderer>(true).size());
    }

    /// Animates and draws one frame.
    static void Frame(const RenderTexture& screen) {
        World::Step(kFrameTime);
        FrameRenderer::Get().Capture(screen);
    }

    /// The same with only this crowd animated and in sight.
    void FrameAlone(const RenderTexture& screen) {
        Show(true);
        Frame(screen);
        Show(false);
    }

    /// Draws one frame of this crowd as it stands, without animating it.
    void DrawAlone(const RenderTexture& screen) {
        ShowLayer(true);
        FrameRenderer::Get().Capture(screen);
        ShowLayer(false);
    }

    /// Switches its animations and the camera's view of its layer, which allocates nothing.
    void Show(bool shown) {
        for (Animation* animation : m_Animations) animation->SetEnabled(shown);
        ShowLayer(shown);
    }

    /// Gives every part its own copies of its materials, dyed and at the Low level, as the game's
    /// avatars have them.
    void DressAtLow() {
        for (auto* renderer : m_Root->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            for (const Ref<Material>& material : renderer->GetMaterials()) {
                if (!material) continue;
                material->EnableKeyword("_MULTICOLOR");
                material->EnableKeyword("_QUALITY_LOW");
            }
        }
    }

    /// Draws every part with that one material.
    void DressAllIn(const Ref<Material>& material) {
        for (auto* renderer : m_Root->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            Renderer::Materials materials = renderer->GetSharedMaterials();
            std::ranges::fill(materials, material);
            renderer->SetSharedMaterials(materials);
        }
    }

private:
    void ShowLayer(bool shown) {
        const int bit = 1 << m_Layer;
        m_Camera.cullingMask = shown ? m_Camera.cullingMask | bit : m_Camera.cullingMask & ~bit;
    }

    Ref<SceneNode> m_Root;
    Camera& m_Camera;
    int m_Layer;
    std::vector<Animation*> m_Animations;
};

/// A headless window, a camera over the crowds' ground and a sun, made once for every benchmark
/// of crowds; each shows its crowds through the camera by their layers.
struct Stage {
    Stage() {
        RegisterModelTypes(TypeRegistry::Get());
        Immortal<std::optional<Window>>().emplace(
            WindowOptions{.width = kScreenSide, .height = kScreenSide, .headless = true});
        if (!GlContext::Ensure()) return;
        camera = &SceneNode::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform().SetPosition({0, 12, -14});
        camera->GetTransform().LookAt({0, 0, 8});
        camera->cullingMask = 0;
        SceneNode::Create("Sun")->AddComponent<Light>().GetTransform().SetRotation(
            Quaternion::Euler({50, 30, 0}));
        bundle = OpenCharacters();
        screen = MakeAsset<RenderTexture>(kScreenSide, kScreenSide, RenderTexture::kDepthBits);
    }

    /// Null without GL.
    Camera* camera = nullptr;
    Ref<Bundle> bundle;
    Ref<RenderTexture> screen;
};

/// Null, after skipping the benchmark, when it cannot run.
Stage* OpenStage(benchmark::State& state) {
    auto& stage = Immortal<Stage>();
    if (!stage.camera)
        state.SkipWithError("no GL context");
    else if (!stage.bundle)
        state.SkipWithError("the characters did not load");
    return stage.camera && stage.bundle ? &stage : nullptr;
}

void SkinningCharacters(benchmark::State& state) {
    Stage* stage = OpenStage(state);
    if (!stage) return;
    Camera& camera = *stage->camera;
    Bundle& bundle = *stage->bundle;
    RenderTexture& screen = *stage->screen;
    Crowd few(bundle, kFew, camera, kFewLayer);
    Crowd many(bundle, kMany, camera, kManyLayer);
    if (many.CountParts() != kMany * kPartsPerCharacter) {
        return state.SkipWithError("a hero does not have four parts");
    }
    // After some frames every buffer has its size, and the steady state allocates nothing.
    for (int i = 0; i < 10; ++i) {
        few.FrameAlone(screen);
        many.FrameAlone(screen);
    }
    const int64_t allocations = bench::AllocationCount();
    for (int i = 0; i < 10; ++i) many.FrameAlone(screen);
    if (bench::AllocationCount() != allocations) return state.SkipWithError("a frame allocated");

    // The subject draws ten times the characters of the baseline, which therefore runs ten times.
    bench::Compare(
        state, kPerCharacterLimit, [&] { many.FrameAlone(screen); },
        [&] {
            for (int i = 0; i < kMany / kFew; ++i) few.FrameAlone(screen);
        },
        kMany);
}
BENCHMARK(SkinningCharacters)->Name("Skinning/Characters")->Unit(benchmark::kMillisecond);

/// What drawing costs beyond the skinning itself: the same running crowd, once in its own
/// materials at the Low level and once in a single one-colour material.
void SkinningDrawn(benchmark::State& state) {
    Stage* stage = OpenStage(state);
    if (!stage) return;
    Camera& camera = *stage->camera;
    Bundle& bundle = *stage->bundle;
    RenderTexture& screen = *stage->screen;
    Crowd dressed(bundle, kMany, camera, kDressedLayer);
    Crowd plain(bundle, kMany, camera, kPlainLayer);
    dressed.DressAtLow();
    plain.DressAllIn(MakeAsset<Material>(MakeAsset<Shader>(kOneColour)));
    // Both stand in the same poses, part way through the run.
    for (int i = 0; i < 5; ++i) {
        dressed.FrameAlone(screen);
        plain.FrameAlone(screen);
    }
    bench::Compare(
        state, kDrawnLimit, [&] { dressed.DrawAlone(screen); }, [&] { plain.DrawAlone(screen); },
        kMany);
}
BENCHMARK(SkinningDrawn)->Name("Skinning/Drawn")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
