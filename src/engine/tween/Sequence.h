#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// Tweens one after another. It takes them over, so set each one up before appending it.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target) : Tween(target, 0, Ease::Linear) {}

    /// Throws for a tween that is endless or already in a sequence, and once either has begun.
    std::shared_ptr<Sequence> Append(Tween& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);

private:
    struct Entry {
        float start;
        TweenPtr tween;
    };

    void Apply(float progress) override;
    void EndLoop(float progress) override { Apply(progress); }
    void Release() override;
    int KillTarget(const Owner& target, bool complete) override;

    std::vector<Entry> m_Entries;
    float m_Progress = 0;
};

}  // namespace engine
