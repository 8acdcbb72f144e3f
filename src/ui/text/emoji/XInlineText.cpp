/*
 * Turns raw markup into shown text with emoji and clickable links. `Convert` fills `m_Text` and
 * `m_Conversion`, and leaves marking the text dirty to its callers. `PopulateMesh` then lets the
 * base build the quads, and finds the emoji and links in them by the vertex indexes that the
 * conversion holds. Corners of emoji go to the manager in world space, while the boxes of links
 * stay in the text's own space, where `OnPointerClick` tests them. A click is therefore judged by
 * the mesh that was built last.
 */
#include "ui/text/emoji/XInlineText.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/text/emoji/PassThrough.h"
#include "ui/text/emoji/Utility.h"
#include "ui/text/emoji/XInlineManager.h"

namespace xgame::XGUI::EmojiText {

namespace {

constexpr int kVerticesPerQuad = 4;
/// Emoji sit this much lower than the quad that the text leaves for them.
constexpr float kSpriteDrop = 3;
// How far the underline reaches below the lower edge of a link's box.
constexpr float kUnderlineDepth = 1.8f;
constexpr float kUnderlineHeightPerSize = 0.2f;
// A text up to this much taller than its node still reports its true height.
constexpr float kPreferredHeightSlack = 3;
constexpr float kHeightGrowth = 6;
constexpr const char* kDash = "\u2014";

// Half of the growth is taken off the minimum: a box from 10 to 30 scaled by 2 is 40 wide and
// starts at 10 - 10 = 0, so its centre stays at 20.
engine::Rect Scaled(const engine::Rect& box, float scale) {
    const engine::Vector2 size = box.Size() * scale;
    return {box.Min() - (size - box.Size()) * 0.5f, size};
}

// The smallest box that holds both `box` and `point`. A rect takes its minimum and its size, hence
// the subtraction.
engine::Rect Grown(const engine::Rect& box, engine::Vector2 point) {
    const engine::Vector2 min = engine::Vector2::Min(box.Min(), point);
    return {min, engine::Vector2::Max(box.Max(), point) - min};
}

}  // namespace

void XInlineText::Describe(engine::TypeBuilder<XInlineText>& type) {
    // The raw text is what gets stored; the shown text is derived from it again in `OnStart`.
    type.Stored<&XInlineText::m_RawText>("_text")
        .Stored<&XInlineText::m_IsPassEvent>("_isPassEvent")
        .Field<&XInlineText::hrefClickBoxScale>("hrefClickBoxScale")
        .Field<&XInlineText::onHrefClick>("OnHrefClick")
        .Method<&XInlineText::RebuidText>("RebuidText")
        .Method<&XInlineText::OnPointerClick>("OnPointerClick(eventData)")
        .Method<&XInlineText::OnPointerDown>("OnPointerDown(eventData)")
        .Method<&XInlineText::OnPointerUp>("OnPointerUp(eventData)");
}

void XInlineText::SetText(const std::string& text) {
    if (text.empty()) {
        if (m_Text.empty()) return;
        Convert(text);
        SetVerticesDirty();
    } else if (text != m_RawText) {
        Convert(text);
        SetVerticesDirty();
        SetLayoutDirty();
    }
    m_RawText = text;
}

// `SetText` passes over raw text that it already has, so this converts without comparing: the
// manager's answers may differ although the text does not.
void XInlineText::RebuidText() {
    Convert(m_RawText);
    SetVerticesDirty();
    SetLayoutDirty();
}

// The measured width, capped at the node's own unless the text may overflow. In a node 200 wide, a
// text of 150 gives 150 and one of 260 gives 200, or 260 with `Overflow`.
float XInlineText::GetPreferredWidth() {
    engine::TextSettings settings = GetSettings();
    settings.bounds = {};
    const float preferred = engine::TextGenerator::GetPreferredWidth(m_Text, settings);
    const float current = GetTransform().GetSizeDelta().x;
    const bool overflows = GetHorizontalOverflow() == engine::HorizontalOverflow::Overflow;
    return preferred < current || overflows ? preferred : current;
}

// Measures at the present width of the rect. In a node 100 high without overflow, a text of 102 is
// below 100 + 3 and gives 102, while one of 110 gives 100 + 6 = 106.
float XInlineText::GetPreferredHeight() {
    engine::TextSettings settings = GetSettings();
    settings.bounds = {0, 0, GetRect().width, 0};
    const float preferred = engine::TextGenerator::GetPreferredHeight(m_Text, settings);
    const float current = GetTransform().GetSizeDelta().y;
    const bool overflows = GetVerticalOverflow() == engine::VerticalOverflow::Overflow;
    return preferred < current + kPreferredHeightSlack || overflows ? preferred
                                                                    : current + kHeightGrowth;
}

void XInlineText::OnEnable() {
    Text::OnEnable();
    // The converted text carries markup of its own, which has to be interpreted and not shown.
    SetRichText(true);
    SetAlignByGeometry(true);
    FindManager();
}

void XInlineText::OnStart() {
    Text::OnStart();
    // The manager must be known before the rebuild, for `Convert` asks it what each tag stands
    // for; without one, each tag gets a default `AtlasAnswer`.
    FindManager();
    RebuidText();
}

void XInlineText::OnDisable() {
    // A text that is not drawn takes its emoji along; a rebuild brings them back.
    if (m_InlineManager) {
        for (const int id : m_LastRenderIndexs) m_InlineManager->UpdateTextInfo(*this, id, {});
    }
    // These atlases have been told already, so the next report must not withdraw from them again.
    m_LastRenderIndexs.clear();
    Text::OnDisable();
}

// Searches only while no manager is held, so that `OnEnable` and `OnStart` can both call it.
void XInlineText::FindManager() {
    if (!m_InlineManager) m_InlineManager = GetNode().GetComponentInParent<XInlineManager>(true);
}

void XInlineText::Convert(const std::string& raw) {
    XInlineManager* manager = m_InlineManager ? &*m_InlineManager : nullptr;
    InlineMarkup::Convert(
        raw,
        [manager](int id, const std::string& name) {
            return manager ? manager->FindAtlas(id, name) : AtlasAnswer();
        },
        m_Conversion);
    if (manager) {
        // Has this text rebuilt once such an atlas is there, since its tags could not be settled
        // now.
        for (const int id : m_Conversion.awaited) manager->AwaitAtlas(id, *this);
    }
    m_Text = m_Conversion.text;
}

// The order matters: the base fills the mesh first, the links are measured on its vertices, and
// the underlines need the measured boxes. Underline quads are appended, so the indexes of emoji
// and links stay valid.
void XInlineText::PopulateMesh(engine::VertexBuilder& mesh) {
    Text::PopulateMesh(mesh);
    const std::vector<SpriteTagInfo> placed = PlaceSprites(mesh);
    if (!m_Conversion.links.empty()) {
        MeasureLinks(mesh);
        UnderlineLinks(mesh);
    }
    ReportSprites(placed);
}

std::vector<SpriteTagInfo> XInlineText::PlaceSprites(engine::VertexBuilder& mesh) {
    // A view of the mesh's own vertices: what is written through it below changes the mesh.
    const auto vertices = mesh.GetVertices();
    std::vector<SpriteTagInfo> placed;
    for (SpriteTagInfo& sprite : m_Conversion.sprites) {
        if (sprite.index + kVerticesPerQuad >= std::ssize(vertices)) continue;
        for (int k = 0; k < kVerticesPerQuad; ++k) {
            engine::Vertex& vertex = vertices[sprite.index + k];
            // With one texture coordinate at all four corners, the quad shows no glyph.
            vertex.uv = {};
            vertex.position.y -= kSpriteDrop;
            // Taken after the drop, and in world space because the manager joins the emoji of many
            // texts in one mesh.
            sprite.pos[k] = Utility::TransformPoint2World(GetTransform(), vertex.position);
        }
        // A quad in lines that were cut off has no room, and its emoji is not drawn.
        const auto corner = [&](int k) { return vertices[sprite.index + k].position; };
        if (corner(0).x != corner(2).x && corner(0).y != corner(2).y) placed.push_back(sprite);
    }
    return placed;
}

// Gives each link one box for each line that it covers, in the text's own space. The boxes are
// made anew with each mesh, and serve both the underlines and the clicks.
void XInlineText::MeasureLinks(const engine::VertexBuilder& mesh) {
    const auto vertices = mesh.GetVertices();
    const int count = static_cast<int>(vertices.size());
    for (HrefInfo& link : m_Conversion.links) {
        link.boxes.clear();
        // A link that starts beyond the mesh keeps no box, so it is neither underlined nor
        // clickable.
        if (link.startIndex >= count) continue;
        engine::Rect box(vertices[link.startIndex].position.XY(), {});
        for (int i = link.startIndex + 1; i < link.endIndex && i < count; ++i) {
            const engine::Vector2 point = vertices[i].position.XY();
            // Within a line the vertices do not go left of where the box began. If a box starts at
            // x = 50, points at 60 and 50 make it grow, while one at 0 closes it and opens the
            // next.
            if (point.x < box.x) {
                // The name goes on in the next line.
                link.boxes.push_back(box);
                box = {point, {}};
            } else {
                box = Grown(box, point);
            }
        }
        link.boxes.push_back(box);
    }
}

// Draws each box's underline as one stretched dash. The dash is generated with the text's own
// settings, and its first four vertices lend the quad all but their positions.
void XInlineText::UnderlineLinks(engine::VertexBuilder& mesh) {
    engine::VertexBuilder dash;
    engine::TextGenerator::Populate(dash, kDash, GetSettings());
    if (dash.GetVertexCount() < kVerticesPerQuad) return;
    const auto look = dash.GetVertices();
    const float height =
        static_cast<float>(GetFontSize()) * kUnderlineHeightPerSize - kUnderlineDepth;
    for (const HrefInfo& link : m_Conversion.links) {
        // The stored colour lacks its leading #. Where there is no colour, the underline keeps
        // that of the dash.
        const auto color =
            link.colorStr.empty() ? std::nullopt : engine::Color::Parse("#" + link.colorStr);
        for (const engine::Rect& box : link.boxes) {
            // From the upper left by way of the upper right, the order in which the dash's
            // vertices are matched to them.
            const std::array<engine::Vector3, kVerticesPerQuad> corners{
                engine::Vector3(box.x, box.y + height, 0),
                engine::Vector3(box.x + box.width, box.y + height, 0),
                engine::Vector3(box.x + box.width, box.y - kUnderlineDepth, 0),
                engine::Vector3(box.x + 1, box.y - kUnderlineDepth, 0)};
            std::array<engine::Vertex, kVerticesPerQuad> quad;
            for (int k = 0; k < kVerticesPerQuad; ++k) {
                quad[k] = look[k];
                quad[k].position = corners[k];
                if (color) quad[k].color = engine::Color32(*color);
            }
            mesh.AddQuad(quad);
        }
    }
}

// Tells the manager of the emoji now placed, atlas by atlas, then withdraws from the atlases that
// were used last time and no longer are. If the last were 1 and 2 and the present are 2 and 3, it
// reports 2 and 3 and makes 1 forget this text.
void XInlineText::ReportSprites(const std::vector<SpriteTagInfo>& placed) {
    if (!m_InlineManager) return;
    std::vector<int> ids;
    for (const SpriteTagInfo& sprite : placed) {
        if (std::find(ids.begin(), ids.end(), sprite.id) == ids.end()) ids.push_back(sprite.id);
    }
    for (const int id : ids) {
        std::vector<SpriteTagInfo> tags;
        std::copy_if(placed.begin(), placed.end(), std::back_inserter(tags),
                     [id](const auto& sprite) { return sprite.id == id; });
        m_InlineManager->UpdateTextInfo(*this, id, tags);
    }
    for (auto last = m_LastRenderIndexs.rbegin(); last != m_LastRenderIndexs.rend(); ++last) {
        if (std::find(ids.begin(), ids.end(), *last) == ids.end()) {
            m_InlineManager->UpdateTextInfo(*this, *last, {});
        }
    }
    m_LastRenderIndexs = std::move(ids);
}

// The first link that is hit takes the click, which then goes no further. Otherwise it may be
// passed to what lies behind the text.
void XInlineText::OnPointerClick(engine::PointerEvent& event) {
    if (const auto point = event.GetLocalPoint(GetTransform())) {
        for (const HrefInfo& link : m_Conversion.links) {
            const bool isHit = std::any_of(
                link.boxes.begin(), link.boxes.end(),
                [&](const auto& box) { return Scaled(box, hrefClickBoxScale).Contains(*point); });
            // Copies, for the listeners may change the text.
            if (isHit) return onHrefClick(std::string(link.id), std::string(link.name));
        }
    }
    // The second flag ends the recursion when a passed click bubbles back to this text.
    if (m_IsPassEvent && !m_IsPassingClick) PassClick(event);
}

// Hands the click to the first node under the pointer that is not the one it came to, does not lie
// below this text and has no `PassThrough` component. Only that one node gets it, and its
// ancestors by bubbling.
void XInlineText::PassClick(engine::PointerEvent& event) {
    m_IsPassingClick = true;
    const engine::Ref<engine::SceneNode> current = event.currentRaycast.node;
    for (const engine::RaycastResult& result : engine::EventSystem::RaycastAll(event.position)) {
        if (!result.node || result.node == current) continue;
        engine::SceneNode& node = *result.node;
        if (node.GetTransform().IsChildOf(GetTransform())) continue;
        const auto components = node.GetComponents<engine::Component>();
        const bool passes = std::any_of(components.begin(), components.end(), [](auto* component) {
            return dynamic_cast<PassThrough*>(component) != nullptr;
        });
        if (passes) continue;
        engine::EventSystem::Bubble(&node, engine::EventKind::PointerClick, event);
        break;
    }
    m_IsPassingClick = false;
}

}  // namespace xgame::XGUI::EmojiText
