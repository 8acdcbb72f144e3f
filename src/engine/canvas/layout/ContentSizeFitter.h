#pragma once

#include "engine/canvas/layout/LayoutComponent.h"
#include "engine/canvas/layout/LayoutController.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle, about the pivot, to what its node's graphic or group asks for.
class ContentSizeFitter : public LayoutComponent, public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode GetHorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value) { SetAndMark(m_HorizontalFit, value); }
    FitMode GetVerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value) { SetAndMark(m_VerticalFit, value); }

    Scope GetLayoutScope() const override { return Scope::Self; }
    void ApplyLayout(int axis) override;

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
