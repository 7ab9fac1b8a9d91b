// The reward highlighter on the demo location 2 (level 10 with both reward
// pictures, level 11 with the new one only, the key reward by level 12):
// the picture each point shows before and after completion, the key
// reward's hint, and the preview under a resting pointer with its undo.
#include <gtest/gtest.h>

#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "pollek/map/MapVisitFixture.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/hint/HintEX.h"
#include "vantrel/ui/map/RewardHighlighter.h"

namespace maptest {
namespace {

using vantrel::ui::map::RewardHighlighter;

struct RewardHighlighterTest : MapVisit {
  int touchId = 0;

  lumen::display::DisplayObject* picture(const std::string& id) {
    return map->locationView()->getRewardClip("reward_" + id);
  }
  // Which of the pictures show, as "10_old 11" in the order asked.
  std::string shown(std::initializer_list<const char*> ids) {
    std::string text;
    for (const char* id : ids) {
      auto* p = picture(id);
      EXPECT_TRUE(p) << "no picture " << id;
      if (p && p->visible()) text += (text.empty() ? "" : " ") + std::string(id);
    }
    return text;
  }
  // The pointer resting (or moving) over a point of the stage.
  void pointer(const char* phase, foundation::geom::Point at) {
    auto touch = std::make_shared<lumen::events::Touch>(++touchId);
    touch->phase(phase);
    touch->globalX(at.x);
    touch->globalY(at.y);
    touch->timestamp(touchId);
    scene.stage().onMouseEvent(touch);
  }
  void played(std::vector<std::pair<int, int>> levelsAndStars) {
    Value levels = Value::array({});
    for (auto [level, stars] : levelsAndStars) levels.asArray().push_back(MapScene::level(level, stars, stars > 0));
    livingPlayer(levels);
  }
};

TEST_F(RewardHighlighterTest, EachPointShowsTheOldPictureUntilItsLevelIsCompletedAndTheNewOneAfter) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> levels;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"nothing completed", {{9, 0}}, "10_old"},
      {"level 10 completed", {{9, 3}, {10, 2}, {11, 0}}, "10"},
      {"levels 10 and 11 completed", {{9, 3}, {10, 2}, {11, 1}, {12, 0}}, "10 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    played(c.levels);
    visit(2);
    EXPECT_EQ(shown({"10_old", "10", "11"}), c.shown);
    map->unlockStateAssets();
    map->stop();
    map.reset();
  }
}

TEST_F(RewardHighlighterTest, TheListsOfPicturesAndTheKeyRewardsHint) {
  played({{9, 0}});
  visit(2);
  auto& highlighter = *map->rewardHighlighter();
  using List = std::vector<std::string>;
  EXPECT_EQ(highlighter.listNewItems(), (List{"10", "11"}));
  EXPECT_EQ(highlighter.listOldItems(), (List{"10_old"}));
  EXPECT_EQ(highlighter.findReverseState("10"), "10_old");
  EXPECT_EQ(highlighter.findReverseState("10_old"), "10");
  EXPECT_FALSE(highlighter.findReverseState("11"));
  EXPECT_EQ(RewardHighlighter::getLevelId("lvl12"), "12");
  EXPECT_FALSE(RewardHighlighter::getLevelId("reward_12"));
  // The key reward holds a plain picture, not a reward clip: its hint has no
  // target and never shows.
  ASSERT_TRUE(highlighter.hint());
  EXPECT_EQ(highlighter.hint()->text(), vantrel::resources::T::domainText("reward", "key"));
  EXPECT_FALSE(highlighter.hint()->object());
}

TEST_F(RewardHighlighterTest, APointUnderTheRestingPointerPreviewsItsRewardUntilThePointerLeaves) {
  played({{9, 3}, {10, 0}});
  visit(2);
  // A completed level with only the picture of before.
  auto old9 = std::make_shared<lumen::display::Sprite>();
  old9->name("reward_9_old");
  map->locationView()->locationMc()->addChild(old9);
  auto& highlighter = *map->rewardHighlighter();
  highlighter.setRewards(map->locationView(), map.get());
  EXPECT_FALSE(old9->visible()) << "a completed level hides its old picture";
  highlighter.showRewardsOnHover(true);

  pointer(lumen::events::TouchPhase::HOVER, labelCentre(11));
  EXPECT_TRUE(picture("11")->visible()) << "the reward to come, faintly";
  EXPECT_FLOAT_EQ(picture("11")->alpha(), 0.75f);
  pointer(lumen::events::TouchPhase::MOVED, labelCentre(10));
  EXPECT_FALSE(picture("11")->visible()) << "the first preview undone";
  EXPECT_FLOAT_EQ(picture("11")->alpha(), 1);
  EXPECT_TRUE(picture("10")->visible());
  EXPECT_FLOAT_EQ(picture("10")->alpha(), 0.75f);
  pointer(lumen::events::TouchPhase::HOVER, labelCentre(9));
  EXPECT_FALSE(picture("10")->visible());
  EXPECT_TRUE(old9->visible()) << "a completed level previews the picture it had";
  EXPECT_FLOAT_EQ(old9->alpha(), 0.75f);
  // The pointer elsewhere on the location undoes the preview.
  pointer(lumen::events::TouchPhase::HOVER, {5, 5});
  EXPECT_FALSE(old9->visible());
  EXPECT_FLOAT_EQ(old9->alpha(), 1);
  EXPECT_FALSE(highlighter.previewed());

  // Off, the pointer changes nothing.
  highlighter.showRewardsOnHover(false);
  pointer(lumen::events::TouchPhase::HOVER, labelCentre(11));
  EXPECT_FALSE(picture("11")->visible());
}

}  // namespace
}  // namespace maptest
