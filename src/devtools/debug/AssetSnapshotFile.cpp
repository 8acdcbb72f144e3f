#include "devtools/debug/AssetSnapshotFile.h"

#include <bit>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/ObjectStream.h"

namespace xgame {
namespace {

using engine::ObjectGraph;
using engine::StreamArray;
using engine::StreamClass;
using engine::StreamObject;
using engine::StreamType;
using engine::StreamValue;
using RawInfo = AssetProfilerDetail::XRawObjectInfo;
using BundleInfo = AssetProfilerDetail::XAssetBundleInfo;

constexpr std::string_view kLibrary =
    "xgame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kDetailClass = "AssetProfilerDetail";
constexpr std::string_view kBundleClass = "AssetProfilerDetail+XAssetBundleInfo";
constexpr std::string_view kRawClass = "AssetProfilerDetail+XRawObjectInfo";
constexpr std::string_view kStringClass =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string ListOf(std::string_view element, std::string_view library) {
    std::string name = "System.Collections.Generic.List`1[[";
    name.append(element);
    if (!library.empty()) name.append(", ").append(library);
    return name + "]]";
}

/// The classes of the file, in the runtime's naming.
struct SnapshotClasses {
    SnapshotClasses() {
        const std::string library(kLibrary);
        const auto listOf = [&](std::string_view element, std::string itemsClass,
                                StreamType itemsType) {
            return std::make_shared<StreamClass>(
                StreamClass{ListOf(element, element == kStringClass ? "" : kLibrary),
                            "",
                            {{"_items", itemsType, std::move(itemsClass),
                              itemsType == StreamType::Class ? library : ""},
                             {"_size", StreamType::Int32},
                             {"_version", StreamType::Int32}}});
        };
        rawList = listOf(kRawClass, std::string(kRawClass) + "[]", StreamType::Class);
        bundleList = listOf(kBundleClass, std::string(kBundleClass) + "[]", StreamType::Class);
        stringList = listOf(kStringClass, "", StreamType::StringArray);
        detail = std::make_shared<StreamClass>(
            StreamClass{std::string(kDetailClass),
                        library,
                        {{"p_XAssetBundleInfos", StreamType::SystemClass, bundleList->name},
                         {"p_XRawObjectInfos", StreamType::SystemClass, rawList->name}}});
        bundle = std::make_shared<StreamClass>(
            StreamClass{std::string(kBundleClass),
                        library,
                        {{"bundleName", StreamType::String},
                         {"referenceCount", StreamType::Int32},
                         {"rawReferenceCount", StreamType::Int32},
                         {"destoryTime", StreamType::Int32},
                         {"beginDestoryTime", StreamType::Int32},
                         {"rawObjects", StreamType::SystemClass, rawList->name}}});
        raw = std::make_shared<StreamClass>(
            StreamClass{std::string(kRawClass),
                        library,
                        {{"referenceCount", StreamType::Int32},
                         {"assetName", StreamType::String},
                         {"instanceObjectNames", StreamType::SystemClass, stringList->name}}});
    }

    /// Only the snapshot's own classes may be read.
    bool Accepts(std::string_view library, std::string_view name) const {
        for (const auto* type : {&detail, &bundle, &raw, &rawList, &bundleList, &stringList}) {
            if ((*type)->name == name && (*type)->library == library) return true;
        }
        return library == kLibrary && (name == kRawClass || name == kBundleClass);
    }

    std::shared_ptr<StreamClass> detail, bundle, raw, rawList, bundleList, stringList;
};

const SnapshotClasses& Classes() {
    static const SnapshotClasses s_Classes;
    return s_Classes;
}

/// A list as the runtime keeps it: an array as long as its capacity, which grows by doubling
/// from four, and a count of changes.
class GraphBuilder {
public:
    const StreamObject& Build(const AssetProfilerDetail& detail) {
        StreamObject& root = m_Graph.AddObject(Classes().detail);
        root.values = {List(Classes().bundleList, detail.bundleInfos, kBundleClass),
                       List(Classes().rawList, detail.rawInfos, kRawClass)};
        return root;
    }

