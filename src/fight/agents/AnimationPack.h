#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Asset.h"
#include "engine/script/Describable.h"

namespace xgame::fight {

/// Many named clips in one stored asset, so that a whole set of replacement clips arrives in one
/// load. The game only reads packs; adding and cleaning serve the tool that builds them.
class AnimationPack : public engine::Asset {
public:
    struct AnimaData {
        static void Describe(engine::TypeBuilder<AnimaData>& type);

        std::string key;
        engine::Ref<engine::AnimationClip> clip;
    };

    static void Describe(engine::TypeBuilder<AnimationPack>& type);

    /// The first entry's clip of that key; null without one. The lookup is built on first use
    /// and not rebuilt afterwards.
    engine::Ref<engine::AnimationClip> GetClip(const std::string& name);
    int Count() const { return static_cast<int>(m_List.size()); }
    /// Replaces the first entry of that key by a new one at the end; a lookup already built keeps
    /// what it had.
    void AddClip(const std::string& name, const engine::Ref<engine::AnimationClip>& clip);
    void Clean();

private:
    /// Stored as "m_list".
    std::vector<AnimaData> m_List;
    std::optional<std::map<std::string, engine::Ref<engine::AnimationClip>, std::less<>>> m_ClipMap;
};

}  // namespace xgame::fight
