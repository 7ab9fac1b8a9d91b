/*
 * Runs the board's mechanics in a fixed order at four moments: the game's start, a cycle's start,
 * its end and its finish. The lists are built from the controller fields, and an entry is first
 * asked whether it takes part, then executed. At a cycle's end an answer can cut the pass short or
 * make it report false, and the finish list is reached only when neither happened. Beside this,
 * flags record whether all that ran accounts for the board places it writes; one mechanic that
 * does not is enough to lower them.
 */
#include "vantrel/game/controllers/CycleEndController.h"

#include <string_view>

#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/BoostersController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/DelayedExploderController.h"
#include "vantrel/game/controllers/EaseController.h"
#include "vantrel/game/controllers/FallStonesOnStartController.h"
#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MechanicModeController.h"
#include "vantrel/game/controllers/MoveEndController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/game/controllers/UserMoveController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/ICycleEndController.h"
#include "vantrel/game/timeline/ICycleStartController.h"
#include "vantrel/game/timeline/IGameStartMechanics.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/RedrawCellsBackLayer.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::controllers {

namespace {

// A controller joins a list once it is that list's kind of mechanic.
template <class I, class T>
void addMechanic(std::vector<I*>& list, T* controller) {
  // The cast gives null both for a controller that was not set and for one without the interface,
  // so no list holds a null and the loops call their entries untested. It needs the controller's
  // complete type, hence the headers above.
  if (I* mechanic = dynamic_cast<I*>(controller)) list.push_back(mechanic);
}

}  // namespace

CycleEndController::CycleEndController() = default;
CycleEndController::~CycleEndController() = default;

// Reads the controller fields, so it has to come after they are set. While the lists are still
// empty gameStart does nothing, and cycleEnd finds no mechanic to stop it and returns true.
void CycleEndController::initialize() {
  // Emptied first, so that a second call rebuilds the lists instead of entering a mechanic twice
  // and running it twice a pass.
  _gameStartMechanics.clear();
  _cycleStartMechanics.clear();
  _cycleEndMechanics.clear();
  _cycleFinishMechanics.clear();

  // The order of these calls is the order of execution, here and in the lists below.
  addMechanic(_gameStartMechanics, _fallOnStartController);
  addMechanic(_gameStartMechanics, _startBoostersController);
  addMechanic(_gameStartMechanics, _hintsManager);

  // A controller may stand in several lists: _hintsManager is offered to this one, the game
  // start's and the finish's, _ghostController to this one and the cycle end's. The entries point
  // into the same object, so what a start leaves in the controller is there for its end.
  addMechanic(_cycleStartMechanics, _userMoveController);
  addMechanic(_cycleStartMechanics, _modeController);
  addMechanic(_cycleStartMechanics, _hintsManager);
  addMechanic(_cycleStartMechanics, _startBoostersController);
  addMechanic(_cycleStartMechanics, _moveEndController);
  addMechanic(_cycleStartMechanics, _boostersController);
  addMechanic(_cycleStartMechanics, _ghostController);
  addMechanic(_cycleStartMechanics, _sandController);
  addMechanic(_cycleStartMechanics, _waterController);
  addMechanic(_cycleStartMechanics, _inkController);
  addMechanic(_cycleStartMechanics, _inkwellController);
  addMechanic(_cycleStartMechanics, _hornController);
  addMechanic(_cycleStartMechanics, _climbController);
  addMechanic(_cycleStartMechanics, _platformController);
  addMechanic(_cycleStartMechanics, _conveyorController);
  addMechanic(_cycleStartMechanics, _swapblockController);
  addMechanic(_cycleStartMechanics, _bossSpawnController);
  addMechanic(_cycleStartMechanics, _bossAIController);

  // Place matters here, as a mechanic that answers BREAK keeps the later ones from being asked. If
  // _delayedExploder breaks, the chests, the camera and everything down to _easeController are
  // passed over, and so is the whole finish list.
  addMechanic(_cycleEndMechanics, _modeController);
  addMechanic(_cycleEndMechanics, _pathfinder);
  addMechanic(_cycleEndMechanics, _delayedExploder);
  addMechanic(_cycleEndMechanics, _chestController);
  addMechanic(_cycleEndMechanics, _cameraController);
  addMechanic(_cycleEndMechanics, _motionController);
  addMechanic(_cycleEndMechanics, _ghostController);
  addMechanic(_cycleEndMechanics, _sandController);
  addMechanic(_cycleEndMechanics, _waterController);
  addMechanic(_cycleEndMechanics, _inkController);
  addMechanic(_cycleEndMechanics, _inkwellController);
  addMechanic(_cycleEndMechanics, _hornController);
  addMechanic(_cycleEndMechanics, _climbController);
  addMechanic(_cycleEndMechanics, _trigerStonesController);
  addMechanic(_cycleEndMechanics, _platformController);
  addMechanic(_cycleEndMechanics, _conveyorController);
  addMechanic(_cycleEndMechanics, _swapblockController);
  addMechanic(_cycleEndMechanics, _bossFightController);
  addMechanic(_cycleEndMechanics, _bossSpawnController);
  addMechanic(_cycleEndMechanics, _easeController);

  // Asked only when the end list ran through with no BREAK and no CONTINUE. _hintsManager comes
  // last, so a BREAK from an entry above leaves it unasked.
  addMechanic(_cycleFinishMechanics, _startBoostersController);
  addMechanic(_cycleFinishMechanics, _shuffleController);
  addMechanic(_cycleFinishMechanics, _bossAIController);
  addMechanic(_cycleFinishMechanics, _moveEndController);
  addMechanic(_cycleFinishMechanics, _lCController);
  addMechanic(_cycleFinishMechanics, _hintsManager);
  // The shuffle's look for a move searches the board the hints search a few
  // mechanics later, in the same pass.
  if (_hintsManager != nullptr) _hintsManager->moveSource(_shuffleController);
}

