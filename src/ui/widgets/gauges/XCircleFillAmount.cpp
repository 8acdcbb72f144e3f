/*
 * Keeps a radially filled image and the marker at its end in step. The setters store their value
 * first and then call PlaceMarker, which passes on both the fill and the radius, since the
 * marker's place depends on the two together.
 */
#include "ui/widgets/gauges/XCircleFillAmount.h"

#include <algorithm>

#include "engine/canvas/graphics/Image.h"
#include "engine/script/TypeBuilder.h"
#include "ui/widgets/gauges/XCircleEffect.h"

namespace xgame::XGUI {
namespace {

constexpr int kFromTop = 2;

}  // namespace

void XCircleFillAmount::Describe(engine::TypeBuilder<XCircleFillAmount>& type) {
    type.StoredField<&XCircleFillAmount::image>("image")
        .StoredField<&XCircleFillAmount::effect>("effect")
        .Stored<&XCircleFillAmount::m_Radius>("m_radius")
        .Stored<&XCircleFillAmount::m_FillAmount>("m_fillAmount")
        .Property<&XCircleFillAmount::GetRadius, &XCircleFillAmount::SetRadius>("radius")
        .Property<&XCircleFillAmount::GetFillAmount, &XCircleFillAmount::SetFillAmount>(
            "fillAmount");
}

void XCircleFillAmount::OnWake() {
    if (image) {
        // Overrides the image's own settings, so that its fill starts at the top, where the marker
        // has its zero.
        image->SetImageType(engine::ImageType::Filled);
        image->SetFillMethod(engine::FillMethod::Radial360);
        image->SetFillOrigin(kFromTop);
        image->SetFillAmount(m_FillAmount);
    }
    // Outside the test, so the marker is placed even without an image.
    PlaceMarker();
}

void XCircleFillAmount::SetRadius(float radius) {
    m_Radius = radius;
    PlaceMarker();
}

void XCircleFillAmount::SetFillAmount(float amount) {
    // Image and marker both get the clamped value: 1.4 fills the circle and puts the marker at its
    // end.
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (image) image->SetFillAmount(m_FillAmount);
    PlaceMarker();
}

void XCircleFillAmount::PlaceMarker() {
    if (effect) effect->OnFillAmountChange(nullptr, m_FillAmount, m_Radius);
}

}  // namespace xgame::XGUI
