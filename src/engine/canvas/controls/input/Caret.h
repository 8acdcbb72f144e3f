#pragma once

#include <vector>

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

/// The marks that an input field draws over its text: caret, selection and composition underline.
class Caret : public Graphic {
public:
    struct Mark {
        Rect rect;
        Color color;
        bool operator==(const Mark&) const = default;
    };

    static void Describe(TypeBuilder<Caret>&) {}

    void SetMarks(const std::vector<Mark>& marks) { SetAndRebuild(m_Marks, marks); }

protected:
    void PopulateMesh(VertexBuilder& mesh) override;

private:
    std::vector<Mark> m_Marks;
};

}  // namespace engine
