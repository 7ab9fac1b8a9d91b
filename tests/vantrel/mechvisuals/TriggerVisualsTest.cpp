// Platform buttons and levers: coloured by the kind that activates them,
// their counter in the armature's slot "1", activation back to idle, a
// spent button's destroy, a lever's recharge.
#include <gtest/gtest.h>

#include "animation/core/BaseArmature.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/text/TextField.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/gfx/PlatformBtnGfx.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using vantrel::game::StoneType;
using vantrel::game::stonesComponents::PlatformTriggerData;
using vantrel::graphics::gfx::PlatformBtnGfx;
using vantrel::graphics::gfx::PlatformLeverGfx;

// Fixture for platform buttons and levers. Each test builds its visual over two small test
// armatures, whose clips exist for just three colour names, so a case with another kind needs its
// clips added in SetUp first.
class TriggerVisualsTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    // The fonts manager is a static instance, so it is put in place before any visual with a
    // counter is made and cleared again in TearDown, or it would carry over into the next test.
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<pollek::ui::PollekBitmapFontsManager>());
    std::vector<Arm> arms{{"platform_btn", {}, {"1"}}, {"platform_lever", {}, {"1"}}};
    // The one-shot clips differ in length, 10 frames to explode, 12 to destroy and 14 to recharge,
    // while the idles have a play count of 0 and loop.
    for (const char* type : {"red", "blue", "random_type"}) {
      const std::string t(type);
      arms[0].animations.insert(arms[0].animations.end(), {{"platformBtn_" + t, 24, 0},
                                                           {"platformBtn_explode_" + t, 10, 1},
                                                           {"platformBtn_destroy_" + t, 12, 1}});
      arms[1].animations.insert(arms[1].animations.end(), {{"platformLever_" + t, 24, 0},
                                                           {"platformLever_explode_" + t, 10, 1},
                                                           {"platformLever_recharge_" + t, 14, 1}});
    }
    load(arms);
  }
  void TearDown() override {
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    MechKitTest::TearDown();
  }
  // A null type leaves activeType unset, which the visuals show as random_type. The count of 3
  // differs on purpose from the level of 2 used in the table: the counter reads "2", so it follows
  // the level and not this count.
  static std::shared_ptr<PlatformTriggerData> trigger(const StoneType* type) {
    auto data = std::make_shared<PlatformTriggerData>();
    if (type) data->activeType = std::make_shared<vantrel::game::data::StoneTypeCount>(type, 3);
    return data;
  }
  // Trigger data, layer and level all go in before beginCreate, because the tests read the
  // coloured idle straight after the build. The data is shared, so a caller that keeps its own
  // pointer can still change the flags later.
  template <class T>
  static std::shared_ptr<T> make(std::shared_ptr<PlatformTriggerData> data, int level) {
    auto gfx = std::make_shared<T>();
    gfx->platformTrigger(std::move(data));
    gfx->setDefaulLayer("layer_field_stone_lever");
    gfx->setLevel(level);
    gfx->beginCreate();
    return gfx;
  }
  // Gives the display now standing in the slot of bone "1", or null when the armature is not a
  // fast one or the slot holds something other than a display object. The bone itself must exist,
  // as its pointer is used unchecked.
  static std::shared_ptr<lumen::display::DisplayObject> counterSlot(const PlatformBtnGfx& gfx) {
    auto* fast = dynamic_cast<rig::fast::FastArmature*>(gfx.armatureObject()->armature().get());
    auto* slot = fast ? fast->getBone("1")->slot() : nullptr;
    return slot ? std::dynamic_pointer_cast<lumen::display::DisplayObject>(slot->currentDisplay()) : nullptr;
  }
};

