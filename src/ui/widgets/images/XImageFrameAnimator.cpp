#include "ui/widgets/images/XImageFrameAnimator.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

void XImageFrameAnimator::Describe(engine::TypeBuilder<XImageFrameAnimator>& type) {
    using Self = XImageFrameAnimator;
    type.StoredField<&Self::FPS>("FPS")
        .StoredField<&Self::SpriteFrames>("SpriteFrames")
        .StoredField<&Self::IsPlaying>("IsPlaying")
        .StoredField<&Self::Inversion>("Inversion")
        .StoredField<&Self::Loop>("Loop")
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
    IsPlaying = false;
}

void XImageFrameAnimator::Rewind() {
    Show(0);
    Start(false);
}

void XImageFrameAnimator::OnWake() {
    ImageSource = GetNode().GetComponent<engine::Image>();
}

void XImageFrameAnimator::OnFrame() {
    if (!IsPlaying || SpriteFrames.empty() || !(FPS > 0)) return;
    mDelta += engine::Time::Delta();
    if (mDelta <= 1 / FPS) return;
    mDelta = 0;
    const int next = mCurFrame + (Inversion ? -1 : 1);
    const int last = GetFrameCount() - 1;
    if (next >= 0 && next <= last) {
        Show(next);
    } else if (Loop) {
        Show(next < 0 ? last : 0);
    } else {
        mCurFrame = next;
        IsPlaying = false;
    }
}

void XImageFrameAnimator::Start(bool backwards) {
    IsPlaying = true;
    Inversion = backwards;
}

void XImageFrameAnimator::Show(int frame) {
    mCurFrame = frame;
    if (ImageSource && frame >= 0 && frame < GetFrameCount()) {
        ImageSource->SetSprite(SpriteFrames[frame]);
    }
}
