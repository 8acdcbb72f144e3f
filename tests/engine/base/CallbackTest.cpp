/*
 * Checks that Callback and WalkList keep working when handlers, owners or items come and go, even
 * in the middle of a call or a walk.
 */
#include <gmock/gmock.h>

#include "engine/base/Callback.h"
#include "engine/base/WalkList.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : SharedObject {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Callback, RemovesByOwnerAndMethodAndForgetsDeadOwners) {
    auto first = std::make_shared<Listener>();
    auto second = std::make_shared<Listener>();
    Callback<void(int)> callback = {first, &Listener::Add};
    callback.Add(first, &Listener::Subtract);
    callback.Add(second, &Listener::Subtract);
    callback.Remove(first, &Listener::Subtract);
    // What remains is Add for the first owner and Subtract for the second, so 3 gives 3 and -3.
    callback(3);
    EXPECT_EQ(first->total, 3);
    EXPECT_EQ(second->total, -3);

    // The callback must not keep its owners alive: with both gone it counts as empty, and calling
    // it does nothing.
    first = second = nullptr;
    EXPECT_FALSE(callback);
    callback(1);
}

TEST(Callback, SurvivesItsOwnAndItsOwnersEndInsideACall) {
    auto owner = std::make_shared<Listener>();
    auto callback = std::make_unique<Callback<int()>>();
    // The handler destroys the callback and drops the last outside reference to its owner, then
    // still writes to the owner. That works only if the running call holds both; self is a raw
    // pointer so that the handler does not do so itself.
    callback->Add(owner, [&, self = owner.get()] {
        callback = nullptr;
        owner = nullptr;
        return ++self->total;
    });
    callback->Add([] { return 7; });
    // The second handler still runs, and the last result is the one returned.
    EXPECT_EQ((*callback)(), 7);
}

TEST(Callback, AOneShotKeepsTheHandlerThatItSets) {
    Callback<void()> onDone;
    onDone = [&] { onDone = [] {}; };
    // Take must empty onDone before the handler runs; clearing it afterwards would wipe out the
    // new handler.
    onDone.Take()();
    EXPECT_TRUE(onDone);
}

TEST(WalkList, AWalkSkipsWhatIsRemovedAndWhatIsAdded) {
    WalkList<int> list;
    for (int item : {1, 2, 3, 4}) list.Add(item);
    std::vector<int> seen;
    // The first round removes 3 before the walk gets there, so it sees 1, 2 and 4. The added 10,
    // 20 and 40 wait for the next walk.
    for (int item : list) {
        seen.push_back(item);
        list.Remove(item);
        list.Remove(3);
        list.Add(item * 10);
        for (int inner : list) EXPECT_NE(inner, item);
    }
    for (int item : list) seen.push_back(item);
    EXPECT_THAT(seen, ElementsAre(1, 2, 4, 10, 20, 40));
}

TEST(WalkList, AWalkKeepsItsPlaceWhenItemsGoFirst) {
    WalkList<int> list;
    for (int item : {1, 2, 3}) list.Add(item);
    std::vector<int> seen;
    for (int item : list) {
        seen.push_back(item);
        // The list becomes -1, 0, 2, 3 while the walk stands on 2. A bare index would go from 1 to
        // 2 and meet the 2 again.
        if (item == 2) {
            list.Remove(1);
            list.AddFirst(0);
            list.AddFirst(-1);
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    seen.clear();
    for (int item : list) seen.push_back(item);
    EXPECT_THAT(seen, ElementsAre(-1, 0, 2, 3));
    EXPECT_EQ(list.Last(), 3);
}

}  // namespace
}  // namespace engine
