#pragma once

#include <string>

#include "engine/base/Waitable.h"
#include "engine/script/Describable.h"

namespace xgame::AssetManagement {

/// The base of the asset service's loaders and downloaders. A routine can wait for any of them.
class AssetLoader : public engine::Waitable {
public:
    /// The marks by which downloads are ordered, the highest first.
    static constexpr int kNoMark = -1;
    static constexpr int kUiMark = 0;
    static constexpr int kSceneMark = 1;

    static void Describe(engine::TypeBuilder<AssetLoader>& type);

    /// Its manager calls this once a frame.
    virtual void Update() = 0;
    virtual bool IsDone() const = 0;
    virtual float GetProgress() const { return 0; }
    virtual void Dispose() {}

    /// Empty unless it has failed.
    const std::string& GetError() const { return m_Error; }
    bool IsPending() override { return !IsDone(); }

protected:
    std::string m_Error;
};

}  // namespace xgame::AssetManagement