// Buttons and levers by the kind that activates them: idle, activation and
// what follows it, the time reported.
TEST_F(TriggerVisualsTest, ButtonsAndLeversPlayTheirKindsColour) {
  struct Case {
    const char* what;
    bool lever;
    const StoneType* type;
    bool destroyed, recharge;
    const char* idle;
    const char* activation;
    float time;
    const char* after;
  };
  const float lead = vantrel::graphics::gfx::ArmatureGfx::EXPLODE_LEAD;
  // A button reports its clip less the lead, so 10 frames for an activation and 12 for a destroy.
  // A lever reports a flat 0.5 whether its clip has 10 frames or 14.
  const Case cases[] = {
      {"red button", false, StoneType::RED, false, false, "platformBtn_red", "platformBtn_explode_red", 10 * kFrame - lead,
       "platformBtn_red"},
      {"button without a kind", false, nullptr, false, false, "platformBtn_random_type", "platformBtn_explode_random_type",
       10 * kFrame - lead, "platformBtn_random_type"},
      {"spent button", false, StoneType::BLUE, true, false, "platformBtn_blue", "platformBtn_destroy_blue",
       12 * kFrame - lead, "platformBtn_destroy_blue"},
      {"blue lever", true, StoneType::BLUE, false, false, "platformLever_blue", "platformLever_explode_blue", 0.5f,
       "platformLever_blue"},
      {"recharging lever", true, StoneType::RED, false, true, "platformLever_red", "platformLever_recharge_red", 0.5f,
       "platformLever_red"},
  };
  // This reading is taken before the first build and must come back after the last dispose, so a
  // case that keeps something from the pool fails the final check.
  const auto warm = idle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto data = trigger(c.type);
    std::shared_ptr<PlatformBtnGfx> gfx =
        c.lever ? std::shared_ptr<PlatformBtnGfx>(make<PlatformLeverGfx>(data, 2)) : make<PlatformBtnGfx>(data, 2);
    EXPECT_EQ(gfx->armatureObject()->key, c.lever ? "platform_lever" : "platform_btn");
    EXPECT_EQ(gfx->currentAnimation(), c.idle);
    ASSERT_NE(gfx->textField(), nullptr);
    EXPECT_EQ(counterSlot(*gfx), gfx->textField()) << "the counter stands in slot 1";
    EXPECT_EQ(gfx->textField()->text(), "2");
    // The flags are set only after the idle has been checked. explode() picks its clip from them:
    // destroyed turns the blue button's explode into destroy, recharge turns the red lever's into
    // recharge.
    data->destroyed = c.destroyed;
    data->recharge = c.recharge;
    gfx->explode();
    EXPECT_EQ(gfx->currentAnimation(), c.activation);
    EXPECT_NEAR(gfx->explodeDuration(), c.time, 2e-3);
    // Sixteen frames outlast the longest one-shot, the 14 of a recharge. By then the others are
    // back in their idle, while the spent button still stands on its destroy clip.
    step(kFrame, 16);
    EXPECT_EQ(gfx->currentAnimation(), c.after);
    gfx->dispose();
  }
  EXPECT_EQ(idle(), warm);
}

// The counter: written on the first level but the start value, left alone
// when the level repeats; the pooled armature gets its own slot display
// back, and a copy keeps data, level and (a button's) layer.
TEST_F(TriggerVisualsTest, TheCounterFollowsTheLevelAndLeavesThePooledArmatureAsItCame) {
  // Built by hand instead of through make, since the counter is checked across several levels
  // before any armature exists.
  auto gfx = std::make_shared<PlatformBtnGfx>();
  gfx->setLevel(PlatformBtnGfx::NO_LEVEL);
  EXPECT_EQ(gfx->textField()->text(), "");
  gfx->setLevel(3);
  EXPECT_EQ(gfx->textField()->text(), "3");
  // A marker no level could produce: had the repeated 3 been written again, the text would read
  // "3" and not "mark".
  gfx->textField()->text("mark");
  gfx->setLevel(3);
  EXPECT_EQ(gfx->textField()->text(), "mark") << "the same level does not touch it";
  gfx->platformTrigger(trigger(StoneType::RED));
  gfx->setDefaulLayer("layer_field_stone_middle");
  gfx->beginCreate();
  // Both are fetched before the dispose for use after it. The armature is a plain pointer and
  // relies on the pool keeping the object alive; the field is held by a shared pointer, so the
  // last comparison is against a live object.
  auto* armature = gfx->armatureObject();
  const auto field = gfx->textField();
  auto copy = std::dynamic_pointer_cast<PlatformBtnGfx>(gfx->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->level(), 3);
  EXPECT_EQ(copy->triggerData(), gfx->triggerData());
  EXPECT_EQ(copy->defaultLayer(), "layer_field_stone_middle");
  auto lever = make<PlatformLeverGfx>(trigger(StoneType::RED), 1);
  lever->setDefaulLayer("layer_field_stone_middle");
  auto leverCopy = lever->clone();
  EXPECT_EQ(leverCopy->defaultLayer(), "") << "a lever's copy takes no layer";
  // The lever's copy is disposed apart because clone() returns a more general type that does not
  // fit this vector.
  for (auto& g : std::vector<std::shared_ptr<PlatformBtnGfx>>{gfx, copy, lever}) g->dispose();
  leverCopy->dispose();

  auto* fast = dynamic_cast<rig::fast::FastArmature*>(armature->armature().get());
  ASSERT_NE(fast, nullptr);
  const auto& shown = fast->getBone("1")->slot()->currentDisplay();
  // An empty slot would also differ from the counter, so the null check is needed to show that a
  // display was really put back.
  EXPECT_NE(shown, nullptr);
  EXPECT_NE(shown, std::static_pointer_cast<foundation::Object>(field)) << "its own display is back";
}

}  // namespace
}  // namespace mechvisualstest
