#pragma once

#include "engine/script/Describable.h"

namespace xgame::XGUI {

/// The axis along which a bar grows.
enum class Direction { HORIZONTAL, VERTICAL };
inline constexpr engine::Enumerator<Direction> kDirectionNames[] = {
    {"HORIZONTAL", Direction::HORIZONTAL}, {"VERTICAL", Direction::VERTICAL}};

/// How a bar's label reads: as a percentage, or as value/maximum.
enum class ProgressLabStyle { Normal, Value };
inline constexpr engine::Enumerator<ProgressLabStyle> kProgressLabStyleNames[] = {
    {"Normal", ProgressLabStyle::Normal}, {"Value", ProgressLabStyle::Value}};

}  // namespace xgame::XGUI
