#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace engine {
class Text;
}

namespace xgame {

/// The vertices of one line of a text's mesh, four for each UTF-16 unit and its line feed.
struct Line {
    static constexpr int kVerticesPerUnit = 4;

    Line(int startVertexIndex, int length)
        : startVertexIndex(startVertexIndex),
          endVertexIndex(startVertexIndex + kVerticesPerUnit * length - 1),
          vertexCount(kVerticesPerUnit * length) {}

    int startVertexIndex;
    int endVertexIndex;
    int vertexCount;
};

/// Spreads the characters of each line of a text by a fixed amount.
class TextSpacing : public engine::MeshEffect {
public:
    static void Describe(engine::TypeBuilder<TextSpacing>& type);

    void ModifyMesh(engine::VertexBuilder& mesh) override;

    /// Units added before each character but the first of its line.
    float textSpacing = 1;

protected:
    void OnWake() override;

private:
    engine::Ref<engine::Text> m_Text;
};

}  // namespace xgame
