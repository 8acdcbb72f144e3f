/*
 * Turns a jump's transforms into curve points and a navigation link. On start the component joins
 * its group, claims or adds the link, and makes its node a trigger gate. Control points are
 * gathered from the transforms into m_CornerPoints, which GetPosList samples and BezierTime
 * evaluates. The sampled path is kept once made, while GetCorners gathers afresh on each call. The
 * static Bezier overloads work on their arguments alone.
 */
#include "scene/triggers/AutoJumpLinks.h"

#include <cmath>
#include <span>

#include "core/helpers/BezierCurve.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "scene/triggers/AutoJumpGroup.h"
#include "scene/triggers/Trigger.h"

namespace xgame {

namespace {

constexpr const char* kGateTag = "SkipGate";
constexpr const char* kLinkArea = "Walkable";

using Points = AutoJumpLinks::Points;

// Bezier is overloaded, so its bare address would be ambiguous as a template argument in Describe.
// This function and the next give the script binding one signature each.
Points SampleOfList(const Points& p, float totalNum, std::optional<Points> corners) {
    return AutoJumpLinks::Bezier(p, totalNum, std::move(corners));
}

engine::Vector3 PointOfList(float t, const Points& p) {
    return AutoJumpLinks::Bezier(t, p);
}

}  // namespace

void AutoJumpLinks::Describe(engine::TypeBuilder<AutoJumpLinks>& type) {
    type.StoredField<&AutoJumpLinks::start>("start")
        .StoredField<&AutoJumpLinks::end>("end")
        .StoredField<&AutoJumpLinks::pointLenth>("pointLenth")
        .StoredField<&AutoJumpLinks::group>("group")
        .StoredField<&AutoJumpLinks::configCode>("configCode")
        .StoredField<&AutoJumpLinks::corners>("corners")
        .Method<&AutoJumpLinks::GetCorners>("GetCorners")
        .Method<&AutoJumpLinks::GetPosList>("GetPosList")
        .Function<&SampleOfList>("Bezier(p, totalNum, corners)")
        .Function<&PointOfList>("Bezier(t, p)")
        .Method<&AutoJumpLinks::BezierTime>("BezierTime(curTime, totalTime, p)")
        .Method<&AutoJumpLinks::BezierTimeLua>("BezierTimeLua(curTime, totalTime)");
}

void AutoJumpLinks::OnStart() {
    engine::SceneNode& node = GetNode();
    if (auto* box = node.GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
    m_LineRenderer = node.GetComponent<engine::LineRenderer>();
    // The line only shows the path while the content is made.
    if (m_LineRenderer) m_LineRenderer->SetEnabled(false);
    if (group) group->AddLink(*this);
    LinkNavigation();
    // A negative result means that the layer is not defined; the node then keeps the layer it has.
    if (const int layer = engine::Layers::Find(Trigger::kLayerName); layer >= 0) {
        node.SetLayer(layer);
    }
    node.SetTag(kGateTag);
}

void AutoJumpLinks::LinkNavigation() {
    engine::SceneNode& node = GetNode();
    m_NvOffLink = nullptr;
    for (engine::OffMeshLink* link : node.GetComponents<engine::OffMeshLink>()) {
        // Both ends must match before a link is reused, so a link on the same node that serves
        // another jump is not taken over.
        if (link->GetStartTransform() == start.Get() && link->GetEndTransform() == end.Get()) {
            m_NvOffLink = link;
            break;
        }
    }
    if (!m_NvOffLink) m_NvOffLink = &node.AddComponent<engine::OffMeshLink>();
    m_NvOffLink->SetStartTransform(start.Get());
    m_NvOffLink->SetEndTransform(end.Get());
    m_NvOffLink->SetArea(engine::NavMesh::GetAreaFromName(kLinkArea));
    m_NvOffLink->SetBiDirectional(false);
    m_NvOffLink->UpdatePositions();
}

void AutoJumpLinks::OnDestroy() {
    // Pairs with the AddLink of the start step, so that the group does not go on listing a
    // destroyed link.
    if (group) group->RemoveLink(*this);
}

const Points& AutoJumpLinks::GetCorners() {
    // The same vector is refilled, so a reference from an earlier call shows the new points, but
    // iterators into it no longer hold.
    m_CornerPoints.clear();
    if (start) m_CornerPoints.push_back(start->GetPosition());
    for (const engine::Ref<engine::Transform>& corner : corners) {
        if (corner) m_CornerPoints.push_back(corner->GetPosition());
    }
    if (end) m_CornerPoints.push_back(end->GetPosition());
    return m_CornerPoints;
}

const Points& AutoJumpLinks::GetPosList() {
    // Transforms moved after the first sampling do not change the path. With the default
    // pointLenth of 15 the samples lie at 1/15, 2/15 and so on up to 1, so the start itself is not
    // among them. An empty result is tried again on the next call.
    if (m_PosList.empty()) Bezier(GetCorners(), static_cast<float>(pointLenth), m_PosList);
    return m_PosList;
}

Points& AutoJumpLinks::Bezier(const Points& p, float totalNum, Points& corners) {
    // The output is emptied before the input is read, so p and corners must be different vectors.
    corners.clear();
    if (p.empty()) return corners;
    // Each fraction is i / n from a counter, so no sum drifts: a whole n ends on the end exactly,
    // and the last sample of a fractional one lies past it, where the first fraction of 1 or more
    // falls.
    const float n = totalNum > 0 ? std::fmin(totalNum, kMostBezierSamples) : 1;
    const auto count = static_cast<int>(std::ceil(n));
    corners.reserve(count);
    for (int i = 1; i <= count; ++i) {
        corners.push_back(EvaluateBezier(std::span(p), static_cast<float>(i) / n));
    }
    return corners;
}

Points AutoJumpLinks::Bezier(const Points& p, float totalNum, std::optional<Points> corners) {
    Points samples = std::move(corners).value_or(Points());
    Bezier(p, totalNum, samples);
    return samples;
}

engine::Vector3 AutoJumpLinks::Bezier(float t, const Points& p) {
    return EvaluateBezier(std::span(p), t);
}

engine::Vector3 AutoJumpLinks::BezierTime(float curTime, float totalTime, const Points& /*p*/) {
    // Points gathered earlier are used as they are; a transform moved since then counts only after
    // another GetCorners.
    if (m_CornerPoints.empty()) GetCorners();
    return EvaluateBezierAt(std::span<const Vector3>(m_CornerPoints), curTime, totalTime);
}

float AutoJumpLinks::BezierTimeLua(float curTime, float totalTime, float& y, float& z) {
    // The empty list is enough here, because BezierTime ignores that argument.
    const Vector3 point = BezierTime(curTime, totalTime, {});
    y = point.y;
    z = point.z;
    return point.x;
}

}  // namespace xgame
