#pragma once

#include "engine/canvas/containers/CanvasObserver.h"
#include "engine/canvas/controls/StateLooks.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace engine {

class Graphic;
class Image;

/// A control that shows whether it is hovered, pressed, selected or out of use. A subclass that
/// overrides a step or a handler calls this class's too.
class Selectable : public Component,
                   public CanvasObserver,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own switch; `IsUsable` also asks the canvas groups.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Active, enabled, interactable and not shut off by a canvas group.
    bool IsUsable() const;
    State GetState() const;
    void Select();

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition) { Restyle(m_Transition, transition); }
    /// What the transition changes. On waking it defaults to the node's own graphic.
    const Ref<Graphic>& GetTargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { Restyle(m_TargetGraphic, graphic); }
    /// The target graphic, if it is an image.
    Ref<Image> GetImage() const;
    StateColors GetColors() const { return m_Colors; }
    void SetColors(const StateColors& colors) { Restyle(m_Colors, colors); }
    StateSprites GetSprites() const { return m_Sprites; }
    void SetSprites(const StateSprites& sprites) { Restyle(m_Sprites, sprites); }

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;
    void OnCanvasChanged() override;

protected:
    /// Gives the control the look of a state. It must not call scripts or change the hierarchy.
    virtual void ShowState(State state, bool instantly);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { OnCanvasChanged(); }

private:
    template <class T>
    void Restyle(T& field, const T& value) {
        if (IsActiveAndEnabled()) ClearLook();
        field = value;
        Refresh(true);
    }

    void ClearLook();
    void Refresh(bool instantly = false);
    void SetFlag(bool& flag, bool value);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    Ref<Graphic> m_TargetGraphic;
    StateColors m_Colors;
    StateSprites m_Sprites;

    bool m_GroupsAllow = true;
    bool m_IsHovered = false;
    bool m_IsPressed = false;
    bool m_IsSelected = false;
};

}  // namespace engine
