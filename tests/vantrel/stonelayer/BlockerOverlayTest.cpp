// The blocker overlays draw the demo armature of their kind at the stone's
// level, step down one level per refresh and give their armatures back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/ArmatureGfx.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/gfx/blockers/SandGfx.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

#ifndef M3_TEST_SKELETON_OUT
#error "the overlay tests need M3_TEST_SKELETON_OUT"
#endif

using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::graphics::gfx::StoneBlockerGfx;
using vantrel::graphics::gfx::blockers::SandGfx;
using vantrel::graphics::pools::ArmaturePool;

namespace stonelayertest {
namespace {

// Each id serves both as the pool key and as the armature name in the config built by SetUp.
constexpr const char* kOverlays[] = {"netLvl", "iceCubeLvl", "sandLvl", "inkElementLvl", "inkElementMark",
                                     "inkElementCraft", "craft"};

class BlockerOverlayTest : public StoneLayerTest {
 protected:
  // Loads the skeleton first, then installs the pool config, then warms the pools, so the armature
  // names in the config refer to data that is already there.
  void SetUp() override {
    StoneLayerTest::SetUp();
    ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, "stones"));
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    std::string text = R"({"red": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 2},
                            "mark": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1})";
    // The opening literal leaves its outer brace open, so each entry can start with a comma, and
    // the brace is closed when the config is appended. For "craft" this adds ,"craft": {"type":
    // "fast", "armature": "craft", "count": 1}.
    for (const char* id : kOverlays)
      text += std::string(",\"") + id + R"(": {"type": "fast", "armature": ")" + id + R"(", "count": 1})";
    assets.appendConfig(*config, text + "}");
    ArmaturePool::init(config);
    ArmaturePool::warmUpNext(100);
  }
  // Looks the key up with find, so a missing overlay gives null rather than a new entry. The
  // pointer is borrowed from the view's map; fetch it again after an update that may remove the
  // overlay.
  StoneBlockerGfx* overlay(vantrel::graphics::StoneWrapper& view, const char* key) {
    const auto& overlays = view.getBlockers();
    auto found = overlays.find(key);
    return found == overlays.end() ? nullptr : found->second.get();
  }
};

// One row of the table: dress sets the stone's fields before its view exists, armature is the
// expected pool key, and stoneShown tells whether the stone's own picture stays visible beneath
// the overlay.
struct Case {
  const char* name;
  const char* key;
  std::function<void(GameStone&)> dress;
  const char* armature;
  const char* animation;
  bool stoneShown;
};

// The rows cover both sides of the point where an overlay starts to hide the stone: amber shows it
// at 2 and hides it at 3, ink shows it at 1 and hides it at 3.
TEST_F(BlockerOverlayTest, EachKindShowsItsArmatureAtTheStonesLevel) {
  const Case cases[] = {
      {"net 1", StoneBlockerGfx::STONE_BLOCKER_NET, [](GameStone& s) { s.netLevel = 1; }, "netLvl", "netLvl1", true},
      {"net 2", StoneBlockerGfx::STONE_BLOCKER_NET, [](GameStone& s) { s.netLevel = 2; }, "netLvl", "netLvl2", true},
      {"amber 2", StoneBlockerGfx::STONE_BLOCKER_AMBER, [](GameStone& s) { s.amberLevel = 2; }, "iceCubeLvl",
       "iceCubeLvl2", true},
      {"amber 3", StoneBlockerGfx::STONE_BLOCKER_AMBER, [](GameStone& s) { s.amberLevel = 3; }, "iceCubeLvl",
       "iceCubeLvl3", false},
      {"sand 2", StoneBlockerGfx::STONE_BLOCKER_SAND, [](GameStone& s) { s.sandLevel = 2; }, "sandLvl", "sandLvl2",
       false},
      {"ink 3", StoneBlockerGfx::STONE_BLOCKER_INK, [](GameStone& s) { s.inkElementLevel = 3; }, "inkElementLvl",
       "inkElementLvl3", false},
      {"ink 1", StoneBlockerGfx::STONE_BLOCKER_INK, [](GameStone& s) { s.inkElementLevel = 1; }, "inkElementLvl",
       "inkElementLvl1", true},
      {"ink 1 marked", StoneBlockerGfx::STONE_BLOCKER_INK,
       [](GameStone& s) {
         // The mark swaps the armature while the ink level stays 1, and the animation name then
         // carries no level number.
         s.inkElementLevel = 1;
         s.mark = true;
       },
       "inkElementMark", "inkElementMark", true},
      {"ink 1 on a crate of level 2", StoneBlockerGfx::STONE_BLOCKER_INK,
       [](GameStone& s) {
         // The crate's level 2 and the ink level 1 are separate fields; the ink overlay takes its
         // own armature for this stone type.
         s.stoneType(StoneType::CRAFT);
         s.setLevel(2);
         s.inkElementLevel = 1;
       },
       "inkElementCraft", "inkElementCraft", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board({"R"});
    // The stone is dressed before addStone, so the overlay has to come up at the right level
    // without an update() call.
    c.dress(*stone(0, 0));
    auto view = layer->addStone(stone(0, 0));
    ASSERT_NE(view, nullptr);
    StoneBlockerGfx* shown = overlay(*view, c.key);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->armature(), nullptr);
    EXPECT_EQ(shown->armature()->key, c.armature);
    EXPECT_EQ(shown->armature()->parent(), shown);
    EXPECT_EQ(shown->shownAnimation(), c.animation);
    EXPECT_EQ(shown->x(), 32);
    // The blocker rule hides the stone's picture, not the visual.
    auto* visual = dynamic_cast<vantrel::graphics::gfx::ArmatureGfx*>(view->view().get());
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->armatureObject(), nullptr);
    EXPECT_EQ(visual->armatureObject()->visible(), c.stoneShown);
    // The next pass calls addStone on the layer again, so board() has to build a new one for each
    // case.
    layer.reset();
  }
}

