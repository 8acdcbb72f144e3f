/*
 * Runs one endless back-and-forth tween on the node's position, rotation, scale or image colour.
 * Play builds the tween through MakeTween when there is no active one and then resumes it, while
 * Pause holds it without discarding it. Enabling the component plays if `automatic` is set,
 * disabling it pauses, and destroying it kills the tween.
 */
#include "ui/widgets/tweens/AnimLoop.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "ui/widgets/tweens/GlideXExtension.h"

namespace xgame {

using engine::TransformTweens;

void AnimLoop::Describe(engine::TypeBuilder<AnimLoop>& type) {
    // The strings are the registered names and need not match the members: Play is registered as
    // onStart and Pause as onStop.
    type.StoredField<&AnimLoop::animLoopType>("m_AnimLoopType")
        .StoredField<&AnimLoop::offset>("offset")
        .StoredField<&AnimLoop::endColor>("end_color")
        .StoredField<&AnimLoop::time>("time")
        .StoredField<&AnimLoop::easeType>("easeType")
        .StoredField<&AnimLoop::automatic>("automatic")
        .Property<&AnimLoop::GetAnimGo>("AnimGo")
        .Property<&AnimLoop::GetAnimImage>("AnimImage")
        .Method<&AnimLoop::Play>("onStart")
        .Method<&AnimLoop::Pause>("onStop");
}

engine::Transform* AnimLoop::GetAnimGo() {
    if (!m_AnimGo) m_AnimGo = &GetTransform();
    return m_AnimGo.Get();
}

engine::Image* AnimLoop::GetAnimImage() {
    if (!m_AnimImage) m_AnimImage = GetNode().GetComponent<engine::Image>();
    return m_AnimImage.Get();
}

void AnimLoop::OnEnable() {
    if (automatic) Play();
}

void AnimLoop::OnStart() {
    // Pause puts this scale back; until it is read here, the stored value is One.
    m_OldScale = GetAnimGo()->GetLocalScale();
}

void AnimLoop::OnDestroy() {
    if (m_Tweener) std::exchange(m_Tweener, nullptr)->Kill();
}

void AnimLoop::Play() {
    // A fade on a node without an image yields no tween, so the next call tries again.
    if (!m_Tweener || !m_Tweener->IsActive()) m_Tweener = MakeTween();
    if (m_Tweener) m_Tweener->Play();
}

void AnimLoop::Pause() {
    if (m_Tweener) m_Tweener->Pause();
    if (animLoopType == AnimLoopType::Scale) GetAnimGo()->SetLocalScale(m_OldScale);
}

// Moves and the rotation swing by `offset` from where the node stands when the tween is made: at x
// = 10 with an offset of -6, between 10 and 4. Scale takes `offset` as the target itself, on all
// three axes.
engine::TweenPtr AnimLoop::MakeTween() {
    engine::Transform& target = *GetAnimGo();
    engine::TweenPtr tween;
    switch (animLoopType) {
        case AnimLoopType::MoveX:
            tween = TransformTweens::LocalMoveX(target, target.GetLocalPosition().x + offset, time);
            break;
        case AnimLoopType::MoveY:
            tween = TransformTweens::LocalMoveY(target, target.GetLocalPosition().y + offset, time);
            break;
        case AnimLoopType::RotateZ:
            tween = GlideXExtension::GlideLocalRotateZ(
                target, target.GetLocalEulerAngles().z + offset, time, engine::RotateMode::Fast);
            break;
        case AnimLoopType::Scale:
            tween = TransformTweens::Scale(target, engine::Vector3(offset, offset, offset), time);
            break;
        // Fade lands here; it tweens the whole colour, alpha included, to endColor.
        default:
            if (engine::Image* image = GetAnimImage()) {
                tween = engine::Tweens::To(
                    image, [image] { return image->GetColor(); },
                    [image](engine::Color color) { image->SetColor(color); }, endColor, time);
            }
    }
    // -1 loops without end, and Yoyo runs every second pass backwards. The tween is handed back
    // paused, and Play sets it going.
    if (tween) tween->SetLoops(-1, engine::LoopType::Yoyo)->SetEase(easeType)->Pause();
    return tween;
}

}  // namespace xgame
