#pragma once

namespace engine {

/// Under the leak sanitizer, keeps Mesa's driver in memory when the window closes: unloading it
/// would make its own tables look like leaks. Otherwise does nothing.
void KeepDriverForLeakCheck();

}  // namespace engine
