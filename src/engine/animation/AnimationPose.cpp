/*
 * Resolves the curve paths of clips to nodes once, then blends samples onto those nodes. Bind
 * turns a clip into a run of links, each pairing a curve index with a target index. For each
 * blend, Begin clears the sums, Add piles up weighted samples and their weights, and Apply divides
 * or fills up from the rest pose and writes to the transforms. Rebind voids all binding numbers
 * handed out before it, so callers must bind their clips again.
 */
#include "engine/animation/AnimationPose.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr int kTranslation = static_cast<int>(AnimatedProperty::Translation);
constexpr int kRotation = static_cast<int>(AnimatedProperty::Rotation);
constexpr int kScale = static_cast<int>(AnimatedProperty::Scale);

}  // namespace

void AnimationPose::Rebind(Transform& root) {
    // Targets outlive a rebind to the same root because their nodes may already hold an animated
    // pose, which must not be captured as the rest pose.
    if (m_Root.Get() != &root) m_Targets.clear();
    m_Root = &root;
    m_Bindings.clear();
    m_Links.clear();
    // Erasing shifts target indices, which is harmless only because the links that held them were
    // cleared above.
    std::erase_if(m_Targets, [](const Target& target) { return !target.transform; });
}

int AnimationPose::Bind(const AnimationClip& clip) {
    if (!m_Root) return -1;
    const auto found =
        std::ranges::find(m_Bindings, &clip, [](const Binding& b) { return b.clip.Get(); });
    if (found != m_Bindings.end()) return static_cast<int>(found - m_Bindings.begin());

    // The run starts at the present end of the links: with 5 links held and 3 nodes found, first
    // is 5 and count is 3.
    Binding binding{.clip = const_cast<AnimationClip*>(&clip), .first = m_Links.size()};
    const auto curves = clip.GetCurves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].path.empty()) continue;
        Transform* node = m_Root->Find(curves[i].path);
        if (node && node != m_Root.Get()) {
            m_Links.push_back({static_cast<int>(i), FindTarget(*node)});
        }
    }
    binding.count = m_Links.size() - binding.first;
    m_Bindings.push_back(std::move(binding));
    return static_cast<int>(m_Bindings.size()) - 1;
}

int AnimationPose::FindTarget(Transform& transform) {
    const auto found =
        std::ranges::find(m_Targets, &transform, [](const Target& t) { return t.transform.Get(); });
    if (found != m_Targets.end()) return static_cast<int>(found - m_Targets.begin());
    // The rest pose is whatever the node holds when a clip first binds to it.
    m_Targets.push_back({.transform = &transform,
                         .restPosition = transform.GetLocalPosition(),
                         .restRotation = transform.GetLocalRotation(),
                         .restScale = transform.GetLocalScale()});
    return static_cast<int>(m_Targets.size()) - 1;
}

void AnimationPose::Begin() {
    for (Target& target : m_Targets) {
        target.position = target.scale = Vector3();
        target.rotation = Vector4();
        std::ranges::fill(target.weights, 0.0f);
    }
}

void AnimationPose::Add(int binding, float time, float weight) {
    // Written as a negated test so that a weight that is not a number is turned away too.
    if (binding < 0 || binding >= static_cast<int>(m_Bindings.size()) || !(weight > 0)) return;
    const Binding& bound = m_Bindings[binding];
    if (!bound.clip) return;
    const auto curves = bound.clip->GetCurves();
    for (const CurveBinding& link : std::span(m_Links).subspan(bound.first, bound.count)) {
        const NodeCurve& curve = curves[link.curve];
        Target& target = m_Targets[link.target];
        const int property = static_cast<int>(curve.property);
        target.weights[property] += weight;
        if (property == kRotation) {
            const Quaternion q = curve.EvaluateRotation(time);
            Vector4 value(q.x, q.y, q.z, q.w);
            // Quaternions of one rotation come in two signs; blend those on the same side.
            if (Vector4::Dot(value, target.rotation) < 0) value = -value;
            target.rotation += value * weight;
        } else if (property == kTranslation) {
            target.position += curve.EvaluateVector(time) * weight;
        } else {
            target.scale += curve.EvaluateVector(time) * weight;
        }
    }
}

void AnimationPose::Apply() const {
    for (const Target& target : m_Targets) {
        Transform* transform = target.transform.Get();
        if (!transform) continue;
        // A weight of 0.25 takes 0.75 from the rest pose. A weight of 2 takes none, and the sum is
        // divided by 2 instead.
        const auto rest = [](float weight) { return weight < 1 ? 1 - weight : 0.0f; };
        if (const float w = target.weights[kTranslation]; w > 0) {
            transform->SetLocalPosition((target.position + target.restPosition * rest(w)) /
                                        std::max(w, 1.0f));
        }
        if (const float w = target.weights[kScale]; w > 0) {
            transform->SetLocalScale((target.scale + target.restScale * rest(w)) /
                                     std::max(w, 1.0f));
        }
        if (const float w = target.weights[kRotation]; w > 0) {
            const Quaternion restRotation = target.restRotation;
            Vector4 restValue(restRotation.x, restRotation.y, restRotation.z, restRotation.w);
            if (Vector4::Dot(restValue, target.rotation) < 0) restValue = -restValue;
            // Needs no division by the weight, since normalizing removes the scale.
            const Vector4 sum = target.rotation + restValue * rest(w);
            transform->SetLocalRotation(Quaternion(sum.x, sum.y, sum.z, sum.w).Normalized());
        }
    }
}

}  // namespace engine
