/*
 * Checks that a graph of objects, strings and arrays survives being written and read, with shared
 * parts still shared and cycles closed. Sample builds the graph for the round trip and for the
 * damage tests; other tests put together raw bytes by hand to make claims that Write would not.
 * Reading takes a filter that decides which classes may be made. Bad input must end in an
 * exception, without using memory far beyond the size of the stream.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/ObjectStream.h"
#include "support/PeakMemory.h"
#include "support/Throws.h"

namespace engine {
namespace {

// The filter gets the library first and the class name second.
const auto kAcceptAll = [](std::string_view, std::string_view) { return true; };

/// A pair of nodes that share one leaf, and a list that holds the leaf twice and a null.
struct Sample {
    // The references that the graph returns are kept while more is added, so it must not move what
    // it already holds. Values stand in the order of the class's members, which is why the name
    // comes before the count.
    Sample() {
        leaf = std::make_shared<StreamClass>(
            StreamClass{"Game+Leaf",
                        "game, Version=1.0.0.0",
                        {{"name", StreamType::String}, {"count", StreamType::Int32}}});
        node = std::make_shared<StreamClass>(
            StreamClass{"Game+Node",
                        "game, Version=1.0.0.0",
                        {{"left", StreamType::Class, "Game+Leaf", "game, Version=1.0.0.0"},
                         {"right", StreamType::Class, "Game+Leaf", "game, Version=1.0.0.0"},
                         {"names", StreamType::StringArray},
                         {"leaves", StreamType::Class, "Game+Leaf[]", "game, Version=1.0.0.0"}}});
        StreamObject& shared = graph.AddObject(leaf);
        const std::string& sword = graph.AddString("长 sword");
        shared.values = {&sword, 7};
        StreamArray& names = graph.AddArray();
        // The same text as the leaf's name, added a second time; reading must yield one string for
        // both. The monostate is a null.
        names.items = {&graph.AddString("长 sword"), std::monostate{}, &graph.AddString("bow")};
        StreamArray& leaves = graph.AddArray();
        leaves.elementClass = "Game+Leaf";
        leaves.elementLibrary = "game, Version=1.0.0.0";
        // Slots 1 to 4 are never assigned and stay null, so the array has a run of nulls between
        // its two references.
        leaves.items.resize(6);
        leaves.items[0] = &shared;
        leaves.items[5] = &shared;
        root = &graph.AddObject(node);
        root->values = {&shared, &shared, &names, &leaves};
    }

    std::shared_ptr<StreamClass> leaf, node;
    ObjectGraph graph;
    // Points into graph, which owns the object.
    StreamObject* root = nullptr;
};

// The member must exist, since the result of Find is dereferenced unchecked. A value of another
// type makes std::get throw, which fails the test.
template <class T>
const T& Get(const StreamObject& object, std::string_view member) {
    return std::get<T>(*object.Find(member));
}

TEST(ObjectStream, ReadsBackWhatItWritesWithSharedObjectsOnce) {
    const Sample sample;
    // Writing starts at the root and takes in what can be reached from it.
    const std::string bytes = sample.graph.Write(*sample.root);
    // A string written twice is one record: its text appears once.
    EXPECT_EQ(bytes.find("bow"), bytes.rfind("bow"));

    // Reading stops at the end record and ignores what follows.
    const ObjectGraph read = ObjectGraph::Read(bytes + "trailing bytes", kAcceptAll);
    const StreamObject& root = *read.GetRoot();
    EXPECT_EQ(root.type->name, "Game+Node");
    EXPECT_EQ(root.type->library, "game, Version=1.0.0.0");
    const auto* left = Get<const StreamObject*>(root, "left");
    // Compares addresses, not contents: both members must lead to the very same leaf.
    EXPECT_EQ(left, Get<const StreamObject*>(root, "right"));
    EXPECT_EQ(*Get<const std::string*>(*left, "name"), "长 sword");
    EXPECT_EQ(Get<std::int32_t>(*left, "count"), 7);

    const auto& names = Get<const StreamArray*>(root, "names")->items;
    ASSERT_EQ(names.size(), 3u);
    // The name read once serves both places.
    EXPECT_EQ(std::get<const std::string*>(names[0]), Get<const std::string*>(*left, "name"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(names[1]));
    const StreamArray& leaves = *Get<const StreamArray*>(root, "leaves");
    ASSERT_EQ(leaves.items.size(), 6u);
    EXPECT_EQ(leaves.elementClass, "Game+Leaf");
    EXPECT_EQ(std::get<const StreamObject*>(leaves.items[0]), left);
    EXPECT_EQ(std::get<const StreamObject*>(leaves.items[5]), left);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(leaves.items[3]));
    // The layout goes once; the second record of a class refers to it.
    EXPECT_EQ(ObjectGraph::Read(bytes, kAcceptAll).GetRoot()->type->members.size(), 4u);
}

TEST(ObjectStream, RefusesAClassTheFilterDoesNotTakeBeforeReadingIt) {
    const Sample sample;
    const std::string bytes = sample.graph.Write(*sample.root);
    // The root's own class is let through, so the refusal comes from a class further inside.
    const auto noLeaves = [](std::string_view, std::string_view name) {
        return name != "Game+Leaf";
    };
    EXPECT_THROWS(ObjectGraph::Read(bytes, noLeaves), "a class it may not: Game+Leaf");
}

TEST(ObjectStream, EveryCutOrSpoiledByteIsDamageNotACrash) {
    const Sample sample;
    const std::string bytes = sample.graph.Write(*sample.root);
    // Tries every length from an empty stream to one that lacks only its last byte; none may pass
    // as complete.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROWS(ObjectGraph::Read(bytes.substr(0, size), kAcceptAll), "object stream");
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string spoiled = bytes;
        spoiled[at] = static_cast<char>(0xff);
        // A changed byte may still give a readable stream, for example inside a name, so no error
        // is demanded. A crash or another kind of exception fails the test.
        try {
            ObjectGraph::Read(spoiled, kAcceptAll);
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(ObjectStream, CountsBeyondTheFileAreDamage) {
    // A header, then an array of strings that claims two billion elements.
    std::string bytes("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17);
    bytes += std::string("\x11\1\0\0\0\0\0\0\x7f", 9);
    EXPECT_THROWS(ObjectGraph::Read(bytes + "\x0b", kAcceptAll), "a count exceeds the file");
    // A string whose length runs past the end.
    std::string text = bytes.substr(0, 17) + std::string("\x06\1\0\0\0\xff\xff\x03", 8) + "abc";
    EXPECT_THROWS(ObjectGraph::Read(text, kAcceptAll), "a string runs past the end");
    // Arrays that each fit what follows them, filled by runs of nulls: together they would take
    // far more slots than the file has bytes.
    std::string runs = bytes.substr(0, 17);
    // Appends the lowest byte first: 10000, which is 0x2710, becomes 10 27 00 00.
    const auto putInt = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) runs += static_cast<char>(value >> shift);
    };
    // Each round adds 14 bytes and claims 10,000 slots. The first array has nearly 14,000 bytes
    // after it and passes on its own, but two already claim more than the whole stream of 14,018
    // bytes. Only a running total over all arrays catches this.
    for (std::uint32_t id = 1; id <= 1000; ++id) {
        runs += '\x11';
        putInt(id);
        putInt(10000);
        runs += '\x0e';
        putInt(10000);
    }
    EXPECT_THROWS(ObjectGraph::Read(runs + "\x0b", kAcceptAll), "its arrays exceed the file");
}

TEST(ObjectStream, AStringReferredToFromManySlotsIsHeldOnce) {
    // A root whose one member is an array of strings: the first slot holds a long string and
    // every other slot refers to it.
    std::string bytes("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0", 17);
    const auto putInt = [&](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    };
    // A copy for each slot would take 8000 * 16 KiB = 125 MiB, far above the 16 MiB allowed below,
    // while the stream itself is only about 56 KB.
    constexpr std::uint32_t kSlots = 8000;
    const std::string text(16 * 1024, 'x');
    bytes += std::string("\x04\1\0\0\0\4Root\1\0\0\0\5names\6", 21);
    bytes += '\x11';
    putInt(2);
    putInt(kSlots);
    // The prefix holds the id 3, which the other slots refer to, and the length of the text, so a
    // change to either must be made in both places.
    bytes += std::string("\x06\3\0\0\0\x80\x80\1", 8) + text;
    for (std::uint32_t slot = 1; slot < kSlots; ++slot) {
        bytes += '\x09';
        putInt(3);
    }
    bytes += '\x0b';

    // Declared outside the measured call so that the graph is still there for the checks that
    // follow.
    std::optional<ObjectGraph> read;
    const std::int64_t growth =
        test::PeakMemoryGrowth([&] { read.emplace(ObjectGraph::Read(bytes, kAcceptAll)); });
    EXPECT_LT(growth, 16 * 1024 * 1024) << "for a stream of " << bytes.size() << " bytes";
    const auto& names = Get<const StreamArray*>(*read->GetRoot(), "names")->items;
    ASSERT_EQ(names.size(), kSlots);
    // Compares pointers: the first and the last slot must share one string.
    EXPECT_EQ(names.front(), names.back());
}

TEST(ObjectStream, AGraphWithACycleReadsAndEnds) {
    const auto type = std::make_shared<StreamClass>(
        StreamClass{"Ring", "game", {{"next", StreamType::Class, "Ring", "game"}}});
    ObjectGraph graph;
    StreamObject& a = graph.AddObject(type);
    StreamObject& b = graph.AddObject(type);
    // Both objects must exist before their values are set, since each points to the other.
    a.values = {&b};
    b.values = {&a};
    // Writing comes back to the first object and must refer to it rather than write it again, or
    // it would never end. Reading meets the references before both objects are complete, and must
    // still close the ring on the root.
    const ObjectGraph read = ObjectGraph::Read(graph.Write(a), kAcceptAll);
    const auto* next = Get<const StreamObject*>(*read.GetRoot(), "next");
    EXPECT_EQ(Get<const StreamObject*>(*next, "next"), read.GetRoot());
}

}  // namespace
}  // namespace engine
