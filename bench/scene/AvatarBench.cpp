#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GopManager.h"
#include "core/quality/QualityManager.h"
#include "engine/content/Bundle.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "scene/Characters.h"
#include "scene/SceneTypes.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using engine::Ref;
using engine::SceneNode;
using xgame::GopManager;
using xgame::QualityManager;
using xgame::XAvatar;
using Level = QualityManager::QualityLevel;

constexpr int kFew = 10;
constexpr int kMany = 100;
constexpr double kPerAvatarLimit = 1.2;
constexpr double kKnownPartLimit = 1.0;
constexpr int kBody = 1;

/// A part of the hero: type, skeleton template, mesh template, the part it hangs from, and bone.
struct PartSpec {
    int type;
    const char* skeleton;
    const char* mesh;
    int attachPartType;
    const char* attachBone;
};

constexpr PartSpec kHero[] = {
    {kBody, "hero_skl.preset", "hero_body.preset", -1, ""}, {2, "", "hero_head.preset", kBody, ""},
    {3, "", "hero_weapon.preset", kBody, "Hand.R"},         {5, "", "hero_wings.preset", kBody, ""},
    {9, "", "hero_wings.preset", kBody, "Chest"},
};

/// Avatars of the hero's five parts, whose templates wait in the part pool as a re-dressed
/// character finds them, so that nothing needs the asset service.
class Avatars {
public:
    Avatars(engine::Bundle& bundle, int count) {
        xgame::SceneNodePool& pool = *GopManager::Instance()->TryGet(GopManager::Avatar);
        for (int i = 0; i < count; ++i) {
            for (const PartSpec& part : kHero) {
                for (const char* name : {part.skeleton, part.mesh}) {
                    if (*name) pool.Release(bundle.Load<SceneNode>(name)->Clone(), name);
                }
            }
            auto node = SceneNode::Create("Avatar");
            auto& avatar = node->AddComponent<XAvatar>();
            for (const PartSpec& part : kHero) {
                avatar.AddPart(part.type, std::string(part.skeleton), std::string(part.mesh),
                               part.attachPartType, std::string(part.attachBone));
            }
            m_Avatars.emplace_back(&avatar);
        }
    }

    // The avatars and the parts parked for them go, so that later benchmarks step none of them.
    ~Avatars() {
        for (const auto& avatar : m_Avatars) {
            if (avatar) engine::Destroy(avatar->GetNode());
        }
        engine::World::Step(1.0f / 30);
        if (GopManager* pools = GopManager::Instance())
            pools->TryGet(GopManager::Avatar)->UnloadAll();
    }
    Avatars(const Avatars&) = delete;
    Avatars& operator=(const Avatars&) = delete;

    /// Adds every part again, with the names it has.
    void AddKnownParts() const {
        for (const auto& avatar : m_Avatars) {
            for (const Names& part : m_Names) {
                m_Kept = avatar->AddPart(part.type, part.skeleton, part.mesh, part.attachPartType,
                                         part.attachBone);
            }
        }
    }

    /// One bone lookup on each avatar's skeleton.
    void LookUpBones() const {
        for (const auto& avatar : m_Avatars) m_Bone = avatar->GetPart(kBody)->GetBone(m_Hand);
    }

    /// What the quality event does to these avatars, for a level other than the last.
    void FollowQualityChange() {
        m_IsHigh = !m_IsHigh;
        QualityManager::SetQuality(m_IsHigh ? Level::High : Level::Middle, false, false);
        for (const auto& avatar : m_Avatars) {
            avatar->UpdateBoneEffQuality();
            avatar->UpdatePartMaterialQuality();
        }
    }

