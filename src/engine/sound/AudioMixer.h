#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/sound/AudioMixerGroup.h"

namespace engine {

/// A tree of groups under "Master", whose volumes can be set by parameter name.
class AudioMixer : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// The groups whose path holds `path` as whole names, parents first: "Master" gives them all.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

    /// Returns whether there is such a parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    friend class MixerImporter;

    AudioMixerGroup* FindOwnerOf(const std::string& parameter) const;

    std::vector<Ref<AudioMixerGroup>> m_Groups;
    std::map<std::string, Ref<AudioMixerGroup>> m_Parameters;
};

}  // namespace engine
