#pragma once

#include "engine/world/Component.h"

namespace engine {

/// A component whose settings bear on a layout, which is rebuilt when they change. A subclass that
/// overrides a step or a notice calls this class's too.
class LayoutComponent : public Component {
protected:
    void MarkDirty();

    template <class T>
    void SetAndMark(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

    void OnWake() override;
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
};

}  // namespace engine
