#pragma once

#include "engine/script/LuaValue.h"
#include "engine/world/Component.h"
#include "ui/views/EngineObjectStructure.h"
#include "ui/views/XIEvent.h"

namespace xgame::XGUI {

/// Hands a script the named parts of a screen, and strips their listeners when the screen ends.
/// A subclass that overrides a step or `ClearEvent` calls this class's too.
class XView : public engine::Component, public XIEvent {
public:
    static void Describe(engine::TypeBuilder<XView>& type);

    /// Sets a field of `table` for each binding; of two with one name, the last holds.
    void InitInject(const engine::LuaTable& table);
    /// The component of the first binding of that name.
    engine::Ref<engine::Object> Get(const std::string& name) const;
    const EngineObjectStructure& GetObjects() const { return m_Objects; }

    void ClearEvent() override;

    /// Fires once at most, in the first `ClearEvent`.
    engine::Callback<void()> onDestroy;

protected:
    /// Scripts can call it too, so it may run twice.
    void OnDestroy() override;

    engine::LuaTable m_InjectLuaTable;

private:
    EngineObjectStructure m_Objects;
    bool m_HasFiredDestroy = false;
};

}  // namespace xgame::XGUI
