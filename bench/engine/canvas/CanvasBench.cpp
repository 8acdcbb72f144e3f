#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/CanvasUpdate.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/frame/DrawList.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/Allocations.h"
#include "support/Compare.h"
#include "support/Limits.h"

namespace engine {
namespace {

constexpr int kSmallBoard = 1'000;
constexpr int kLargeBoard = 16'000;
constexpr int kRows = 40;
constexpr Vector2 kCellSize{50, 17};
constexpr double kNoChangeLimit = 0.01;
/// From the small board to the large one, whose cells are 16 times as many.
constexpr double kFlatGrowth = 2;
constexpr double kSlowGrowth = 4;
/// Of a full rebuild, on either board.
constexpr double kReorderLimit = 0.2;
constexpr int kFewBars = 150;
constexpr int kManyBars = 1'500;
/// What one of many bars piled on one spot may cost beside one of few.
constexpr double kPerBarLimit = 1.2;
/// Frames of one timed turn of a pile of bars.
constexpr int kBarFrames = 8;

Ref<Sprite> MakeSprite() {
    return MakeAsset<Sprite>(MakeAsset<Texture2D>(16, 16));
}

Ref<Canvas> MakeCanvas() {
    RegisterCanvasTypes(TypeRegistry::Get());
    return SceneNode::Create("Board")->AddComponent<Canvas>();
}

/// A screen of cells, each an image with a caption if wanted.
struct Board {
    explicit Board(int cells, bool hasCaptions = true) {
        const int columns = cells / kRows;
        for (int i = 0; i < cells; ++i) {
            // Whole cells from the middle of the board.
            const int column = i % columns - columns / 2;
            const int row = i / columns - kRows / 2;
            const Vector2 place = Vector2::Scale(Vector2(column, row), kCellSize);
            images.emplace_back(Add<Image>(*canvas, place))->SetSprite(sprite);
            if (hasCaptions)
                texts.emplace_back(Add<Text>(*images.back(), {}))
                    ->SetText("金" + std::to_string(i));
        }
        Frame();
    }

    // Out of the next frames at once, and out of the world at the end of the next.
    ~Board() {
        canvas->GetNode().SetActive(false);
        Destroy(canvas->GetNode());
    }

    template <class T>
    static Ref<T> Add(const Component& parent, Vector2 place) {
        const Ref<T> graphic = SceneNode::Create("Cell")->AddComponent<T>();
        graphic->GetTransform().SetParent(&parent.GetTransform(), false);
        graphic->GetTransform().SetAnchoredPosition(place);
        graphic->GetTransform().SetSizeDelta(kCellSize - Vector2(4, 2));
        return graphic;
    }

    /// All that a frame does with a canvas before the driver takes over.
    void Frame() {
        Canvas::ForceUpdate();
        list.Collect(nullptr);
    }

    void RebuildAll() {
        for (const Ref<Graphic>& graphic : canvas->GetGraphics()) graphic->SetVerticesDirty();
        Frame();
    }

    /// The cell in the middle of the board.
    int Middle() const { return static_cast<int>(images.size()) / 2; }

    Ref<Canvas> canvas = MakeCanvas();
    Ref<Sprite> sprite = MakeSprite();
    Ref<Sprite> otherSprite = MakeSprite();
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    DrawList list;
};

void CanvasUnchanged(benchmark::State& state) {
    Board board(kSmallBoard);
    const long meshes = CanvasUpdate::Get().GetMeshesBuilt();
    const int64_t allocations = bench::AllocationCount();
    for (int i = 0; i < 100; ++i) board.Frame();
    if (bench::AllocationCount() != allocations) return state.SkipWithError("a frame allocated");
    if (CanvasUpdate::Get().GetMeshesBuilt() != meshes)
        return state.SkipWithError("a mesh was rebuilt");

    bench::Compare(state, kNoChangeLimit, [&] { board.Frame(); }, [&] { board.RebuildAll(); });
    state.counters["draw_calls"] = static_cast<double>(board.list.Size());
}
BENCHMARK(CanvasUnchanged);

using Change = void (*)(Board&, int turn);

/// Changes in a row, each with the frame that shows it, so that work put off for a few changes is
/// measured too.
constexpr int kChangesPerCall = 64;

/// `turn` grows by one each time.
struct Changing {
    Board& board;
    Change change;
    mutable int turn = 0;

