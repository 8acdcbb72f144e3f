#pragma once

#include "engine/math/Vector2.h"
#include "ui/widgets/progress/XProgress.h"

namespace xgame::XGUI {

/// A bar whose marker rides along the end of the filled length.
class XProgressEffect : public XProgress {
public:
    static void Describe(engine::TypeBuilder<XProgressEffect>& type);

    /// A maximum of 0 is taken, and kept, as 1.
    void SetValue(float value) override;

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Transform> effect;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Vector2 m_OriSize;
};

}  // namespace xgame::XGUI
