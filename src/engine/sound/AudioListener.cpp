/*
 * Keeps the enabled listeners in one shared list, in the order they were enabled. The current one
 * is the back of that list, so when it is disabled the one enabled before it takes over.
 */
#include "engine/sound/AudioListener.h"

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

std::vector<Ref<AudioListener>>& Enabled() {
    return Immortal<std::vector<Ref<AudioListener>>>();
}

}  // namespace

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Property<&AudioListener::GetCurrent>("current").Function<&AudioListener::ToListenerSpace>(
        "ToListenerSpace(position)");
}

Ref<AudioListener> AudioListener::GetCurrent() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

// Moves the point to the listener's origin first and then undoes its rotation. An unrotated
// listener at (0, 0, 5) has the world's (0, 0, 8) at (0, 0, 3).
Vector3 AudioListener::ToListenerSpace(Vector3 position) {
    const Ref<AudioListener> listener = GetCurrent();
    if (!listener) return position;
    const Transform& ears = listener->GetTransform();
    return ears.GetRotation().Inverse() * (position - ears.GetPosition());
}

void AudioListener::OnEnable() {
    Enabled().emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), Ref<AudioListener>(this));
}

}  // namespace engine
