#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/WalkMap.h"
#include "engine/world/Component.h"

namespace xgame {

class AutoJumpLinks;

/// The links of one chained jump, and how many of its steps are done. The auto-jump agent
/// advances and resets `jumpstep`.
class AutoJumpGroup : public engine::Component {
public:
    using Links = engine::WalkMap<std::int32_t, engine::Ref<AutoJumpLinks>>;

    static void Describe(engine::TypeBuilder<AutoJumpGroup>& type);

    /// Groups that have started and are not destroyed yet.
    static int GetCount() { return s_Count; }

    /// Every link has been jumped; true at once for a group without links.
    bool IsJumpFinish() const { return jumpstep >= static_cast<int>(m_Jumps.Size()); }
    /// By the links' instance ids.
    const Links& GetJumps() const { return m_Jumps; }
    void AddLink(AutoJumpLinks& link);
    void RemoveLink(const AutoJumpLinks& link);

    int jumpstep = 0;
    std::string groupName;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline int s_Count = 0;

    Links m_Jumps;
    bool m_Counted = false;
};

}  // namespace xgame
