#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class SceneNode;

/// The clip's own length, or one second for a clip of no length, so that its players still move on.
float PlayingLength(const AnimationClip* clip);

/// Whether playing goes on past the end under this wrap mode.
bool Repeats(WrapMode mode);

/// Where in the clip a player stands after playing for `time` seconds.
float WrapTime(float time, float length, WrapMode mode);

/// Sends the messages of the clip's events that playing from `from` to `to` seconds passes, an
/// event at `from` excluded, to the node's components. Returns false when the node's
/// components are no longer there to hear more, because a receiver destroyed or deactivated them.
bool SendEvents(const AnimationClip& clip, float from, float to, WrapMode mode, SceneNode& node);

}  // namespace engine
