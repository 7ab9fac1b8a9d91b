#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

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

namespace {

using vantrel::game::timeline::IGameTimelineAction;
using vantrel::game::timeline::actions::ExplodeAction;

// The explosion an action is, if any. Every action of a trial move comes
// here and most are not explosions; whether one is depends on its class
// alone, so the cast is made once per class (a few classes make up nearly
// all actions: the last answers sit in a small table before the map).
ExplodeAction* asExplode(IGameTimelineAction& action) {
  const std::type_info* type = &typeid(action);
  struct Recent {
    const std::type_info* type = nullptr;
    bool explode = false;
  };
  thread_local Recent recent[16];
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15u];
  if (slot.type != type) {
    thread_local std::unordered_map<const std::type_info*, bool> kinds;
    auto found = kinds.find(type);
    if (found == kinds.end())
      found = kinds.emplace(type, dynamic_cast<ExplodeAction*>(&action) != nullptr).first;
    slot = Recent{type, found->second};
  }
  return slot.explode ? static_cast<ExplodeAction*>(&action) : nullptr;
}

}  // namespace

void GameTimelineUnitTest::addAction(ActionPtr action, float delay) {
  if (auto* explode = action ? asExplode(*action) : nullptr)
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
