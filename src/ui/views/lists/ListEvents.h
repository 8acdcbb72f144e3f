#pragma once

#include "engine/base/Callback.h"
#include "engine/base/FunctionRef.h"
#include "ui/views/lists/ListItemRenderer.h"

namespace xgame::XGUI {

/// The events of a list: one kind carries the item, the other its object's instance id.
using ListEvent = engine::Callback<void(ListItemRenderer& item)>;
using ListEventLua = engine::Callback<void(int instanceID)>;

/// Runs one firing of list events; an error that leaves it is logged, and the list goes on.
/// Returns whether it ran to its end.
bool GuardListEvent(engine::FunctionRef<void()> firing);

}  // namespace xgame::XGUI
