/*
 * Turns an object graph into one byte string in the object stream format. `Write` queues the root
 * and takes nodes out until the queue is empty; `IdOf` numbers and queues a node when it is first
 * met, so shared nodes and cycles are written once. Objects, arrays, strings and libraries draw
 * their ids from the same counter. The `Put` methods append straight to one output, so a record
 * that another one needs must be written before that one starts.
 */
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/ObjectStream.h"
#include "engine/base/ObjectStreamRecords.h"

namespace engine {
namespace {

using objectstream::Record;

/// Writes the graph as the format's own serialiser does: the root first, then each object that a
/// written record refers to, in the order of the references. Strings go inline where first met.
class ObjectStreamWriter {
public:
    std::string Write(const StreamObject& root) {
        // Numbers the root 1 and queues it, as the header names its id before the root's own
        // record exists.
        const std::int32_t rootId = IdOf(&root);
        Put(Record::Header);
        PutInt(rootId);
        PutInt(objectstream::kHeaderId);
        PutInt(objectstream::kMajorVersion);
        PutInt(objectstream::kMinorVersion);
        while (!m_Pending.empty()) {
            // Copied out before the pop destroys it; writing it may then queue more nodes.
            const Node node = m_Pending.front();
            m_Pending.pop_front();
            if (const auto* object = std::get_if<const StreamObject*>(&node)) {
                WriteObject(**object);
            } else {
                WriteArray(*std::get<const StreamArray*>(node));
            }
        }
        Put(Record::MessageEnd);
        return std::move(m_Out);
    }

private:
    using Node = std::variant<const StreamObject*, const StreamArray*>;

    // Objects and arrays share one map, keyed by address. A node is queued only together with
    // getting its id, so `WriteObject` and `WriteArray` can look theirs up with `at`.
    template <class T>
    std::int32_t IdOf(const T* node) {
        const auto [at, isNew] = m_Ids.try_emplace(node, m_NextId);
        if (isNew) {
            ++m_NextId;
            m_Pending.emplace_back(node);
        }
        return at->second;
    }

    void WriteObject(const StreamObject& object) {
        const StreamClass& type = *object.type;
        // Checked before the object's first byte. A record does not say how many values follow, so
        // a reader would take the next record for a missing one.
        if (object.values.size() != type.members.size()) {
            throw std::invalid_argument("an object of " + type.name + " lacks values");
        }
        const std::int32_t id = m_Ids.at(&object);
        // The first object of a class spells out member names and types; later ones give that
        // object's id instead. Classes are told apart by address, not by name.
        if (const auto known = m_Layouts.find(&type); known != m_Layouts.end()) {
            Put(Record::ClassWithId);
            PutInt(id);
            PutInt(known->second);
        } else {
            WriteLayout(type, id);
            m_Layouts.emplace(&type, id);
        }
        for (std::size_t i = 0; i < type.members.size(); ++i) {
            // An integer is four bare bytes, since the layout already gives its type. Other values
            // are records of their own.
            if (type.members[i].type == StreamType::Int32) {
                const auto* number = std::get_if<std::int32_t>(&object.values[i]);
                if (!number) throw std::invalid_argument(type.members[i].name + " is no integer");
                PutInt(*number);
            } else {
                WriteValue(object.values[i]);
            }
        }
    }

