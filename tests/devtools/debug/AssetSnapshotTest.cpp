#include <gmock/gmock.h>

#include "devtools/debug/AssetProfilerDetail.h"
#include "engine/base/Files.h"
#include "engine/base/ObjectStream.h"
#include "support/PeakMemory.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

namespace test {
namespace {

using engine::ObjectGraph;
using engine::StreamArray;
using engine::StreamClass;
using engine::StreamObject;
using engine::StreamType;
using engine::StreamValue;
using xgame::AssetProfilerDetail;

constexpr std::int64_t kMegabyte = 1024 * 1024;
const std::string kLibrary = "xgame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kRaw = "AssetProfilerDetail+XRawObjectInfo";
const std::string kBundle = "AssetProfilerDetail+XAssetBundleInfo";

std::string ListOf(const std::string& element) {
    return "System.Collections.Generic.List`1[[" + element + ", " + kLibrary + "]]";
}

/// Snapshot graphs put together by hand, in shapes the tool never writes: records that the file
/// has once, referred to many times.
class HandMadeSnapshot {
public:
    std::string Bytes() const { return m_Graph.Write(*m_Root); }

    /// One bundle, listed `count` times, whose list holds `count` records.
    static HandMadeSnapshot OneBundleListedOften(int count) {
        HandMadeSnapshot snapshot;
        const StreamValue raws = snapshot.Raws(count);
        const StreamValue bundle = snapshot.Bundle(raws);
        snapshot.SetBundles(std::vector<StreamValue>(count, bundle));
        return snapshot;
    }

    /// `count` bundles that all refer to one list of `count` records.
    static HandMadeSnapshot BundlesSharingOneList(int count) {
        HandMadeSnapshot snapshot;
        const StreamValue raws = snapshot.Raws(count);
        std::vector<StreamValue> bundles;
        for (int i = 0; i < count; ++i) bundles.push_back(snapshot.Bundle(raws));
        snapshot.SetBundles(std::move(bundles));
        return snapshot;
    }

private:
    HandMadeSnapshot() {
        m_Raw = Class(kRaw, kLibrary,
                      {{"referenceCount", StreamType::Int32},
                       {"assetName", StreamType::String},
                       {"instanceObjectNames", StreamType::SystemClass}});
        m_Bundle = Class(kBundle, kLibrary,
                         {{"bundleName", StreamType::String},
                          {"referenceCount", StreamType::Int32},
                          {"rawReferenceCount", StreamType::Int32},
                          {"destoryTime", StreamType::Int32},
                          {"beginDestoryTime", StreamType::Int32},
                          {"rawObjects", StreamType::SystemClass}});
        m_Root = &m_Graph.AddObject(Class("AssetProfilerDetail", kLibrary,
                                          {{"p_XAssetBundleInfos", StreamType::SystemClass},
                                           {"p_XRawObjectInfos", StreamType::SystemClass}}));
    }

    static std::shared_ptr<StreamClass> Class(const std::string& name, const std::string& library,
                                              std::vector<engine::StreamMember> members) {
        return std::make_shared<StreamClass>(StreamClass{name, library, std::move(members)});
    }

    StreamValue List(const std::string& element, std::vector<StreamValue> items) {
        StreamArray& array = m_Graph.AddArray();
        array.elementClass = element;
        array.elementLibrary = kLibrary;
        array.items = std::move(items);
        StreamObject& list =
            m_Graph.AddObject(Class(ListOf(element), "",
                                    {{"_items", StreamType::Class, element + "[]", kLibrary},
                                     {"_size", StreamType::Int32},
                                     {"_version", StreamType::Int32}}));
        const auto size = static_cast<std::int32_t>(array.items.size());
        list.values = {&array, size, size};
        return &list;
    }

    StreamValue Raws(int count) {
        std::vector<StreamValue> raws;
        for (int i = 0; i < count; ++i) {
            StreamObject& raw = m_Graph.AddObject(m_Raw);
            raw.values = {i, std::monostate{}, std::monostate{}};
            raws.emplace_back(&raw);
        }
        return List(kRaw, std::move(raws));
    }

    StreamValue Bundle(const StreamValue& raws) {
        StreamObject& bundle = m_Graph.AddObject(m_Bundle);
        bundle.values = {std::monostate{}, 1, 2, 3, 4, raws};
        return &bundle;
    }

    void SetBundles(std::vector<StreamValue> bundles) {
        m_Root->values = {List(kBundle, std::move(bundles)), std::monostate{}};
    }

    ObjectGraph m_Graph;
    std::shared_ptr<StreamClass> m_Raw, m_Bundle;
    StreamObject* m_Root = nullptr;
};

TEST(AssetSnapshot, ABundleListedOftenIsReadOnceAndShared) {
    const TempFolder folder;
    const std::string path =
        folder.Write("often.assetcache", HandMadeSnapshot::OneBundleListedOften(4100).Bytes());
    ASSERT_LT(*engine::FileSize(path), 102 * 1024);
    std::shared_ptr<AssetProfilerDetail> detail;
    const std::int64_t growth =
        PeakMemoryGrowth([&] { detail = AssetProfilerDetail::Deserialize(path); });
    EXPECT_LT(growth, 64 * kMegabyte);
    ASSERT_EQ(detail->bundleInfos.size(), 4100u);
    EXPECT_EQ(detail->bundleInfos.front(), detail->bundleInfos.back());
    EXPECT_EQ(detail->bundleInfos.front()->rawObjects->size(), 4100u);
    EXPECT_EQ(detail->bundleInfos.front()->rawObjects->back()->referenceCount, 4099);
}

TEST(AssetSnapshot, RecordsThatWouldCopyOneListFarPastTheFilesSizeAreRefused) {
    const TempFolder folder;
    const std::string path =
        folder.Write("shared.assetcache", HandMadeSnapshot::BundlesSharingOneList(1800).Bytes());
    ASSERT_LT(*engine::FileSize(path), 102 * 1024);
    const std::int64_t growth = PeakMemoryGrowth(
        [&] { EXPECT_THROWS(AssetProfilerDetail::Deserialize(path), "far more memory"); });
    EXPECT_LT(growth, 64 * kMegabyte);
    // A few of them copy well within it.
    const std::string few =
        folder.Write("few.assetcache", HandMadeSnapshot::BundlesSharingOneList(20).Bytes());
    EXPECT_EQ(AssetProfilerDetail::Deserialize(few)->bundleInfos.back()->rawObjects->size(), 20u);
}

}  // namespace
}  // namespace test
