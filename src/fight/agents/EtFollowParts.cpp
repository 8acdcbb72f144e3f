/*
 * Keeps a node circling an avatar: Follow moves the circle's centre towards the avatar and picks
 * the turning speed and direction, then Update places the node on the circle at the target bone's
 * height. ControlTails switches the node's trails off and stamps the time, and Update switches
 * them on again once the delay has passed.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "fight/agents/EtAvatarAnimAgent.h"

namespace xgame::fight {
namespace {

constexpr float kDegreesToRadians = 0.0174533f;
/// How long trails stay off after a jump, in seconds.
constexpr float kTrailsOff = 1;
/// How much faster the centre catches up while running.
constexpr float kRunCatchUp = 5;

float EngineNow() {
    return static_cast<float>(engine::Time::Now());
}

}  // namespace

void EtAvatarAnimAgent::EtFllowPart::ControlTails() {
    if (client) {
        trails.clear();
        for (auto* trail : client->GetNode().GetComponentsInChildren<engine::TrailRenderer>(true))
            trails.emplace_back(trail);
    }
    if (trails.empty()) return;
    for (const auto& trail : trails) {
        if (trail) trail->SetEnabled(false);
    }
    immediTime = EngineNow();
}

void EtAvatarAnimAgent::EtFllowPart::Update(float deltaTime, float time) {
    if (suspend) {
        // The frame that ends the suspension still returns, so following resumes on the next one.
        if (EngineNow() > suspendTime) suspend = false;
        return;
    }
    if (!client || !targett || !targetBone) return;
    if (!trails.empty() && immediTime > 0 && time - immediTime > kTrailsOff) {
        for (const auto& trail : trails) {
            if (trail) trail->SetEnabled(true);
        }
        // Emptying the list makes this happen once for each ControlTails call.
        trails.clear();
        immediTime = 0;
    }
    Follow(deltaTime);
    centerPos.y = targetBone->GetPosition().y;
    curAngle += multiple * rotateSpeed * deltaTime * static_cast<float>(dirNum);
    const float radians = curAngle * kDegreesToRadians;
    client->SetPosition({centerPos.x + std::cos(radians) * distance, centerPos.y,
                         centerPos.z + std::sin(radians) * distance});
}

void EtAvatarAnimAgent::EtFllowPart::Follow(float deltaTime) {
    const engine::Vector3 root = targett->GetPosition();
    // A zero centre counts as not yet placed, so the first step starts at the avatar instead of
    // sliding in from the origin.
    if (centerPos == engine::Vector3::Zero()) centerPos = root;
    if (immediately) {
        centerPos = root;
        return;
    }
    if (clientStateName == "Run") {
        centerPos = engine::Vector3::Lerp(centerPos, root, deltaTime * kRunCatchUp);
        // Zero means that no step is drawn, so one draw lasts the whole run. A draw of 200 circles
        // backwards (-1), one of 100 forwards.
        if (randomNum == 0) randomNum = static_cast<float>(engine::Random::Range(1, 360));
        multiple = 2;
        dirNum = randomNum > 180 ? -1 : 1;
        // The run's circling stops once the angle reaches a whole multiple of the drawn step.
        if (std::floor(std::fmod(curAngle, randomNum)) == 0) multiple = 0;
        return;
    }
    const bool jumping = clientStateName == "Jump" || clientStateName == "Jump2";
    centerPos = jumping ? root : engine::Vector3::Lerp(centerPos, root, deltaTime);
    // The first step after a run discards the draw and reverses the circling, once only.
    if (randomNum != 0) {
        randomNum = 0;
        dirNum = -dirNum;
    }
    multiple = 1;
}

}  // namespace xgame::fight
