#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class Animation;
}

namespace xgame {

/// Plays a clip on an animation of the scene when created: the active scene's, through the game
/// interface, or else the one below the node named "XScene".
class XSScenePlayAnimation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSScenePlayAnimation>& type);

private:
    void OnWake() override;

    engine::Animation* FindAnimation() const;

    std::string m_AnimClipName;
    std::string m_ObjectRelative;
};

}  // namespace xgame
