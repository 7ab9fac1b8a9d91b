// The demo levels with blockers on their board view: every overlay sits in
// the stone sub-layer of its own kind, and those sub-layers are drawn above
// the stones.
#include <gtest/gtest.h>

#include "tests/vantrel/blockerfx/BlockerFixture.h"

namespace {

using blockerfx::BoardWithView;

TEST(OverlaySubLayers, EachKindInItsOwnSubLayerAboveTheStones) {
  struct Case {
    int number;
    const char* key;
  } cases[] = {{7, "blocker_net"}, {7, "blocker_amber"}, {46, "blocker_ink"}, {49, "blocker_sand"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    BoardWithView board(c.number);
    // No demo level starts with amber: a stone of the net level gets some.
    if (std::string(c.key) == "blocker_amber") board.stoneWith(0, 0, c.key, 2);
    int found = 0;
    for (const auto& [stone, view] : board.stones().wrappers()) {
      if (!view) continue;
      for (const auto& [key, overlay] : view->getBlockers()) {
        if (key != c.key) continue;
        ++found;
        auto* sub = overlay->parent();
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->name(), overlay->layer());
        auto* main = sub->parent();
        ASSERT_TRUE(main);
        // The stone's view is in an earlier child of the same sprite.
        const lumen::display::DisplayObject* holder = view.get();
        while (holder && holder->parent() != main) holder = holder->parent();
        ASSERT_TRUE(holder) << "the stone is drawn outside the stones' main sprite";
        EXPECT_LT(main->getChildIndex(holder), main->getChildIndex(sub));
      }
    }
    EXPECT_GT(found, 0);
  }
}

}  // namespace
