#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "assets/AssetManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "core/fight/FightCallUtil.h"
#include "engine/base/Callback.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/Bundle.h"
#include "engine/content/FileStore.h"
#include "engine/content/GameInfo.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/device/AppFolders.h"
#include "engine/device/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/script/LuaVm.h"
#include "engine/script/MarshalCollections.h"
#include "engine/script/Signature.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "fight/FightTypes.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "support/Limits.h"
#include "tools/pack/Pack.h"

namespace {

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using xgame::XGame::Fight::Util::FightFrameUtil;

constexpr float kFrameTime = 1.0f / 30;
constexpr int kFew = 30;
constexpr int kMany = 300;
/// What one of many entities may cost beside one of few.
constexpr double kPerEntityLimit = 1.1;
/// Frames timed for each crowd: a few floating texts' lives, so that their pools cycle.
constexpr int kTimedFrames = 300;
/// Frames that a crowd runs before it is timed: every text channel, bar and pool is warm.
constexpr int kWarmFrames = 300;
/// Frames allowed for the crowd's parts, clips and effects to load.
constexpr int kLoadFrames = 3000;

/// The parts' extra files, as the scripts' asset folders hold them beside the sample's models.
const std::map<std::string, std::string>& AvatarFiles() {
    static const std::map<std::string, std::string> s_Files = {
        {"hero_bones.asset", R"({"type": "XAvatarBoneData", "m_RootBoneName": "Hips",
            "m_BoneNames": ["Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "LowerArm.L",
            "Hand.L", "UpperArm.R", "LowerArm.R", "Hand.R", "Weapon", "UpperLeg.L", "LowerLeg.L",
            "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R", "Wing.L", "Wing.R"]})"},
        {"hero_skl.preset", R"({"from": "hero_skeleton.glb"})"},
        {"hero_body.preset", R"({"from": "hero_body.glb", "components": [{"type":
            "XAvatarSkinned", "m_XAvatarBoneData": "hero_bones.asset"}]})"},
        {"hero_head.preset", R"({"from": "hero_head.glb", "components": [{"type":
            "XAvatarSkinned", "m_XAvatarBoneData": "hero_bones.asset"}]})"},
        {"hero_weapon.preset", R"({"from": "hero_weapon.glb", "components": [{"type":
            "XAvatarSkinned", "m_XAvatarBoneData": "hero_bones.asset"}]})"},
        {"hero_wings.preset", R"({"from": "hero_wings.glb", "components": [{"type":
            "XAvatarSkinned", "m_XAvatarBoneData": "hero_bones.asset"}]})"},
        {"EntityCtrl.controller", R"({"parameters": {"cross": {"type": "bool", "default": true}},
            "states": {"idle": {"placeholder": "idle"}, "run": {"placeholder": "run"}}})"},
        {"glow.preset",
         R"({"children": [{"name": "Glow", "components": [{"type": "TrailRenderer"}]}]})"},
        {"spark.preset",
         R"({"children": [{"name": "Spark", "components": [{"type": "TrailRenderer"}]}]})"},
    };
    return s_Files;
}

/// The character shaders that the parts' materials use.
constexpr const char* kShaders[] = {"Default-Texture",       "Grey",
                                    "CharacterStandardXray", "CharacterFur",
                                    "CharacterMatCap",       "FastShadowsProj",
                                    "FastShadowsProjCollect"};

void CopyFolder(const std::string& from, const std::string& to) {
    engine::MakeFolders(to);
    for (const std::string& path : engine::ListTree(from)) {
        engine::WriteFile(engine::JoinPath(to, engine::FileNameOf(path)),
                          engine::ReadFile(engine::JoinPath(from, path)));
    }
}

