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
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/gl/GlContext.h"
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

    /// Switches its animations and the camera's view of its layer, which allocates nothing.
    void Show(bool shown) {
        for (Animation* animation : m_Animations) animation->SetEnabled(shown);
        const int bit = 1 << m_Layer;
        m_Camera.cullingMask = shown ? m_Camera.cullingMask | bit : m_Camera.cullingMask & ~bit;
    }

private:
    Ref<SceneNode> m_Root;
    Camera& m_Camera;
    int m_Layer;
    std::vector<Animation*> m_Animations;
};

void SkinningCharacters(benchmark::State& state) {
    RegisterModelTypes(TypeRegistry::Get());
    Immortal<std::optional<Window>>().emplace(
        WindowOptions{.width = kScreenSide, .height = kScreenSide, .headless = true});
    if (!GlContext::Ensure()) return state.SkipWithError("no GL context");
    const auto bundle = OpenCharacters();
    if (!bundle) return state.SkipWithError("the characters did not load");
    auto& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 12, -14});
    camera.GetTransform().LookAt({0, 0, 8});
    SceneNode::Create("Sun")->AddComponent<Light>().GetTransform().SetRotation(
        Quaternion::Euler({50, 30, 0}));
    const auto screen =
        MakeAsset<RenderTexture>(kScreenSide, kScreenSide, RenderTexture::kDepthBits);

    camera.cullingMask = 0;
    Crowd few(*bundle, kFew, camera, kFewLayer);
    Crowd many(*bundle, kMany, camera, kManyLayer);
    if (many.CountParts() != kMany * kPartsPerCharacter) {
        return state.SkipWithError("a hero does not have four parts");
    }
    // After some frames every buffer has its size, and the steady state allocates nothing.
    for (int i = 0; i < 10; ++i) {
        few.FrameAlone(*screen);
        many.FrameAlone(*screen);
    }
    const int64_t allocations = bench::AllocationCount();
    for (int i = 0; i < 10; ++i) many.FrameAlone(*screen);
    if (bench::AllocationCount() != allocations) return state.SkipWithError("a frame allocated");

    // The subject draws ten times the characters of the baseline, which therefore runs ten times.
    bench::Compare(
        state, kPerCharacterLimit, [&] { many.FrameAlone(*screen); },
        [&] {
            for (int i = 0; i < kMany / kFew; ++i) few.FrameAlone(*screen);
        },
        kMany);
}
BENCHMARK(SkinningCharacters)->Name("Skinning/Characters")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
