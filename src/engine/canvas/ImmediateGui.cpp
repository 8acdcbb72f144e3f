#include "engine/canvas/ImmediateGui.h"

#include <limits>

#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

/// An overlay whose texts are handed out in turn, starting over each frame.
class LabelPool {
public:
    LabelPool() {
        CanvasUpdate::Get().onLayout.Add([this] { HideUnused(); });
    }

    Text& Take() {
        StartOverInNewFrame();
        if (m_Used == m_Labels.size()) m_Labels.emplace_back();
        Ref<Text>& label = m_Labels[m_Used++];
        if (!label) label = MakeLabel();
        label->SetEnabled(true);
        return *label;
    }

private:
    void StartOverInNewFrame() {
        if (m_Frame != Time::FrameCount()) m_Used = 0;
        m_Frame = Time::FrameCount();
    }

    void HideUnused() {
        StartOverInNewFrame();
        for (size_t i = m_Used; i < m_Labels.size(); ++i) {
            if (m_Labels[i]) m_Labels[i]->SetEnabled(false);
        }
    }

    Ref<Text> MakeLabel() {
        if (!m_Overlay) {
            m_Overlay = SceneNode::Create("ImmediateGui");
            m_Overlay->KeepAcrossLoads();
            m_Overlay->AddComponent<Canvas>().SetSortingOrder(std::numeric_limits<int>::max());
        }
        const Ref<Text> label = SceneNode::Create("Label")->AddComponent<Text>();
        label->SetRaycastTarget(false);
        Transform& transform = label->GetTransform();
        transform.SetParent(&m_Overlay->GetTransform(), false);
        transform.SetAnchorMin(Vector2::Up());
        transform.SetAnchorMax(Vector2::Up());
        transform.SetPivot(Vector2::Up());
        return label;
    }

    Ref<SceneNode> m_Overlay;
    std::vector<Ref<Text>> m_Labels;
    size_t m_Used = 0;
    int m_Frame = 0;
};

}  // namespace

void ImmediateGui::Describe(TypeBuilder<ImmediateGui>& type) {
    type.Function<&ImmediateGui::Label>("Label(area, text)");
}

void ImmediateGui::Label(Rect area, const std::string& text) {
    Text& label = Immortal<LabelPool>().Take();
    label.SetText(text);
    label.GetTransform().SetAnchoredPosition({area.x, -area.y});
    label.GetTransform().SetSizeDelta(area.Size());
}

}  // namespace engine
