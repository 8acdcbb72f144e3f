#include "ui/widgets/effects/XPointMagic.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XPointMagic::Describe(engine::TypeBuilder<XPointMagic>& type) {
    using Self = XPointMagic;
    type.StoredField<&Self::bigduration>("bigduration")
        .StoredField<&Self::norduration>("norduration")
        .StoredField<&Self::minayduration>("minayduration")
        .StoredField<&Self::delayduration>("delayduration")
        .StoredField<&Self::callduration>("callduration")
        .StoredField<&Self::maxVector3>("maxVector3")
        .StoredField<&Self::norVector3>("norVector3")
        .StoredField<&Self::minVector3>("minVector3")
        .Method<&Self::PlayMagicAnim>("PlayMagicAnim(callback)");
}

void XPointMagic::PlayMagicAnim(const engine::Callback<void()>& callback) {
    engine::Transform& transform = GetTransform();
    engine::Tweens::Kill(&transform);
    transform.SetLocalScale({});
    GetNode().SetActive(true);
    using engine::TransformTweens;
    engine::Tweens::MakeSequence(&transform)
        ->Append(*TransformTweens::Scale(transform, maxVector3, bigduration))
        ->Append(*TransformTweens::Scale(transform, norVector3, norduration))
        ->Append(
            *TransformTweens::Scale(transform, minVector3, minayduration)->SetDelay(delayduration))
        ->OnComplete({this, [this, callback] { Vanish(callback); }});
}

void XPointMagic::OnDestroy() {
    engine::Tweens::Kill(&GetTransform());
    if (m_CallTween) m_CallTween->Kill();
}

void XPointMagic::Vanish(const engine::Callback<void()>& callback) {
    GetNode().SetActive(false);
    if (m_CallTween) m_CallTween->Kill();
    m_CallTween = engine::Tweens::DelayedCall(this, callduration, callback)->SetUnscaled(true);
}

}  // namespace xgame::XGUI
