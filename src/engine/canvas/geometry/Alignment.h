#pragma once

namespace engine {

/// Where something sits in a rectangle that is larger than itself.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare width that lies to the left: 0, a half or 1.
constexpr float GetShareToTheLeft(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) / 2;
}

/// The share of the spare height that lies above: 0, a half or 1.
constexpr float GetShareAbove(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    return static_cast<float>(row) / 2;
}

}  // namespace engine
