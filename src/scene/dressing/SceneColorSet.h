#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {
class Material;
}

namespace xgame {

/// Eases colours of shared materials toward new values, or back to those they had when it started,
/// and puts those back when it goes.
class SceneColorSet : public engine::Component {
public:
    struct ColorItem {
        static void Describe(engine::TypeBuilder<ColorItem>& type);

        engine::Color newColor;
        engine::Ref<engine::Material> material;
        std::string colorName;
        float duration = 2;
        /// The material's colour when the component started.
        engine::Color oldColor;
    };

    static void Describe(engine::TypeBuilder<SceneColorSet>& type);

    /// Eases back to the old colours with `isReset`, else to the new ones, from the next frame.
    void PlayColor(bool isReset);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Routine Ease(ColorItem item, bool isReset);

    /// A request waits for the next frame step.
    bool m_IsStart = false;
    bool m_IsReset = false;
    std::vector<ColorItem> m_ColorItems;
    /// Only a set that started knows the old colours to put back.
    bool m_IsStarted = false;
};

}  // namespace xgame
