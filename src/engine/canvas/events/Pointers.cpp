/*
 * Reads touches, mouse and keys in the input phase and drives the Pointer objects with them.
 * Fingers go first, then the mouse, then the Return keys, which submit to the selected node. Each
 * pointer is moved and hovered before it is pressed, dragged or released, since those steps use
 * the hit just stored.
 */
#include "engine/canvas/events/Pointers.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace engine {
namespace {

bool HasMouseStirred() {
    for (int button = 0; button < Input::kMouseButtonCount; ++button) {
        if (Input::GetMouseButtonDown(button)) return true;
    }
    return Input::GetMouseDelta() != Vector2() || Input::GetScrollDelta() != Vector2();
}

}  // namespace

Pointers& Pointers::Get() {
    return Immortal<Pointers>();
}

Pointers::Pointers() {
    for (int button = 0; button < Input::kMouseButtonCount; ++button) {
        // Ids count down from -1, so button 1 gets -2. The cast needs PointerButton to keep the
        // order of the input's button numbers.
        m_Buttons.emplace_back(PointerEvent::kMouseId - button, static_cast<PointerButton>(button));
    }
    World::On(World::Phase::Input).Add([this] { Update(); });
}

bool Pointers::IsOverNode(int pointerId) const {
    const auto isOver = [](const Pointer& pointer) {
        return !!pointer.GetEvent().currentRaycast.node;
    };
    // One button answers for every negative id, because UpdateMouse gives all of them the same
    // hit.
    if (pointerId < 0) return isOver(m_Buttons.front());
    const auto finger = m_Fingers.find(pointerId);
    // A lifted finger keeps its last hit, so it must also be pressed to count.
    return finger != m_Fingers.end() && finger->second.IsPressed() && isOver(finger->second);
}

void Pointers::Update() {
    for (const Touch& touch : Input::GetTouches()) UpdateFinger(touch);
    UpdateMouse(Input::GetTouchCount() > 0);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        EventSystem::Execute(EventSystem::GetSelected(), EventKind::Submit,
                             *std::make_shared<PointerEvent>());
    }
}

RaycastResult Pointers::TopHit(Vector2 screenPoint) {
    EventSystem::RaycastAll(screenPoint, m_Hits);
    RaycastResult top = m_Hits.empty() ? RaycastResult() : m_Hits.front();
    // Drops the references to the nodes but keeps the vector's capacity.
    m_Hits.clear();
    return top;
}

void Pointers::UpdateFinger(const Touch& touch) {
    // A known finger is found again rather than replaced, which preserves its click count and last
    // press time.
    Pointer& finger =
        m_Fingers.try_emplace(touch.fingerId, touch.fingerId, PointerButton::Left).first->second;
    const RaycastResult hit = TopHit(touch.position);
    finger.MoveTo(touch.position, hit);
    finger.Hover(hit.node.Get());
    if (touch.phase == TouchPhase::Began) finger.Press();
    finger.Drag();
    if (!touch.IsOver()) return;
    // A touch that is over in any phase but Ended gets its release without a click.
    finger.Release(touch.phase == TouchPhase::Ended);
    finger.Hover(nullptr);
}

void Pointers::UpdateMouse(bool isTouched) {
    const bool isHeld = std::ranges::any_of(m_Buttons, &Pointer::IsPressed);
    // Once stirred, the mouse stays in use until a touch comes while no button is held.
    m_IsMouseInUse = isHeld || (!isTouched && (m_IsMouseInUse || HasMouseStirred()));
    const Vector2 position = Input::GetMousePosition();
    const RaycastResult hit = m_IsMouseInUse ? TopHit(position) : RaycastResult();
    for (Pointer& pointer : m_Buttons) pointer.MoveTo(position, hit);
    // Runs even when the mouse is out of use: the hit is then a miss, and the hovered nodes get
    // their exits. Only the first button hovers and scrolls, or nodes would hear each event once
    // per button.
    m_Buttons.front().Hover(hit.node.Get());
    if (!m_IsMouseInUse) return;
    for (int button = 0; button < Input::kMouseButtonCount; ++button) {
        Pointer& pointer = m_Buttons[button];
        if (Input::GetMouseButtonDown(button)) pointer.Press();
        pointer.Drag();
        // A button that went down and up within one frame is pressed and released here in the same
        // pass.
        if (!Input::GetMouseButton(button)) pointer.Release();
    }
    m_Buttons.front().Scroll(Input::GetScrollDelta());
}

}  // namespace engine
