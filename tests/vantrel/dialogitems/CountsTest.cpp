// The goal and reward counts built from the demo pack's item templates:
// display kinds, the goal icon table with its fallback, and templates that
// cannot be had.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemsFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "vantrel/windows/dialogItems/ItemCount.h"
#include "vantrel/windows/dialogItems/RequirementCount.h"

namespace itemstest {
namespace {

using vantrel::windows::dialogItems::ItemCount;
using vantrel::windows::dialogItems::ItemCountWithBack;
using vantrel::windows::dialogItems::RequirementCount;
using vantrel::windows::dialogItems::RequirementItemWithBack;

using CountsTest = ItemsTest;

// An empty type and AUTO both let the icon choose the kind, while a named type wins over the icon.
// So coins print bare by default but as "x7" under BOOSTER, and the wand prints "x3" by default
// but "7" under DEFAULT. The life kind reads the count as seconds with the seconds padded to two
// digits: 90 = 1 * 60 + 30 gives "1:30", and 5 gives "0:05".
TEST_F(CountsTest, TheDisplayKindFollowsTheIconUnlessNamed) {
  struct Case {
    int count;
    const char* icon;
    const char* type;
    const char* text;
  } cases[] = {
      {3, "wand", "", "x3"},          {3, "wand", "AUTO", "x3"},     {250, "coins", "", "250"},
      {90, "unlimitedLives", "", "1:30"}, {5, "unlimitedLives", "AUTO", "0:05"}, {7, "coins", "BOOSTER", "x7"},
      {7, "wand", "DEFAULT", "7"},    {65, "wand", "LIFE", "1:05"},
  };
  for (const auto& c : cases) {
    auto item = std::make_shared<ItemCount>();
    ASSERT_TRUE(item->built());
    item->setContent(c.count, c.icon, c.type);
    EXPECT_EQ(item->_tfCount->text(), c.text) << c.icon << " " << c.type;
    EXPECT_EQ(item->count(), c.count);
    EXPECT_EQ(item->iconName(), c.icon);
    item->dispose();
  }
}

TEST_F(CountsTest, TheBackedCountsAreBuiltFromTheirOwnTemplates) {
  auto withBack = std::make_shared<ItemCountWithBack>();
  auto target = std::make_shared<RequirementItemWithBack>();
  // The casts give the list one element type. The raw pointers only borrow, as the two shared
  // pointers above own the items until the test ends.
  for (ItemCount* item : {static_cast<ItemCount*>(withBack.get()), static_cast<ItemCount*>(target.get())}) {
    ASSERT_TRUE(item->built()) << item->getTemplateName();
    EXPECT_NE(item->getNamedObject("back"), nullptr) << item->getTemplateName();
    EXPECT_NE(item->_iconContainer, nullptr);
  }
  EXPECT_EQ(target->currentTemplate()->name(), "TargetItem.json");
  withBack->dispose();
  target->dispose();
}

TEST_F(CountsTest, AGoalCountTakesItsIconFromTheTableAndFallsBackToTheStarWithALog) {
  auto item = std::make_shared<RequirementCount>();
  // Both log checks below read from this one mark, so the check that nothing was logged has to
  // come before the unknown name is set.
  const auto mark = logMark();
  item->setContent(4, "stone_red", "");
  ASSERT_NE(item->icon(), nullptr);
  EXPECT_EQ(item->icon()->parent(), item->_iconContainer.get());
  // The widths tell the two outcomes apart: about 48 is the goal's own icon, about 32 is the star.
  EXPECT_NEAR(item->icon()->width(), 48, 1) << "the red stone's icon";
  EXPECT_EQ(item->_tfCount->text(), "x4");
  EXPECT_FALSE(logged(mark, "Requirement icon not found"));

  item->setContent(2, "fish_", "");
  ASSERT_NE(item->icon(), nullptr);
  EXPECT_EQ(item->_iconContainer->numChildren(), 1) << "the old icon is gone";
  EXPECT_NEAR(item->icon()->width(), 32, 1) << "the star";
  EXPECT_TRUE(logged(mark, "Requirement icon not found name = fish_"));
  item->dispose();
}

TEST_F(CountsTest, AGoalItemWithBackShowsTheNamedTextureAndNoFallback) {
  auto item = std::make_shared<RequirementItemWithBack>();
  // Here the name is the texture's own, not a goal key such as stone_red.
  item->setContent(12, "requirementIconIce", "");
  ASSERT_NE(item->icon(), nullptr);
  EXPECT_NEAR(item->icon()->width(), 48, 1);
  EXPECT_EQ(item->_tfCount->text(), "x12");
  const auto mark = logMark();
  item->setContent(1, "noSuchTexture", "");
  // The ice icon set before must go even though nothing replaces it.
  EXPECT_EQ(item->icon(), nullptr);
  EXPECT_EQ(item->_iconContainer->numChildren(), 0);
  EXPECT_TRUE(logged(mark, "noSuchTexture"));
  item->dispose();
}

// A count whose template the library does not hold.
class MissingTemplateCount : public ItemCount {
 public:
  // A virtual call made inside the base constructor would not reach the override below, so the
  // build is put off and started from this constructor's body.
  MissingTemplateCount() : ItemCount(Deferred{}) { build("DIALOG_ATLAS"); }
  std::string getTemplateName() const override { return "NoSuchItem.json"; }
};

TEST_F(CountsTest, ACountWithoutItsTemplateOrAtlasStaysEmptyAndLogged) {
  auto mark = logMark();
  auto item = std::make_shared<MissingTemplateCount>();
  EXPECT_FALSE(item->built());
  EXPECT_TRUE(logged(mark, "NoSuchItem.json"));
  // Without a template the count is still stored, but there is no container to put an icon in.
  item->setContent(3, "wand", "");
  EXPECT_EQ(item->count(), 3);
  EXPECT_EQ(item->icon(), nullptr);
  item->dispose();

  // From here on no atlas is loaded, so this half has to follow the checks that need only a
  // missing template.
  vantrel::loader::AssetManager::reset();
  mark = logMark();
  auto goal = std::make_shared<RequirementCount>();
  goal->setContent(3, "stone_red", "");
  EXPECT_EQ(goal->icon(), nullptr) << "no atlas, no icon";
  EXPECT_TRUE(logged(mark, "DIALOG_ATLAS"));
  goal->dispose();
}

}  // namespace
}  // namespace itemstest