void CycleEndController::gameStart() {
  // The count is read once, here and in the loops below, so a list must not shrink while it is
  // walked: initialize has no place inside a mechanic's call.
  const std::size_t count = _gameStartMechanics.size();
  for (std::size_t i = 0; i < count; ++i) {
    timeline::IGameStartMechanics* mechanic = _gameStartMechanics[i];
    if (mechanic->doExecuteGameStart()) mechanic->executeGameStartMechanic();
  }
}

void CycleEndController::cycleStart(int mode) {
  // Without a field the level counts as not ended (0). The state is read once, so the mechanics of
  // one pass are all asked with the same value, even if one of them changes it.
  const int levelState = _field != nullptr ? _field->isLevelEnd() : 0;
  const std::size_t count = _cycleStartMechanics.size();
  // The move's count and the analysis' flags, the boosters' view, a
  // mechanic's note to run at the cycle end (the climbers', ghosts', ink's,
  // horns', inkwells', sand's and water's start only arms their end), the
  // belts', platforms' and swap blocks' look whether one is due (their
  // counters and the field's view lock): no place of the board. The events' listeners only look,
  // except a tutorial's. At a level's end too: the play-out's starts run
  // none of these, or only these.
  bool named = _gameTimeline != nullptr && !_gameTimeline->tutorial;
  // Stays false while the mechanics run, so that code reading it during the pass does not take the
  // last cycle's answer for this one's.
  _lastStartNamed = false;
  for (std::size_t i = 0; i < count; ++i) {
    timeline::ICycleStartController* mechanic = _cycleStartMechanics[i];
    // One that declines does not run and so cannot lower the flag. If none runs, the start still
    // counts as named, given a timeline outside a tutorial.
    if (!mechanic->doExecuteCycleStart(mode, levelState)) continue;
    // Once false it stays false. Say the user move and the sand run: both are listed and the flag
    // holds; if _bossAIController then runs, it is not listed and the result is false.
    // _modeController, _startBoostersController and _bossSpawnController lower it in the same way,
    // and so does a mechanic newly added to the start list until it is named here.
    named = named && mechanic != nullptr &&
            (mechanic == _userMoveController || mechanic == _hintsManager || mechanic == _moveEndController ||
             mechanic == _boostersController || mechanic == _climbController || mechanic == _ghostController ||
             mechanic == _inkController || mechanic == _hornController || mechanic == _inkwellController ||
             mechanic == _sandController || mechanic == _waterController ||
             mechanic == _conveyorController || mechanic == _platformController || mechanic == _swapblockController);
    mechanic->executeCycleStartMechanic();
  }
  _lastStartNamed = named;
}

