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

    int GetFrameCount() const { return static_cast<int>(spriteFrames.size()); }

    void Play() { Start(false); }
    void PlayReverse() { Start(true); }
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    /// Both show the first frame.
    void Stop();
    void Rewind();

    float fps = 5;
    std::vector<engine::Ref<engine::Sprite>> spriteFrames;
    bool isPlaying = false;
    /// Plays backwards.
    bool inversion = false;
    bool loop = false;

protected:
    void OnWake() override;

private:
    void OnFrame() override;
    void Start(bool backwards);
    void Show(int frame);

    engine::Ref<engine::Image> m_ImageSource;
    /// One past either end once a play without looping has ended.
    int m_CurFrame = 0;
    float m_Delta = 0;
};