    void operator()() const {
        for (int i = 0; i < kChangesPerCall; ++i) {
            change(board, ++turn);
            board.Frame();
        }
    }
};

/// One change costs the same on a board 16 times as large, within `limit`.
void CanvasGrowth(benchmark::State& state, double limit, Change change) {
    Board small(kSmallBoard);
    Board large(kLargeBoard);
    bench::Compare(state, limit, Changing{large, change}, Changing{small, change}, kChangesPerCall);
}

/// Moving one cell among its siblings costs a fraction of a full rebuild, on either board.
void CanvasReorder(benchmark::State& state) {
    Board small(kSmallBoard);
    Board large(kLargeBoard);
    const Change reorder = [](Board& board, int turn) {
        const int cell = board.Middle();
        board.images[cell]->GetTransform().SetSiblingIndex(cell + turn % 2);
    };
    const bench::Turns turns = bench::TakeTurns(state, {
                                                           Changing{small, reorder},
                                                           [&] { small.RebuildAll(); },
                                                           Changing{large, reorder},
                                                           [&] { large.RebuildAll(); },
                                                       });
    bench::CheckLimit(state, "small_ratio", turns.MedianRatio(0, 1) / kChangesPerCall,
                      kReorderLimit);
    bench::CheckLimit(state, "large_ratio", turns.MedianRatio(2, 3) / kChangesPerCall,
                      kReorderLimit);
    state.counters["small_ns"] = turns.Median(0) / kChangesPerCall;
    state.counters["large_ns"] = turns.Median(2) / kChangesPerCall;
    state.counters["small_rebuild_ns"] = turns.Median(1);
    state.counters["large_rebuild_ns"] = turns.Median(3);
}

BENCHMARK_CAPTURE(CanvasGrowth, Colour, kFlatGrowth, [](Board& board, int turn) {
    board.images[board.Middle()]->SetColor(turn % 2 ? Color::Red() : Color::White());
});
BENCHMARK_CAPTURE(CanvasGrowth, Visibility, kFlatGrowth, [](Board& board, int turn) {
    board.texts[board.Middle()]->GetNode().SetActive(turn % 2 == 0);
});
BENCHMARK_CAPTURE(CanvasGrowth, Caption, kFlatGrowth, [](Board& board, int turn) {
    board.texts[board.Middle()]->SetText(std::to_string(turn % 1000));
});
BENCHMARK_CAPTURE(CanvasGrowth, Position, kSlowGrowth, [](Board& board, int turn) {
    board.texts[board.Middle()]->GetTransform().SetAnchoredPosition(Vector2(turn % 2, 0));
});
BENCHMARK_CAPTURE(CanvasGrowth, LongerCaption, kSlowGrowth, [](Board& board, int turn) {
    const Ref<Text>& text = board.texts[turn % board.texts.size()];
    text->SetText(text->GetText() + " ");
});
BENCHMARK_CAPTURE(CanvasGrowth, Texture, kSlowGrowth, [](Board& board, int turn) {
    board.images[board.Middle()]->SetSprite(turn % 2 ? board.otherSprite : board.sprite);
});
BENCHMARK(CanvasReorder)->Name("CanvasGrowth/Reorder")->Iterations(3);

/// Head bars as a fight shows them, parked on one spot: a trail, a fill and a marker each.
struct Pile {
    explicit Pile(int bars) {
        for (int i = 0; i < bars; ++i) {
            const Ref<Image> bar = Board::Add<Image>(*canvas, {});
            bar->SetSprite(sprite);
            bar->GetTransform().SetSizeDelta({60, 8});
            for (const Color color : {Color::Red(), Color::White()}) {
                const Ref<Image> part = Board::Add<Image>(*bar, {});
                part->SetSprite(sprite);
                part->SetColor(color);
                part->GetTransform().SetSizeDelta({i % 2 == 0 ? 60.0f : 2.0f, 8});
            }
            m_Bars.push_back(bar);
        }
        Canvas::ForceUpdate();
    }

    ~Pile() {
        canvas->GetNode().SetActive(false);
        Destroy(canvas->GetNode());
    }

    /// Every bar moves a little, as parked bars do when their entities come and go.
    void Turn() {
        for (int frame = 0; frame < kBarFrames; ++frame) {
            const Vector2 place(static_cast<float>(++m_Turn % 2), 0);
            for (const Ref<Image>& bar : m_Bars) bar->GetTransform().SetAnchoredPosition(place);
            Canvas::ForceUpdate();
            list.Collect(nullptr);
        }
    }

    Ref<Canvas> canvas = MakeCanvas();
    Ref<Sprite> sprite = MakeSprite();
    DrawList list;

private:
    std::vector<Ref<Image>> m_Bars;
    int m_Turn = 0;
};

/// Moving bars piled on one spot cost, each, no more among many than among few: planning the
/// batches grows with the graphics that moved, however they overlap. The piles take turns, each
/// with the other set aside.
void CanvasOverlapping(benchmark::State& state) {
    Pile few(kFewBars);
    Pile many(kManyBars);
    const auto enter = [](Pile& back, const Pile& aside) {
        aside.canvas->GetNode().SetActive(false);
        back.canvas->GetNode().SetActive(true);
        back.Turn();
    };
    enter(few, many);
    if (few.list.Size() != 1)
        return state.SkipWithError("a pile of one style took more draw calls");
    const bench::Turns turns =
        bench::TakeTurns(state, {[&] { few.Turn(); }, [&] { many.Turn(); }},
                         {[&] { enter(few, many); }, [&] { enter(many, few); }});
    bench::CheckLimit(state, "per_bar_ratio", turns.MedianRatio(1, 0) * kFewBars / kManyBars,
                      kPerBarLimit);
    bench::CheckCount(state, "allocations",
                      static_cast<double>(turns.allocations[0] + turns.allocations[1]), 0);
    state.counters["few_bar_ns"] = turns.Median(0) / kBarFrames / kFewBars;
    state.counters["many_bar_ns"] = turns.Median(1) / kBarFrames / kManyBars;
    state.counters["draw_calls"] = static_cast<double>(many.list.Size());
}
BENCHMARK(CanvasOverlapping)->Name("CanvasGrowth/Overlapping");

void CanvasOneTexture(benchmark::State& state) {
    Board board(kSmallBoard, false);
    for (auto _ : state) board.Frame();
    state.counters["draw_calls"] = static_cast<double>(board.list.Size());
    if (board.list.Size() != 1) state.SkipWithError("one texture took more than one draw call");
}
BENCHMARK(CanvasOneTexture);

}  // namespace
}  // namespace engine