// Asked before the mechanic runs: can it be relied on to account for the places it is about to
// write? Some answers rest only on which controller it is, others on state as well. List entries
// are not null, so a controller that was not set matches nothing.
bool CycleEndController::namesBefore(const timeline::ICycleEndController* mechanic) const {
  // The fall step names its spawn cells, the delayed bombs and ghosts theirs;
  // belts write only when one moves; chests write only while they wait for
  // the old mode's cycle end.
  // Platforms write only when one moves, trigger stones name the ones they
  // recharge, swap blocks write only their cells' block lists (which the
  // fall step does not read; their move action names those cells). The
  // ink's turn names the ink cells it counts on and soaks, sand and water
  // the stones they fill, the horns the bonus stones they count on, the
  // inkwells themselves and the stones they ink.
  if (mechanic == _pathfinder || mechanic == _delayedExploder || mechanic == _ghostController ||
      mechanic == _climbController || mechanic == _conveyorController || mechanic == _platformController ||
      mechanic == _trigerStonesController || mechanic == _swapblockController || mechanic == _inkController ||
      mechanic == _sandController || mechanic == _waterController || mechanic == _hornController ||
      mechanic == _inkwellController)
    return mechanic != nullptr;
  // The move's end keeps counts, files actions (they count for themselves)
  // and sends events whose listeners only look (but a tutorial's); the
  // hints align the board copy and file their trials; the shuffle writes
  // only when it refreshes the board. The level's end judges the goals and
  // files the game end or the play-out's start (a view: the play-out's
  // steps count for themselves).
  if (mechanic == _moveEndController || mechanic == _hintsManager || mechanic == _shuffleController ||
      mechanic == _lCController)
    return mechanic != nullptr && _gameTimeline != nullptr && !_gameTimeline->tutorial;
  // Has to be read ahead of the run, which may change the waiting list. Empty gives true; a single
  // waiting action gives false and lowers the flag for the rest of the pass.
  if (_chestController && mechanic == _chestController) return _chestController->waitChestActions().empty();
  // Motion stones plan their way out of a portal and name the planning one.
  if (_motionController && mechanic == _motionController) return true;
  // Reached by the mode, camera, boss fight, boss spawn and ease controllers of the end list, and
  // by the start boosters and boss AI of the finish list. A new mechanic lands here too: it costs
  // the flag but makes no false claim.
  return false;
}

// The second half of the question, for mechanics whose answer depends on what the run did. The
// flags read here describe a finished run, so the call belongs after executeCycleEndMechanic;
// earlier they would still speak of the run before.
bool CycleEndController::namedAfter(const timeline::ICycleEndController* mechanic) const {
  if (_ghostController && mechanic == _ghostController) return _ghostController->lastEndNamed();
  if (_climbController && mechanic == _climbController) return _climbController->lastEndNamed();
  // The sense is turned round: a refresh is the case in which the shuffle writes the board, so
  // having refreshed means not named.
  if (_shuffleController && mechanic == _shuffleController) return !_shuffleController->lastEndRefreshed();
  // A belt that moves names every cell it carries.
  if (_conveyorController && mechanic == _conveyorController) return _conveyorController->lastEndNamed();
  // A platform that moves names the places it left and took.
  if (_platformController && mechanic == _platformController) return _platformController->lastEndNamed();
  return true;
}

