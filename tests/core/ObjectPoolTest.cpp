#include <gmock/gmock.h>

#include "core/pools/Pool.h"
#include "engine/base/Log.h"

namespace xgame {
namespace {

TEST(ObjectPool, HandsOutTheLastReleasedAndCounts) {
    ObjectPool<int> pool([](int& value) { ++value; }, [](int& value) { value *= 10; });
    const auto a = pool.Get();
    const auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.GetCountActive(), 0);
    EXPECT_THAT(pool.GetCollection(), testing::ElementsAre("int", "int"));
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(*b, 11);

    pool.ClearAll();
    EXPECT_EQ(pool.GetCountActive(), 2);
    EXPECT_NE(pool.Get(), a);
}

TEST(ObjectPool, ReleasingTwiceNeverHandsOneObjectToTwoTakers) {
    int errors = 0;
    engine::SetLogSink([&](engine::LogLevel, std::string_view) { ++errors; });
    ObjectPool<int> pool;
    const auto a = pool.Get();
    const auto b = pool.Get();
    for (const auto& released : {a, a, b, a}) pool.Release(released);
    engine::SetLogSink({});
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(pool.GetCountInactive(), 2);
}

TEST(ObjectPool, EachKindOfListHasOnePoolAndComesBackEmpty) {
    const auto list = ListPool<int>::Get();
    list->assign(5, 1);
    ListPool<int>::Release(list);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());
    DictionaryPool<int, int>::Get();
    EXPECT_EQ(ObjectPoolStatic::AllObjectPool().size(), 2);
}

}  // namespace
}  // namespace xgame
