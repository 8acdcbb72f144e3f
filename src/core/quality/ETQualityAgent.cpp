#include "core/quality/ETQualityAgent.h"

#include <cmath>
#include <string_view>

#include "engine/base/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGame::Fight {
namespace {

constexpr int kNoLimit = -1;
constexpr int kOwnEffect = 0;
constexpr int kNormalLevel = 3;

/// One row of shares: from this many template particles up.
struct ShareRow {
    int above;
    float low;
    float normal;
    float high;
};

constexpr ShareRow kOwnRows[] = {{400, 0.15f, 0.2f, 0.5f},
                                 {300, 0.2f, 0.35f, 0.7f},
                                 {200, 0.35f, 0.5f, 0.9f},
                                 {100, 0.5f, 0.7f, 1},
                                 {-1, 0.7f, 0.9f, 1}};
constexpr ShareRow kOtherRows[] = {
    {200, 0.3f, 0.4f, 0.5f}, {100, 0.3f, 0.4f, 0.6f}, {-1, 0.5f, 0.6f, 0.7f}};
constexpr ShareRow kCutSceneRows[] = {
    {1000, 0.3f, 0.6f, 1}, {500, 0.7f, 0.8f, 1}, {-1, 0.8f, 0.9f, 1}};

template <std::size_t N>
const ShareRow& RowFor(const ShareRow (&rows)[N], int particles) {
    for (const ShareRow& row : rows) {
        if (particles > row.above) return row;
    }
    return rows[N - 1];
}

/// The suffixes that switch a child, in lower case, each with the lowest level that shows it; the
/// first that a name holds decides, wherever it stands and in any case.
struct Suffix {
    std::string_view word;
    int shownAbove;
};
constexpr Suffix kSuffixes[] = {{"_high", 3}, {"_mid", 2}, {"_low", 1}, {"_slow", 0}};

bool StartsWithIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size()) return false;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

/// The first of `kSuffixes` that `name` holds, or null: one pass over the name, since every quality
/// change asks again of each child.
const Suffix* SuffixOf(std::string_view name) {
    const Suffix* first = std::end(kSuffixes);
    for (std::size_t at = name.find('_'); at != std::string_view::npos && first != kSuffixes;
         at = name.find('_', at + 1)) {
        for (const Suffix* suffix = kSuffixes; suffix != first; ++suffix) {
            if (StartsWithIgnoringCase(name.substr(at), suffix->word)) {
                first = suffix;
                break;
            }
        }
    }
    return first == std::end(kSuffixes) ? nullptr : first;
}

/// Setting a child to the state it is in would only make it look at its parents again, which every
/// forced pass would do for every child.
void Switch(engine::SceneNode& node, bool active) {
    if (node.IsActiveSelf() != active) node.SetActive(active);
}

bool IsActive(const engine::Ref<engine::ParticleSystem>& system) {
    return system && system->GetNode().IsActiveInHierarchy();
}

}  // namespace

void ETQualityAgent::Describe(engine::TypeBuilder<ETQualityAgent>& type) {
    using A = ETQualityAgent;
    type.Stored<&A::showPartices>("showPartices")
        .Stored<&A::defaultPartices>("defaultPartices")
        .Stored<&A::lowPrecent>("lowPrecent")
        .Stored<&A::normalPrecent>("normalPrecent")
        .Stored<&A::hightPrecent>("hightPrecent")
        .Stored<&A::belongType>("belongType")
        .Stored<&A::isCgStory>("isCgStory")
        .Method<&A::ShowByQuality>("ShowByQuality(curQuleve, bforce)")
        .Method<&A::CheckPartices>("CheckPartices")
        .Method<&A::CheckPartices2>("CheckPartices2");
}

void ETQualityAgent::ShowByQuality(int curQuleve, bool bforce) {
    if (!m_AllChilds) InitChilds();
    const int level = curQuleve < 1 ? 2 : curQuleve;
    if (m_GameQuilty == level && !bforce) return;
    UpdateVisible(level);
    isCgStory ? CheckPartices2() : CheckPartices();
    UpdatePartices(level);
    m_GameQuilty = level;
}

void ETQualityAgent::InitChilds() {
    // Children that are inactive now are never switched; particle systems are all kept.
    m_AllChilds.emplace();
    for (engine::Transform* child : GetNode().GetComponentsInChildren<engine::Transform>()) {
        m_AllChilds->emplace_back(*child);
    }
    for (engine::ParticleSystem* system :
         GetNode().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        m_Particles.push_back({*system, system->GetMaxParticles()});
    }
}

void ETQualityAgent::UpdateVisible(int level) {
    // The list is made once, before the first switch; a child that a script destroys while
    // another is switched tests false.
    for (std::size_t i = 0; i < m_AllChilds->size(); ++i) {
        const engine::Ref<engine::Transform>& child = (*m_AllChilds)[i];
        UpdateGameObj(child ? &*child : nullptr, level);
    }
}

void ETQualityAgent::UpdateGameObj(engine::Transform* child, int level) {
    if (!child) return;
    engine::SceneNode& node = child->GetNode();
    if (belongType == kNoLimit) return Switch(node, true);
    // A child without a suffix is left as it is.
    if (const Suffix* suffix = SuffixOf(node.GetName())) Switch(node, level > suffix->shownAbove);
}

void ETQualityAgent::CheckPartices() {
    defaultPartices = 0;
    for (const Captured& entry : m_Particles) {
        if (IsActive(entry.system)) defaultPartices += entry.maxParticles;
    }
    belongType == kOwnEffect ? MyselfCtrl() : OtherCtrl();
}

void ETQualityAgent::CheckPartices2() {
    defaultPartices = 0;
    for (const Captured& entry : m_Particles) defaultPartices += entry.maxParticles;
    const ShareRow& row = RowFor(kCutSceneRows, defaultPartices);
    SetShares(row.low, row.normal, row.high);
}

void ETQualityAgent::MyselfCtrl() {
    const ShareRow& row = RowFor(kOwnRows, defaultPartices);
    SetShares(row.low, row.normal, row.high);
}

void ETQualityAgent::OtherCtrl() {
    const ShareRow& row = RowFor(kOtherRows, defaultPartices);
    SetShares(row.low, row.normal, row.high);
}

void ETQualityAgent::SetShares(float low, float normal, float high) {
    lowPrecent = low;
    normalPrecent = normal;
    hightPrecent = high;
}

void ETQualityAgent::UpdatePartices(int level) {
    showPartices = 0;
    for (const Captured& entry : m_Particles) {
        if (!entry.system || !(isCgStory || IsActive(entry.system))) continue;
        ForceLimitParticle(level, *entry.system, entry.maxParticles);
    }
}

void ETQualityAgent::ForceLimitParticle(int quality, engine::ParticleSystem& system, int captured) {
    int limit = captured;
    if (belongType != kNoLimit) {
        const float share = quality > kNormalLevel    ? hightPrecent
                            : quality == kNormalLevel ? normalPrecent
                                                      : lowPrecent;
        limit = static_cast<int>(std::ceil(static_cast<float>(captured) * share));
    }
    system.SetMaxParticles(limit);
    showPartices += limit;
}

}  // namespace xgame::XGame::Fight
