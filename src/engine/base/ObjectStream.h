#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct StreamObject;
struct StreamArray;

/// A member or an element: null, a 32-bit integer, a string, an object or an array. Strings are
/// nodes of the graph like objects, so that one referred to from many places is held once.
using StreamValue = std::variant<std::monostate, std::int32_t, const std::string*,
                                 const StreamObject*, const StreamArray*>;

/// How a member's value is stored, as the stream names it. Of the primitives only 32-bit
/// integers are kept.
enum class StreamType : std::uint8_t {
    Int32 = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    StringArray = 6,
};

struct StreamMember {
    std::string name;
    StreamType type = StreamType::Int32;
    /// The class of a `SystemClass` or `Class` member; a class array's ends in "[]".
    std::string className;
    /// The library of a `Class` member.
    std::string library;
};

/// A class's layout. The library is empty for the runtime's own classes.
struct StreamClass {
    std::string name;
    std::string library;
    std::vector<StreamMember> members;
};

struct StreamObject {
    std::shared_ptr<const StreamClass> type;
    /// One per member, in the layout's order.
    std::vector<StreamValue> values;

    /// Null when the class has no such member.
    const StreamValue* Find(std::string_view member) const;
};

/// One-dimensional, of strings or of objects of one class.
struct StreamArray {
    /// Empty for an array of strings.
    std::string elementClass;
    std::string elementLibrary;
    std::vector<StreamValue> items;
};

/// A graph of objects in the published binary object-stream format (a header, a library record
/// per library, class records whose first of each class carries the layout, strings, arrays,
/// references and nulls, an end record). Every object and string is written once and referred to
/// by its id wherever it occurs again. The graph owns its nodes, so cycles are harmless.
class ObjectGraph {
public:
    /// Says whether the reader may take a class; the library is empty for the runtime's own.
    using ClassFilter = std::function<bool(std::string_view library, std::string_view name)>;

    ObjectGraph() = default;
    ObjectGraph(ObjectGraph&&) = default;
    ObjectGraph& operator=(ObjectGraph&&) = default;
    ObjectGraph(const ObjectGraph&) = delete;
    ObjectGraph& operator=(const ObjectGraph&) = delete;

    StreamObject& AddObject(std::shared_ptr<const StreamClass> type);
    StreamArray& AddArray();
    const std::string& AddString(std::string text);

    /// The stream, from the header to the end record.
    std::string Write(const StreamObject& root) const;
    /// Reads one stream, which may be followed by anything. Throws `std::runtime_error` on a
    /// damaged stream or on a class the filter refuses, before any object of it is made. A count
    /// or length beyond the bytes left is damage (an array may have no more slots than bytes
    /// follow it, which `Write` keeps to), so a stream cannot make the reader take more than a
    /// small multiple of its size in memory.
    static ObjectGraph Read(std::string_view bytes, const ClassFilter& accept);

    /// The root of a graph that was read.
    const StreamObject* GetRoot() const { return m_Root; }

private:
    std::deque<StreamObject> m_Objects;
    std::deque<StreamArray> m_Arrays;
    std::deque<std::string> m_Strings;
    const StreamObject* m_Root = nullptr;

    friend class ObjectStreamReader;
};

}  // namespace engine
