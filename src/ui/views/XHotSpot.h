#pragma once

#include <optional>

#include "engine/world/Component.h"
#include "ui/views/HotSpotNode.h"

namespace engine {
class Text;
}

namespace xgame::XGUI {

class XImage;

/// A red dot with a count, showing one notice of a tree of paths such as "bag/gems". The tree only
/// grows, and outlives every view.
class XHotSpot : public engine::Component {
public:
    using Name = std::optional<std::string>;
    using Node = std::shared_ptr<HotSpotNode>;

    static void Describe(engine::TypeBuilder<XHotSpot>& type);

    static void SetHotSpotActive(const Name& hotName, bool active);
    static bool IsShowing(const Name& hotName);
    /// Finds roots only.
    static Node GetNodeByHotName(const std::string& hotName);
    /// Switches every notice off.
    static void DefaultHotSpotMap();
    static std::string ToStringInfo();

    const std::string& GetHotName() const { return m_HotName; }
    /// Being disabled clears the name, and being enabled does not bring it back.
    void SetHotName(const Name& hotName);
    bool IsHotActive() const { return m_HotActive; }
    void SetHotActive(bool active) { SetHotSpotActive(m_HotName, active); }
    virtual void OnHotChange(HotSpotNode& node);

    /// Whenever the tree has gained nodes.
    static inline engine::Callback<void()> s_OnChange;
    engine::Callback<void(bool active)> onStateChange;

protected:
    void OnWake() override;
    void OnDisable() override { SetHotName({}); }
    void OnDestroy() override;

private:
    friend class HotSpotNode;

    static Node FindOrBuild(const std::string& path);
    void AddHotSpot();
    void RemoveHotSpot();
    void Show(HotSpotNode& node);

    std::string m_HotName;
    engine::Ref<XImage> m_TargetImage;
    engine::Ref<engine::Text> m_TargetText;
    bool m_HotActive = false;
};

}  // namespace xgame::XGUI
