#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/content/Bundle.h"
#include "engine/device/AppFolders.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "scene/Characters.h"
#include "scene/SceneTypes.h"
#include "scene/uiavatar/XGUIAvatar.h"
#include "support/Allocations.h"
#include "support/Limits.h"

// Opening and closing the UI avatar, as a character page does each time it is shown, leaves the
// pools and caches as they were and holds no more memory after two hundred rounds than after one
// hundred.

namespace {

using engine::Ref;
using engine::SceneNode;
using xgame::GopManager;
using xgame::XGUI::XGUIAvatar;

constexpr int kWarmRounds = 10;
constexpr int kRounds = 100;
/// Blocks that the second hundred rounds may keep beyond those the first hundred kept: a leak of
/// one block a round gives 100.
constexpr double kHeldGrowthLimit = 20;
constexpr float kFrame = 1.0f / 30;
constexpr const char* kStage = "stage.preset";

constexpr const char* kStageJson = R"({"components": [{"type": "BoundsObject",
        "bounds": {"center": [0, 1, 0], "extents": [2, 1, 2]}}], "children": [
    {"name": "Camera", "position": [0, 1, -4], "components": [{"type": "Camera"}]},
    {"name": "Avatar"},
    {"name": "ShadowPlane", "scale": [4, 0.02, 4]},
    {"name": "BackgroundRenderer", "components": [{"type": "SpriteRenderer"}]}]})";

/// One round as the page's script plays it: a showcase from the pool on the stage, shown in the
/// page's image, dressed, turned on; a frame; and the showcase given back.
constexpr const char* kRoundsLua = R"(
local XGUIAvatar = XGUI.XGUIAvatar
local descriptor = Engine.RenderTextureDescriptor(0, 0, Engine.RenderTextureFormat.ARGB32, 24)
local parts = {
    { partType = 1, sklAssetName = "hero_skl.preset", meshAssetName = "hero_body.preset" },
    { partType = 2, meshAssetName = "hero_head.preset", attachPartType = 1 },
    { partType = 3, meshAssetName = "hero_weapon.preset", attachPartType = 1, attachBoneName = "Hand.R" },
}
local page = {}
function page.open(image, stage)
    local shown = XGUIAvatar.Get()
    shown.texDescriptor = descriptor
    shown.rawImage = image
    shown.sceneAssetName = stage
    shown.isShadows = true
    shown.cameraActive = true
    shown.onSceneLoadFinish = function() shown.uiBoneName = "Hips" end
    for _, part in ipairs(parts) do
        local info = XGUIAvatar.AvatarPartInfo()
        for key, value in pairs(part) do info[key] = value end
        shown:SetAvatarInfo(info)
    end
    page.shown = shown
end
function page.close()
    -- A parked showcase keeps its callbacks for the page that takes it next.
    page.shown.onSceneLoadFinish = nil
    XGUIAvatar.Release(page.shown)
    page.shown = nil
end
return page
)";

/// What the pools hold: every pool's parked objects by name, and the showcases handed out.
std::string DescribePools() {
    std::string text;
    for (const auto& [poolName, pool] : GopManager::Instance()->GetAllPool()) {
        if (!pool) continue;
        for (const auto& [name, queue] : pool->GetPoolMap()) {
            text += poolName + "/" + name + ":" + std::to_string(queue ? queue->size() : 0) + " ";
        }
    }
    return text + "out:" + std::to_string(XGUIAvatar::GetHandedOut().size());
}

