#pragma once

namespace xgame {

/// Adds the debug page's template, "DebugPage", to the built-in resources.
void AddDebugPageTemplate();

}  // namespace xgame
