#pragma once

#include <optional>
#include <string>

#include "engine/world/Component.h"
#include "ui/views/images/XImageGroupStructure.h"

namespace xgame::XGUI {

class XImageNode;

/// Switches the pictures of its images together, to the variants of one name suffix.
class XImageGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XImageGroup>& type);

    const std::string& GetNameSuffix() const { return m_NameSuffix; }
    /// An empty suffix leaves the images as they are.
    void SetNameSuffix(const std::optional<std::string>& suffix);
    /// Each node is listed once.
    void RegisterGroup(XImageNode& node);

protected:
    void OnDestroy() override;

private:
    std::string m_NameSuffix;
    XImageGroupStructure m_Objects;
};

}  // namespace xgame::XGUI
