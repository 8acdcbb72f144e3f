#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace xgame::XGUI {

/// Texts released one per interval that drift up or down and fade at steady rates, pooled.
/// Their release and the start of their fade follow unscaled time; their motion, scaled time.
class XFloatTexts : public engine::Component {
public:
    enum class FloatDir { UP, DOWN };
    static constexpr engine::Enumerator<FloatDir> kFloatDirNames[] = {{"UP", FloatDir::UP},
                                                                      {"DOWN", FloatDir::DOWN}};

    /// One floating text.
    struct FloatData {
        static void Describe(engine::TypeBuilder<FloatData>& type);
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Transform> rect;
        engine::Vector2 position;
        float alpha = 1;
        engine::Ref<engine::CanvasGroup> canvsgroup;
        /// Unscaled time at which the fade starts.
        float birthTime = 0;
    };
    using FloatPtr = std::shared_ptr<FloatData>;

    static void Describe(engine::TypeBuilder<XFloatTexts>& type);

    /// An empty string is ignored.
    void Show(const std::optional<std::string>& str);
    /// Forgets the waiting strings; the texts on their way go on.
    void Clear() { m_Waits.clear(); }

    float interval = 0.2f;
    float speed = 2;
    float fadeSpeed = 1;
    float fadeDelay = 0.1f;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    FloatPtr MakeText(const std::string& str, float now);
    static void Draw(const FloatData& data);

    bool m_ShowEditor = false;
    engine::Ref<engine::Text> m_TextTemplate;
    FloatDir m_Direction = FloatDir::UP;
    engine::Ref<engine::Transform> m_Transform;
    float m_MarkInterval = 0;  ///< Unscaled time of the last release; 0 before the first.
    std::deque<FloatPtr> m_Loops;
    std::vector<FloatPtr> m_Floats;  ///< Oldest first.
    std::deque<std::string> m_Waits;
};

}  // namespace xgame::XGUI
