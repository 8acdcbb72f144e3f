/*
 * Widens the gaps between characters by moving their vertices right, in proportion to the column
 * within the line. It relies on the mesh holding Line::kVerticesPerUnit vertices for each UTF-16
 * unit of the text, line feeds included.
 */
#include "ui/text/TextSpacing.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

namespace {

/// Each line with its line feed; the last has none.
std::vector<Line> SplitLines(const std::u16string& units) {
    std::vector<Line> lines;
    int start = 0;
    int lineStart = 0;
    // Runs one step past the end to close the last line: "a\nbc" gives lengths 2 and 2, and empty
    // text one line of length 0.
    for (int i = 0; i <= std::ssize(units); ++i) {
        if (i < std::ssize(units) && units[i] != u'\n') continue;
        const int length = i - lineStart + (i < std::ssize(units) ? 1 : 0);
        lines.emplace_back(start, length);
        start = lines.back().endVertexIndex + 1;
        lineStart = i + 1;
    }
    return lines;
}

}  // namespace

void TextSpacing::Describe(engine::TypeBuilder<TextSpacing>& type) {
    type.StoredField<&TextSpacing::textSpacing>("_textSpacing");
}

void TextSpacing::OnWake() {
    MeshEffect::OnWake();
    m_Text = GetNode().GetComponent<engine::Text>();
}

void TextSpacing::ModifyMesh(engine::VertexBuilder& mesh) {
    if (!IsActiveAndEnabled() || mesh.GetVertexCount() == 0) return;
    if (!m_Text) return engine::LogWarning("Missing Text component");
    const auto vertices = mesh.GetVertices();
    for (const Line& line : SplitLines(engine::ToUtf16(m_Text->GetText()))) {
        // The second bound covers a mesh with fewer vertices than the text calls for.
        for (int i = line.startVertexIndex; i <= line.endVertexIndex && i < std::ssize(vertices);
             ++i) {
            const int column = (i - line.startVertexIndex) / Line::kVerticesPerUnit;
            // Column 0 stays put; with a spacing of 2 the next columns move by 2 and 4.
            vertices[i].position.x += textSpacing * static_cast<float>(column);
        }
    }
}

}  // namespace xgame
