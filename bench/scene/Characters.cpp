/*
 * Gathers file contents in a map keyed by bare file name, adds generated presets for the hero's
 * skeleton and parts, then packs the map into an archive in memory and opens that as the bundle.
 */
#include "scene/Characters.h"

#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"

engine::Ref<engine::Bundle> bench::OpenCharacters(std::map<std::string, std::string> extra) {
    std::map<std::string, std::string> files = std::move(extra);
    for (const char* folder : {XGAME_CHARACTERS, XGAME_SAMPLE_WORLD}) {
        for (const std::string& path : engine::ListTree(folder)) {
            // Keys drop the folder path and emplace keeps an entry already there, so a file in
            // `extra` wins over one from the folders, and the first folder wins over the second.
            files.emplace(engine::FileNameOf(path),
                          engine::ReadFile(engine::JoinPath(folder, path)));
        }
    }
    // The part templates name their bones, as the art pipeline makes them.
    files["hero_bones.asset"] = R"({"type": "XAvatarBoneData", "m_RootBoneName": "Hips",
        "m_BoneNames": ["Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "LowerArm.L",
        "Hand.L", "UpperArm.R", "LowerArm.R", "Hand.R", "Weapon", "UpperLeg.L", "LowerLeg.L",
        "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R", "Wing.L", "Wing.R"]})";
    // Assignment, unlike the emplace above, replaces an entry of the same name, even one from
    // `extra`.
    files["hero_skl.preset"] = R"({"from": "hero_skeleton.glb"})";
    for (const char* part : {"body", "head", "weapon", "wings"}) {
        // For "body" this makes hero_body.preset, which draws on hero_body.glb and names the bone
        // list stored above.
        files[std::string("hero_") + part + ".preset"] =
            std::string(R"({"from": "hero_)") + part +
            R"(.glb", "components": [{"type": "XAvatarSkinned",
                "m_XAvatarBoneData": "hero_bones.asset"}]})";
    }
    std::vector<engine::Archive::Entry> entries;
    // The bytes are moved out, so `files` must not be read after this loop; entries follow the
    // map's name order.
    for (auto& [name, bytes] : files) entries.push_back({name, std::move(bytes)});
    return engine::Bundle::OpenMemory("characters", engine::Archive::Pack(entries));
}
