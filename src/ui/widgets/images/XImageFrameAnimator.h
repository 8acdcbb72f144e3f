#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Flips the sprite of the image beside it through a list of frames at a steady rate, at most one
/// frame for each frame drawn.
class XImageFrameAnimator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XImageFrameAnimator>& type);

    int GetFrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play() { Start(false); }
    void PlayReverse() { Start(true); }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// Both show the first frame.
    void Stop();
    void Rewind();

    float FPS = 5;
    std::vector<engine::Ref<engine::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    /// Plays backwards.
    bool Inversion = false;
    bool Loop = false;

protected:
    void OnWake() override;

private:
    void OnFrame() override;
    void Start(bool backwards);
    void Show(int frame);

    engine::Ref<engine::Image> ImageSource;
    /// One past either end once a play without looping has ended.
    int mCurFrame = 0;
    float mDelta = 0;
};
