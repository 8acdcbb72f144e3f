#pragma once

#include <map>

#include "engine/canvas/events/Pointer.h"

namespace engine {

struct Touch;

/// The mouse buttons and the fingers, fed from `Input` once a frame.
class Pointers {
public:
    /// The first call makes them join the frame.
    static Pointers& Get();

    Pointers();

    bool IsOverNode(int pointerId) const;

private:
    void Update();
    void UpdateFinger(const Touch& touch);
    void UpdateMouse(bool isTouched);
    RaycastResult TopHit(Vector2 screenPoint);

    std::vector<Pointer> m_Buttons;
    /// A lifted finger stays, so that its next tap can count as a double one.
    std::map<int, Pointer> m_Fingers;
    /// The mouse's position follows a finger, but that must not leave a control highlighted.
    bool m_IsMouseInUse = false;
    /// Kept from frame to frame, so that raycasting allocates nothing once warm.
    std::vector<RaycastResult> m_Hits;
};

}  // namespace engine
