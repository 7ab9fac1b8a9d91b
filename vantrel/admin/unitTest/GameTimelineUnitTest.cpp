#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

#include <cstdint>
#include <typeinfo>
#include <cstddef>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace admin::unitTest {

GameTimelineUnitTest::GameTimelineUnitTest() {
  timeScale = static_cast<float>(GameTimelineUnitTest::getTimeScale());
  // addAction records explosions and drops views due now inside a frame,
  // which a headless board would pass over anyway: the rest is the base's.
  shareFiling(true);
  // A move's explosions, reused from move to move, with room for a big
  // cascade's few hundred made while the board is set up.
  _explodeStones.reserve(512);
}

GameTimelineUnitTest::~GameTimelineUnitTest() = default;

namespace {

using vantrel::game::timeline::IGameTimelineAction;
using vantrel::game::timeline::actions::ExplodeAction;

// The explosion an action is, if any. Every action of a trial move comes
// here and most are not explosions; whether one is depends on its class
// alone, so the cast is made once per class (a few classes make up nearly
// all actions: the last answers sit in a small table before the one of all
// classes).
struct KindOf {
  const std::type_info* type = nullptr;
  bool explode = false;
};

// Open addressing in a fixed table with room for every action class: a
// class seen for the first time in a move allocates nothing.
[[gnu::noinline]] KindOf lookUpKind(const std::type_info* type, IGameTimelineAction& action) {
  constexpr std::size_t KINDS_ROOM = 512;
  thread_local KindOf kinds[KINDS_ROOM];
  std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (KINDS_ROOM - 1);
  std::size_t probes = 0;
  while (kinds[i].type != nullptr && kinds[i].type != type && ++probes < KINDS_ROOM) i = (i + 1) & (KINDS_ROOM - 1);
  if (kinds[i].type == type) return kinds[i];
  const KindOf made{type, dynamic_cast<ExplodeAction*>(&action) != nullptr};
  // A full table only costs the cast again next time.
  if (kinds[i].type == nullptr) kinds[i] = made;
  return made;
}

ExplodeAction* asExplode(IGameTimelineAction& action) {
  const std::type_info* type = &typeid(action);
  thread_local KindOf recent[16];
  KindOf& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15u];
  if (slot.type != type) slot = lookUpKind(type, action);
  return slot.explode ? static_cast<ExplodeAction*>(&action) : nullptr;
}

}  // namespace

void GameTimelineUnitTest::addAction(ActionPtr action, float delay) {
  if (!action) return;
  if (auto* explode = asExplode(*action))
    if (const auto& explosion = explode->explosion(); explosion && explosion->stone())
      _explodeStones.push_back(explosion->stone());
  if (takesViewInFrame(*action, delay)) return;
  GameTimeline::addAction(std::move(action), delay);
}

// Recorded as addAction records the explosion of an action of its own.
void GameTimelineUnitTest::explosionJoined(const vantrel::game::Explosion& explosion) {
  if (explosion.stone()) _explodeStones.push_back(explosion.stone());
}

bool GameTimelineUnitTest::runsInPlace(IGameTimelineAction& action) { return asExplode(action) == nullptr; }

// A view due now from inside a frame's list would run at once or join that
// list; either way it is passed over on a headless board before the frame
// ends, and the cycle lock it holds meanwhile is given back within the same
// walk. A third of a trial's actions are such views: they get what filing
// gives them (init and added) and go.
bool GameTimelineUnitTest::takesViewInFrame(IGameTimelineAction& action, float delay) {
  using vantrel::game::timeline::BaseAction;
  if (!isInTickProcess() || field == nullptr || !field->unitTest) return false;
  if ((action.timelineKind & IGameTimelineAction::KIND_BASE) == 0 || !action.isView()) return false;
  auto& base = static_cast<BaseAction&>(action);
  if (factory != nullptr && !base.inited()) base.init(factory);
  if (action.offset() + delay != 0) return false;
  action.added();
  return true;
}

void GameTimelineUnitTest::resetTest() {
  _explodeStones.clear();
  clearSchedule();
}

INJECT_EXTERNAL_CLASS(GameTimelineUnitTest, "com.tramlo.admin.unitTest.GameTimelineUnitTest", "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
    .ctor<>();

}  // namespace admin::unitTest
