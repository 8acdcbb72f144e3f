#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {
class Animation;
}

namespace xgame {

/// One animation to play, after a delay.
struct AnimItem {
    static void Describe(engine::TypeBuilder<AnimItem>& type);

    engine::Ref<engine::Animation> anim;
    /// Seconds to wait before playing.
    float playTime = 0;
};

/// Plays the default clips of several animations, each after its own delay.
class AnimPlay : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimPlay>& type);

    void Play();

private:
    void OnEnable() override;

    engine::Routine PlayLater(engine::Ref<engine::Animation> anim, float delay);

    bool m_PlayAutomatically = false;
    std::vector<AnimItem> m_PlayAnims;
};

}  // namespace xgame