class Page {
public:
    explicit Page(engine::Bundle& bundle) {
        // The stage and the part templates wait in their pools, as on a page opened before.
        GopManager::Instance()
            ->TryGet(GopManager::GUIAvatarScene)
            ->Release(bundle.Load<SceneNode>(kStage)->Clone(), kStage);
        xgame::SceneNodePool& parts = *GopManager::Instance()->TryGet(GopManager::Avatar);
        for (const char* name :
             {"hero_skl.preset", "hero_body.preset", "hero_head.preset", "hero_weapon.preset"}) {
            parts.Release(bundle.Load<SceneNode>(name)->Clone(), name);
        }
        auto canvas = SceneNode::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto image = SceneNode::Create("Showcase", &canvas->GetTransform());
        m_Image = &image->AddComponent<engine::RawImage>();
        image->GetTransform().SetSizeDelta({256, 256});
        m_Lua = std::make_unique<engine::LuaVm>();
        m_Page = m_Lua->Run(kRoundsLua, "page").As<engine::LuaTable>();
    }

    void Round() {
        m_Page.Get<engine::LuaFunction>("open").Call(m_Image, std::string(kStage));
        engine::World::Step(kFrame);
        m_Page.Get<engine::LuaFunction>("close").Call();
        engine::World::Step(kFrame);
    }

    /// The blocks held once garbage is collected and the frame's destructions are done.
    int64_t Held() {
        engine::World::Step(kFrame);
        // Values with finalisers are freed by the collection after the one that finalises them.
        m_Lua->CollectGarbage();
        m_Lua->CollectGarbage();
        return bench::HeldBlockCount();
    }

    bool IsDressed() const {
        const auto& out = XGUIAvatar::GetHandedOut();
        return !out.empty() && out.front()->GetStage() && out.front()->GetRenderTexture();
    }

    void OpenOnly() { m_Page.Get<engine::LuaFunction>("open").Call(m_Image, std::string(kStage)); }
    void CloseOnly() { m_Page.Get<engine::LuaFunction>("close").Call(); }

private:
    Ref<engine::RawImage> m_Image;
    std::unique_ptr<engine::LuaVm> m_Lua;
    engine::LuaTable m_Page;
};

void UiAvatarRounds(benchmark::State& state) {
    xgame::RegisterSceneTypes(engine::TypeRegistry::Get());
    static const bool s_HasFolders = [] {
        char storage[] = "/tmp/xgame-bench-uiavatar-XXXXXX";
        if (!mkdtemp(storage)) return false;
        engine::AppFolders::Set(storage, storage);
        return true;
    }();
    if (!s_HasFolders) return state.SkipWithError("no folder for the stored settings");
    // The sample's layers.
    engine::Layers::SetName(12, "ShadowsCast");
    engine::Layers::SetName(13, "ShadowsReceive");
    engine::Layers::SetName(14, "UIModel");
    const Ref<engine::Bundle> bundle = bench::OpenCharacters({{kStage, kStageJson}});
    if (!bundle) return state.SkipWithError("the characters did not load");
    Page page(*bundle);

    page.OpenOnly();
    engine::World::Step(kFrame);
    const bool dressed = page.IsDressed();
    page.CloseOnly();
    if (!dressed) return state.SkipWithError("the showcase did not take its stage and texture");
    for (int i = 0; i < kWarmRounds; ++i) page.Round();

    int64_t growth = 0;
    bool samePools = true;
    for (auto _ : state) {
        const std::string pools = DescribePools();
        const int64_t start = page.Held();
        for (int i = 0; i < kRounds; ++i) page.Round();
        const int64_t afterHundred = page.Held();
        for (int i = 0; i < kRounds; ++i) page.Round();
        const int64_t afterTwoHundred = page.Held();
        samePools = samePools && DescribePools() == pools;
        growth = std::max(growth, afterTwoHundred - afterHundred);
        state.counters["held_100"] = static_cast<double>(afterHundred - start);
        state.counters["held_200"] = static_cast<double>(afterTwoHundred - start);
    }
    state.counters["pools_changed"] = samePools ? 0 : 1;
    if (!samePools) state.SkipWithError("the pools changed");
    bench::CheckCount(state, "held_growth", static_cast<double>(growth), kHeldGrowthLimit);
}
BENCHMARK(UiAvatarRounds)
    ->Name("Effects/UiAvatarRounds")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
