/*
 * Picks the corners of a zigzag up front and interpolates between them, so a shake gives the same
 * offset whenever it is asked about the same progress.
 */
#include "engine/tween/Shake.h"

#include <cmath>

#include "engine/math/Random.h"

namespace engine {

Shake::Shake(const ShakeOptions& options, float duration) : m_Corners(1) {
    constexpr int kMaxSwings = 10'000;
    const int swings =
        Clamp(FloorToInt(static_cast<float>(options.vibrato) * duration), 2, kMaxSwings);

    float angle = Random::Range(0.0f, 360.0f);
    // The last swing leads back to zero, so it needs no random corner: 10 swings per second for
    // 0.5 seconds make 5 swings, with 4 random corners between the two zero ones.
    for (int i = 0; i + 1 < swings; ++i) {
        const float reach =
            options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        const Vector2 direction(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
        m_Corners.push_back(Vector2::Scale(direction, options.strength) * reach);
        angle += 180 + Random::Range(-options.randomness, options.randomness);
    }
    m_Corners.emplace_back();
}

Vector2 Shake::GetOffset(float progress) const {
    if (!(progress > 0 && progress < 1)) return {};
    const int swings = static_cast<int>(m_Corners.size()) - 1;
    const float place = progress * static_cast<float>(swings);
    const int swing = Clamp(FloorToInt(place), 0, swings - 1);
    return Vector2::Lerp(m_Corners[swing], m_Corners[swing + 1], place - static_cast<float>(swing));
}

}  // namespace engine