    const ObjectGraph& Graph() const { return m_Graph; }

private:
    template <class Item>
    StreamValue List(const std::shared_ptr<StreamClass>& type, const std::vector<Item>& items,
                     std::string_view elementClass) {
        StreamArray& array = m_Graph.AddArray();
        if (!elementClass.empty()) {
            array.elementClass = elementClass;
            array.elementLibrary = kLibrary;
        }
        const std::size_t capacity =
            items.empty() ? 0 : std::max<std::size_t>(4, std::bit_ceil(items.size()));
        array.items.resize(capacity);
        for (std::size_t i = 0; i < items.size(); ++i) array.items[i] = Value(items[i]);
        StreamObject& list = m_Graph.AddObject(type);
        const auto count = static_cast<std::int32_t>(items.size());
        list.values = {&array, count, count};
        return &list;
    }

    template <class Item>
    StreamValue OptionalList(const std::shared_ptr<StreamClass>& type,
                             const std::optional<std::vector<Item>>& items,
                             std::string_view elementClass) {
        if (!items) return std::monostate{};
        return List(type, *items, elementClass);
    }

    StreamValue Value(const std::string& text) { return &m_Graph.AddString(text); }

    StreamValue Value(const std::shared_ptr<RawInfo>& info) {
        if (!info) return std::monostate{};
        const auto [at, isNew] = m_Raws.try_emplace(info.get());
        if (!isNew) return at->second;
        StreamObject& object = m_Graph.AddObject(Classes().raw);
        at->second = &object;
        object.values = {info->referenceCount, Value(info->assetName),
                         OptionalList(Classes().stringList, info->instanceObjectNames, "")};
        return &object;
    }

    StreamValue Value(const std::shared_ptr<BundleInfo>& info) {
        if (!info) return std::monostate{};
        const auto [at, isNew] = m_Bundles.try_emplace(info.get());
        if (!isNew) return at->second;
        StreamObject& object = m_Graph.AddObject(Classes().bundle);
        at->second = &object;
        object.values = {
            Value(info->bundleName), info->referenceCount,
            info->rawReferenceCount, info->destroyTime,
            info->beginDestroyTime,  OptionalList(Classes().rawList, info->rawObjects, kRawClass)};
        return &object;
    }

    ObjectGraph m_Graph;
    std::map<const RawInfo*, const StreamObject*> m_Raws;
    std::map<const BundleInfo*, const StreamObject*> m_Bundles;
};

[[noreturn]] void Damaged(std::string_view why) {
    throw std::runtime_error("a damaged asset snapshot: " + std::string(why));
}

/// Turns the graph back into records, one record per object. A record holds its lists and texts
/// by value, so records that share a list or a text in the file copy it: what they take together
/// is bounded by the file's size, not by the references that a small file can make.
class GraphReader {
public:
    explicit GraphReader(std::size_t fileSize) : m_BytesLeft(kBytesPerFileByte * fileSize) {}

    std::shared_ptr<AssetProfilerDetail> Read(const StreamObject& root) {
        if (root.type->name != kDetailClass) return nullptr;
        auto detail = std::make_shared<AssetProfilerDetail>();
        detail->bundleInfos = Items(Member(root, "p_XAssetBundleInfos"), [&](const StreamValue& v) {
                                  return Bundle(v);
                              }).value_or(std::vector<std::shared_ptr<BundleInfo>>{});
        detail->rawInfos = Items(Member(root, "p_XRawObjectInfos"), [&](const StreamValue& v) {
                               return Raw(v);
                           }).value_or(AssetProfilerDetail::RawInfos{});
        return detail;
    }

private:
    /// Far more than any snapshot the tool writes takes: its texts are short and said once, and
    /// each record and list slot costs several bytes of the file.
    static constexpr std::size_t kBytesPerFileByte = 64;

    static const StreamValue& Member(const StreamObject& object, std::string_view name) {
        const StreamValue* value = object.Find(name);
        if (!value) Damaged(object.type->name + " lacks " + std::string(name));
        return *value;
    }
    template <class T>
    static const T& As(const StreamValue& value, std::string_view what) {
        const T* typed = std::get_if<T>(&value);
        if (!typed) Damaged(std::string(what) + " has the wrong kind of value");
        return *typed;
    }
    static const StreamObject* Object(const StreamValue& value, std::string_view className) {
        if (std::holds_alternative<std::monostate>(value)) return nullptr;
        const StreamObject* object = As<const StreamObject*>(value, className);
        if (object->type->name != className) Damaged("an object of the wrong class");
        return object;
    }

