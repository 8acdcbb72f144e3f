#pragma once

#include "engine/base/SharedObject.h"

namespace engine {

/// Work that a routine can wait for: a web request, a loader, another routine.
class Waitable : public SharedObject {
public:
    /// Asked on the main thread once a frame, after the frame steps. Stays true until the
    /// completion handlers have run, so that whoever waits resumes after them.
    virtual bool IsPending() = 0;
};

}  // namespace engine
