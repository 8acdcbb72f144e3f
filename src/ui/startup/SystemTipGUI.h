#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace xgame {

/// Short tip lines that stack above the middle of the screen and fade out after a few seconds.
/// A text is shown once at a time: adding it again while it waits or shows does nothing.
class SystemTipGUI : public engine::Component {
public:
    /// One tip line. Lines are kept for reuse once they have faded.
    struct TextGUI {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::CanvasGroup> canvasGroup;
    };

    static void Describe(engine::TypeBuilder<SystemTipGUI>& type);
    static SystemTipGUI& Instance();

    void Add(const std::string& tip);
    /// Only in a debug run of the app.
    static void ShowTip(const std::string& content);

    /// The most lines shown at once; further tips wait.
    static inline int s_MaxTipNum = 8;

protected:
    void OnWake() override;

private:
    void PlayTipOne();
    TextGUI CreateTextGUI();
    void StartFade(const TextGUI& line, const std::string& text);
    void OnFaded(const engine::Ref<engine::Transform>& line, const std::string& text);
    void Restack();

    std::vector<TextGUI> m_Pool;
    std::vector<TextGUI> m_Curr;  ///< Oldest first.
    std::deque<std::string> m_Queue;
    std::set<std::string> m_Showings;
    float m_Spos = 80;
};

}  // namespace xgame
