#include <string>

#include <gmock/gmock.h>

#include "core/helpers/DictionaryExt.h"

namespace xgame {
namespace {

using testing::ElementsAre;

class OrderedPairs : public testing::Test {
protected:
    OrderedPairs() {
        for (const int key : {5, 2, 9}) m_Pairs.Add(key, std::to_string(key));
    }
    DictionaryExt<int, std::string> m_Pairs;
};

TEST_F(OrderedPairs, KeepTheirPositionsUntilSorted) {
    m_Pairs.Set(2, "two");
    m_Pairs.Set(1, "one");
    EXPECT_THAT(m_Pairs.GetList(), ElementsAre(5, 2, 9, 1));
    EXPECT_EQ(m_Pairs.GetValue(1), "two");
    m_Pairs.Sort(1, 2, std::greater<>());
    EXPECT_THAT(m_Pairs.GetList(), ElementsAre(5, 9, 2, 1));
    m_Pairs.Sort();
    EXPECT_THAT(m_Pairs.GetList(), ElementsAre(1, 2, 5, 9));

    EXPECT_TRUE(m_Pairs.RemoveAt(1));
    EXPECT_TRUE(m_Pairs.Remove(m_Pairs.GetKey(0)));
    EXPECT_THAT(m_Pairs.GetList(), ElementsAre(5, 9));
    EXPECT_EQ(m_Pairs.Find(2), nullptr);
    m_Pairs.Clear();
    m_Pairs.Add(9, "again");
    EXPECT_EQ(m_Pairs.GetTryValue(0), "again");
}

TEST_F(OrderedPairs, MistakesChangeNothing) {
    EXPECT_THROW(m_Pairs.Add(2, "twice"), std::invalid_argument);
    EXPECT_THROW(m_Pairs[7], std::out_of_range);
    EXPECT_THROW(m_Pairs.GetValueSafe(-1), std::out_of_range);
    EXPECT_THROW(m_Pairs.Sort(2, 2), std::out_of_range);
    EXPECT_FALSE(m_Pairs.Remove(7));
    EXPECT_FALSE(m_Pairs.RemoveAt(3));
    EXPECT_FALSE(m_Pairs.GetTryKey(-1));
    EXPECT_THAT(m_Pairs.GetList(), ElementsAre(5, 2, 9));
    EXPECT_EQ(m_Pairs[2], "2");
}

}  // namespace
}  // namespace xgame
