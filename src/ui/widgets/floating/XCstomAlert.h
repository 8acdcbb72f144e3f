#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
}

namespace xgame::XGUI {

class XText;

/// Texts that each rise, grow and fade by three tweens set in the template, then wait for reuse.
class XCstomAlert : public engine::Component {
public:
    /// One pooled cell.
    struct CellClass {
        static void Describe(engine::TypeBuilder<CellClass>& type);
        engine::Ref<engine::SceneNode> sceneNode;
        engine::Ref<engine::Transform> rectTransform;
        engine::Ref<XText> xText;
        int instanceID = 0;
        engine::Ref<engine::CanvasGroup> canvasGroup;
    };
    using CellPtr = std::shared_ptr<CellClass>;

    static void Describe(engine::TypeBuilder<XCstomAlert>& type);

    void Show(const std::string& str);
    /// Forgets the parked cells, which stay inactive where they are; cells on show still return.
    void IsClear() { m_LoopList.clear(); }

protected:
    void OnWake() override;

private:
    CellPtr TakeCell();
    void Park(const CellPtr& cell);

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<engine::SceneNode> m_Cell;
    float m_Time = 1;
    engine::Ease m_MoveEase = engine::Ease::Linear;
    float m_MoveSpace = 50;
    engine::Ease m_ScaleEase = engine::Ease::Linear;
    float m_ScaleTime = 1;
    engine::Vector3 m_StartScale{0.5f, 0.5f, 0.5f};
    engine::Vector3 m_EndScale{1, 1, 1};
    engine::Ease m_AlphaEase = engine::Ease::Linear;
    float m_StartAlpha = 1;
    float m_EndAlpha = 0;
    std::map<int, CellPtr> m_ShowList;  ///< By the instance id of the cell's node.
    std::vector<CellPtr> m_LoopList;    ///< Reused from the front.
};

}  // namespace xgame::XGUI
