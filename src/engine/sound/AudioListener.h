#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {

/// The ears that placed sounds are heard with. Of several, the one enabled last counts; without
/// any, sounds are heard from the world's origin.
class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    static Ref<AudioListener> GetCurrent();
    /// A point of the world as the current listener has it, unscaled: +z is ahead.
    static Vector3 ToListenerSpace(Vector3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
