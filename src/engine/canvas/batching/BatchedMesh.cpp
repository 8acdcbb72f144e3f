#include "engine/canvas/batching/BatchedMesh.h"

#include <algorithm>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawList.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

using Role = BatchStyle::Role;

/// Checking more moves than this against the plan takes longer than making a new one.
constexpr int kMaxMoveChecks = 16;

/// Hiding a mesh where it lies, or squeezing in a batch, makes a plan a little wasteful. After this
/// many such patches, or one for every few slots, a new one is made: a new plan costs every slot.
constexpr int kMinPatches = 32;
constexpr size_t kSlotsPerPatch = 8;

/// Below one step of a byte, so that only clear pixels stay out of a mask.
constexpr float kMaskAlphaCutoff = 0.002f;

/// Shared by all canvases, so that repacking allocates nothing.
struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

void ApplyMasking(const BatchStyle& style, DrawItem& item) {
    const bool closes = style.role == Role::ClosesMask;
    const int depth = std::min(style.maskDepth + (closes ? 1 : 0), int{StencilState::kSharedBits});
    item.clip = style.clip;
    item.writesColor = style.role == Role::Plain || style.role == Role::OpensMask;
    item.alphaCutoff = style.role == Role::Plain ? 0 : kMaskAlphaCutoff;
    item.stencil = {};
    if (style.role == Role::Plain && depth == 0) return;

    item.stencil = {.reference = static_cast<uint8_t>(depth), .test = Comparison::Equal};
    if (style.role != Role::Plain) {
        item.stencil.action = closes ? StencilAction::Decrement : StencilAction::Increment;
    }
}

}  // namespace

Role BatchedMesh::Slot::GetRole() const {
    return closesMask ? Role::ClosesMask : mesh->style.role;
}

bool BatchedMesh::Slot::CanShare(const Slot& other) const {
    return closesMask == other.closesMask && mesh->style == other.mesh->style;
}

void BatchedMesh::Clear() {
    m_Slots.clear();
    m_Changed.clear();
    m_IsListNew = true;
}

void BatchedMesh::Add(PlacedMesh& mesh) {
    mesh.slot = m_Slots.size();
    m_Slots.push_back({&mesh});
}

void BatchedMesh::CloseMask(const PlacedMesh& mask) {
    m_Slots.push_back({.mesh = &mask, .closesMask = true});
}

bool BatchedMesh::Holds(const PlacedMesh& mesh) const {
    return mesh.slot < m_Slots.size() && m_Slots[mesh.slot].mesh == &mesh;
}

void BatchedMesh::MarkChanged(const PlacedMesh& mesh) {
    if (Holds(mesh) && !m_IsListNew) m_Changed.push_back(mesh.slot);
}

void BatchedMesh::Update() {
    Work work = m_IsListNew ? Work::Replan : Work::Rewrite;
    int checksLeft = kMaxMoveChecks;
    for (size_t i = 0; i < m_Changed.size() && work != Work::Replan; ++i) {
        work = std::max(work, Assess(m_Changed[i], checksLeft));
    }

    if (work == Work::Replan) Replan();
    if (work == Work::Rewrite) {
        for (const size_t index : m_Changed) {
            if (m_Plan.GetBatch(index) != BatchPlan::kNoBatch) Rewrite(m_Slots[index]);
        }
    } else {
        Repack();
    }
    m_Changed.clear();
    m_IsListNew = false;
}

void BatchedMesh::Submit(DrawList& list, DrawItem common) const {
    common.mesh = m_Mesh.Get();
    for (const auto& [style, indices] : m_Batches) {
        if (!style.canvas || (style.texture.Id() != 0 && !style.texture)) continue;
        common.range = indices;
        common.material = (style.material ? style.material : Material::DefaultCanvas()).Get();
        common.texture = style.texture.Get();
        common.layer = style.canvas->GetNode().GetLayer();
        ApplyMasking(style, common);
        list.Add(common);
    }
}

int BatchedMesh::GetBatchCount() const {
    return static_cast<int>(
        std::count_if(m_Batches.begin(), m_Batches.end(),
                      [](const Batch& batch) { return batch.indices.count > 0; }));
}

BatchedMesh::Work BatchedMesh::Assess(size_t index, int& checksLeft) {
    const PlacedMesh& mesh = *m_Slots[index].mesh;
    const int batch = m_Plan.GetBatch(index);
    if (batch == BatchPlan::kNoBatch) return mesh.bounds.IsEmpty() ? Work::Rewrite : Work::Replan;
    if (mesh.OpensMask()) return Work::Replan;
    if (mesh.bounds.IsEmpty()) {
        const bool isAlone = m_Slots[index].indices.count == m_Batches[batch].indices.count;
        return isAlone || --m_PatchesLeft < 0 ? Work::Replan : Work::Rewrite;
    }

    const bool isMoved = std::exchange(m_Bounds[index], mesh.bounds) != mesh.bounds;
    if (mesh.style != m_Batches[batch].style) {
        return --checksLeft >= 0 && MoveToOwnStyle(index) ? Work::Repack : Work::Replan;
    }
    if (isMoved && (--checksLeft < 0 || !m_Plan.Allows(index, m_Bounds))) return Work::Replan;
    return Fits(m_Slots[index]) ? Work::Rewrite : Work::Repack;
}

