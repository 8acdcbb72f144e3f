#pragma once

#include <cstddef>
#include <optional>

namespace engine {

class DrawList;

/// Anything that puts items into the one sort: renderers, sprite masks and canvases.
class DrawSource {
public:
    /// Asks every listed source, in the order in which they were listed.
    static void CollectAll(DrawList& list);

    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

protected:
    DrawSource() = default;
    ~DrawSource() { SetListed(false); }

    /// Components are listed from their enable step to their disable step.
    void SetListed(bool isListed);

private:
    /// Called for each camera and once for the overlay. It must not run scripts: work that does
    /// belongs in `Graphics::BeforeDrawing`.
    virtual void Collect(DrawList& list) = 0;

    static void CloseGaps();

    std::optional<std::size_t> m_Slot;
};

}  // namespace engine
