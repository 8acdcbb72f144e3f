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

namespace engine {
namespace {

constexpr int kCells = 1000;
constexpr int kColumns = 25;
constexpr Vector2 kCellSize{50, 17};
constexpr double kOneChangeLimit = 0.1;
constexpr double kNoChangeLimit = 0.01;

Ref<Sprite> MakeSprite() {
    return MakeAsset<Sprite>(MakeAsset<Texture2D>(16, 16));
}

Ref<Canvas> MakeCanvas() {
    RegisterCanvasTypes(TypeRegistry::Get());
    return SceneNode::Create("Board")->AddComponent<Canvas>();
}

/// A screen of cells, each an image with a caption if wanted.
struct Board {
    explicit Board(bool hasCaptions) {
        for (int i = 0; i < kCells; ++i) {
            const Vector2 place =
                Vector2::Scale(Vector2(i % kColumns - 12, i / kColumns - 20), kCellSize);
            images.emplace_back(Add<Image>(*canvas, place))->SetSprite(sprite);
            if (hasCaptions)
                texts.emplace_back(Add<Text>(*images.back(), {}))
                    ->SetText("金" + std::to_string(i));
        }
        Frame();
    }

    ~Board() { canvas->GetNode().SetActive(false); }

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

    Ref<Canvas> canvas = MakeCanvas();
    Ref<Sprite> sprite = MakeSprite();
    Ref<Sprite> otherSprite = MakeSprite();
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    DrawList list;
};

void CanvasUnchanged(benchmark::State& state) {
    Board board(true);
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

/// `change` is called with a number that grows by one each time.
void CanvasOneChange(benchmark::State& state, void (*change)(Board&, int)) {
    Board board(true);
    int turn = 0;
    const auto changeOne = [&] {
        change(board, ++turn);
        board.Frame();
    };
    bench::Compare(state, kOneChangeLimit, changeOne, [&] { board.RebuildAll(); });
}
BENCHMARK_CAPTURE(CanvasOneChange, Colour, [](Board& board, int turn) {
    board.images[500]->SetColor(turn % 2 ? Color::Red() : Color::White());
});
BENCHMARK_CAPTURE(CanvasOneChange, Position, [](Board& board, int turn) {
    board.texts[500]->GetTransform().SetAnchoredPosition(Vector2(turn % 2, 0));
});
BENCHMARK_CAPTURE(CanvasOneChange, Caption, [](Board& board, int turn) {
    board.texts[500]->SetText(std::to_string(turn % 1000));
});
BENCHMARK_CAPTURE(CanvasOneChange, LongerCaption, [](Board& board, int turn) {
    const Ref<Text>& text = board.texts[turn % kCells];
    text->SetText(text->GetText() + " ");
});
BENCHMARK_CAPTURE(CanvasOneChange, Texture, [](Board& board, int turn) {
    board.images[500]->SetSprite(turn % 2 ? board.otherSprite : board.sprite);
});
BENCHMARK_CAPTURE(CanvasOneChange, Visibility, [](Board& board, int turn) {
    board.texts[500]->GetNode().SetActive(turn % 2 == 0);
});

void CanvasOneTexture(benchmark::State& state) {
    Board board(false);
    for (auto _ : state) board.Frame();
    state.counters["draw_calls"] = static_cast<double>(board.list.Size());
    if (board.list.Size() != 1) state.SkipWithError("one texture took more than one draw call");
}
BENCHMARK(CanvasOneTexture);

}  // namespace
}  // namespace engine
