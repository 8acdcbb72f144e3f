/*
 * Decodes a binary object stream into an `ObjectGraph` in a single forward pass. After the header,
 * the main loop hands top-level records to `ReadRecord`, which recurses through the object and
 * array readers for records given inline. The `Take` methods move one shared cursor and check it
 * against the bytes left, so a stream that ends early raises an exception. Libraries and layouts
 * must be read before a record uses them, while objects may be referred to before they appear.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/base/ObjectStream.h"
#include "engine/base/ObjectStreamRecords.h"

namespace engine {

using objectstream::Record;

/// Reads one stream into a graph. References may point forward, so they are kept as fix-ups and
/// resolved at the end record; every slot that one names is sized before it is filled, so the
/// fix-ups' addresses stay put.
class ObjectStreamReader {
public:
    ObjectStreamReader(std::string_view bytes, ObjectGraph& graph,
                       const ObjectGraph::ClassFilter& accept)
        : m_Bytes(bytes), m_Graph(graph), m_Accept(accept) {}

    void Read() {
        if (Take<Record>() != Record::Header) Fail("it does not begin with a header");
        // The root's id comes before any object, so it is kept and looked up once everything has
        // been read. The integer after it is consumed and ignored.
        const std::int32_t rootId = TakeInt();
        TakeInt();
        if (TakeInt() != objectstream::kMajorVersion || TakeInt() != objectstream::kMinorVersion)
            Fail("its version is not 1.0");
        for (Record kind = Take<Record>(); kind != Record::MessageEnd; kind = Take<Record>()) {
            if (kind == Record::MemberReference || kind == Record::ObjectNull)
                Fail("a reference stands outside any object");
            ReadRecord(kind, m_TopLevel, 0);
        }
        // A name stands for a node, not for another reference, so the order of the fix-ups does
        // not matter.
        for (const auto& [slot, id] : m_Fixups) *slot = Named(id);
        const auto* root = std::get_if<const StreamObject*>(&Named(rootId));
        if (!root) Fail("its root is not an object");
        m_Graph.m_Root = *root;
    }

private:
    // Each level costs stack frames here, so depth is capped: a record at depth 64 is read, one at
    // 65 is refused.
    static constexpr int kMaxDepth = 64;

    [[noreturn]] static void Fail(const std::string& why) {
        throw std::runtime_error("a damaged object stream: " + why);
    }

    /// Reads a record where a value belongs: a null, a reference, or a record given inline.
    void ReadRecord(Record kind, StreamValue& slot, int depth) {
        if (depth > kMaxDepth) Fail("its records nest too deeply");
        switch (kind) {
            case Record::ObjectNull: slot = std::monostate{}; return;
            case Record::MemberReference: m_Fixups.emplace_back(&slot, TakeInt()); return;
            case Record::Library: {
                const std::int32_t id = TakeInt();
                if (!m_Libraries.try_emplace(id, TakeString()).second) Fail("a library id repeats");
                // A library record only precedes the record that holds the value, so the next one
                // fills the same slot. It counts as a level, which bounds a long chain of them.
                return ReadRecord(Take<Record>(), slot, depth + 1);
            }
            case Record::ObjectString: {
                const std::int32_t id = TakeInt();
                slot = &m_Graph.AddString(TakeString());
                return Name(id, slot);
            }
            case Record::ClassWithId: {
                const std::int32_t id = TakeInt();
                // The second integer is the id of an earlier object whose record carried the
                // layout. That layout has already passed the filter.
                const auto layout = m_Layouts.find(TakeInt());
                if (layout == m_Layouts.end()) Fail("a record refers to an unknown class");
                return ReadObject(id, layout->second, slot, depth);
            }
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: {
                const std::int32_t id = TakeInt();
                auto layout = TakeLayout(kind == Record::ClassWithMembersAndTypes);
                // Stored before the members are read, so that a nested object of the same class
                // can already refer to it. A repeated id is not caught here but by `Name`.
                m_Layouts.emplace(id, layout);
                return ReadObject(id, std::move(layout), slot, depth);
            }
            case Record::ArraySingleString: {
                const std::int32_t id = TakeInt();
                return ReadArray(id, {}, {}, slot, depth);
            }
            case Record::BinaryArray: return ReadBinaryArray(slot, depth);
            default: Fail("it holds a record of kind " + std::to_string(static_cast<int>(kind)));
        }
    }

    std::shared_ptr<StreamClass> TakeLayout(bool hasLibrary) {
        auto layout = std::make_shared<StreamClass>();
        layout->name = TakeString();
        layout->members.resize(TakeCount());
        for (StreamMember& member : layout->members) member.name = TakeString();
        // The names come first, then the types, then the details some types need. Members a
        // (Int32) and b (Class) give: a, b, 0, 4, a primitive code, b's class name, b's library
        // id.
        for (StreamMember& member : layout->members) {
            member.type = Take<StreamType>();
            switch (member.type) {
                case StreamType::Int32:
                case StreamType::String:
                case StreamType::SystemClass:
                case StreamType::Class:
                case StreamType::StringArray: break;
                default: Fail("a member of " + layout->name + " has a type it cannot hold");
            }
        }
        for (StreamMember& member : layout->members) {
            if (member.type == StreamType::Int32 && TakeByte() != objectstream::kPrimitiveInt32)
                Fail("a member of " + layout->name + " is a primitive other than Int32");
            if (member.type == StreamType::SystemClass) member.className = TakeString();
            if (member.type == StreamType::Class) {
                member.className = TakeString();
                member.library = Library(TakeInt());
            }
        }
        if (hasLibrary) layout->library = Library(TakeInt());
        // Refused classes stop here, before an object is added to the graph for them.
        Check(layout->library, layout->name);
        return layout;
    }

    void ReadObject(std::int32_t id, std::shared_ptr<const StreamClass> layout, StreamValue& slot,
                    int depth) {
        // The nodes sit in deques, so this reference holds while nested records add more objects.
        StreamObject& object = m_Graph.AddObject(layout);
        slot = &object;
        Name(id, slot);
        for (std::size_t i = 0; i < layout->members.size(); ++i) {
            if (layout->members[i].type == StreamType::Int32) {
                object.values[i] = TakeInt();
            } else {
                ReadRecord(Take<Record>(), object.values[i], depth + 1);
            }
        }
    }

    void ReadBinaryArray(StreamValue& slot, int depth) {
        const std::int32_t id = TakeInt();
        if (TakeByte() != objectstream::kSingleArray || TakeInt() != 1)
            Fail("it holds an array that is not one-dimensional");
        const std::int32_t length = TakeCount();
        if (Take<StreamType>() != StreamType::Class) Fail("it holds an array of no class");
        std::string name = TakeString();
        std::string library = Library(TakeInt());
        Check(library, name);
        ReadArray(id, std::move(name), std::move(library), slot, depth, length);
    }

    void ReadArray(std::int32_t id, std::string elementClass, std::string elementLibrary,
                   StreamValue& slot, int depth, std::int32_t length = -1) {
        StreamArray& array = m_Graph.AddArray();
        array.elementClass = std::move(elementClass);
        array.elementLibrary = std::move(elementLibrary);
        // A string array's length follows its id and is read here. A class array's came earlier in
        // its record and is passed in; -1 cannot be mistaken for one, since `TakeCount` refuses
        // negatives.
        const std::int32_t slots = length < 0 ? TakeCount() : length;
        // A run of nulls fills many slots from a few bytes, so the slots of all arrays together
        // are bounded by the stream rather than each by what follows it.
        if (static_cast<std::size_t>(slots) > m_SlotsLeft) Fail("its arrays exceed the file");
        // With 1000 bytes, an array of 600 slots leaves 400, so a later one of 500 is refused even
        // if its own count fits the bytes left.
        m_SlotsLeft -= static_cast<std::size_t>(slots);
        array.items.resize(slots);
        slot = &array;
        Name(id, slot);
        for (std::size_t at = 0; at < array.items.size();) {
            const auto kind = Take<Record>();
            if (kind != Record::ObjectNullMultiple256 && kind != Record::ObjectNullMultiple) {
                ReadRecord(kind, array.items[at++], depth + 1);
                continue;
            }
            const std::size_t nulls =
                kind == Record::ObjectNullMultiple256 ? TakeByte() : TakeCount();
            // With 5 slots and `at` at 3, a run of 2 ends the array and a run of 3 is refused.
            if (nulls == 0 || nulls > array.items.size() - at) Fail("a run of nulls overflows");
            // The skipped slots already hold null, which `resize` gave them.
            at += nulls;
        }
    }

    void Name(std::int32_t id, const StreamValue& value) {
        if (id == 0 || !m_Named.try_emplace(id, value).second) Fail("an object id repeats");
    }

    const StreamValue& Named(std::int32_t id) const {
        const auto found = m_Named.find(id);
        if (found == m_Named.end()) Fail("a reference names no object");
        return found->second;
    }

    const std::string& Library(std::int32_t id) const {
        const auto found = m_Libraries.find(id);
        if (found == m_Libraries.end()) Fail("a class names an unknown library");
        return found->second;
    }

    void Check(std::string_view library, std::string_view name) const {
        if (!m_Accept(library, name)) {
            throw std::runtime_error("the object stream holds a class it may not: " +
                                     std::string(name));
        }
    }

    std::size_t Left() const { return m_Bytes.size() - m_At; }

    std::uint8_t TakeByte() {
        if (Left() < 1) Fail("it ends early");
        return static_cast<std::uint8_t>(m_Bytes[m_At++]);
    }
    // The byte is cast unchecked, so the result may match no enumerator; callers compare it with
    // the ones they accept or end in a default that fails.
    template <class Enum>
    Enum Take() {
        return static_cast<Enum>(TakeByte());
    }
    std::int32_t TakeInt() {
        std::uint32_t bits = 0;
        // Lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{TakeByte()} << shift;
        return static_cast<std::int32_t>(bits);
    }
    /// A count of things each of which takes at least one byte of what follows.
    std::int32_t TakeCount() {
        const std::int32_t count = TakeInt();
        if (count < 0 || static_cast<std::size_t>(count) > Left()) Fail("a count exceeds the file");
        return count;
    }
    std::string TakeString() {
        std::uint32_t length = 0;
        // Seven bits a byte, lowest first, with the top bit set while more follow: AC 02 gives
        // 0x2C + (2 << 7) = 300. A sixth byte is refused.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a string's length is too long");
            const std::uint8_t byte = TakeByte();
            length |= std::uint32_t{byte & 0x7fu} << shift;
            if (!(byte & 0x80)) break;
        }
        if (length > Left()) Fail("a string runs past the end");
        std::string text(m_Bytes.substr(m_At, length));
        m_At += length;
        return text;
    }

    // The caller's bytes; strings are copied out, so the graph does not depend on them afterwards.
    // `m_SlotsLeft` takes its start from here, so this must be declared first.
    std::string_view m_Bytes;
    std::size_t m_At = 0;
    /// Slots that arrays may still take. A list's spare capacity is a fraction of the bytes its
    /// items and its array's record take, so no sound stream has more slots than bytes.
    std::size_t m_SlotsLeft = m_Bytes.size();
    ObjectGraph& m_Graph;
    const ObjectGraph::ClassFilter& m_Accept;
    std::unordered_map<std::int32_t, std::string> m_Libraries;
    std::unordered_map<std::int32_t, std::shared_ptr<const StreamClass>> m_Layouts;
    std::unordered_map<std::int32_t, StreamValue> m_Named;
    std::vector<std::pair<StreamValue*, std::int32_t>> m_Fixups;
    /// Where records outside any object land.
    StreamValue m_TopLevel;
};

ObjectGraph ObjectGraph::Read(std::string_view bytes, const ClassFilter& accept) {
    ObjectGraph graph;
    // If this throws, the partly filled graph is discarded with the local. On success, moving the
    // deques keeps their elements in place, so the pointers between nodes stay valid.
    ObjectStreamReader(bytes, graph, accept).Read();
    return graph;
}

}  // namespace engine