    int CountBoundParts() const {
        int bound = 0;
        for (const auto& avatar : m_Avatars) {
            for (const PartSpec& part : kHero) {
                const auto found = avatar->GetPart(part.type);
                bound += found && found->GetMeshSceneNode() &&
                         found->GetMeshSceneNode()->IsActiveInHierarchy();
            }
        }
        return bound;
    }

private:
    std::vector<Ref<XAvatar>> m_Avatars;
    /// A part's arguments, made once so that the calls do not build them.
    struct Names {
        int type;
        std::optional<std::string> skeleton;
        std::optional<std::string> mesh;
        int attachPartType;
        std::optional<std::string> attachBone;
    };
    std::vector<Names> m_Names = [] {
        std::vector<Names> names;
        for (const PartSpec& part : kHero) {
            names.push_back(
                {part.type, part.skeleton, part.mesh, part.attachPartType, part.attachBone});
        }
        return names;
    }();
    std::string m_Hand = "Hand.R";
    mutable std::shared_ptr<xgame::XAvatarPart> m_Kept;
    mutable Ref<engine::Transform> m_Bone;
    bool m_IsHigh = true;
};

bool SetUp(benchmark::State& state, Ref<engine::Bundle>& bundle) {
    xgame::RegisterSceneTypes(engine::TypeRegistry::Get());
    // The quality level is a stored setting, kept here in a folder of this run.
    static const bool s_HasFolders = [] {
        char storage[] = "/tmp/xgame-bench-avatar-XXXXXX";
        if (!mkdtemp(storage)) return false;
        engine::AppFolders::Set(storage, storage);
        return true;
    }();
    if (!s_HasFolders) {
        state.SkipWithError("no folder for the stored settings");
        return false;
    }
    QualityManager::SetQuality(Level::High, false, false);
    bundle = bench::OpenCharacters();
    if (!bundle) state.SkipWithError("the characters did not load");
    return bundle != nullptr;
}

/// Adding parts that are in place already: nothing loads or binds again, so it costs no more
/// than looking a bone up on each skeleton.
void KnownPart(benchmark::State& state) {
    Ref<engine::Bundle> bundle;
    if (!SetUp(state, bundle)) return;
    const Avatars avatars(*bundle, kMany);
    engine::World::Step(1.0f / 30);
    if (avatars.CountBoundParts() != kMany * static_cast<int>(std::size(kHero))) {
        return state.SkipWithError("the parts did not bind");
    }
    const int64_t allocations = bench::AllocationCount();
    avatars.AddKnownParts();
    if (bench::AllocationCount() != allocations)
        return state.SkipWithError("a known part allocated");
    bench::Compare(
        state, kKnownPartLimit, [&] { avatars.AddKnownParts(); },
        [&] {
            for (int i = 0; i < static_cast<int>(std::size(kHero)); ++i) avatars.LookUpBones();
        },
        kMany * static_cast<int>(std::size(kHero)));
}
BENCHMARK(KnownPart)->Name("Avatar/KnownPart")->Unit(benchmark::kMicrosecond);

/// A change of the quality level as each avatar follows it, on ten times the avatars, costs ten
/// times as much; and once warm it allocates nothing.
void Quality(benchmark::State& state) {
    Ref<engine::Bundle> bundle;
    if (!SetUp(state, bundle)) return;
    Avatars many(*bundle, kMany);
    Avatars few(*bundle, kFew);
    engine::World::Step(1.0f / 30);
    // Through the event, every avatar follows; the whole of a warm change allocates nothing.
    bool isHigh = true;
    for (int i = 0; i < 4; ++i) {
        isHigh = !isHigh;
        QualityManager::SetQuality(isHigh ? Level::High : Level::Middle, true, false);
    }
    const int64_t allocations = bench::AllocationCount();
    for (int i = 0; i < 4; ++i) {
        isHigh = !isHigh;
        QualityManager::SetQuality(isHigh ? Level::High : Level::Middle, true, false);
    }
    if (bench::AllocationCount() != allocations) {
        return state.SkipWithError("a quality change allocated");
    }
    // Each set flips its own level, so that every call is a change for its avatars.
    bench::Compare(
        state, kPerAvatarLimit, [&] { many.FollowQualityChange(); },
        [&] {
            for (int i = 0; i < kMany / kFew; ++i) few.FollowQualityChange();
        },
        kMany);
}
BENCHMARK(Quality)->Name("Avatar/Quality")->Unit(benchmark::kMicrosecond);

}  // namespace