    void WriteLayout(const StreamClass& type, std::int32_t id) {
        // A library met for the first time writes a record at once, which would land inside the
        // class record if left to the last loop. After this pass, `LibraryId` there only looks ids
        // up.
        for (const StreamMember& member : type.members) {
            if (member.type == StreamType::Class) LibraryId(member.library);
        }
        const bool isSystem = type.library.empty();
        const std::int32_t library = isSystem ? 0 : LibraryId(type.library);
        Put(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        PutInt(id);
        PutString(type.name);
        PutInt(static_cast<std::int32_t>(type.members.size()));
        for (const StreamMember& member : type.members) PutString(member.name);
        // The type bytes of all members come first, then the details of those that have some.
        for (const StreamMember& member : type.members) Put(member.type);
        for (const StreamMember& member : type.members) {
            switch (member.type) {
                case StreamType::Int32: PutByte(objectstream::kPrimitiveInt32); break;
                case StreamType::SystemClass: PutString(member.className); break;
                case StreamType::Class:
                    PutString(member.className);
                    PutInt(LibraryId(member.library));
                    break;
                case StreamType::String:
                case StreamType::StringArray: break;
            }
        }
        if (!isSystem) PutInt(library);
    }

    void WriteArray(const StreamArray& array) {
        const auto length = static_cast<std::int32_t>(array.items.size());
        if (array.elementClass.empty()) {
            Put(Record::ArraySingleString);
            PutInt(m_Ids.at(&array));
            PutInt(length);
        } else {
            // Fetched before the array's record begins, as this too may write a library record.
            const std::int32_t library = LibraryId(array.elementLibrary);
            Put(Record::BinaryArray);
            PutInt(m_Ids.at(&array));
            PutByte(objectstream::kSingleArray);
            PutInt(1);
            PutInt(length);
            Put(StreamType::Class);
            PutString(array.elementClass);
            PutInt(library);
        }
        // One null record a slot, so that an array never has more slots than bytes follow it.
        for (const StreamValue& item : array.items) WriteValue(item);
    }

    // The pointers in a value must not be null, and what they point to must live until `Write`
    // returns, as nodes are read only when their turn comes.
    void WriteValue(const StreamValue& value) {
        if (std::holds_alternative<std::monostate>(value)) return Put(Record::ObjectNull);
        if (const auto* text = std::get_if<const std::string*>(&value)) return WriteString(**text);
        if (const auto* object = std::get_if<const StreamObject*>(&value)) {
            return PutReference(IdOf(*object));
        }
        if (const auto* array = std::get_if<const StreamArray*>(&value)) {
            return PutReference(IdOf(*array));
        }
        throw std::invalid_argument("an integer where an object belongs");
    }

    // Strings are matched by content, so equal texts at different addresses are written once and
    // then referred to by id.
    void WriteString(const std::string& text) {
        if (const auto known = m_Strings.find(text); known != m_Strings.end()) {
            return PutReference(known->second);
        }
        m_Strings.emplace(text, m_NextId);
        Put(Record::ObjectString);
        PutInt(m_NextId++);
        PutString(text);
    }

    std::int32_t LibraryId(const std::string& name) {
        const auto [at, isNew] = m_Libraries.try_emplace(name, m_NextId);
        if (isNew) {
            Put(Record::Library);
            PutInt(m_NextId++);
            PutString(name);
        }
        return at->second;
    }

    void PutReference(std::int32_t id) {
        Put(Record::MemberReference);
        PutInt(id);
    }

    template <class Enum>
    void Put(Enum kind) {
        PutByte(static_cast<std::uint8_t>(kind));
    }
    void PutByte(std::uint8_t byte) { m_Out.push_back(static_cast<char>(byte)); }
    // Low byte first on any machine: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
    void PutInt(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            PutByte(static_cast<std::uint8_t>(bits >> shift));
    }
    /// Its length in UTF-8 bytes, seven bits a byte, low bits first.
    void PutString(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // A set high bit says that more length bytes follow. For 300 the low seven bits are 0x2C
        // and 2 remains, so the bytes are AC 02. An empty text still needs its one zero byte,
        // hence the check at the end.
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            PutByte(length ? low | 0x80 : low);
        } while (length);
        m_Out.append(text);
    }

    std::string m_Out;
    // With a root whose class has a new library and one string member, the root gets 1, the
    // library 2 and the string 3.
    std::int32_t m_NextId = 1;
    std::unordered_map<const void*, std::int32_t> m_Ids;
    std::unordered_map<std::string, std::int32_t> m_Strings;
    std::unordered_map<const StreamClass*, std::int32_t> m_Layouts;
    std::map<std::string, std::int32_t> m_Libraries;
    std::deque<Node> m_Pending;
};

}  // namespace

const StreamValue* StreamObject::Find(std::string_view member) const {
    // Bounded by both sizes, so a member that has no value yet gives null.
    for (std::size_t i = 0; i < type->members.size() && i < values.size(); ++i) {
        if (type->members[i].name == member) return &values[i];
    }
    return nullptr;
}

StreamObject& ObjectGraph::AddObject(std::shared_ptr<const StreamClass> type) {
    StreamObject& object = m_Objects.emplace_back();
    // Has to precede the move, which empties `type`. It also gives the object the number of values
    // that `WriteObject` insists on.
    object.values.resize(type->members.size());
    object.type = std::move(type);
    return object;
}

StreamArray& ObjectGraph::AddArray() {
    return m_Arrays.emplace_back();
}

const std::string& ObjectGraph::AddString(std::string text) {
    return m_Strings.emplace_back(std::move(text));
}

std::string ObjectGraph::Write(const StreamObject& root) const {
    // A new writer for each call, so ids start at 1 again and nothing remains of a call that
    // threw.
    return ObjectStreamWriter().Write(root);
}

}  // namespace engine
