/*
 * Copies a stored list of named components into a Lua table, or looks one up by name. On
 * destruction it lets go of the table, fires `onDestroy`, and then has the bound components that
 * implement `XIEvent` clear their own listeners.
 */
#include "ui/views/XView.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XView::Describe(engine::TypeBuilder<XView>& type) {
    type.Stored<&XView::m_Objects>("m_Objects")
        .Property<&XView::GetObjects>("objects")
        .Field<&XView::onDestroy>("onDestroy")
        .Method<&XView::InitInject>("InitInject(tab)")
        .Method<&XView::Get>("Get(name)")
        .Method<&XView::ClearEvent>("ClearEvent")
        .Method<&XView::OnStart>("Start")
        .Method<&XView::OnDestroy>("OnDestroy");
}

void XView::InitInject(const engine::LuaTable& table) {
    m_InjectLuaTable = table;
    if (!table) return;
    // By place, since the table's metamethods may tear the view down, which empties the list.
    const auto& bindings = m_Objects.engineObjects;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Held by value, because `Set` may empty the list while the binding is still in use.
        const EngineObjectStructure::EngineObject binding = bindings[i];
        table.Set(binding.name, binding.component ? binding.component : nullptr);
    }
}

engine::Ref<engine::Object> XView::Get(const std::string& name) const {
    for (const auto& binding : m_Objects.engineObjects) {
        // The first match decides: if its component is gone the result is null, even if a later
        // binding has the same name.
        if (binding.name == name) return binding.component ? binding.component : nullptr;
    }
    return nullptr;
}

void XView::ClearEvent() {
    const auto listeners = onDestroy.Take();
    // The flag is set before the listeners run, so a listener that calls back into `ClearEvent`
    // cannot fire them again.
    if (!std::exchange(m_HasFiredDestroy, true)) listeners();
}

void XView::OnDestroy() {
    m_InjectLuaTable = {};
    engine::Guarded([this] { ClearEvent(); });
    // The list is emptied before the walk, so a second run finds nothing left to clear.
    for (const auto& binding : std::exchange(m_Objects.engineObjects, {})) {
        if (!binding.component) continue;
        if (auto* events = dynamic_cast<XIEvent*>(&*binding.component)) {
            engine::Guarded([events] { events->ClearEvent(); });
        }
    }
}

}  // namespace xgame::XGUI
