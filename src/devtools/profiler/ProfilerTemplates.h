#pragma once

namespace xgame {

/// Adds the profiler's templates to the built-in resources, under their file names. A game's own
/// resource of the same name takes the place of one.
void AddProfilerTemplates();

}  // namespace xgame
