#pragma once

#include "engine/math/Vector3.h"
#include "ui/views/loaders/XLayoutLoader.h"

/// A layout loader that keeps its copies in a child "Content" and, as a grid, places them and
/// reports the size that they take.
class XLayoutLoaderList : public xgame::XGUI::XLayoutLoader {
public:
    // Templates store these by name, so they stay as they are.
    enum class GridConstraint { ColumnCount, RowCount };
    static constexpr engine::Enumerator<GridConstraint> kGridConstraintNames[] = {
        {"ColumnCount", GridConstraint::ColumnCount}, {"RowCount", GridConstraint::RowCount}};
    enum class ListLayout { Horizontal, Vertical, Grid };
    static constexpr engine::Enumerator<ListLayout> kListLayoutNames[] = {
        {"Horizontal", ListLayout::Horizontal},
        {"Vertical", ListLayout::Vertical},
        {"Grid", ListLayout::Grid}};

    static void Describe(engine::TypeBuilder<XLayoutLoaderList>& type);

    engine::Vector2 GetSpacing() const { return m_Spacing; }
    /// Takes effect at the next rebuild.
    void SetSpacing(engine::Vector2 spacing) { m_Spacing = spacing; }
    float GetHorizontalSpacing() const { return m_Spacing.x; }
    void SetHorizontalSpacing(float spacing);
    float GetVerticalSpacing() const { return m_Spacing.y; }
    void SetVerticalSpacing(float spacing);

protected:
    void OnWake() override;
    void OnDestroy() override;
    void RecalculateView() override;
    void AdjustAnchors(LayoutItemRenderer& item) override;

private:
    void PlaceGrid();

    engine::Vector2 m_Spacing;
    GridConstraint m_GridConstraint = GridConstraint::RowCount;
    int m_GridConstraintCount = 2;
    ListLayout m_ListLayout = ListLayout::Vertical;
    engine::Vector3 m_ChildScale = engine::Vector3::One();
};
