#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class SceneNode;
}

namespace bench {

/// How many nodes of the world are active: those that every later frame steps.
int CountActiveNodes();

/// A benchmark may leave a few service nodes behind, made on first use; more than this, and it
/// left its own world standing, for every benchmark after it to step.
inline constexpr int kMaxNodesLeft = 64;

/// Destroys, when it ends, the top-level nodes made while it lived, all but the services named
/// `kept`, which stay for the rest of the run: a benchmark that starts a game leaves the world as
/// it found it.
class NewRoots {
public:
    explicit NewRoots(std::vector<std::string> kept = {});
    ~NewRoots();
    NewRoots(const NewRoots&) = delete;
    NewRoots& operator=(const NewRoots&) = delete;

private:
    std::vector<engine::Ref<engine::SceneNode>> m_Before;
    std::vector<std::string> m_Kept;
};

}  // namespace bench
