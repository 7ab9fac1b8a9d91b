#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace admin::unitTest {

GameTimelineUnitTest::GameTimelineUnitTest() {
  timeScale = static_cast<float>(GameTimelineUnitTest::getTimeScale());
  // A move's explosions, reused from move to move.
  _explodeStones.reserve(128);
}

GameTimelineUnitTest::~GameTimelineUnitTest() = default;

void GameTimelineUnitTest::addAction(ActionPtr action, float delay) {
  if (auto* explode = dynamic_cast<vantrel::game::timeline::actions::ExplodeAction*>(action.get()))
    if (const auto& explosion = explode->explosion(); explosion && explosion->stone())
      _explodeStones.push_back(explosion->stone());
  GameTimeline::addAction(std::move(action), delay);
}

void GameTimelineUnitTest::resetTest() {
  _explodeStones.clear();
  clearSchedule();
}

INJECT_EXTERNAL_CLASS(GameTimelineUnitTest, "com.tramlo.admin.unitTest.GameTimelineUnitTest", "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
    .ctor<>();

}  // namespace admin::unitTest
