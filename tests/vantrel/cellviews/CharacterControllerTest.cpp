// The board character steps out and back in around big effects, except on
// boss levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/hero/CharacterController.h"

namespace {

using vantrel::game::events::HeroEvent;
using vantrel::graphics::hero::CharacterController;

// Sends the board character out and in on three kinds of level and checks the two returned times
// and the animation names that arrive as play events. The controller gets its level data and
// dispatcher by plain assignment, then postConstruct, before either call. With either boss flag
// set, both calls return 0 and send nothing.
TEST(CharacterController, StepsOutAndInOnlyOnLevelsWithoutABoss) {
  struct Case {
    const char* name;
    bool bossFight, bossAI;
    float out, in;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"no boss", false, false, 1.1f, 0.5f, {"characterOut", "characterIn"}},
      {"boss fight", true, false, 0.f, 0.f, {}},
      {"boss opponent", false, true, 0.f, 0.f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::events::EventDispatcher ed;
    std::vector<std::string> sent;
    auto listener = foundation::events::EventListener::lambda(
        [&](foundation::events::Event& e) { sent.push_back(static_cast<HeroEvent&>(e).stateDescription()->animationToPlay); });
    ed.addEventListener(HeroEvent::PLAY, listener);
    vantrel::FieldBuilderDO level;
    level.gameModeBossFight = c.bossFight;
    level.gameModeBossAI = c.bossAI;
    CharacterController hero;
    hero._builderDO = &level;
    hero._ed = &ed;
    hero.postConstruct();
    EXPECT_FLOAT_EQ(hero.characterOut(), c.out);
    EXPECT_FLOAT_EQ(hero.characterIn(), c.in);
    // Compared before the extra characterOut below, which could add another name to the list.
    EXPECT_EQ(sent, c.sent);
    // The mode is fixed when the level is made.
    level.gameModeBossFight = !c.bossFight;
    // In the first case the flag is now true and the answer is still 1.1; in the boss fight case
    // it is false and the answer is still 0.
    EXPECT_FLOAT_EQ(hero.characterOut(), c.out);
    ed.removeEventListener(HeroEvent::PLAY, listener);
  }
}

}  // namespace
