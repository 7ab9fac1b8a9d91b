/*
 * Moves the camera on when the goals stored on the next camera are met. Progress is the difference
 * between live counters and a copy taken when those goals began to count, and both are kept in the
 * cameras' own requirements. The start camera prepares the counters of the second one; each
 * successful findCamera then prepares those of the camera after the one it returns. Asking for a
 * camera therefore changes state, and the preparation has to come before the test.
 */
#include "vantrel/game/camera/modes/ModeTriger.h"

#include <set>
#include <string>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/ALL_WITH_EMPTY.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/DROP_ARROWS.h"

namespace vantrel::game::camera::modes {

namespace {

// A trigger mode other than "AND", even an unknown one, is handled as "OR".
bool isAnd(const CameraItem& camera) { return camera.triggerMode() == CameraItem::TRIGGER_MODE_AND; }

}  // namespace

// Prepares the second camera, not the first, because findCamera tests the goals of the camera
// ahead. With a single camera nothing is prepared.
CameraMode::CameraPtr ModeTriger::getStartCamera() {
  CameraPtr first = firstCamera();
  if (!first) return nullptr;
  _gameField->setCamera(first);
  makeRequirementsCopy(first, false);
  return first;
}

// A current camera that is absent from the list has index -1, so the first entry then counts as
// next. An empty list has no next.
bool ModeTriger::hasNextCamera() {
  return getIndex(_currentCamera.get()) + 1 < static_cast<int>(_camerasList.size());
}

// Prepares the camera after the given one. With three cameras and the one at index 2 given, i is
// 3: without enclosedCircle nothing happens, with it i wraps to 0.
void ModeTriger::makeRequirementsCopy(const CameraPtr& camera, bool enclosedCircle) {
  std::size_t i = static_cast<std::size_t>(getIndex(camera.get()) + 1);
  if (i >= _camerasList.size()) {
    if (!enclosedCircle || _camerasList.empty()) return;
    i = 0;
  }
  copyRequirementsIntoCamera(_camerasList[i]);
}

void ModeTriger::copyRequirementsIntoCamera(const CameraPtr& camera) {
  for (const CameraRequirementPtr& r : *camera->requirements()) {
    // Needed before addCounter, which throws until a first reset; it also drops the pairs of an
    // earlier preparation, which would otherwise still be tested.
    r->resetCounters();
    auto own = std::make_shared<CameraRequirmentCounter>();
    // The copy stays frozen while baseCounter shares the live object, so their difference grows
    // out of what happens from here on.
    own->counter = _counter->copy();
    own->baseCounter = _counter->sharedFromThis<LevelCounter>();
    r->addCounter(own);
    // Goals of boss levels may get a second pair measured on the boss counter. Other goals, and
    // those for which there is no boss counter, keep just the first.
    if (!_bossAIController->isBossLevel() || !r->requirement()) continue;
    const requirements::LevelRequirement& goal = *r->requirement();
    const bool bossGoal = _bossAIController->isBossCounter(goal);
    if (!bossGoal && !_bossAIController->isUserCounter(goal)) continue;
    std::shared_ptr<LevelCounter> bossCounter = _bossAIController->bossCounter();
    if (!bossCounter) continue;
    auto boss = std::make_shared<CameraRequirmentCounter>();
    boss->boss = true;
    boss->active = bossGoal && !_gameField->player;
    boss->counter = bossCounter->copy();
    boss->baseCounter = bossCounter;
    r->addCounter(boss);
  }
}

// Looks one camera ahead per call, even if goals further on are met too. Staying is answered with
// null or with the current camera, depending on the path, so callers must accept both.
CameraMode::CameraPtr ModeTriger::findCamera() {
  if (!hasNextCamera()) return _currentCamera;
  CameraPtr next = _camerasList[static_cast<std::size_t>(getIndex(_currentCamera.get()) + 1)];
  const CameraItem::RequirementList& goals = *next->requirements();
  // Needs its own case: with "OR" the loop below would leave result false and the camera would
  // never move on.
  if (goals.empty()) {
    makeRequirementsCopy(next, false);
    return next;
  }
  const bool all = isAnd(*next);

  for (const CameraRequirementPtr& r : goals) {
    if (!r->activeRequirement() || !r->counters() || !r->requirement()) continue;
    const requirements::LevelRequirement& goal = *r->requirement();
    for (const CameraRequirmentCounterPtr& k : *r->counters()) {
      if (!k->active && _bossFightController->isBossLevel() && _bossFightController->isRequirementActive(goal)) {
        k->active = true;
        // A fresh copy at activation leaves out the progress made before the goal became active.
        k->counter = _counter->copy();
      }
      // Here the flag is set anew at each call and overrides the step above: with player set only
      // the non-boss pair of a user goal counts, otherwise only the boss pair of a boss goal.
      if (_bossAIController->isBossLevel()) {
        if (_gameField->player)
          k->active = !k->boss && _bossAIController->isUserCounter(goal);
        else
          k->active = k->boss && _bossAIController->isBossCounter(goal);
      }
    }
  }

  // "AND" starts true and is refuted by the first pair that fails; "OR" starts false and needs one
  // pair that passes.
  bool result = all;
  bool selected = false;
  FieldTable::StoneList window;
  for (const CameraRequirementPtr& r : goals) {
    // Counters are prepared before a camera is tested; unprepared, the goal
    // has no pair to count.
    if (!r->counters() || !r->requirement()) continue;
    requirements::LevelRequirement& goal = *r->requirement();
    for (const CameraRequirmentCounterPtr& k : *r->counters()) {
      bool done = false;
      // An active requirement whose pair is not active yet skips the test and counts as not done.
      if (!r->activeRequirement() || k->active) {
        std::shared_ptr<LevelCounter> diff = k->baseCounter->difference(*k->counter);
        done = _completeController->checkRequirementComplete(goal, diff.get(), true);
        // An unmet goal also passes when no stone of the active field serves it any more.
        if (!done && r->checkFeasibility()) {
          // The stones are selected at most once per call and shared by the goals. The flag is
          // needed because an empty window is a valid result too.
          if (!selected) {
            selector::ALL_WITH_EMPTY allStones;
            _gameField->table()->selectStones(&allStones, selector::SelectType::ACTIVE_FIELD, nullptr, window);
            selected = true;
          }
          bool served = false;
          for (const GameStonePtr& stone : window) {
            if (_completeController->isStoneGoalForCamera(goal, *stone, diff.get(), true)) {
              served = true;
              break;
            }
          }
          done = !served;
        }
      }
      if (!done) {
        if (all) return nullptr;
        continue;
      }
      if (!all) {
        result = true;
        // Leaves only the pairs of this goal. Later goals are still tested, but with "OR" nothing
        // sets result back to false.
        break;
      }
    }
  }
  if (result) {
    makeRequirementsCopy(next, false);
    return next;
  }
  return _currentCamera;
}

bool ModeTriger::isCameraHasFeasibililyCondition(const CameraPtr& camera) {
  for (const CameraRequirementPtr& r : *camera->requirements()) {
    if (r->checkFeasibility()) return true;
  }
  return false;
}

// Tests the goals of the given camera itself, not of the one it returns. "AND" is blocked by a
// single goal that no stone serves, "OR" only when none of the tested goals is served. With one
// goal served and one not, "AND" gives the next camera and "OR" gives null.
CameraMode::CameraPtr ModeTriger::getNextFeasibleCamera(const CameraPtr& camera) {
  if (!camera || _camerasList.empty()) return nullptr;
  // Wraps around: the last of three cameras gives (2 + 1) % 3 = 0. The empty list was ruled out
  // above, as the remainder by zero is undefined.
  const std::size_t nextIndex =
      static_cast<std::size_t>(getIndex(camera.get()) + 1) % _camerasList.size();
  CameraPtr next = _camerasList[nextIndex];
  if (!isCameraHasFeasibililyCondition(camera)) return nullptr;
  const bool all = isAnd(*camera);
  bool selected = false;
  FieldTable::StoneList window;
  for (const CameraRequirementPtr& r : *camera->requirements()) {
    if (!r->counters() || !r->requirement()) continue;
    requirements::LevelRequirement& goal = *r->requirement();
    for (const CameraRequirmentCounterPtr& k : *r->counters()) {
      if (r->activeRequirement() && !k->active) {
        if (all) return nullptr;
        continue;
      }
      if (!r->checkFeasibility()) continue;
      std::shared_ptr<LevelCounter> diff = k->baseCounter->difference(*k->counter);
      if (!selected) {
        selector::ALL_WITH_EMPTY allStones;
        _gameField->table()->selectStones(&allStones, selector::SelectType::ACTIVE_FIELD, nullptr, window);
        selected = true;
      }
      bool found = false;
      for (const GameStonePtr& stone : window) {
        if (_completeController->isStoneGoalForCamera(goal, *stone, diff.get(), false)) {
          found = true;
          break;
        }
      }
      if (found && !all) return nullptr;
      if (!found && all) {
        makeRequirementsCopy(next, true);
        return next;
      }
    }
  }
  // Reaching this point means that no goal was found unserved for "AND", and none served for "OR".
  if (all) return nullptr;
  makeRequirementsCopy(next, true);
  return next;
}

// Returns the camera whose window holds the most cells matched by the selector. Walking from the
// back with a strict comparison keeps the later camera on equal counts. A window with no match can
// still be returned, so null means an empty list.
CameraMode::CameraPtr ModeTriger::getCameraNearRespawns() {
  CameraPtr retained;
  int retainedCount = 0;
  std::set<std::string> visited;
  selector::cells::DROP_ARROWS arrows;
  FieldTable* table = _gameField->table();
  for (auto it = _camerasList.rbegin(); it != _camerasList.rend(); ++it) {
    const CameraPtr& camera = *it;
    // Cameras at the same position share a window, so one count is enough. The colon keeps
    // positions apart: 1 and 23 would otherwise give the same text as 12 and 3.
    if (!visited.insert(std::to_string(camera->posX()) + ":" + std::to_string(camera->posY())).second) continue;
    const selector::AreaPtr window = _cameraController->createCameraArea(camera->posX(), camera->posY());
    FieldTable::CellList cells;
    table->selectCells(&arrows, selector::SelectType::ALL_FIELD, window.get(), cells);
    const int count = static_cast<int>(cells.size());
    if (!retained || count > retainedCount) {
      retained = camera;
      retainedCount = count;
    }
  }
  return retained;
}

INJECT_CLASS(ModeTriger, "com.tramlo.vantrel.game.camera.modes.ModeTriger",
             "com.tramlo.vantrel.game.camera.modes.CameraMode",
             R"({"vars":[)"
             R"({"name":"_bossFightController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
             R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_bossFightController", &ModeTriger::_bossFightController)
    .field("_bossAIController", &ModeTriger::_bossAIController)
    .field("_counter", &ModeTriger::_counter);

}  // namespace vantrel::game::camera::modes
