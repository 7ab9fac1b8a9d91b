// The bonus location panels beside a location: the stars block with its
// bar, the levels block, and the star's arrival after a win.
#include <gtest/gtest.h>

#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "pollek/map/MapFixture.h"
#include "support/DemoFonts.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"

namespace maptest {
namespace {

using vantrel::ui::map::UIBonusLocationMapPanel;
using vantrel::ui::map::UIBonusLocationStarsPanel;

// Builds the bonus location panels from static location data and a parsed player record, then
// checks their counters, bar width and child blocks. The fixture loads the demo templates, fonts
// and atlas first, because the panels take their text fields and bar from them. A test then calls
// locations() and stars() before it constructs a panel, and a changed player record is checked on
// a newly built panel. Animations advance only through run(), and the tweens are shared static
// state, so they are cleared before and after each test.
struct BonusPanelsTest : MapScene {
  void SetUp() override {
    MapScene::SetUp();
    tween::Tween::destroy();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    // The template manager keeps a library for the run.
    static const bool templatesDecoded = [&] {
      // The static initialiser runs this once per process, in the first test's SetUp, while the
      // fonts and the atlas below are decoded again for each test.
      vantrel::loader::resourceDecoders::UITemplateDecoder templates;
      templates.decode(Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
      return true;
    }();
    (void)templatesDecoded;
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The atlas becomes ready only while frames pass, so up to 20 are run and the loop stops at
    // the first one that finds it ready. The null check covers a name that is not registered yet.
    for (int i = 0; i < 20; ++i) {
      auto atlas = vantrel::loader::AssetManager::getByName("UI_ATLAS");
      if (atlas && atlas->isReady()) break;
      scene.frame();
    }
  }
  void TearDown() override {
    tween::Tween::destroy();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    repository->user()->parse(Value::map({}));
    MapScene::TearDown();
  }
  // Location 1 (levels 1..8) with the bonus location given, which needs the
  // stars given and has 15 levels.
  void locations(int bonus, int need) {
    // The list holds just 1 and 1001, so a bonus id such as 1005 points at nothing and gives the
    // "No location" texts. Levels 100001 to 100015 are where the 15 in "4/15" comes from.
    vantrel::location::LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)},
                    {"bonusLocation", Value(bonus)}}),
        Value::map({{"location", Value(1001)}, {"levelBegin", Value(100001)}, {"levelEnd", Value(100015)},
                    {"exist", Value(true)}, {"isBonus", Value(true)}, {"needStars", Value(need)}}),
    }));
  }
  // Stars on levels 1.. of location 1; the bonus location open or not, with
  // its first levels won.
  void stars(std::vector<int> perLevel, bool bonusOpen = false, int bonusWon = 0) {
    Value levels = Value::array({});
    // Entry i belongs to level i + 1. Entries past the eighth fall outside location 1, whose range
    // ends at level 8.
    for (std::size_t i = 0; i < perLevel.size(); ++i) levels.asArray().push_back(level(static_cast<int>(i) + 1, perLevel[i]));
    for (int i = 0; i < bonusWon; ++i) levels.asArray().push_back(level(100001 + i, 2));
    Value opened = Value::array({Value::map({{"location", Value(1)}})});
    // This entry decides which block a new panel starts with: the levels block when 1001 is among
    // the opened locations, the stars block otherwise.
    if (bonusOpen) opened.asArray().push_back(Value::map({{"location", Value(1001)}}));
    player(levels, opened);
  }
  // A missing field gives "?", so the comparison fails with a readable value instead of
  // dereferencing null.
  static std::string text(const std::shared_ptr<lumen::text::TextField>& field) { return field ? field->text() : "?"; }
  void run(float seconds) {
    // The float sum is inexact, so a run may take one frame more than seconds / 0.05. Checks in
    // mid-animation should keep some distance from the end of a tween.
    for (float t = 0; t < seconds; t += 0.05f) scene.frame(0.05);
  }
};

TEST_F(BonusPanelsTest, TheStarsBlockCountsTheStarsAgainstTheNeed) {
  struct Case {
    const char* what;
    int need;
    std::vector<int> stars;
    int newStars;
    std::string shown;
    double width;
  };
  // The bar is 50 wide when empty and gains 278 times the filled share, so 9 of 30 gives 50 + 0.3
  // * 278 = 133.4 and a full bar 328. The count is capped at the need: 24 stars against 20 show
  // "20/20". A need of 0 counts as full, which avoids a division by zero.
  const std::vector<Case> cases = {
      {"12 of 30 with 3 still flying", 30, {3, 3, 3, 3}, 3, "9/30", 50 + 0.3 * 278},
      {"12 of 30", 30, {3, 3, 3, 3}, 0, "12/30", 50 + 0.4 * 278},
      {"more than needed", 20, {3, 3, 3, 3, 3, 3, 3, 3}, 0, "20/20", 328},
      {"none yet", 30, {}, 0, "0/30", 50},
      {"a bonus location that needs no stars is full", 0, {3}, 0, "0/0", 328},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    locations(1001, c.need);
    stars(c.stars);
    auto panel = std::make_shared<UIBonusLocationStarsPanel>(vantrel::location::LocationManager::getLocationById(1));
    // With false as the second argument the text and the width are final at once, so no frame is
    // run before they are read.
    panel->setNewStars(c.newStars, false);
    EXPECT_EQ(text(panel->_starsCount), c.shown);
    ASSERT_TRUE(panel->_progressBar);
    EXPECT_NEAR(panel->_progressBar->width(), c.width, 0.01);
    panel->dispose();
  }
}