    void Spend(std::size_t bytes) {
        if (bytes > m_BytesLeft) Damaged("its records would take far more memory than its size");
        m_BytesLeft -= bytes;
    }

    /// Null for a null list.
    template <class Convert>
    auto Items(const StreamValue& value, Convert convert)
        -> std::optional<std::vector<decltype(convert(value))>> {
        using Item = decltype(convert(value));
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        const StreamObject* list = As<const StreamObject*>(value, "a list");
        const std::int32_t size = As<std::int32_t>(Member(*list, "_size"), "_size");
        const StreamValue& items = Member(*list, "_items");
        std::vector<Item> result;
        if (size == 0) return result;
        const StreamArray* array = As<const StreamArray*>(items, "_items");
        if (size < 0 || static_cast<std::size_t>(size) > array->items.size())
            Damaged("a list counts more than it holds");
        Spend(static_cast<std::size_t>(size) * sizeof(Item));
        result.reserve(size);
        for (std::int32_t i = 0; i < size; ++i) result.push_back(convert(array->items[i]));
        return result;
    }

    std::shared_ptr<RawInfo> Raw(const StreamValue& value) {
        const StreamObject* object = Object(value, kRawClass);
        if (!object) return nullptr;
        auto& known = m_Raws[object];
        if (known) return known;
        Spend(sizeof(RawInfo));
        known = std::make_shared<RawInfo>();
        known->referenceCount =
            As<std::int32_t>(Member(*object, "referenceCount"), "referenceCount");
        known->assetName = Text(Member(*object, "assetName"));
        known->instanceObjectNames = Items(Member(*object, "instanceObjectNames"),
                                           [&](const StreamValue& v) { return Text(v); });
        return known;
    }

    std::shared_ptr<BundleInfo> Bundle(const StreamValue& value) {
        const StreamObject* object = Object(value, kBundleClass);
        if (!object) return nullptr;
        auto& known = m_Bundles[object];
        if (known) return known;
        Spend(sizeof(BundleInfo));
        known = std::make_shared<BundleInfo>();
        const auto number = [&](std::string_view name) {
            return As<std::int32_t>(Member(*object, name), name);
        };
        known->bundleName = Text(Member(*object, "bundleName"));
        known->referenceCount = number("referenceCount");
        known->rawReferenceCount = number("rawReferenceCount");
        known->destroyTime = number("destoryTime");
        known->beginDestroyTime = number("beginDestoryTime");
        known->rawObjects =
            Items(Member(*object, "rawObjects"), [&](const StreamValue& v) { return Raw(v); });
        return known;
    }

    /// A null string reads as empty.
    std::string Text(const StreamValue& value) {
        if (std::holds_alternative<std::monostate>(value)) return "";
        const std::string& text = *As<const std::string*>(value, "a string");
        Spend(text.size());
        return text;
    }

    std::size_t m_BytesLeft;
    std::map<const StreamObject*, std::shared_ptr<RawInfo>> m_Raws;
    std::map<const StreamObject*, std::shared_ptr<BundleInfo>> m_Bundles;
};

}  // namespace

std::string EncodeAssetSnapshot(const AssetProfilerDetail& detail) {
    GraphBuilder builder;
    const StreamObject& root = builder.Build(detail);
    return builder.Graph().Write(root);
}

std::shared_ptr<AssetProfilerDetail> DecodeAssetSnapshot(std::string_view bytes) {
    const ObjectGraph graph =
        ObjectGraph::Read(bytes, [](std::string_view library, std::string_view name) {
            return Classes().Accepts(library, name);
        });
    return GraphReader(bytes.size()).Read(*graph.GetRoot());
}

void WriteAssetSnapshot(const AssetProfilerDetail& detail, const std::string& path) {
    const std::string bytes = EncodeAssetSnapshot(detail);
    // Kept from the first version of the tool: an older, longer file keeps its tail.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) file.open(path, std::ios::out | std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file) throw std::runtime_error("cannot write the asset snapshot " + path);
}

std::shared_ptr<AssetProfilerDetail> ReadAssetSnapshot(const std::string& path) {
    return DecodeAssetSnapshot(engine::ReadFile(path));
}

}  // namespace xgame