/// A game of the hero's parts and the fight's floating-text templates, packed and installed as it
/// ships, so that every load goes through the asset service.
bool InstallGame(const std::string& scratch) {
    const std::string game = scratch + "/game";
    engine::MakeFolders(game + "/lua/game");
    engine::WriteFile(game + "/lua/game/main.lua", "");
    engine::WriteFile(game + "/default.xcfg", "{}");
    engine::WriteFile(game + "/game.json", R"({"layers": {"Floor": 8, "Wall": 9, "Entity": 10,
        "EtTrigger": 11, "ShadowsCast": 12, "ShadowsReceive": 13, "UIModel": 14}})");
    engine::WriteFile(game + "/services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    const std::string avatar = game + "/assets/avatar";
    CopyFolder(XGAME_SAMPLE_WORLD, avatar);
    CopyFolder(XGAME_CHARACTERS, avatar);
    for (const char* shader : kShaders) {
        const std::string name = std::string(shader) + ".shader";
        engine::WriteFile(engine::JoinPath(avatar, name),
                          engine::ReadFile(engine::JoinPath(XGAME_SAMPLE_SHADERS, name)));
    }
    for (const auto& [name, text] : AvatarFiles()) engine::WriteFile(avatar + "/" + name, text);
    engine::MakeFolders(game + "/assets/fight");
    engine::WriteFile(game + "/assets/fight/Damage.preset",
                      R"({"name": "Damage", "rect": {"sizeDelta": [120, 40]},
        "components": [{"type": "Ft_Text"}], "children": [{"name": "Label",
        "rect": {"sizeDelta": [120, 40]}, "components": [{"type": "Text", "fontSize": 20,
        "color": [1, 0.2, 0.2, 1]}]}]})");

    const std::string app = scratch + "/app";
    const std::string storage = scratch + "/storage";
    engine::MakeFolders(storage);
    xgame::pack::Pack(game, scratch + "/packed");
    fs::copy(scratch + "/packed/app", app, fs::copy_options::recursive);
    engine::AppFolders::Set(app, storage);
    engine::Resources::SetAppFolder(app);
    engine::GameInfo::ReadFromApp(app).NameLayers();

    using namespace xgame;
    using namespace xgame::AssetManagement;
    LauncherMode::s_AssetBundleMode = true;
    const auto list = engine::Bundle::OpenFile(AssetDefine::BuildinAssetPath() + "files");
    if (!list) return false;
    const auto text = list->Load<engine::TextAsset>(list->GetAssetNames().front());
    list->Unload(false);
    XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildinAssets =
        XAssetsFiles::Decode(text->GetText());
    const auto options = std::make_shared<GameLoaderOptions>();
    AssetManager::Instance().Initialize(options);
    options->InitLoaderOptions();
    return true;
}

/// A node made from a template's text, as the scripts' interface code makes its widgets.
Ref<SceneNode> Instantiate(const std::string& json, Transform* parent) {
    constexpr const char* kFile = "widget.preset";
    engine::AssetLibrary library(
        std::make_shared<engine::MemoryStore>(engine::MemoryStore::Files{{kFile, json}}));
    const auto original = library.Load(kFile, engine::TypeOf<SceneNode>()).As<SceneNode>();
    Ref<SceneNode> copy = original->Clone(parent);
    if (copy) copy->SetName(original->GetName());
    return copy;
}

/// The fight of `entities.lua`, whose scripts' frame runs among the fight's frame calls.
class Crowd {
public:
    explicit Crowd(benchmark::State& state) : m_State(state) {
        char scratch[] = "/tmp/xgame-bench-entities-XXXXXX";
        if (!mkdtemp(scratch)) {
            state.SkipWithError("no scratch folder");
            return;
        }
        m_Scratch = scratch;
        xgame::RegisterFightTypes(engine::TypeRegistry::Get());
        engine::Screen::SetSize(960, 540);
        if (!InstallGame(m_Scratch)) {
            state.SkipWithError("the game did not install");
            return;
        }
        // The scripts see the types registered before their machine starts.
        m_Lua = std::make_unique<engine::LuaVm>();
        m_Lua->Globals().Set(
            "instantiate", engine::Callback<Ref<SceneNode>(std::string, Transform*)>(Instantiate));
        m_Lua->Globals().Set("largestCrowd", kMany);
        m_Fight = m_Lua->Run(engine::ReadFile(XGAME_FIGHT_BENCH "/entities.lua"), "entities")
                      .As<engine::LuaTable>();
        const auto frame = m_Fight.Get<engine::LuaFunction>("frame");
        m_FrameCall =
            FightFrameUtil::Instance().AddEvent([frame](float, float) { frame.Call(); }, false);
    }

