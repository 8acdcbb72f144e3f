/*
 * Builds a short and a long list of each kind from JSON presets and times them against each other.
 * Chat fills an XChatComponent to its limit, then adds one message a frame; IrregularList moves
 * the content of an XIrregularView one step a frame. Each benchmark checks that the long list
 * makes no further objects and has a row in view before it hands both to Compare.
 */
#include <memory>
#include <string>

#include "engine/base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FileStore.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "support/Compare.h"
#include "ui/UiTypes.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/XChatComponent.h"
#include "ui/views/lists/XIrregularView.h"

// A message added to a chat, and a scroll step of a list of unequal rows, cost the same with a
// hundred rows as with a hundred thousand.

namespace xgame::XGUI {
namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector2;

constexpr int kShortList = 100;
constexpr int kLongList = 100'000;
constexpr double kGrowthLimit = 1.2;
constexpr float kFrame = 1.0f / 30;

/// A live copy of the template that `json` describes.
Ref<SceneNode> Instantiate(const std::string& json, Transform& parent) {
    constexpr const char* kFile = "bench.preset";
    // The store holds this one file in memory, under the name that Load asks for. The library is
    // local to the call; what the caller gets is the clone, hung below the parent.
    engine::AssetLibrary library(
        std::make_shared<engine::MemoryStore>(engine::MemoryStore::Files{{kFile, json}}));
    const auto original = library.Load(kFile, engine::TypeOf<SceneNode>()).As<SceneNode>();
    return original->Clone(&parent);
}

/// The number of active children of the content that lie in its view.
int CountShown(const XScrollRect& scroll) {
    const Transform& content = *scroll.content;
    const float top = content.GetAnchoredPosition().y;
    const float height = scroll.GetViewRect().GetRect().height;
    int shown = 0;
    for (int i = 0; i < content.GetChildCount(); ++i) {
        const Transform& child = content.GetChild(i);
        const float y = child.GetLocalPosition().y + top;
        shown += child.GetNode().IsActiveSelf() && y <= 0 && y >= -height;
    }
    return shown;
}

/// A chat of `rows` messages 40 high at its limit, so that each message drops the oldest.
class Chat {
public:
    explicit Chat(int rows) {
        // Doubled braces come out of Format as single ones; {0} takes the number of rows, so the
        // limit equals the number of messages that the constructor adds.
        const std::string json =
            engine::Format(R"({{"name": "Chat", "rect": {{"sizeDelta": [200, 400]}},
            "components": [{{"type": "XScrollRect", "content": "./Viewport/Content",
                "viewport": "./Viewport", "horizontal": false, "inertia": false}},
                {{"type": "XChatComponent", "m_limitNum": {0}}}],
            "children": [{{"name": "Viewport", "rect": {{"anchorMin": [0, 0], "anchorMax": [1, 1],
                "pivot": [0, 1]}}, "children": [{{"name": "Content", "rect": {{"anchorMin": [0, 1],
                    "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 400]}},
                    "children": [{{"name": "cell_tpl1", "active": false, "rect": {{
                        "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                        "sizeDelta": [0, 40]}}}}]}}]}}]}})",
                           rows);
        m_Chat = Instantiate(json, m_Canvas->GetTransform())->GetComponent<XChatComponent>();
        // The chat gets one frame before its first message, and filling it costs a frame for each.
        // With 100 rows it adds numbers 1 to 100 and leaves m_Next at 101, the first message over
        // the limit.
        engine::World::Step(kFrame);
        while (m_Next <= rows) Add();
    }
    ~Chat() { engine::Destroy(m_Canvas->GetNode()); }

    /// One message at the bottom, which the chat follows, and a frame.
    void Add() {
        m_Chat->InsertItem(1, m_Next++);
        engine::World::Step(kFrame);
    }

    const XScrollRect& GetScroll() { return *m_Chat->GetScrollRect(); }

private:
    Ref<engine::Canvas> m_Canvas = SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    Ref<XChatComponent> m_Chat;
    int m_Next = 1;
};

void ListGrowthChat(benchmark::State& state) {
    // The presets name their components by string, so the types are registered before any preset
    // is loaded.
    RegisterUiTypes(engine::TypeRegistry::Get());
    Chat shortChat(kShortList);
    Chat longChat(kLongList);
    // Taken when the chat is full: each of the 100 messages that follow goes over the limit, so a
    // row added without reusing an old one would raise this number.
    const int objects = longChat.GetScroll().content->GetChildCount();
    for (int i = 0; i < 100; ++i) longChat.Add();
    if (longChat.GetScroll().content->GetChildCount() != objects) {
        return state.SkipWithError("a chat at its limit made an object");
    }
    if (CountShown(longChat.GetScroll()) == 0) return state.SkipWithError("the chat shows nothing");

    // One call is one message and its frame. Both chats are already full, so their lengths hold
    // however many iterations run.
    bench::Compare(state, kGrowthLimit, [&] { longChat.Add(); }, [&] { shortChat.Add(); });
    state.counters["objects"] = objects;
}
BENCHMARK(ListGrowthChat)->Name("ListGrowth/Chat");

/// A vertical list of `rows` rows 40 and 60 high in turn, scrolled one step a frame from a row
/// deep inside it.
class IrregularList {
public:
    IrregularList(int rows, float from) : m_From(from) {
        constexpr const char* kJson = R"({"name": "List", "rect": {"sizeDelta": [200, 400]},
            "components": [{"type": "XScrollRect", "content": "./Content", "viewport": ".",
                "horizontal": false, "inertia": false},
                {"type": "XIrregularView", "m_Template": ["./Short", "./Tall"], "ySpace": 4}],
            "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0, 1]}},
                {"name": "Short", "rect": {"sizeDelta": [200, 40]}},
                {"name": "Tall", "rect": {"sizeDelta": [200, 60]}}]})";
        m_List = Instantiate(kJson, m_Canvas->GetTransform())->GetComponent<XIrregularView>();
        std::string format;
        // Five rows give 1,2,1,2,1: the first has no comma before it, even indexes take 1 and odd
        // ones 2.
        for (int i = 0; i < rows; ++i) format += i % 2 ? ",2" : (i ? ",1" : "1");
        m_List->SetFormat(format);
        m_List->SetTotalCount(rows);
        m_List->ForceRefresh();
        Frame();
    }
    ~IrregularList() { engine::Destroy(m_Canvas->GetNode()); }

    void Frame() {
        // 3600 / 25 gives steps 0 to 143, after which the content jumps back to its start. The
        // constructor calls this once, so a new list stands at step 1.
        m_Step = (m_Step + 1) % static_cast<int>(kScrollRange / kScrollPerFrame);
        const float y = m_From + static_cast<float>(m_Step) * kScrollPerFrame;
        m_List->scrollRect->content->SetAnchoredPosition({0, y});
        engine::World::Step(kFrame);
    }

    const XScrollRect& GetScroll() { return *m_List->scrollRect; }

private:
    static constexpr float kScrollPerFrame = 25;
    /// How far each list scrolls back and forth: most of the short one.
    static constexpr float kScrollRange = 3600;

    Ref<engine::Canvas> m_Canvas = SceneNode::Create("Canvas")->AddComponent<engine::Canvas>();
    Ref<XIrregularView> m_List;
    float m_From;
    int m_Step = 0;
};

void ListGrowthIrregular(benchmark::State& state) {
    RegisterUiTypes(engine::TypeRegistry::Get());
    IrregularList shortList(kShortList, 0);
    // Rows average 50 with 4 between them, so 2,000,000 lies near row 37,000 of the 100,000, with
    // plenty below for the whole scroll range.
    IrregularList longList(kLongList, 2'000'000);
    // 200 frames cover the full round of 144 steps, so the rows that its positions need exist
    // before the children are counted; the second 200 must then add none.
    for (int i = 0; i < 200; ++i) longList.Frame();
    const int objects = longList.GetScroll().content->GetChildCount();
    for (int i = 0; i < 200; ++i) longList.Frame();
    if (longList.GetScroll().content->GetChildCount() != objects) {
        return state.SkipWithError("a warm list made an object");
    }
    if (CountShown(longList.GetScroll()) == 0) return state.SkipWithError("the list shows nothing");

    // Several frames a call, for calls long enough to time.
    constexpr int kFrames = 4;
    // Passing kFrames makes the reported times and allocations those of one frame. The ratio needs
    // no such division, as both sides run four frames a call.
    bench::Compare(
        state, kGrowthLimit,
        [&] {
            for (int i = 0; i < kFrames; ++i) longList.Frame();
        },
        [&] {
            for (int i = 0; i < kFrames; ++i) shortList.Frame();
        },
        kFrames);
    state.counters["objects"] = objects;
}
BENCHMARK(ListGrowthIrregular)->Name("ListGrowth/Irregular");

}  // namespace
}  // namespace xgame::XGUI
