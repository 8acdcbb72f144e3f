#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class ParticleSystem;
}

namespace xgame::XGame::Fight {

/// Fits one effect to a quality level: switches its children by the suffix of their names
/// ("_high", "_mid", "_low", "_slow") and caps each particle system at a share of its template's
/// count, the share chosen by how many particles the whole effect carries and whose effect it is.
class ETQualityAgent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ETQualityAgent>& type);

    /// A level below 1 counts as 2. Nothing happens when the level is the last one applied,
    /// unless `bforce`. The children and particle systems are taken on the first call.
    void ShowByQuality(int curQuleve, bool bforce);
    /// Chooses the shares from the active particle systems, for this effect's owner.
    void CheckPartices();
    /// Chooses the shares of a cut-scene effect, from all its particle systems.
    void CheckPartices2();

    /// The particles that the last pass allowed, summed.
    int showPartices = 0;
    /// The template particles that chose the shares.
    int defaultPartices = 0;
    float lowPrecent = 1;
    float normalPrecent = 1;
    float hightPrecent = 1;
    /// Set by the caller: -1 no limit, 0 the local player's own effect, others another's.
    int belongType = -1;
    /// A cut-scene effect: its own shares, and inactive systems are capped too.
    bool isCgStory = false;

private:
    struct Captured {
        engine::Ref<engine::ParticleSystem> system;
        int maxParticles = 0;
    };

    void InitChilds();
    void MyselfCtrl();
    void OtherCtrl();
    void UpdateVisible(int level);
    void UpdateGameObj(engine::Transform* child, int level);
    void UpdatePartices(int level);
    void ForceLimitParticle(int quality, engine::ParticleSystem& system, int captured);
    void SetShares(float low, float normal, float high);

    std::vector<Captured> m_Particles;
    std::optional<std::vector<engine::Ref<engine::Transform>>> m_AllChilds;
    int m_GameQuilty = -10;
};

}  // namespace xgame::XGame::Fight
