#include "engine/render/frame/DrawSource.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// A source that leaves only empties its slot, so that leaving costs the same in any scene.
std::vector<DrawSource*>& Sources() {
    return Immortal<std::vector<DrawSource*>>();
}

}  // namespace

void DrawSource::CollectAll(DrawList& list) {
    CloseGaps();
    for (DrawSource* source : Sources()) source->Collect(list);
}

void DrawSource::SetListed(bool isListed) {
    if (isListed == m_Slot.has_value()) return;
    auto& sources = Sources();
    if (isListed) {
        // Without frames being drawn, nothing else would close the gaps.
        if (sources.size() == sources.capacity()) CloseGaps();
        m_Slot = sources.size();
        sources.push_back(this);
    } else {
        sources[*m_Slot] = nullptr;
        m_Slot.reset();
    }
}

void DrawSource::CloseGaps() {
    auto& sources = Sources();
    if (std::erase(sources, nullptr) == 0) return;
    for (std::size_t slot = 0; slot < sources.size(); ++slot) sources[slot]->m_Slot = slot;
}

}  // namespace engine
