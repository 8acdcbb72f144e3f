/*
 * Creates, moves, fades and recycles floating texts for one channel. Create readies a text object
 * and adds it to the live list; UpdateEx then steps the live texts, and DeathOne files finished
 * ones in a pool keyed by template name, from which TakeText serves later requests. The channel
 * has no frame callback of its own: its owner calls UpdateEx and UpdatePool. The time passed in
 * must be on the FtTime clock, since birth and pool times are stamped from there.
 */
#include "fight/texts/FtHudText.h"

#include "core/fight/FtTime.h"
#include "core/nodes/XCamera.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/assets/MapftingAssets.h"
#include "fight/frame/UiProjection.h"

namespace xgame::fight {

using engine::Vector3;

namespace {

/// Behind the interface camera, where a text whose anchor is behind the 3D camera belongs.
constexpr float kBehindDepth = -5000;
/// Of the speed that drifts a text per axis.
constexpr float kDrift = 0.25f;

/// What a channel has before its template sets its curves.
engine::Curve DefaultCurve() {
    return engine::Curve::Linear(0, 0, 3, 40);
}

/// A factor of 1 means no randomness; anything else draws between 1 and the bound.
float RandomFactor(float bound) {
    return bound == 1 ? 1 : engine::Random::Range(1.0f, bound);
}

// Together with Horizontal this turns a direction into signs per axis. LeftUp gives -1 across and
// 1 up, so a diagonal gets a full step on both axes, while plain Left or Right gives 0 here.
float Vertical(FtGuidance movement) {
    switch (movement) {
        case FtGuidance::Up:
        case FtGuidance::LeftUp:
        case FtGuidance::RightUp: return 1;
        case FtGuidance::Down:
        case FtGuidance::LeftDown:
        case FtGuidance::RightDown: return -1;
        default: return 0;
    }
}

float Horizontal(FtGuidance movement) {
    switch (movement) {
        case FtGuidance::Left:
        case FtGuidance::LeftUp:
        case FtGuidance::LeftDown: return -1;
        case FtGuidance::Right:
        case FtGuidance::RightUp:
        case FtGuidance::RightDown: return 1;
        default: return 0;
    }
}

}  // namespace

void FtHudText::Describe(engine::TypeBuilder<FtHudText>& type) {
    type.StoredField<&FtHudText::destroyTime>("destroyTime")
        .StoredField<&FtHudText::speedCurve>("speedCurve")
        .StoredField<&FtHudText::scaleCurve>("scaleCurve")
        .StoredField<&FtHudText::nName>("nName")
        .StoredField<&FtHudText::fllowTarget>("fllowTarget")
        .StoredField<&FtHudText::offset>("Offset")
        .StoredField<&FtHudText::offsetB>("OffsetB")
        .StoredField<&FtHudText::fadeDelayTime>("FadeDelayTime")
        .StoredField<&FtHudText::fadeSpeed>("FadeSpeed")
        .StoredField<&FtHudText::floatSpeed>("floatSpeed")
        .Field<&FtHudText::moveSpeed>("moveSpeed")
        .StoredField<&FtHudText::parentTransfrom>("parentTransfrom")
        .StoredField<&FtHudText::mCamera>("MCamera")
        .Property<&FtHudText::GetTexts>("texts")
        .Field<&FtHudText::m_Lposition>("Lposition")
        .StoredField<&FtHudText::fontSize>("fontSize")
        .StoredField<&FtHudText::yAcceleration>("yAcceleration")
        .StoredField<&FtHudText::yAccelerationScaleFactor>("yAccelerationScaleFactor")
        .StoredField<&FtHudText::offSetmovX>("offSetmovX")
        .StoredField<&FtHudText::offSetmovY>("offSetmovY")
        .StoredField<&FtHudText::fontPresetName>("fontPresetName")
        .StoredField<&FtHudText::autoDirection>("AutoDirection")
        .StoredField<&FtHudText::direction>("m_direction")
        .StoredField<&FtHudText::directionA>("m_directionA")
        .StoredField<&FtHudText::directionB>("m_directionB")
        .StoredField<&FtHudText::uiCamera>("UiCamera")
        .Field<&FtHudText::countNum>("countNum")
        .Field<&FtHudText::isHide>("isHide")
        .Property<&FtHudText::GetSceneCamera, &FtHudText::SetSceneCamera>("SceneCamera")
        .Method<&FtHudText::Create>("Create(text, anchor, fontRatio, cross, belongKey)")
        .Method<&FtHudText::UpdateEx>("UpdateEx(deltaTime, time)")
        .Method<&FtHudText::UpdatePool>("UpdatePool(deltaTime, time)")
        .Method<&FtHudText::Hide>("Hide")
        .Method<&FtHudText::Show>("Show")
        .Method<&FtHudText::CleanAll>("CleanAll");
}

FtHudText::FtHudText() : speedCurve(DefaultCurve()), scaleCurve(DefaultCurve()) {}

void FtHudText::OnWake() {
    // With no parent set, the texts hang under the channel's own transform.
    if (!parentTransfrom) parentTransfrom = &GetTransform();
}

void FtHudText::OnDisable() {
    // CleanAll also sets isHide, so a channel that is enabled again drops new texts until Show is
    // called.
    CleanAll();
}

engine::Camera* FtHudText::GetSceneCamera() {
    // The camera found is kept in mCamera and looked up again once that handle is empty, so
    // setting a null camera brings back the main one.
    if (!mCamera) mCamera = XCamera::GetMainCamera();
    return mCamera.Get();
}

void FtHudText::SetSceneCamera(engine::Camera* camera) {
    mCamera = camera;
}

engine::Camera* FtHudText::GetUiCamera() {
    if (!uiCamera) uiCamera = XCamera::GetGuiCamera();
    return uiCamera.Get();
}

void FtHudText::Create(const std::string& text, engine::Transform* anchor, float fontRatio,
                       float cross, const std::string& belongKey) {
    if (isHide || !anchor) return;
    FtText* made = TakeText();
    if (!made) return;
    FtText& ft = *made;
    ft.ftname = "ft___" + std::to_string(countNum);
    ft.GetNode().SetName(ft.ftname);
    ft.DoReset();
    ft.belongKey = belongKey;
    // Remembers which pool the object belongs to, so it goes back there even if the channel's
    // fontPresetName changes while it floats.
    ft.path = fontPresetName;
    // Stays hidden until the first UpdateEx, which shows it and gives it its place and scale in
    // the same step.
    ft.SetVisible(false);
    ft.tagTransform = anchor;
    // A fixed direction ignores `cross`. With automatic direction, zero counts like a negative
    // value and picks directionB.
    ft.movement = !autoDirection ? direction : cross > 0 ? directionA : directionB;
    ft.yquickness = yAcceleration;
    ft.yquicknessScaleFactor = yAccelerationScaleFactor;
    // Drawn once per text, each axis between the two offsets, and then kept: Move adds the same
    // offset each frame, so the text does not jitter.
    ft.offset = {engine::Random::Range(offset.x, offsetB.x),
                 engine::Random::Range(offset.y, offsetB.y),
                 engine::Random::Range(offset.z, offsetB.z)};
    if (ft.GetTransform().HasRect()) ft.GetTransform().SetAnchoredPosition({0, 0});
    // The drift gathered so far on each axis; a reused object must start again from 0.
    ft.xcountervail = ft.ycountervail = 0;
    ft.movX = RandomFactor(offSetmovX);
    ft.movY = RandomFactor(offSetmovY);
    ft.startTime = ft.birthTime = ft.time = XGame::Fight::Util::FtTime::s_Time;
    if (engine::Text* label = ft.GetText()) {
        // A fontSize of 50 with a ratio of 1.5 gives 75.
        label->SetFontSize(engine::RoundToInt(static_cast<float>(fontSize) * fontRatio));
        label->SetText(text);
    }
    // Needs the text to be under its parent already, because the point is worked out in that
    // parent's rectangle. The depth is dropped, so a text that does not follow its anchor stays at
    // z 0.
    const Vector3 local = GetLocalV2(ft, anchor->GetPosition() + ft.offset);
    ft.origPos = {local.x, local.y, 0};
    ++countNum;
    m_Texts.emplace_back(&ft);
}

FtText* FtHudText::TakeText() {
    // Uses find rather than indexing, so that a lookup does not add an empty pool for the
    // template.
    if (auto found = m_LoopPool.find(fontPresetName); found != m_LoopPool.end()) {
        Texts& pooled = found.value();
        while (!pooled.empty()) {
            const engine::Ref<FtText> text = pooled.front();
            pooled.erase(pooled.begin());
            if (text) return text.Get();
        }
    }
    auto* assets = MapftingAssets::s_Instance.Get();
    const engine::Ref<engine::SceneNode> node =
        assets ? assets->GetFtTextObj(fontPresetName) : nullptr;
    if (!node) return nullptr;
    node->GetTransform().SetParent(parentTransfrom.Get(), false);
    if (auto* text = node->GetComponent<FtText>()) return text;
    return &node->AddComponent<FtText>();
}

// If a camera or the parent is missing, or the projection yields nothing, the last point found is
// returned. m_Lposition is a single value for the channel, so that point may have been worked out
// for another text.
Vector3 FtHudText::GetLocalV2(FtText& text, Vector3 worldPoint) {
    engine::Camera* scene = GetSceneCamera();
    engine::Camera* ui = GetUiCamera();
    engine::Transform* parent = text.Rparent();
    if (!scene || !ui || !parent) return m_Lposition;
    if (const auto local = ProjectOnRect(*scene, *ui, *parent, worldPoint)) m_Lposition = *local;
    return m_Lposition;
}

void FtHudText::UpdateEx(float deltaTime, float time) {
    if (isHide || !GetSceneCamera() || m_Texts.empty()) return;
    // A fadeSpeed of 50 takes 0.5 off per second, so a text at opacity 1 is retired about 1.8
    // seconds after its fade begins. With the default 0 a text does not fade, and leaves when its
    // anchor is gone or on CleanAll.
    const float fade = fadeSpeed * 0.01f * deltaTime;
    // Texts only leave here, by index; nothing in the step calls a script.
    for (size_t i = 0; i < m_Texts.size();) {
        const engine::Ref<FtText> text = m_Texts[i];
        if (!text) {
            m_Texts.erase(m_Texts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The anchor has been destroyed, so there is nothing left to follow and the text is
        // retired at once.
        if (!text->tagTransform) {
            DeathOne(*text);
            m_Texts.erase(m_Texts.begin() + static_cast<std::ptrdiff_t>(i));
            // The index is not advanced after an erase, because the next text has just moved into
            // this slot.
            continue;
        }
        if (time < text->startTime) {
            ++i;
            continue;
        }
        text->SetVisible(true);
        if (time - text->startTime > fadeDelayTime) {
            text->alpha -= fade;
            if (engine::CanvasGroup* group = text->GetGroup()) group->SetAlpha(text->alpha);
        }
        // Retires the text slightly before full transparency, and before Move, so a finished text
        // is not placed again.
        if (text->alpha <= 0.1f) {
            DeathOne(*text);
            m_Texts.erase(m_Texts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Move(*text, deltaTime, time);
        ++i;
    }
}

void FtHudText::Move(FtText& text, float deltaTime, float time) {
    // Speed-up for the vertical axis alone. Starting at 1 with a factor of 2, it reaches 2 after
    // half a second; at 0 there is no vertical drift.
    text.yquickness += text.yquicknessScaleFactor * deltaTime;
    const float age = time - text.time;
    // Worked out anew for each text, so the field holds the value of the text moved last.
    moveSpeed = speedCurve.Evaluate(age) * floatSpeed;
    // A curve value of 10 with floatSpeed 20 gives 200, and a frame of 0.02 seconds then gives a
    // step of 200 * 0.02 * 0.25 = 1.
    const float step = moveSpeed * deltaTime * kDrift;
    text.ycountervail += Vertical(text.movement) * text.movY * step * text.yquickness;
    text.xcountervail += Horizontal(text.movement) * text.movX * step;

    // When following, the anchor is projected again each frame and the drift is added on top;
    // otherwise the drift starts from the place found in Create.
    Vector3 position = fllowTarget
                           ? GetLocalV2(text, text.tagTransform->GetPosition() + text.offset)
                           : text.origPos;
    position.x += text.xcountervail;
    position.y += text.ycountervail;
    // The depth serves just to tell front from behind: a negative one moves the text far back, and
    // a positive one is flattened to 0.
    if (position.z < 0) position.z = kBehindDepth;
    if (position.z > 0) position.z = 0;
    engine::Transform& transform = text.GetTransform();
    transform.SetLocalPosition(position);
    const float scale = scaleCurve.Evaluate(age);
    transform.SetLocalScale({scale, scale, scale});
}

// Pools the text but leaves m_Texts alone, so the caller has to take it out of the live list, or
// it would be live and pooled at once.
void FtHudText::DeathOne(FtText& text) {
    text.SetVisible(false);
    text.poolTime = XGame::Fight::Util::FtTime::s_Time;
    text.DoReset();
    m_LoopPool[text.path].emplace_back(&text);
}

void FtHudText::UpdatePool(float /*deltaTime*/, float time) {
    if (!m_Texts.empty()) return;
    for (auto entry = m_LoopPool.begin(); entry != m_LoopPool.end(); ++entry) {
        Texts& pool = entry.value();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (*it && time - (*it)->poolTime < static_cast<float>(destroyTime)) continue;
            if (*it) engine::Destroy(&(*it)->GetNode());
            pool.erase(it);
            // The erase invalidates the iterator, so the scan of this pool ends here and the outer
            // loop goes on to the next template. Three expired objects of one template therefore
            // take three calls.
            break;
        }
    }
}

void FtHudText::Hide() {
    CleanAll();
    isHide = true;
}

void FtHudText::CleanAll() {
    isHide = true;
    // The live list is emptied first, so a text is no longer listed as live when it is pooled.
    const Texts texts = std::exchange(m_Texts, {});
    for (const engine::Ref<FtText>& text : texts) {
        if (!text) continue;
        DeathOne(*text);
        // Texts that fade out in UpdateEx skip this step; here the node is switched off as well.
        text->GetNode().SetActive(false);
    }
}

}  // namespace xgame::fight
