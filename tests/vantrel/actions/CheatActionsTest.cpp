#include <gtest/gtest.h>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/ReplayRecorder.h"
#include "vantrel/game/timeline/actions/ControlCheatAction.h"
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"

namespace actionstest {
namespace {

using timeline::ReplayRecorder;
using timeline::actions::ControlCheatAction;
using timeline::actions::ShiftCheatAction;

TEST(ShiftCheatAction, StepsThroughTheConsoleColoursAndIsRecorded) {
  struct Case {
    const StoneType* from;
    const StoneType* to;
  } cases[] = {{StoneType::RED, StoneType::BLUE},
               {StoneType::YELLOW, StoneType::ORANGE},
               {StoneType::PINK, StoneType::RED},
               {StoneType::PLATE, StoneType::RED}};
  for (const Case& c : cases) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    ReplayRecorder::getInstance()->initialize(1, 0, 5, 0, 0, false, -1, level.timeline);
    GameStonePtr stone = level.stone(2, 1);
    stone->stoneType(c.from);
    level.timeline->addAction(std::make_shared<ShiftCheatAction>(stone), 0);
    EXPECT_EQ(stone->stoneType(), c.to) << c.from->name();
    const std::string text = ReplayRecorder::getInstance()->record();
    EXPECT_EQ(text.substr(text.find(';')), ";6,2,1," + std::to_string(level.timeline->currentFrame()) + ",0");
  }
}

TEST(ControlCheatAction, StepsThroughTheConsoleEffectsAndIsRecorded) {
  struct Case {
    const StoneEffect* from;
    const StoneEffect* to;
  } cases[] = {{StoneEffect::NONE, StoneEffect::SUPER},
               {StoneEffect::BOMB, StoneEffect::VERTICAL},
               {StoneEffect::DIAGONAL, StoneEffect::NONE},
               {StoneEffect::KEY, StoneEffect::NONE}};
  for (const Case& c : cases) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    ReplayRecorder::getInstance()->initialize(1, 0, 5, 0, 0, false, -1, level.timeline);
    GameStonePtr stone = level.stone(0, 3);
    stone->effect(c.from);
    level.timeline->addAction(std::make_shared<ControlCheatAction>(stone), 0);
    EXPECT_EQ(stone->effect(), c.to) << c.from->name();
    const std::string text = ReplayRecorder::getInstance()->record();
    EXPECT_EQ(text.substr(text.find(';'), 6), ";5,0,3");
  }
}

}  // namespace
}  // namespace actionstest
