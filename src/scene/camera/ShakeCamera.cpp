/*
 * Runs one shake at a time as a small state machine. ShakeScreen stores the settings, the rest
 * position and the direction, and raises `isShake`; LateUpdate then places the node from the
 * elapsed time until Finish lowers the flag and calls the callback. OnDisable lowers it too, but
 * drops the callback. Both ways out set the clock back to 0, which ShakeScreen relies on, as it
 * does not reset it.
 */
#include "scene/camera/ShakeCamera.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

void ShakeCamera::Describe(engine::TypeBuilder<ShakeCamera>& type) {
    type.StoredField<&ShakeCamera::period>("mPeriod")
        .StoredField<&ShakeCamera::offPeriod>("mOffPeriod")
        .StoredField<&ShakeCamera::shakeOrient>("mShakeOrient")
        .StoredField<&ShakeCamera::shakeTime>("mShakeTime")
        .StoredField<&ShakeCamera::maxWave>("mMaxWave")
        .StoredField<&ShakeCamera::minWave>("mMinWave")
        .Field<&ShakeCamera::isShake>("mIsShake")
        .Field<&ShakeCamera::defaultPos>("mDefaultPos")
        .Field<&ShakeCamera::shakeDir>("mShakeDir")
        .Property<&ShakeCamera::m_CamerTrans>("mCamerTrans")
        .Method<&ShakeCamera::ShakeScreen>(
            "ShakeScreen(stype, period, shakeTime, maxWave, minWave, offPeriod, finish)")
        .Method<&ShakeCamera::GetTransform>("GetTransform()")
        .Method<&ShakeCamera::LateUpdate>("LateUpdate()")
        .Method<&ShakeCamera::OnDisable>("OnDisable()");
}

engine::Transform* ShakeCamera::GetTransform() {
    if (!m_CamerTrans) m_CamerTrans = &Component::GetTransform();
    return m_CamerTrans.Get();
}

void ShakeCamera::ShakeScreen(int stype, float period, float shakeTime, float maxWave,
                              float minWave, float offPeriod, engine::Callback<void()> finish) {
    engine::Transform* node = GetTransform();
    // Leaves before `finish` is stored, so the callback of an ignored request is never called and
    // the running shake keeps its own.
    if (isShake || !node) return;
    m_OnFinish = std::move(finish);
    shakeOrient = static_cast<ShakeOrient>(stype);
    this->period = period;
    this->offPeriod = offPeriod;
    this->shakeTime = shakeTime;
    this->maxWave = maxWave;
    this->minWave = minWave;
    defaultPos = node->GetLocalPosition();
    switch (shakeOrient) {
        case ShakeOrient::Horizontal:
            // The cross product with world up has no vertical part, so the swing stays level even
            // when the node is tilted.
            shakeDir =
                engine::Vector3::Cross(engine::Vector3::Up(), node->GetForward()).Normalized();
            break;
        case ShakeOrient::Vertical: shakeDir = engine::Vector3::Up(); break;
        case ShakeOrient::Forward: shakeDir = node->GetForward(); break;
    }
    isShake = true;
}

void ShakeCamera::LateUpdate() {
    engine::Transform* node = GetTransform();
    if (!isShake || !node) return;
    // A shake of no time has nothing to swing, and would divide by zero.
    if (!(shakeTime > 0)) return Finish();
    const float t = m_CurTime / shakeTime;
    // With `period` 2, `offPeriod` 0 and waves from 5 to 1, a quarter of the time gives sin(0.5
    // pi) = 1 and an amplitude of 5 - 0.25 * 4 = 4.
    const float wave = std::sin(t * period * kPi + offPeriod * kPi);
    const float amplitude = (maxWave - t * (maxWave - minWave)) * wave;
    engine::Vector3 base = defaultPos;
    // A vertical shake pins only the height, so sideways movement made by other code during the
    // shake survives; the other directions start from `defaultPos` on all axes.
    if (shakeOrient == ShakeOrient::Vertical) {
        base = node->GetLocalPosition();
        base.y = defaultPos.y;
    }
    node->SetLocalPosition(base + shakeDir * amplitude);
    // Advanced after the move, so the first step of a shake is drawn at time 0.
    m_CurTime += engine::Time::Delta();
    if (m_CurTime > shakeTime) Finish();
}

void ShakeCamera::Finish() {
    isShake = false;
    m_CurTime = 0;
    // Taken out first, so that a shake started by the callback keeps its own.
    const engine::Callback<void()> finish = std::move(m_OnFinish);
    m_OnFinish.Clear();
    finish();
}

void ShakeCamera::OnDisable() {
    m_OnFinish.Clear();
    isShake = false;
    m_CurTime = 0;
}

}  // namespace xgame
