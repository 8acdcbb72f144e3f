#pragma once

#include "engine/base/Asset.h"
#include "engine/script/Describable.h"

namespace engine {

/// A branch of a mixer: its volume counts for every source and group below it.
class AudioMixerGroup : public Asset {
public:
    /// At this volume or less a group is silent.
    static constexpr float kSilentDecibels = -80;

    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    explicit AudioMixerGroup(Ref<AudioMixerGroup> parent) : m_Parent(std::move(parent)) {}

    /// Null for the master.
    const Ref<AudioMixerGroup>& GetParent() const { return m_Parent; }
    /// Such as "Master/Effects/Steps".
    std::string GetPath() const;
    /// The factor that it and the groups above it put on a sound.
    float GetGain() const;

    /// In decibels.
    float volume = 0;

private:
    Ref<AudioMixerGroup> m_Parent;
};

}  // namespace engine