TEST_F(BonusPanelsTest, TheBlockFollowsTheBonusLocation) {
  locations(1001, 30);
  stars({3, 3}, true, 4);
  UIBonusLocationMapPanel open(vantrel::location::LocationManager::getLocationById(1));
  ASSERT_TRUE(open.levelsPanel());
  EXPECT_EQ(text(open.levelsPanel()->_levelsCount), "4/15");
  // The block's address is kept to show that the repeated switch neither rebuilds nor replaces it.
  auto* shown = open.panel();
  open.switchToLevelsPanel(true);  // already shown: nothing changes
  EXPECT_EQ(open.panel(), shown);
  EXPECT_EQ(open.numChildren(), 1);

  stars({3, 3});
  UIBonusLocationMapPanel closed(vantrel::location::LocationManager::getLocationById(1));
  ASSERT_TRUE(closed.starsPanel());
  EXPECT_EQ(text(closed.starsPanel()->_starsCount), "6/30");

  // A location whose bonus location is not a location.
  locations(1005, 30);
  UIBonusLocationMapPanel lost(vantrel::location::LocationManager::getLocationById(1));
  ASSERT_TRUE(lost.starsPanel());
  EXPECT_EQ(text(lost.starsPanel()->_starsCount), "No location");
  // Switching without the animation makes the levels block available at once, and it has to cope
  // with the missing bonus location too.
  lost.switchToLevelsPanel(false);
  EXPECT_EQ(text(lost.levelsPanel()->_levelsCount), "No location");
  open.dispose();
  closed.dispose();
  lost.dispose();
}

TEST_F(BonusPanelsTest, AWinThatOpensTheBonusLocationGrowsTheBarThenShowsTheLevels) {
  locations(1001, 30);
  // The win brought the 30th star and opened the bonus location.
  stars({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, true);
  auto panel = std::make_shared<UIBonusLocationMapPanel>(vantrel::location::LocationManager::getLocationById(1));
  ASSERT_TRUE(panel->levelsPanel());
  panel->prepareForStarFromLevelAnimation(3);
  ASSERT_TRUE(panel->starsPanel());
  // Only levels 1 to 8 count, which makes 8 * 3 = 24 stars. The 3 still on their way are held
  // back, leaving 21 of 30 and a bar of 50 + 0.7 * 278 = 244.6.
  EXPECT_EQ(text(panel->starsPanel()->_starsCount), "21/30");
  EXPECT_NEAR(panel->starsPanel()->_progressBar->width(), 50 + 0.7 * 278, 0.01);

  panel->finishStarFromLevelAnimation();
  EXPECT_EQ(text(panel->starsPanel()->_starsCount), "24/30");
  // The text jumps to 24 at once while the bar grows from 244.6 to 272.4. It must be between the
  // two after about 0.3 s and at its end by about 0.55 s.
  run(0.3f);
  const double growing = panel->starsPanel()->_progressBar->width();
  EXPECT_GT(growing, 50 + 0.7 * 278);
  EXPECT_LT(growing, 50 + 0.8 * 278);
  run(0.25f);
  EXPECT_NEAR(panel->starsPanel()->_progressBar->width(), 50 + 0.8 * 278, 0.01);
  // The levels block crosses over the stars block, which stays until it is in.
  run(0.1f);
  EXPECT_EQ(panel->numChildren(), 2);
  EXPECT_TRUE(panel->starsPanel());
  run(0.6f);
  ASSERT_TRUE(panel->levelsPanel());
  EXPECT_EQ(panel->numChildren(), 1);
  EXPECT_FLOAT_EQ(panel->levelsPanel()->alpha(), 1);
  panel->dispose();
}

TEST_F(BonusPanelsTest, DisposingThePanelCancelsItsPendingSwitch) {
  locations(1001, 30);
  stars({3, 3}, true);
  auto panel = std::make_shared<UIBonusLocationMapPanel>(vantrel::location::LocationManager::getLocationById(1));
  panel->prepareForStarFromLevelAnimation(1);
  panel->finishStarFromLevelAnimation();
  // The panel is disposed before the bar has grown and the switch has begun. One second of frames
  // then covers the moment at which the switch would have added the levels block, and the shared
  // pointer keeps the panel readable for the check.
  panel->dispose();
  run(1.0f);
  EXPECT_EQ(panel->numChildren(), 0);
}

}  // namespace
}  // namespace maptest
