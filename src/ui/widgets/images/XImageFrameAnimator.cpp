/*
 * OnFrame gathers frame time and, once a step is due, moves m_CurFrame by one in the direction of
 * `inversion`. The playback methods only set flags, apart from Stop and Rewind, which also show
 * frame 0.
 */
#include "ui/widgets/images/XImageFrameAnimator.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

void XImageFrameAnimator::Describe(engine::TypeBuilder<XImageFrameAnimator>& type) {
    using Self = XImageFrameAnimator;
    type.StoredField<&Self::fps>("FPS")
        .StoredField<&Self::spriteFrames>("SpriteFrames")
        .StoredField<&Self::isPlaying>("IsPlaying")
        .StoredField<&Self::inversion>("Inversion")
        .StoredField<&Self::loop>("Loop")
        .Property<&Self::GetFrameCount>("FrameCount")
        .Method<&Self::Play>("Play")
        .Method<&Self::PlayReverse>("PlayReverse")
        .Method<&Self::Pause>("Pause")
        .Method<&Self::Resume>("Resume")
        .Method<&Self::Stop>("Stop")
        .Method<&Self::Rewind>("Rewind");
}

void XImageFrameAnimator::Stop() {
    Show(0);
    isPlaying = false;
}

void XImageFrameAnimator::Rewind() {
    Show(0);
    // Plays forwards, whatever the direction was before.
    Start(false);
}

void XImageFrameAnimator::OnWake() {
    m_ImageSource = GetNode().GetComponent<engine::Image>();
}

void XImageFrameAnimator::OnFrame() {
    if (!isPlaying || spriteFrames.empty() || !(fps > 0)) return;
    m_Delta += engine::Time::Delta();
    // At 5 fps a step needs more than 0.2 s; the surplus is dropped with the reset.
    if (m_Delta <= 1 / fps) return;
    m_Delta = 0;
    const int next = m_CurFrame + (inversion ? -1 : 1);
    const int last = GetFrameCount() - 1;
    if (next >= 0 && next <= last) {
        Show(next);
    } else if (loop) {
        // Wraps round: of 4 frames, 3 is followed by 0, or 0 by 3 when reversed.
        Show(next < 0 ? last : 0);
    } else {
        // Stored without a change of sprite, so the end frame stays visible. After a forward run
        // of 4 frames this is 4, and PlayReverse then begins with 3.
        m_CurFrame = next;
        isPlaying = false;
    }
}

void XImageFrameAnimator::Start(bool backwards) {
    isPlaying = true;
    inversion = backwards;
}

void XImageFrameAnimator::Show(int frame) {
    m_CurFrame = frame;
    // The range test also lets Stop and Rewind work on an empty list.
    if (m_ImageSource && frame >= 0 && frame < GetFrameCount()) {
        m_ImageSource->SetSprite(spriteFrames[frame]);
    }
}
