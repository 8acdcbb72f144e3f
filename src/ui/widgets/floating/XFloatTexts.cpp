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
    type.Stored<&XFloatTexts::showEditor>("showEditor")
        .Stored<&XFloatTexts::textTemplate>("template")
        .Stored<&XFloatTexts::direction>("direction")
        .StoredField<&XFloatTexts::interval>("interval")
        .StoredField<&XFloatTexts::speed>("speed")
        .StoredField<&XFloatTexts::fadeSpeed>("fadeSpeed")
        .StoredField<&XFloatTexts::fadeDelay>("fadeDelay")
        .Method<&XFloatTexts::Show>("Show(str)")
        .Method<&XFloatTexts::Clear>("Clear");
}

void XFloatTexts::OnWake() {
    m_transform = &GetTransform();
    if (textTemplate) textTemplate->GetNode().SetActive(false);
}

void XFloatTexts::Show(const std::optional<std::string>& str) {
    if (str && !str->empty()) waits.push_back(*str);
}

void XFloatTexts::OnFrame() {
    if (showEditor && engine::Time::FrameCount() % kDemoFrames == 0) waits.push_back(kDemoText);
    const float delta = engine::Time::Delta();
    const auto now = static_cast<float>(engine::Time::UnscaledNow());
    if (!waits.empty() && (markInterval == 0 || now - markInterval > interval)) {
        markInterval = now;
        const std::string str = std::move(waits.front());
        waits.pop_front();
        if (FloatPtr data = MakeText(str, now)) floats.push_back(std::move(data));
    }
    const float rise = (direction == FloatDir::UP ? 1 : -1) * delta * speed;
    std::erase_if(floats, [&](const FloatPtr& data) {
        if (!data->rect) return true;
        if (now > data->birthTime) data->alpha -= delta * fadeSpeed;
        if (data->alpha <= 0) {
            Draw(*data);
            data->rect->SetAnchoredPosition(kParkedPosition);
            loops.push_back(data);
            return true;
        }
        data->position.y += rise;
        Draw(*data);
        return false;
    });
}

XFloatTexts::FloatPtr XFloatTexts::MakeText(const std::string& str, float now) {
    FloatPtr data;
    while (!loops.empty() && !data) {
        data = std::move(loops.front());
        loops.pop_front();
        if (!data->text || !data->rect) data = nullptr;
    }
    if (!data) {
        if (!textTemplate || !m_transform) return nullptr;
        const engine::Ref<engine::SceneNode> node = textTemplate->GetNode().Clone();
        node->SetActive(true);
        EngineExtension::SetParentOEx(node->GetTransform(), m_transform.Get());
        data = std::make_shared<FloatData>();
        data->text = node->GetComponent<engine::Text>();
        data->rect = &node->GetTransform();
        data->canvsgroup = &node->GetOrAddComponent<engine::CanvasGroup>();
    }
    data->text->SetText(str);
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
