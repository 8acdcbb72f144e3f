#pragma once

namespace xgame {

/// Adds the developer tools' templates (each folder's `templates/*.preset`) to the built-in
/// resources, under their file names. A game's own resource of the same name takes the place of
/// one.
void AddDevtoolsTemplates();

}  // namespace xgame