// Walks one list and returns false only on BREAK. `again` is set but not cleared here, and `named`
// brings the caller's value in, so a second list goes on from the first one's result.
bool CycleEndController::runList(const CycleEndList& list, const std::string& reason, int levelState, bool& again,
                                 bool& named) const {
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    timeline::ICycleEndController* mechanic = list[i];
    if (!mechanic->doExecuteCycleEnd(reason, levelState)) continue;
    // False once an earlier mechanic lowered the flag, and then neither question is asked again.
    // If only _pathfinder, _cameraController and _sandController run, the values after them are
    // true, false, false: the sand would qualify by itself but cannot bring the flag back.
    const bool before = named && namesBefore(mechanic);
    // cycleEnd passes a member as `named`, so code reached from the mechanic reads false while the
    // run is under way, not the answer of the mechanic before.
    named = false;
    const std::string answer = mechanic->executeCycleEndMechanic();
    named = before && namedAfter(mechanic);
    // As views: the lengths first, then the bytes, without a call per test.
    const std::string_view said = answer;
    // `named` is up to date by now, so the mechanic that breaks is counted in it.
    if (said == timeline::ICycleEndController::BREAK) return false;
    // The remaining mechanics still run; only the caller acts on `again`. An answer other than
    // these two has no effect.
    if (said == timeline::ICycleEndController::CONTINUE) again = true;
  }
  return true;
}

bool CycleEndController::cycleEnd(const std::string& reason) {
  const int levelState = _field != nullptr ? _field->isLevelEnd() : 0;
  bool again = false;
  // Starts true because runList can only lower it; when no mechanic runs it stays true.
  _lastEndNamed = true;
  _lastFinishNamed = false;
  // If the sand answers CONTINUE, the water and the others after it are still asked, then false is
  // returned and neither the shuffle nor the level's completion gets its turn.
  if (!runList(_cycleEndMechanics, reason, levelState, again, _lastEndNamed) || again) return false;
  // The same variable goes in again, so the flag now speaks for both lists. A false return here
  // leaves _lastFinishNamed false.
  if (!runList(_cycleFinishMechanics, reason, levelState, again, _lastEndNamed) || again) return false;
  // What follows files views only.
  _lastFinishNamed = _lastEndNamed;
  // After a full pass the result is held by _lastFinishNamed alone, after a false return by
  // _lastEndNamed alone. At most one of the two is therefore true once cycleEnd has returned, and
  // which one tells the kind of return.
  _lastEndNamed = false;
  // Uses the level state read at the top: a level that ends during this very pass still gets the
  // two views, while one that had ended before it gets none.
  if (levelState == 0 && _field != nullptr && _field->player && _gameTimeline != nullptr) {
    _gameTimeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::RedrawCellsBackLayer>(), 0);
    using timeline::actions::view::ActivateFieldAction;
    _gameTimeline->addAction(foundation::memory::makeRecycled<ActivateFieldAction>(ActivateFieldAction::FORCE_ALL), 0);
  }
  return true;
}

// Only the end list hears of camera changes, and without being asked whether it takes part. A
// controller offered to the finish list alone, such as _shuffleController, is not told.
void CycleEndController::cameraIsChanging() {
  const std::size_t count = _cycleEndMechanics.size();
  for (std::size_t i = 0; i < count; ++i) _cycleEndMechanics[i]->cameraIsChanging();
}

void CycleEndController::cameraWasChanged() {
  const std::size_t count = _cycleEndMechanics.size();
  for (std::size_t i = 0; i < count; ++i) _cycleEndMechanics[i]->cameraWasChanged();
}


