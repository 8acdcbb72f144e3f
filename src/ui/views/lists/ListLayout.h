#pragma once

#include "engine/script/Describable.h"

namespace xgame::XGUI {

/// How a list places its rows; the list view and the variable-size lists share it.
enum class ListLayout { Horizontal, Vertical, Grid, Custom };
inline constexpr engine::Enumerator<ListLayout> kListLayoutNames[] = {
    {"Horizontal", ListLayout::Horizontal},
    {"Vertical", ListLayout::Vertical},
    {"Grid", ListLayout::Grid},
    {"Custom", ListLayout::Custom}};

}  // namespace xgame::XGUI
