/*
 * Builds a mixer from JSON by walking its groups from the top down. A group joins the mixer's list
 * before its children are read, which gives the parents-first order that `FindMatchingGroups`
 * returns. Parameters go into one map for the whole mixer. Errors are thrown inside the callbacks
 * given to `Mistakes`.
 */
#include "engine/sound/MixerImporter.h"

#include <stdexcept>

#include "engine/content/AssetImport.h"
#include "engine/script/Stored.h"

namespace engine {
namespace {

constexpr std::string_view kMaster = "Master";

const std::string& ReadName(const Json& group) {
    const Json* name = group.Find("name");
    if (!name || name->AsText().empty()) throw std::runtime_error("a group needs a name");
    return name->AsText();
}

}  // namespace

void MixerImporter::Build(AssetImport& import) {
    ReadGroup(import, *import.Make<AudioMixer>(), m_Json, nullptr);
}

void MixerImporter::ReadGroup(AssetImport& import, AudioMixer& mixer, const Json& json,
                              const Ref<AudioMixerGroup>& parent) {
    const auto group = MakeAsset<AudioMixerGroup>(parent);
    import.Add(group, parent ? ReadName(json) : kMaster);
    mixer.m_Groups.push_back(group);

    Mistakes& mistakes = import.GetMistakes();
    mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key == "volume") {
            group->volume = detail::ReadFloat(value);
        } else if (key == "parameter") {
            // `emplace` leaves an existing entry as it is, so the first group read keeps the
            // parameter.
            if (!mixer.m_Parameters.emplace(value.AsText(), group).second) {
                throw std::runtime_error("another group has this parameter");
            }
        } else if (key == "groups") {
            for (const Json& child : value.AsArray()) {
                // The child's name is read first, to report its mistakes under. A child without
                // one throws out of this loop, so the children after it are not read.
                mistakes.At(ReadName(child), [&] { ReadGroup(import, mixer, child, group); });
            }
        } else if (key != "name") {
            throw std::runtime_error("a mixer group has no such field");
        } else if (value.AsText() != group->GetName()) {
            throw std::runtime_error("the top group is named " + std::string(kMaster));
        }
    });
}

}  // namespace engine