TEST_F(BlockerOverlayTest, AHitStepsDownOneLevelAndTheLastHitGivesTheArmatureBack) {
  board({"R"});
  stone(0, 0)->amberLevel = 2;
  auto view = layer->addStone(stone(0, 0));
  // Counted while the level 2 overlay already holds its armature, so the count leaves that one
  // out. This is why the final count, with no overlay left, is idle + 1.
  const std::size_t idle = ArmaturePool::getConcretePool("iceCubeLvl").size();
  stone(0, 0)->amberLevel = 1;
  // Changing a level on the stone does nothing visible by itself; the view picks it up in
  // update().
  view->update();
  StoneBlockerGfx* amber = overlay(*view, StoneBlockerGfx::STONE_BLOCKER_AMBER);
  ASSERT_NE(amber, nullptr);
  EXPECT_EQ(amber->shownAnimation(), "iceCubeLvl1");
  // The new level's armature came from the pool and the old one went back.
  EXPECT_EQ(ArmaturePool::getConcretePool("iceCubeLvl").size(), idle);
  // At level 0 the overlay leaves both the view's map and the amber layer, so the amber pointer
  // must not be used after the update below.
  stone(0, 0)->amberLevel = 0;
  view->update();
  EXPECT_EQ(overlay(*view, StoneBlockerGfx::STONE_BLOCKER_AMBER), nullptr);
  EXPECT_EQ(layer->amberLayer()->getView(0, 0), nullptr);
  EXPECT_EQ(ArmaturePool::getConcretePool("iceCubeLvl").size(), idle + 1);
  EXPECT_EQ(ArmaturePool::getConcretePool("iceCubeLvl").back()->parent(), nullptr);

  // Destroyed blockers go all at once, whatever their levels.
  stone(0, 0)->netLevel = 2;
  // Two kinds of blocker sit on one stone here, each with its own entry in the map.
  stone(0, 0)->sandLevel = 2;
  view->update();
  ASSERT_EQ(view->getBlockers().size(), 2u);
  // Both levels are still 2 at this point, so the flag alone has to empty the map.
  stone(0, 0)->destroyBlockers = true;
  view->update();
  EXPECT_TRUE(view->getBlockers().empty());
}

// Uses two stones because the active animation depends on the level: level 1 plays it and level 3
// keeps its resting one.
TEST_F(BlockerOverlayTest, SandSettlesOnceThenRestsAndOnlyLowLevelsShiver) {
  board({"RR"});
  stone(0, 0)->sandLevel = 1;
  auto view = layer->addStone(stone(0, 0));
  auto* sand = dynamic_cast<SandGfx*>(overlay(*view, StoneBlockerGfx::STONE_BLOCKER_SAND));
  ASSERT_NE(sand, nullptr);
  EXPECT_EQ(sand->shownAnimation(), "sandLvl1");
  view->playCreateAnimation(StoneBlockerGfx::STONE_BLOCKER_SAND);
  EXPECT_TRUE(sand->playingCreateAnimation());
  EXPECT_EQ(sand->shownAnimation(), "sandCreateLvl1");
  // A second request while the create animation is running must leave the overlay in that same
  // animation.
  sand->playCreateAnimation(*stone(0, 0));
  EXPECT_EQ(sand->shownAnimation(), "sandCreateLvl1");
  // Lets the create animation run out, after which the overlay returns to the resting animation of
  // its level, sandLvl1.
  step(0.1f, 10);
  EXPECT_FALSE(sand->playingCreateAnimation());
  EXPECT_EQ(sand->shownAnimation(), "sandLvl1");
  view->playBlockersActiveAnimation(StoneBlockerGfx::STONE_BLOCKER_SAND);
  EXPECT_EQ(sand->shownAnimation(), "sandLvl1Active");

  stone(1, 0)->sandLevel = 3;
  auto deep = layer->addStone(stone(1, 0));
  StoneBlockerGfx* heap = overlay(*deep, StoneBlockerGfx::STONE_BLOCKER_SAND);
  ASSERT_NE(heap, nullptr);
  // No active variant is played at level 3, so the call leaves sandLvl3 showing.
  heap->playActiveAnimation();
  EXPECT_EQ(heap->shownAnimation(), "sandLvl3");
}

TEST_F(BlockerOverlayTest, ACopyShowsTheSameLevelWithAnArmatureOfItsOwn) {
  board({"R"});
  stone(0, 0)->netLevel = 2;
  auto view = layer->addStone(stone(0, 0));
  StoneBlockerGfx* net = overlay(*view, StoneBlockerGfx::STONE_BLOCKER_NET);
  // The config asks for a single netLvl armature and the original is holding one, so the clone
  // needs a second; sharing the first would tie the two overlays together.
  auto copy = net->clone();
  ASSERT_NE(copy->armature(), nullptr);
  EXPECT_NE(copy->armature(), net->armature());
  EXPECT_EQ(copy->shownAnimation(), "netLvl2");
  // Disposing the clone ends its hold on the armature, which is why the getter returns null
  // afterwards.
  copy->dispose();
  EXPECT_EQ(copy->armature(), nullptr);
}

}  // namespace
}  // namespace stonelayertest
