#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/base/WalkList.h"
#include "engine/script/Describable.h"

namespace xgame::XGUI {

class XHotSpot;

/// One notice of the red-dot tree. A leaf is switched; any other is on while one of its children
/// is.
class HotSpotNode : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<HotSpotNode>& type);

    HotSpotNode(std::string path, const std::shared_ptr<HotSpotNode>& parent);

    /// The whole path.
    const std::string& GetNodeName() const { return m_NodeName; }
    bool IsActive() const { return m_Active; }
    /// The component that shows it while it is the only one; `targets` holds them all.
    engine::Ref<XHotSpot> GetTarget() const;
    std::vector<engine::Ref<XHotSpot>> GetTargets() const;
    /// Only for a leaf. Its components and those of all its ancestors are told.
    void SetActive(bool active);
    int GetActiveChildCount() const;
    std::vector<std::string> GetActiveChildNodeName() const;
    /// A line for it and for each node below it.
    std::string ToString() const;

private:
    friend class XHotSpot;

    void SetActiveInternal(bool active);

    std::string m_NodeName;
    bool m_Active = false;
    int m_Depth;
    std::weak_ptr<HotSpotNode> m_Parent;
    std::vector<std::shared_ptr<HotSpotNode>> m_Children;
    /// Shown notices may add and remove targets from inside `Show`.
    engine::WalkList<engine::Ref<XHotSpot>> m_Targets;
};

}  // namespace xgame::XGUI