// An injected controller appears twice, as an entry of the description and as a .field line, and
// the names must agree. A new mechanic goes into both, then into the fitting lists of initialize,
// and into namesBefore or cycleStart's test only if it accounts for the places it writes.
INJECT_CLASS(CycleEndController, "com.tramlo.vantrel.game.controllers.CycleEndController", nullptr,
             R"({"vars":[)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
             R"({"name":"_posterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_userMoveController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.UserMoveController"},)"
             R"({"name":"_modeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MechanicModeController"},)"
             R"({"name":"_moveEndController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MoveEndController"},)"
             R"({"name":"_fallOnStartController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.FallStonesOnStartController"},)"
             R"({"name":"_startBoostersController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.StartBoostersController"},)"
             R"({"name":"_boostersController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.BoostersController"},)"
             R"({"name":"_bossFightController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
             R"({"name":"_cameraController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
             R"({"name":"_ghostController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.GhostController"},)"
             R"({"name":"_sandController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SandController"},)"
             R"({"name":"_waterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.WaterController"},)"
             R"({"name":"_bossSpawnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
             R"({"name":"_hornController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.HornController"},)"
             R"({"name":"_inkController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkController"},)"
             R"({"name":"_inkwellController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkwellController"},)"
             R"({"name":"_trigerStonesController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController"},)"
             R"({"name":"_climbController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ClimbController"},)"
             R"({"name":"_conveyorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController"},)"
             R"({"name":"_swapblockController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.swapblock.SwapblockController"},)"
             R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_hintsManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
             R"({"name":"_pathfinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
             R"({"name":"_chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
             R"({"name":"_platformController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformController"},)"
             R"({"name":"_easeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.EaseController"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_shuffleController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ShuffleController"},)"
             R"({"name":"_delayedExploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.DelayedExploderController"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_actionsFactory","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.ActionsFactory"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &CycleEndController::_ed)
    .field("_field", &CycleEndController::_field)
    .field("_motionController", &CycleEndController::_motionController)
    .field("_posterController", &CycleEndController::_posterController)
    .field("_userMoveController", &CycleEndController::_userMoveController)
    .field("_modeController", &CycleEndController::_modeController)
    .field("_moveEndController", &CycleEndController::_moveEndController)
    .field("_fallOnStartController", &CycleEndController::_fallOnStartController)
    .field("_startBoostersController", &CycleEndController::_startBoostersController)
    .field("_boostersController", &CycleEndController::_boostersController)
    .field("_bossFightController", &CycleEndController::_bossFightController)
    .field("_cameraController", &CycleEndController::_cameraController)
    .field("_ghostController", &CycleEndController::_ghostController)
    .field("_sandController", &CycleEndController::_sandController)
    .field("_waterController", &CycleEndController::_waterController)
    .field("_bossSpawnController", &CycleEndController::_bossSpawnController)
    .field("_hornController", &CycleEndController::_hornController)
    .field("_inkController", &CycleEndController::_inkController)
    .field("_inkwellController", &CycleEndController::_inkwellController)
    .field("_trigerStonesController", &CycleEndController::_trigerStonesController)
    .field("_climbController", &CycleEndController::_climbController)
    .field("_conveyorController", &CycleEndController::_conveyorController)
    .field("_swapblockController", &CycleEndController::_swapblockController)
    .field("_bossAIController", &CycleEndController::_bossAIController)
    .field("_hintsManager", &CycleEndController::_hintsManager)
    .field("_pathfinder", &CycleEndController::_pathfinder)
    .field("_chestController", &CycleEndController::_chestController)
    .field("_platformController", &CycleEndController::_platformController)
    .field("_easeController", &CycleEndController::_easeController)
    .field("_lCController", &CycleEndController::_lCController)
    .field("_shuffleController", &CycleEndController::_shuffleController)
    .field("_delayedExploder", &CycleEndController::_delayedExploder)
    .field("_gameTimeline", &CycleEndController::_gameTimeline)
    .field("_actionsFactory", &CycleEndController::_actionsFactory)
    .method("initialize", &CycleEndController::initialize);

}  // namespace vantrel::game::controllers
