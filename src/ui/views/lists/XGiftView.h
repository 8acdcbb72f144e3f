#pragma once

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/world/Routine.h"
#include "ui/views/XView.h"
#include "ui/views/lists/ListEvents.h"
#include "ui/views/lists/ListItemPool.h"

namespace xgame::XGUI {

class XScrollRect;

/// A reward grid that reveals its items one after another, growing and scrolling as it goes, with
/// a last line that is not full centred (or, reversed, a first). Items once revealed keep their
/// places, and from then on only those in view have objects.
class XGiftView : public XView {
public:
    using Items = engine::OrderedMap<int, std::shared_ptr<ListItemRenderer>>;

    static void Describe(engine::TypeBuilder<XGiftView>& type);

    /// Starts the reveal from the first item; without a scroll rect yet, at the start step.
    void PlayGiftAnim();
    /// Stops the reveal, loads `templateAsset` and then plays.
    void LoadTemplateAsset();
    void ClearAll();
    void OnScrollValueChanged(engine::Vector2 normalizedPosition);

    const std::string& GetTemplateAsset() const { return m_TemplateAsset; }
    void SetTemplateAsset(const std::string& assetName) { m_TemplateAsset = assetName; }
    int GetDataCount() const { return m_DataCount; }
    void SetDataCount(int count);
    int GetTotalRow() const { return m_TotalRow; }
    void SetTotalRow(int perLine);
    bool IsReverse() const { return m_IsReverse; }
    void SetIsReverse(bool isReverse) { m_IsReverse = isReverse; }
    bool IsRune() const { return m_IsRune; }
    void SetIsRune(bool isRune) { m_IsRune = isRune; }
    bool IsShowName() const { return m_IsShowName; }
    void SetIsShowName(bool isShowName) { m_IsShowName = isShowName; }

    bool isAnimationEnd = false;
    ListEvent onUpdateRenderer;
    ListEvent onRecycleRenderer;
    ListEvent onCreateRenderer;
    ListEventLua onUpdateRendererLua;
    ListEventLua onRecycleRendererLua;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr engine::Vector3 kParking{-999, -999, 0};
    static constexpr float kBottomScrollTime = 0.1f;
    /// How far lines that show names move their items right.
    static constexpr float kNameShift = 60;

    void CalculateTotalLine();
    int CalculateRow(int ordinal) const;
    int CalculateLine(int ordinal) const;
    int CalculateRowReverse(int ordinal) const;
    int CalculateLineReverse(int ordinal) const;
    void Initialize();
    engine::Routine Reveal();
    engine::Routine Load();
    void PlayGiftAnimRecursion(int index);
    std::shared_ptr<ListItemRenderer> CreateItemRenderer(int index, engine::Vector2 position);
    engine::Vector2 GetItemSize();
    bool IsVisible(float offsetY) const;
    void Recycle(int index);
    void Recycles();
    void DestroyLive();

    engine::Ref<engine::SceneNode> m_Template;
    std::string m_TemplateAsset = "GUI_Good_Item.preset";
    int m_DataCount = 0;
    int m_TotalRow = 0;
    bool m_IsReverse = false;
    bool m_IsRune = false;
    bool m_IsShowName = false;
    engine::Vector2 m_ItemSize;
    int m_TotalLine = 0;
    engine::Vector2 m_Size{128, 100};
    float m_DelayTime = 0.15f;
    float m_FastDelayTime = 0.1f;
    float m_CurrentDelay = 0;
    int m_FastCount = 20;
    bool m_RecycleDeActive = false;
    float m_RenderHigt = 86;
    engine::Ref<XScrollRect> m_ScrollView;
    engine::Routine m_Reveal;
    Items m_ListItems;
    std::optional<engine::OrderedMap<int, engine::Vector2>> m_ListItemPositions;
    ListItemPool<ListItemRenderer> m_RecyclePool;
    engine::Vector2 m_CurScrollPos;
    bool m_IsStartPlayGiftAnim = false;
};

}  // namespace xgame::XGUI
