/*
 * Turns a group's decibels into a linear factor and multiplies it by those of its parents,
 * recursing up to the group that has none.
 */
#include "engine/sound/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr float kLoudestDecibels = 20;
constexpr float kDecibelsPerTenfold = 20;

}  // namespace

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Property<&AudioMixerGroup::GetParent>("parent")
        .Property<&AudioMixerGroup::GetPath>("path")
        .Property<&AudioMixerGroup::GetGain>("gain")
        .Field<&AudioMixerGroup::volume>("volume");
}

std::string AudioMixerGroup::GetPath() const {
    return m_Parent ? m_Parent->GetPath() + "/" + GetName() : GetName();
}

float AudioMixerGroup::GetGain() const {
    // Written as a negation so that NaN gives silence too.
    if (!(volume > kSilentDecibels)) return 0;
    // Twenty decibels are a factor of ten: -20 gives 0.1, 0 gives 1, and 20 or more gives 10.
    const float gain = std::pow(10.0f, std::min(volume, kLoudestDecibels) / kDecibelsPerTenfold);
    return m_Parent ? gain * m_Parent->GetGain() : gain;
}

}  // namespace engine
