/*
 * Strings queued by Show wait in m_Waits until OnFrame releases them, no more than one a frame.
 * MakeText gives each a record, taken from the m_Loops pool or built around a clone of the
 * template, and the record joins m_Floats. OnFrame then moves and fades what m_Floats holds, and
 * moves a faded record back to m_Loops, so a record is never in both.
 */
#include "ui/widgets/floating/XFloatTexts.h"

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace xgame::XGUI {
namespace {

constexpr int kDemoFrames = 20;
constexpr const char* kDemoText = "+300";
constexpr engine::Vector2 kParkedPosition{0, 10000};

}  // namespace

void XFloatTexts::FloatData::Describe(engine::TypeBuilder<FloatData>& type) {
    type.Field<&FloatData::text>("text")
        .Field<&FloatData::rect>("rect")
        .Field<&FloatData::position>("position")
        .Field<&FloatData::alpha>("alpha")
        .Field<&FloatData::canvsgroup>("canvsgroup")
        .Field<&FloatData::birthTime>("birthTime");
}

void XFloatTexts::Describe(engine::TypeBuilder<XFloatTexts>& type) {
    type.Stored<&XFloatTexts::m_ShowEditor>("showEditor")
        .Stored<&XFloatTexts::m_TextTemplate>("template")
        .Stored<&XFloatTexts::m_Direction>("direction")
        .StoredField<&XFloatTexts::interval>("interval")
        .StoredField<&XFloatTexts::speed>("speed")
        .StoredField<&XFloatTexts::fadeSpeed>("fadeSpeed")
        .StoredField<&XFloatTexts::fadeDelay>("fadeDelay")
        .Method<&XFloatTexts::Show>("Show(str)")
        .Method<&XFloatTexts::Clear>("Clear");
}

void XFloatTexts::OnWake() {
    m_Transform = &GetTransform();
    if (m_TextTemplate) m_TextTemplate->GetNode().SetActive(false);
}

void XFloatTexts::Show(const std::optional<std::string>& str) {
    if (str && !str->empty()) m_Waits.push_back(*str);
}

void XFloatTexts::OnFrame() {
    if (m_ShowEditor && engine::Time::FrameCount() % kDemoFrames == 0) m_Waits.push_back(kDemoText);
    const float delta = engine::Time::Delta();
    const auto now = static_cast<float>(engine::Time::UnscaledNow());
    // The first string goes out at once, and later ones only after more than `interval`: with 0.2,
    // a release at 10.0 holds the next back until after 10.2.
    if (!m_Waits.empty() && (m_MarkInterval == 0 || now - m_MarkInterval > interval)) {
        m_MarkInterval = now;
        const std::string str = std::move(m_Waits.front());
        m_Waits.pop_front();
        if (FloatPtr data = MakeText(str, now)) m_Floats.push_back(std::move(data));
    }
    // A step of scaled time: at speed 2, a frame of 0.02 s moves a text by 0.04.
    const float rise = (m_Direction == FloatDir::UP ? 1 : -1) * delta * speed;
    std::erase_if(m_Floats, [&](const FloatPtr& data) {
        // A record whose rectangle is gone is dropped, not pooled.
        if (!data->rect) return true;
        if (now > data->birthTime) data->alpha -= delta * fadeSpeed;
        if (data->alpha <= 0) {
            // Draw writes the final alpha but also the position, so parking has to come after it
            // or it would be undone. The node stays active while it is pooled.
            Draw(*data);
            data->rect->SetAnchoredPosition(kParkedPosition);
            m_Loops.push_back(data);
            return true;
        }
        data->position.y += rise;
        Draw(*data);
        return false;
    });
}

XFloatTexts::FloatPtr XFloatTexts::MakeText(const std::string& str, float now) {
    FloatPtr data;
    // Pooled records that have lost their text or rectangle are thrown away until a usable one
    // turns up.
    while (!m_Loops.empty() && !data) {
        data = std::move(m_Loops.front());
        m_Loops.pop_front();
        if (!data->text || !data->rect) data = nullptr;
    }
    if (!data) {
        if (!m_TextTemplate || !m_Transform) return nullptr;
        const engine::Ref<engine::SceneNode> node = m_TextTemplate->GetNode().Clone();
        // OnWake switched the template off, so the clone is switched on explicitly.
        node->SetActive(true);
        EngineExtension::SetParentOEx(node->GetTransform(), m_Transform.Get());
        data = std::make_shared<FloatData>();
        data->text = node->GetComponent<engine::Text>();
        data->rect = &node->GetTransform();
        data->canvsgroup = &node->GetOrAddComponent<engine::CanvasGroup>();
    }
    data->text->SetText(str);
    // Resets what the last use changed. Nothing is drawn here: OnFrame draws the record later in
    // the same frame.
    data->alpha = 1;
    data->position = {0, 0};
    data->birthTime = now + fadeDelay;
    return data;
}

void XFloatTexts::Draw(const FloatData& data) {
    data.rect->SetAnchoredPosition(data.position);
    if (data.canvsgroup) data.canvsgroup->SetAlpha(data.alpha);
}

}  // namespace xgame::XGUI
