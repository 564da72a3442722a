// The list effects live in: elements leaving or joining during a walk of the
// same list, clearing mid-walk, and order kept through many removals.
#include "effects/effect_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Deriving from EffectListItem<Item> gives each element the leaveList and holdingList calls used
// below; value only identifies an element in the checks.
struct Item : EffectListItem<Item> {
    explicit Item(int v) : value(v) {}
    int value;
};
using ItemList = EffectList<Item>;

// Reads the values in the list's current order, so comparing them with an expected vector checks
// both which elements remain and their order.
std::vector<int> valuesOf(const ItemList& list) {
    std::vector<int> out;
    for (const auto& i : list.items()) out.push_back(i->value);
    return out;
}

// Appends values 0 to count - 1 in order, so each value equals the place it was pushed at; with
// count 5 the list holds 0, 1, 2, 3, 4.
ItemList& filled(ItemList& list, int count) {
    for (int v = 0; v < count; ++v) list.push_back(std::make_shared<Item>(v));
    return list;
}

// Each set names values that remove themselves while visited. For {1, 3} the walk still visits 0
// to 4 and the list keeps 0, 2, 4, so a removal never makes the walk skip the element after it.
TEST(EffectList, ElementsLeavingDuringAWalkDoNotHideTheNext) {
    // Which values leave when visited; every value is still visited once.
    const std::vector<std::vector<int>> leavers = {{0}, {2}, {4}, {0, 1}, {1, 3}, {0, 1, 2, 3, 4}};
    for (const auto& leave : leavers) {
        ItemList list;
        filled(list, 5);
        std::vector<int> visited;
        list.forEach([&](Item& i) {
            visited.push_back(i.value);
            for (int v : leave)
                if (v == i.value) {
                    // leaveList reports true here because the element is still in a list when it
                    // leaves.
                    EXPECT_TRUE(i.leaveList());
                }
        });
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4}));
        std::vector<int> kept;
        for (int v = 0; v < 5; ++v)
            if (std::find(leave.begin(), leave.end(), v) == leave.end()) kept.push_back(v);
        EXPECT_EQ(valuesOf(list), kept);
        EXPECT_EQ(list.size(), kept.size());
    }
}

// Value 0 removes the not yet visited value 2, which the walk then skips; value 1 appends 10,
// which the same walk still reaches. The visits are therefore 0, 1, 3, 10.
TEST(EffectList, AnElementMayRemoveAnotherOrJoinDuringTheWalk) {
    ItemList list;
    filled(list, 4);
    const auto third = list.items()[2];
    std::vector<int> visited;
    list.forEach([&](Item& i) {
        visited.push_back(i.value);
        if (i.value == 0) list.remove(*third);
        if (i.value == 1) list.push_back(std::make_shared<Item>(10));
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 10}));
    EXPECT_EQ(valuesOf(list), (std::vector<int>{0, 1, 3, 10}));
    // A removed element no longer names a holding list, and removing it a second time returns
    // false.
    EXPECT_EQ(third->holdingList(), nullptr);
    EXPECT_FALSE(list.remove(*third));
}

// After clear, the elements from before it are not visited, but 7, pushed after the clear, is
// visited by the same walk.
TEST(EffectList, ClearingDuringAWalkEndsItAndKeepsLaterArrivals) {
    ItemList list;
    filled(list, 3);
    std::vector<int> visited;
    list.forEach([&](Item& i) {
        visited.push_back(i.value);
        if (i.value == 0) {
            list.clear();
            list.push_back(std::make_shared<Item>(7));
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 7}));
    EXPECT_EQ(valuesOf(list), std::vector<int>{7});
}

// Once the block ends the list owns the only reference. Leaving mid-walk must not free the element
// while its callback still reads it; it expires only after forEach returns.
TEST(EffectList, ALeavingElementLivesUntilTheWalkEnds) {
    ItemList list;
    std::weak_ptr<Item> watch;
    {
        auto only = std::make_shared<Item>(1);
        watch = only;
        list.push_back(only);
    }
    list.forEach([&](Item& i) {
        i.leaveList();
        EXPECT_EQ(i.value, 1);  // still readable after leaving
    });
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(watch.expired());
}

TEST(EffectList, ManyRemovalsOutsideWalksKeepOrderAndPlaces) {
    ItemList list;
    filled(list, 1000);
    for (const auto& i : list.items())
        if (i->value % 2 == 1) i->leaveList();
    ASSERT_EQ(list.size(), 500u);
    EXPECT_EQ(list.front()->value, 0);
    EXPECT_EQ(list.back()->value, 998);
    // Places recorded before the list closed its gaps still find their element.
    for (const auto& i : list.items())
        if (i->value % 4 == 0) {
            EXPECT_TRUE(list.remove(*i));
        }
    const std::vector<int> left = valuesOf(list);
    ASSERT_EQ(left.size(), 250u);
    // Odd values left first, then multiples of 4, so element k is 4k + 2: k = 0 gives 2, k = 1
    // gives 6, up to k = 249 giving 998.
    for (size_t k = 0; k < left.size(); ++k) EXPECT_EQ(left[k], static_cast<int>(4 * k + 2));
}

// Pushing an element held by another list moves it there. Pushing the front of its own list moves
// it to the end, so {0, 2} becomes {2, 0}.
TEST(EffectList, AnElementIsInOneListAtATime) {
    ItemList first, second;
    filled(first, 3);
    const auto moving = first.items()[1];
    second.push_back(moving);
    EXPECT_EQ(valuesOf(first), (std::vector<int>{0, 2}));
    EXPECT_EQ(moving->holdingList(), &second);
    first.push_back(first.front());  // to its own end
    EXPECT_EQ(valuesOf(first), (std::vector<int>{2, 0}));
    EXPECT_TRUE(moving->leaveList());
    EXPECT_TRUE(second.empty());
}

// Destroying a list detaches its elements, so a surviving element names no list and leaveList
// returns false.
TEST(EffectList, AnElementOutlivingItsListIsInNoList) {
    auto item = std::make_shared<Item>(1);
    {
        ItemList list;
        list.push_back(item);
        EXPECT_EQ(item->holdingList(), &list);
        EXPECT_TRUE(list.contains(*item));
    }
    EXPECT_EQ(item->holdingList(), nullptr);
    EXPECT_FALSE(item->leaveList());
}

}  // namespace
