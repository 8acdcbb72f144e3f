/*
 * Swings a canvas group's alpha between alphaTween.x, the low end, and alphaTween.y, the high end.
 * OnWake takes the group and starts at the high end; OnFrame then moves coutAlpha by `speed` per
 * second in the direction given by the sign of `symbol`.
 */
#include "ui/widgets/tweens/XAlphaBreath.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "ui/widgets/tweens/CanvasGroupFlags.h"

namespace xgame {

void XAlphaBreath::Describe(engine::TypeBuilder<XAlphaBreath>& type) {
    type.StoredField<&XAlphaBreath::alphaTween>("alphaTween")
        .StoredField<&XAlphaBreath::speed>("speed")
        .Stored<&XAlphaBreath::m_Interactable>("interactable")
        .Stored<&XAlphaBreath::m_BlocksRaycasts>("blocksRaycasts")
        .Stored<&XAlphaBreath::m_IgnoreParentGroups>("ignoreParentGroups")
        .Field<&XAlphaBreath::symbol>("symbol")
        .Field<&XAlphaBreath::coutAlpha>("coutAlpha");
}

void XAlphaBreath::OnWake() {
    m_Canvasgroup =
        &XGUI::TakeCanvasGroup(*this, {m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups});
    m_Canvasgroup->SetAlpha(alphaTween.y);
    coutAlpha = m_Canvasgroup->GetAlpha();
}

void XAlphaBreath::OnFrame() {
    if (!m_Canvasgroup) return;
    coutAlpha += speed * engine::Time::Delta() * symbol;
    // With a range of 0.2 to 1, a step from 0.25 to 0.15 is set back to 0.2 and the direction
    // flips. Without the clamp, a shorter next step could still end outside and flip the direction
    // again.
    if (coutAlpha < alphaTween.x) {
        symbol = -symbol;
        coutAlpha = alphaTween.x;
    } else if (coutAlpha > alphaTween.y) {
        symbol = -symbol;
        coutAlpha = alphaTween.y;
    }
    m_Canvasgroup->SetAlpha(coutAlpha);
}

}  // namespace xgame
