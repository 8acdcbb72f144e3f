/*
 * Installs a small game with effects for scripts, and lets them read the asset cache's reference
 * counts and an effect's particle limits.
 */
#include "EffectGame.h"

#include "assets/AssetCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"

namespace test {

void EffectGame::Describe(engine::TypeBuilder<EffectGame>& type) {
    type.Function<&Install>("Install")
        .Function<&CountReferences>("CountReferences(assetName)")
        .Function<&Limits>("Limits(effect)");
}

void EffectGame::Install() {
    // The temporary TempFolder lives until InstallGame returns, so nothing packed there can be
    // used afterwards through this object.
    InstallGame(std::string(Folder()) + "/effects/game", TempFolder());
}

int EffectGame::CountReferences(const std::string& assetName) {
    const auto& records = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
    // An asset without a record counts as 0, so a script cannot tell it from one whose record has
    // no references left.
    return records.contains(assetName) ? records.at(assetName)->referenceCount : 0;
}

std::vector<int> EffectGame::Limits(engine::SceneNode& effect) {
    std::vector<int> limits;
    for (auto* system : effect.GetComponentsInChildren<engine::ParticleSystem>(true))
        limits.push_back(system->GetMaxParticles());
    return limits;
}

}  // namespace test
