#include "fight/agents/AnimationPack.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace xgame {

void AnimationPack::AnimaData::Describe(engine::TypeBuilder<AnimaData>& type) {
    type.Constructor<>().Stored<&AnimaData::key>("key").Stored<&AnimaData::clip>("clip");
}

void AnimationPack::Describe(engine::TypeBuilder<AnimationPack>& type) {
    using P = AnimationPack;
    type.Constructor<>()
        .Stored<&P::m_list>("m_list")
        .Method<&P::GetClip>("GetClip(name)")
        .Method<&P::Count>("Count")
        .Method<&P::AddClip>("AddClip(name, clip)")
        .Method<&P::Clean>("Clean");
}

engine::Ref<engine::AnimationClip> AnimationPack::GetClip(const std::string& name) {
    if (!m_clipMap) {
        m_clipMap.emplace();
        for (const AnimaData& data : m_list) m_clipMap->try_emplace(data.key, data.clip);
    }
    const auto found = m_clipMap->find(name);
    return found != m_clipMap->end() ? found->second : nullptr;
}

void AnimationPack::AddClip(const std::string& name,
                            const engine::Ref<engine::AnimationClip>& clip) {
    const auto found = std::ranges::find(m_list, name, &AnimaData::key);
    if (found != m_list.end()) m_list.erase(found);
    m_list.push_back({name, clip});
}

void AnimationPack::Clean() {
    if (m_clipMap) m_clipMap->clear();
    m_list.clear();
}

}  // namespace xgame
