#pragma once

#include <string>
#include <vector>

#include "engine/world/Component.h"

namespace xgame {

/// Moves or turns the local player when a cut-scene starts, through the game interface.
class XSCallEntityFunc : public engine::Component {
public:
    enum class EntiyFun { SetPositionToServer, SetRotationV };
    static constexpr engine::Enumerator<EntiyFun> kEntiyFunNames[] = {
        {"SetPositionToServer", EntiyFun::SetPositionToServer},
        {"SetRotationV", EntiyFun::SetRotationV},
    };

    static void Describe(engine::TypeBuilder<XSCallEntityFunc>& type);

private:
    void OnStart() override;

    EntiyFun m_Func = EntiyFun::SetPositionToServer;
    /// Decimal numbers; one that does not parse counts as 0.
    std::vector<std::string> m_Args;
};

}  // namespace xgame
