#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// Ends objects and frees their memory, when the frame loop says that nothing is using them.
class Reaper {
public:
    static Reaper& Get();

    /// Tears `object` down and buries it, unless that has already begun.
    static void End(Object& object);

    void Doom(Object& object) { m_Doomed.emplace_back(object); }
    /// Notes an asset that lost its last reference. It is spared if it gains one in time.
    void Suspect(ObjectBlock& block);
    void Bury(Object& object) { m_Buried.push_back(&object); }

    bool HasWork() const;
    /// Ends the doomed objects and the unreferenced assets.
    void EndDoomed();
    void FreeBuried();

private:
    std::vector<Ref<Object>> m_Doomed;
    std::vector<ObjectBlock*> m_Suspects;
    std::vector<Object*> m_Buried;
};

}  // namespace engine