    ~Crowd() {
        FightFrameUtil::Instance().Remove(m_FrameCall);
        std::error_code ignored;
        if (!m_Scratch.empty()) fs::remove_all(m_Scratch, ignored);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Grows to `count` entities, waits for all they load, and runs until they are warm.
    bool Grow(int count) {
        m_Fight.Get<engine::LuaFunction>("grow").Call(count);
        const auto ready = m_Fight.Get<engine::LuaFunction>("ready");
        for (int frame = 0; !ready.Call<bool>(); ++frame) {
            if (frame == kLoadFrames) {
                m_State.SkipWithError("the entities did not load");
                return false;
            }
            Frame();
        }
        for (int frame = 0; frame < kWarmFrames; ++frame) Frame();
        const auto missing =
            m_Fight.Get<engine::LuaFunction>("check").Call<std::optional<std::string>>();
        if (missing) {
            m_State.SkipWithError(missing->c_str());
            return false;
        }
        m_Lua->CollectGarbage();
        return true;
    }

    static void Frame() { engine::World::Step(kFrameTime); }

    /// The median nanoseconds of a frame over a few seconds of the fight, and the blocks that those
    /// frames took from the heap, in C++ and in Lua.
    std::pair<double, int64_t> TimeFrames() {
        std::vector<double> nanoseconds(kTimedFrames);
        lua_State* lua = m_Lua->GetState();
        lua_gc(lua, LUA_GCSTOP);
        const int64_t before = bench::AllocationCount();
        for (double& took : nanoseconds) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            took =
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
        }
        const int64_t allocations = bench::AllocationCount() - before;
        lua_gc(lua, LUA_GCRESTART);
        std::ranges::nth_element(nanoseconds, nanoseconds.begin() + kTimedFrames / 2);
        return {nanoseconds[kTimedFrames / 2], allocations};
    }

private:
    benchmark::State& m_State;
    std::string m_Scratch;
    std::unique_ptr<engine::LuaVm> m_Lua;
    engine::LuaTable m_Fight;
    int m_FrameCall = 0;
};

/// What a frame would cost if it did no more than move as many transforms.
class BareLoop {
public:
    explicit BareLoop(int count) {
        for (int i = 0; i < count; ++i) {
            m_Nodes.push_back(SceneNode::Create("Bare"));
            m_Headings.push_back(i % 2 == 0 ? 1.0f : -1.0f);
        }
    }
    ~BareLoop() {
        for (const auto& node : m_Nodes) engine::Destroy(node);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    void Step() {
        for (size_t i = 0; i < m_Nodes.size(); ++i) {
            Transform& transform = m_Nodes[i]->GetTransform();
            transform.SetPosition(transform.GetPosition() +
                                  engine::Vector3(m_Headings[i] * 1.5f * kFrameTime, 0, 0));
        }
    }

private:
    std::vector<Ref<SceneNode>> m_Nodes;
    std::vector<float> m_Headings;
};

/// A fight frame of 300 entities costs, per entity, no more than one of 30, and allocates nothing
/// once warm. Both crowds stand as far apart under one camera that looks straight down, so that
/// the larger is as dense on screen and its bars overlap as often per entity. Beside it, the
/// frame's cost against a loop that only moves 300 transforms.
void Entities(benchmark::State& state) {
    Crowd crowd(state);
    if (state.error_occurred() || !crowd.Grow(kFew)) return;
    const auto [few, fewAllocations] = crowd.TimeFrames();
    if (!crowd.Grow(kMany)) return;
    const auto [many, manyAllocations] = crowd.TimeFrames();

    // A warm frame allocates nothing, with few entities or many.
    bench::CheckLimit(state, "few_allocations", static_cast<double>(fewAllocations), 0);
    bench::CheckLimit(state, "many_allocations", static_cast<double>(manyAllocations), 0);
    state.counters["few_frame_us"] = few / 1000;
    state.counters["many_frame_us"] = many / 1000;
    bench::CheckLimit(state, "per_entity_ratio", (many / kMany) / (few / kFew), kPerEntityLimit);

    BareLoop bare(kMany);
    const bench::Turns turns =
        bench::TakeTurns(state, {[] { Crowd::Frame(); }, [&bare] { bare.Step(); }});
    state.counters["frame_ns"] = turns.Median(0);
    state.counters["bare_loop_ns"] = turns.Median(1);
    state.counters["frame_over_bare_loop"] = turns.MedianRatio(0, 1);
}
// The crowd is built once per run: the world keeps what it made.
BENCHMARK(Entities)->Name("Fight/Entities")->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
