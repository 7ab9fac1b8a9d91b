// The sale block of the demo pack: the template chosen by the number of
// rewards, its counts filled in reward order with their icons, and emptied
// again by no rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/windows/dialogItems/SaleBlock.h"

namespace itemstest {
namespace {

using foundation::Value;
using vantrel::domain::Reward;
using vantrel::domain::RewardList;
using vantrel::windows::dialogItems::SaleBlock;

using SaleBlockTest = ItemsTest;

RewardList rewards(const std::vector<std::pair<const char*, int>>& list) {
  RewardList out;
  for (const auto& [name, count] : list) out.push_back(std::make_shared<Reward>(Value::map({{"name", name}, {"count", count}})));
  return out;
}

TEST_F(SaleBlockTest, TheTemplateFollowsTheRewardsUpToSixAndEachSlotShowsItsReward) {
  struct Case {
    std::vector<std::pair<const char*, int>> given;
    const char* layout;
    std::vector<std::string> texts;
  } cases[] = {
      {{{"coins", 500}}, "SaleBlock_1.json", {"500"}},
      {{{"wand", 3}, {"Life", 3}, {"unlimitedLives", 90}}, "SaleBlock_3.json", {"x3", "x3", "1:30"}},
      {{{"coins", 1}, {"wand", 1}, {"paw", 1}, {"move", 1}, {"lollipop", 1}, {"makeSuper", 1}, {"makeIceCream", 1}, {"explodeSquare", 1}},
       "SaleBlock_6.json", {"1", "x1", "x1", "x1", "x1", "x1"}},
  };
  auto block = std::make_shared<SaleBlock>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const auto filled = block->setContent(rewards(c.given));
    ASSERT_NE(block->currentTemplate(), nullptr);
    EXPECT_EQ(block->currentTemplate()->name(), c.layout);
    ASSERT_EQ(filled.size(), c.texts.size());
    for (std::size_t i = 0; i < filled.size(); ++i) {
      EXPECT_EQ(filled[i], block->getItemByNum(static_cast<int>(i)));
      EXPECT_EQ(filled[i]->iconName(), c.given[i].first);
      EXPECT_EQ(filled[i]->count(), c.given[i].second);
      ASSERT_NE(filled[i]->_tfCount, nullptr);
      EXPECT_EQ(filled[i]->_tfCount->text(), c.texts[i]);
      // Every reward has its icon in the dialogs' atlas, the life too.
      EXPECT_NE(filled[i]->icon(), nullptr) << c.given[i].first;
    }
    // The slots stand side by side.
    if (filled.size() > 1) { EXPECT_GT(filled[1]->x(), filled[0]->x()); }
  }
  EXPECT_EQ(block->getItemByNum(6), nullptr);
  EXPECT_EQ(block->getItemByNum(-1), nullptr);
  // No rewards: nothing is left of the block.
  EXPECT_TRUE(block->setContent({}).empty());
  EXPECT_EQ(block->numChildren(), 0);
  EXPECT_EQ(block->_saleItem1, nullptr);
  block->dispose();
}

}  // namespace
}  // namespace itemstest