bool BatchedMesh::MoveToOwnStyle(size_t index) {
    const BatchStyle& style = m_Slots[index].mesh->style;
    for (int batch = 0; batch < m_Plan.GetBatchCount(); ++batch) {
        if (m_Batches[batch].style == style && m_Plan.TryMove(index, batch, m_Bounds)) return true;
    }
    if (--m_PatchesLeft < 0) return false;
    const int next = m_Plan.GetBatch(index) + 1;
    m_Plan.InsertBatch(next);
    m_Batches.insert(m_Batches.begin() + next, {.style = style});
    return m_Plan.TryMove(index, next, m_Bounds);
}

/// The slot's triangles must begin with the mesh's, and the others use only its spare vertices.
bool BatchedMesh::Fits(const Slot& slot) const {
    const PlacedMesh& mesh = *slot.mesh;
    if (mesh.vertices.size() > slot.vertices.count || mesh.indices.size() > slot.indices.count) {
        return false;
    }
    const auto packed = m_Mesh->GetIndices().subspan(slot.indices.first, slot.indices.count);
    const uint32_t first = slot.vertices.first;
    return std::equal(mesh.indices.begin(), mesh.indices.end(), packed.begin(),
                      [=](uint32_t own, uint32_t inSlot) { return own + first == inSlot; }) &&
           std::all_of(packed.begin() + std::ssize(mesh.indices), packed.end(),
                       [&](uint32_t inSlot) { return inSlot >= first + mesh.vertices.size(); });
}

void BatchedMesh::Rewrite(const Slot& slot) {
    const std::span<Vertex> room = m_Mesh->EditVertices(slot.vertices.first, slot.vertices.count);
    const std::span<const Vertex> shown = slot.mesh->GetShownVertices();
    std::fill(std::copy(shown.begin(), shown.end(), room.begin()), room.end(), Vertex());
}

void BatchedMesh::Replan() {
    m_PatchesLeft = std::max(kMinPatches, static_cast<int>(m_Slots.size() / kSlotsPerPatch));
    m_Bounds.clear();
    for (const Slot& slot : m_Slots) m_Bounds.push_back(slot.mesh->bounds);
    m_Plan.Make(m_Bounds, [&](size_t a, size_t b) { return m_Slots[a].CanShare(m_Slots[b]); });

    m_Batches.assign(m_Plan.GetBatchCount(), {});
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const int batch = m_Plan.GetBatch(i);
        if (batch == BatchPlan::kNoBatch || m_Batches[batch].style.canvas) continue;
        m_Batches[batch].style = m_Slots[i].mesh->style;
        m_Batches[batch].style.role = m_Slots[i].GetRole();
    }
}

void BatchedMesh::Repack() {
    const auto forEachDrawn = [&](const auto& visit) {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            const int batch = m_Plan.GetBatch(i);
            if (batch != BatchPlan::kNoBatch) visit(m_Slots[i], m_Batches[batch].indices);
        }
    };

    for (Batch& batch : m_Batches) batch.indices = {};
    forEachDrawn([](Slot& slot, IndexRange& batch) {
        slot.indices = {batch.count, static_cast<uint32_t>(slot.mesh->GetShownIndices().size())};
        batch.count += slot.indices.count;
    });
    uint32_t indexCount = 0;
    for (Batch& batch : m_Batches) {
        batch.indices.first = indexCount;
        indexCount += batch.indices.count;
        if (batch.indices.count == 0) batch.style = {};
    }

    Scratch& packed = Immortal<Scratch>();
    packed.vertices.clear();
    packed.indices.resize(indexCount);
    forEachDrawn([&](Slot& slot, IndexRange batch) {
        const std::span<const Vertex> vertices = slot.mesh->GetShownVertices();
        const std::span<const uint32_t> indices = slot.mesh->GetShownIndices();
        const auto first = static_cast<uint32_t>(packed.vertices.size());
        slot.vertices = {first, static_cast<uint32_t>(vertices.size())};
        slot.indices.first += batch.first;
        packed.vertices.insert(packed.vertices.end(), vertices.begin(), vertices.end());
        std::transform(indices.begin(), indices.end(), packed.indices.begin() + slot.indices.first,
                       [=](uint32_t index) { return index + first; });
    });
    if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
    m_Mesh->SetGeometry(packed.vertices, packed.indices);
}

}  // namespace engine
