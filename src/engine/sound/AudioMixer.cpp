/*
 * Finds groups by a piece of their path, through a flat list, or by parameter name, through a map
 * to the owning group. A parameter stands for its group's `volume` field, so a source hears the
 * new value when it next asks the group for its gain.
 */
#include "engine/sound/AudioMixer.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Method<&AudioMixer::FindMatchingGroups>("FindMatchingGroups(path)")
        .Method<&AudioMixer::SetFloat>("SetFloat(parameter, decibels)")
        .Method<&AudioMixer::GetFloat>("GetFloat(parameter)");
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const {
    // The slashes make whole names match: "Effects" is sought as "/Effects/", which is in
    // "/Master/Effects/Steps/" but not in "/Master/SoundEffects/".
    const std::string wanted = "/" + std::string(path) + "/";
    std::vector<Ref<AudioMixerGroup>> matches;
    for (const auto& group : m_Groups) {
        if (group && ("/" + group->GetPath() + "/").find(wanted) != std::string::npos) {
            matches.push_back(group);
        }
    }
    return matches;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    AudioMixerGroup* group = FindOwnerOf(parameter);
    // Stored unbounded, so `GetFloat` gives back the same number; `GetGain` applies the limits.
    if (group) group->volume = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const AudioMixerGroup* group = FindOwnerOf(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindOwnerOf(const std::string& parameter) const {
    const auto found = m_Parameters.find(parameter);
    return found == m_Parameters.end() ? nullptr : found->second.Get();
}

}  // namespace engine
