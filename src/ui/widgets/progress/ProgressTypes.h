#pragma once

namespace xgame::XGUI {

/// The axis along which a bar grows.
enum class Direction { HORIZONTAL, VERTICAL };

/// How a bar's label reads: as a percentage, or as value/maximum.
enum class ProgressLabStyle { Normal, Value };

}  // namespace xgame::XGUI
