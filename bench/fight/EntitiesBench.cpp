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
#include "assets/options/DefaultAssetLoaderOptions.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/pools/GopManager.h"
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
#include "engine/script/LuaVm.h"
#include "engine/script/MarshalCollections.h"
#include "engine/script/Signature.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "fight/FightTypes.h"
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
/// Frames of one timed turn of a crowd: a second, in which each entity does all it does.
constexpr int kTurnFrames = 30;
/// Frames that a new crowd runs before it is timed: every text channel, bar and pool is warm.
constexpr int kWarmFrames = 300;
/// Frames that a crowd runs, untimed, when it comes back to fight: the parked crowd's last numbers
/// fade, and its own float again.
constexpr int kRewarmFrames = 90;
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

/// Leaves the asset service as a process starts with it, so that later benchmarks find no game's
/// assets: with them, an avatar would load the effects that go with its parts.
void UninstallGame() {
    using namespace xgame;
    using namespace xgame::AssetManagement;
    LauncherMode::s_AssetBundleMode = false;
    XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildinAssets = nullptr;
    AssetManager::Instance().Initialize(std::make_shared<DefaultAssetLoaderOptions>());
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

    // The fight ends as a game's does, and takes its entities, bars and cameras with it.
    ~Crowd() {
        FightFrameUtil::Instance().Remove(m_FrameCall);
        if (m_Lua) m_Fight.Get<engine::LuaFunction>("clear").Call();
        // What the entities parked in the pools would otherwise expire in later benchmarks.
        if (xgame::GopManager* pools = xgame::GopManager::Instance()) pools->ClearAll(std::nullopt);
        Frame();
        m_Fight = {};
        m_Lua.reset();
        UninstallGame();
        std::error_code ignored;
        if (!m_Scratch.empty()) fs::remove_all(m_Scratch, ignored);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Adds a crowd of `count` entities, waits for all they load, and runs it until it is warm.
    /// It fights from now on; the number to `Switch` back to it, or 0 when it did not load.
    int Grow(int count) {
        const int crowd = m_Fight.Get<engine::LuaFunction>("grow").Call<int>(count);
        const auto ready = m_Fight.Get<engine::LuaFunction>("ready");
        for (int frame = 0; !ready.Call<bool>(); ++frame) {
            if (frame == kLoadFrames) {
                m_State.SkipWithError("the entities did not load");
                return 0;
            }
            Frame();
        }
        for (int frame = 0; frame < kWarmFrames; ++frame) Frame();
        const auto missing =
            m_Fight.Get<engine::LuaFunction>("check").Call<std::optional<std::string>>();
        if (missing) {
            m_State.SkipWithError(missing->c_str());
            return 0;
        }
        return crowd;
    }

    /// Parks the crowd that fights and brings back `crowd`, which then runs a few frames to warm
    /// again: none of this is timed.
    void Switch(int crowd) {
        m_Fight.Get<engine::LuaFunction>("switch").Call(crowd);
        for (int frame = 0; frame < kRewarmFrames; ++frame) Frame();
    }

    int CountFighting() const { return m_Fight.Get<engine::LuaFunction>("count").Call<int>(); }

    static void Frame() { engine::World::Step(kFrameTime); }

    /// A second of the fight: each entity turns, loses health and floats its number once.
    static void Turn() {
        for (int frame = 0; frame < kTurnFrames; ++frame) Frame();
    }

    lua_State* GetLua() const { return m_Lua->GetState(); }

private:
    benchmark::State& m_State;
    std::string m_Scratch;
    std::unique_ptr<engine::LuaVm> m_Lua;
    engine::LuaTable m_Fight;
    int m_FrameCall = 0;
};

/// A fight frame of 300 entities costs, per entity, no more than one of 30, and allocates nothing
/// once warm. The crowds fight in turns, a second at a time, so that a busy machine slows both
/// alike; both stand on the same ground under one camera that looks straight down, so that the
/// larger is as dense on screen and its bars overlap as often per entity.
void Entities(benchmark::State& state) {
    Crowd crowd(state);
    if (state.error_occurred()) return;
    const int few = crowd.Grow(kFew);
    if (few == 0) return;
    const int many = crowd.Grow(kMany);
    if (many == 0) return;
    crowd.Switch(few);
    if (crowd.CountFighting() != kFew) return state.SkipWithError("the crowds did not switch");

    // The scripts' collector waits while the frames are timed, so that what they allocate counts.
    lua_State* lua = crowd.GetLua();
    lua_gc(lua, LUA_GCCOLLECT);
    lua_gc(lua, LUA_GCSTOP);
    const bench::Turns turns =
        bench::TakeTurns(state, {[] { Crowd::Turn(); }, [] { Crowd::Turn(); }},
                         {[&] { crowd.Switch(few); }, [&] { crowd.Switch(many); }});
    lua_gc(lua, LUA_GCRESTART);

    // A warm frame allocates nothing, with few entities or many.
    bench::CheckCount(state, "few_allocations", static_cast<double>(turns.allocations[0]), 0);
    bench::CheckCount(state, "many_allocations", static_cast<double>(turns.allocations[1]), 0);
    state.counters["few_frame_us"] = turns.Median(0) / kTurnFrames / 1000;
    state.counters["many_frame_us"] = turns.Median(1) / kTurnFrames / 1000;
    bench::CheckLimit(state, "per_entity_ratio", turns.MedianRatio(1, 0) * kFew / kMany,
                      kPerEntityLimit);
}
BENCHMARK(Entities)->Name("Fight/Entities")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
