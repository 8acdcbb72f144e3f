#pragma once

namespace engine {
class Transform;
}

namespace bench {

/// How many nodes of the world are active: those that every later frame steps.
int CountActiveNodes();

/// A benchmark may leave a few service nodes behind, made on first use; more than this, and it
/// left its own world standing, for every benchmark after it to step.
inline constexpr int kMaxNodesLeft = 64;

}  // namespace bench
