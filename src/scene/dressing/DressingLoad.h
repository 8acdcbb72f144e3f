#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
class SceneNode;
}  // namespace engine

namespace xgame {

/// Appends ".preset" to a template's name when it lacks it.
void AddTemplateEnding(std::string& assetName);

/// The loading shared by the dressing components that fetch a template through the game
/// interface. `place` gets the template, holding one reference, while `owner` lives; a template
/// that arrives after it has gone, or any other asset, is given back at once.
void LoadDressing(const std::string& assetName, const engine::Ref<engine::Object>& owner,
                  engine::Callback<void(engine::Ref<engine::SceneNode>)> place);
/// Gives back a template that the game interface handed out.
void ReleaseDressing(const engine::Ref<engine::SceneNode>& piece);

}  // namespace xgame
