/*
 * Decides which window of the board is shown and when it moves on. initialize loads the cameras,
 * chooses a mode and sets the start camera; it needs injection first, as _gameField is used
 * without a null check. In play, execute notices that the mode wants another camera and locks the
 * field, doExecuteCycleEnd tells whether a move is due, and executeCycleEndMechanic makes it,
 * exploding blockers first where the camera asks for that. The modes learn of each change through
 * setCurrentCamera. Other methods answer questions about windows, list places and the level
 * preview.
 */
#include "vantrel/game/camera/CameraController.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/camera/modes/CameraMode.h"
#include "vantrel/game/camera/modes/ModeClimb.h"
#include "vantrel/game/camera/modes/ModeDefault.h"
#include "vantrel/game/camera/modes/ModeMotion.h"
#include "vantrel/game/camera/modes/ModeRune.h"
#include "vantrel/game/camera/modes/ModeTriger.h"
#include "vantrel/game/controllers/CycleEndController.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/BLOCKERS_CAMERA.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CameraMoveAction.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/FieldGlowAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::camera {

namespace {

// The answers of processCheckCamera: NONE when there is no other camera to go to, CONTINUE when
// blockers were queued to explode and the move is still pending, BREAK once the camera has moved.
constexpr const char* ANSWER_NONE = "NONE";
constexpr const char* ANSWER_CONTINUE = "CONTINUE";
constexpr const char* ANSWER_BREAK = "BREAK";
constexpr const char* LOCK_CAMERA = "CAMERA";

// The half-open span of a window of `size` cells about `centre`.
struct Span {
  int from;
  int to;
};

// Gives exactly `size` cells for odd and even sizes: 9 about 4 is 0 to 9 and 8 about 4 is 0 to 8,
// with `to` left out. Size 0 gives an empty span.
Span windowSpan(int centre, int size) {
  const int half = (size - 1 + 1) / 2;  // ceil((size - 1) / 2) for size >= 1
  const int halfUp = size > 0 ? half : 0;
  return {centre - halfUp, centre + halfUp + (size % 2)};
}

}  // namespace

// Each call makes new mode objects, so a controller's _modes are not the objects held by
// CAMERA_MODES.
CameraController::ModeMap CameraController::makeModes() {
  return ModeMap{
      {MODE_DEFAULT, std::make_shared<modes::ModeDefault>()}, {MODE_RUNE, std::make_shared<modes::ModeRune>()},
      {MODE_TRIGGER, std::make_shared<modes::ModeTriger>()},  {MODE_MOTION, std::make_shared<modes::ModeMotion>()},
      {MODE_CLIMB, std::make_shared<modes::ModeClimb>()}};
}

const CameraController::ModeMap& CameraController::CAMERA_MODES() {
  // Built on the first call and kept; getMode uses this set while the controller has no modes of
  // its own.
  static const ModeMap modes = makeModes();
  return modes;
}

CameraController::CameraController() = default;
CameraController::~CameraController() = default;

void CameraController::initialize() {
  _camerasList.clear();
  if (_builderDO && _builderDO->cameras) {
    // An XML level may leave holes where no camera was given.
    for (const CameraPtr& camera : _builderDO->cameras->list) {
      if (camera) _camerasList.push_back(camera);
    }
  }
  analytics::CategoryLevels::camerasCount = static_cast<int>(_camerasList.size());
  _moveCountAtCameraChanged = 0;
  // The preview depends on the camera list, so the cached one is dropped and built again when next
  // asked for.
  _previewCamerasList.reset();
  // The order matters: the modes need the camera list before one is asked for a start camera, and
  // _cameraMode must be settled before getMode can choose that mode.
  setupModes();
  selectCameraMode();
  selectStartCamera();
}

void CameraController::setupModes() {
  // The modes are kept over later calls of initialize, while injection and the camera list are
  // renewed each time.
  if (_modes.empty()) _modes = makeModes();
  for (const auto& [key, mode] : _modes) {
    if (_injector) _injector->injectInto(mode);
    mode->setCamerasList(_camerasList);
  }
}

void CameraController::selectCameraMode() {
  _cameraMode = _builderDO && _builderDO->cameras ? _builderDO->cameras->mode : std::string(MODE_DEFAULT);
  // With no cameras, or a mode name that is not in the map, the default mode takes over.
  if (_camerasList.empty() || _modes.count(_cameraMode) == 0) _cameraMode = MODE_DEFAULT;
}

void CameraController::selectStartCamera() {
  CameraPtr start;
  if (!_camerasList.empty()) {
    start = getMode()->getStartCamera();
    // A mode may find no window holding its target; the board still needs
    // a camera to start on.
    if (!start) start = _camerasList.front();
  } else {
    // With no cameras a single one is made from the size of the active area: width 9 gives column
    // 4, whose window is again 0 to 9. It is not added to _camerasList, so indexOf gives -1 for
    // it. Without an active area it stands at 0,0.
    int column = 0;
    int row = 0;
    if (const std::shared_ptr<selector::Area>& area = _gameField->activeArea()) {
      column = static_cast<int>((area->boundsX() - area->posX()) * 0.5);
      row = static_cast<int>((area->boundsY() - area->posY()) * 0.5);
    }
    start = std::make_shared<CameraItem>(column, row);
  }
  setCurrentCamera(start);
  _gameField->setCamera(_currentCamera);
}

// Null is ignored, leaving the old camera in place. Otherwise the field, the analytics and every
// mode are told, and the move count is noted as the zero point for
// getMovesCountSinceCurrentCameraWasSet.
void CameraController::setCurrentCamera(CameraPtr camera) {
  if (!camera) return;
  _cameraBeChenged = false;
  _currentCamera = std::move(camera);
  _gameField->setCamera(_currentCamera);
  analytics::CategoryLevels::currentCamera = getMode()->getIndex(_currentCamera.get());
  for (const auto& [key, mode] : _modes) mode->setCurrentCamera(_currentCamera);
  _moveCountAtCameraChanged = _counter ? _counter->getValue("move_count") : 0;
}

modes::CameraMode* CameraController::getMode() const {
  const ModeMap& all = _modes.empty() ? CAMERA_MODES() : _modes;
  auto found = all.find(_cameraMode);
  // The default mode must stay in the map, because the second find is used without a check. The
  // map keeps ownership of the mode returned.
  return (found != all.end() ? found : all.find(MODE_DEFAULT))->second.get();
}

void CameraController::deactivateField() {
  _gameTimeline->addAction(std::make_shared<timeline::actions::view::DeactivateFieldAction>(LOCK_CAMERA), 0);
}

void CameraController::execute() {
  // A change already noticed is waiting for the end of the cycle; until executeCycleEndMechanic
  // clears the flag nothing more is looked for.
  if (_executeCycleEnd) return;
  if (!_permitExecute && _gameTimeline->explodeActionsExecuted == 0) return;
  // The permit is spent here even if no new camera is found below; after that explode actions must
  // have run, or a new permit be given.
  _permitExecute = false;
  CameraPtr camera = getMode()->findCamera();
  if (!camera || camera == _currentCamera || !_gameTimeline->cycleStarted()) return;
  _executeCycleEnd = true;
  _cameraBeChenged = true;
  deactivateField();
}

bool CameraController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  if (levelState != 0 && levelState != -1) return false;
  // execute may have found the change already; if not, the mode is asked now, so a change is not
  // missed.
  if (!_executeCycleEnd) {
    CameraPtr camera = getMode()->findCamera();
    if (!camera || camera == _currentCamera) return false;
  }
  // After a user move the field is only locked and the answer is no; the move of the camera is
  // left to a call with another reason.
  if (reason == "USER_MOVE") {
    deactivateField();
    return false;
  }
  return true;
}

std::string CameraController::executeCycleEndMechanic() {
  // Cleared before the work starts, so execute can look for the next change afterwards.
  _executeCycleEnd = false;
  return internalExecuteCycleEndMechanic();
}

std::string CameraController::internalExecuteCycleEndMechanic() {
  if (_cycleEndController) _cycleEndController->cameraIsChanging();
  return processCheckCamera();
}

std::string CameraController::processCheckCamera() {
  modes::CameraMode* mode = getMode();
  // A target kept from an earlier call that answered CONTINUE is taken up again, so the mode is
  // not asked twice for one move.
  if (!_nextCamera) _nextCamera = mode->findCamera();
  if (!_nextCamera || _nextCamera == _currentCamera) {
    _nextCamera.reset();
    return ANSWER_NONE;
  }
  std::string blockers = destroyAllBlockers();
  // Leaves with _nextCamera still set; the following call finds the same target and goes on once
  // no blockers remain.
  if (!blockers.empty()) return blockers;

  setCurrentCamera(_nextCamera);
  const CameraPtr first = _nextCamera;
  CameraPtr camera = first;
  // Each step goes on to the following camera of the list; a walk longer than
  // the list can only come from a camera outside it and is cut short.
  for (std::size_t steps = 0; steps <= _camerasList.size(); ++steps) {
    camera = mode->getNextFeasibleCamera(camera);
    if (!camera) break;
    setCurrentCamera(camera);
    // The walk came back to where it began, so the camera near the respawns is preferred, if the
    // mode has one.
    if (camera == first) {
      if (CameraPtr respawns = mode->getCameraNearRespawns()) setCurrentCamera(respawns);
      break;
    }
  }
  // A target left here would be taken by the next call for a move still pending.
  _nextCamera.reset();
  if (_cycleEndController) _cycleEndController->cameraWasChanged();

  // The analysis starts afresh on every board, with or without views.
  if (_gameTimeline->factory && _gameTimeline->factory->hintsManager)
    _gameTimeline->factory->hintsManager->resetAnalizeCombinations();
  _gameTimeline->addAction(std::make_shared<timeline::actions::view::ToggleHintsLayerAction>(false, true), 0);
  _gameTimeline->addAction(std::make_shared<timeline::actions::CameraMoveAction>(), 0);
  return ANSWER_BREAK;
}

std::string CameraController::destroyAllBlockers() {
  // _currentCamera is still the one being left, since this runs before setCurrentCamera; its own
  // flag decides. An empty string means that nothing was queued.
  if (!_currentCamera || !_currentCamera->destroyBlockers()) return std::string();
  selector::BLOCKERS_CAMERA blockers;
  FieldTable::StoneList stones = _table->selectStones(&blockers, selector::SelectType::ACTIVE_FIELD, nullptr);
  if (stones.empty()) return std::string();

  _gameTimeline->addAction(std::make_shared<timeline::actions::view::FieldGlowAction>(false), 0);
  for (const GameStonePtr& stone : stones) {
    // Higher levels are cut to 1 and lower ones kept: 3 becomes 1, while 0 stays 0, so no stone
    // gains a layer it did not have.
    stone->netLevel = std::min(stone->netLevel, 1);
    stone->amberLevel = std::min(stone->amberLevel, 1);
    stone->sandLevel = std::min<int>(stone->sandLevel, 1);
    stone->inkElementLevel = std::min<int>(stone->inkElementLevel, 1);
    stone->destroyBlockers = true;
    stone->setLevel(1);
  }
  Combination::StoneList rest;
  // The front stone is passed separately to the combination, so the rest starts at index 1 to
  // avoid listing it twice. With one stone `rest` is empty.
  for (std::size_t i = 1; i < stones.size(); ++i) rest.push_back(stones[i].get());
  auto combination = std::make_shared<Combination>(stones.front().get(), nullptr, &rest, nullptr, nullptr, std::nullopt,
                                                   nullptr, true);
  _gameTimeline->addAction(std::make_shared<timeline::actions::ExplodeCombinationsAction>(
                               timeline::actions::ExplodeCombinationsAction::CombinationList{combination}, false),
                           0);
  return ANSWER_CONTINUE;
}

bool CameraController::checkInsideCamera(int posX, int posY, int cameraPosX, int cameraPosY) const {
  const std::shared_ptr<selector::Area> window = createCameraArea(cameraPosX, cameraPosY);
  // The far edges are outside: with a 9 by 9 area and the camera at 4,4, positions 0 to 8 are
  // inside and 9 is not.
  return posX >= window->posX() && posX < window->boundsX() && posY >= window->posY() && posY < window->boundsY();
}

// The window has the size of the active area, centred on the given position. Without an active
// area it is empty, so checkInsideCamera is false for every position.
std::shared_ptr<selector::Area> CameraController::createCameraArea(int posX, int posY) const {
  int width = 0;
  int height = 0;
  if (const std::shared_ptr<selector::Area>& active = _gameField->activeArea()) {
    width = active->boundsX() - active->posX();
    height = active->boundsY() - active->posY();
  }
  const Span columns = windowSpan(posX, width);
  const Span rows = windowSpan(posY, height);
  return std::make_shared<selector::Area>(columns.from, rows.from, columns.to, rows.to);
}

bool CameraController::needLevelPreview() const {
  return _camerasList.size() >= 2 && _builderDO && _builderDO->cameras && _builderDO->cameras->levelPreview;
}

CameraController::CameraPtr CameraController::getCamera(int index) const {
  if (index < 0 || index >= static_cast<int>(_camerasList.size())) return nullptr;
  return _camerasList[static_cast<std::size_t>(index)];
}

int CameraController::indexOf(const CameraItem* camera) const {
  for (std::size_t i = 0; i < _camerasList.size(); ++i) {
    if (_camerasList[i].get() == camera) return static_cast<int>(i);
  }
  return -1;
}

// A camera outside the list counts as index 0 here, where indexOf would give -1.
int CameraController::getCurrentCameraIndex() const { return std::max(indexOf(_currentCamera.get()), 0); }

CameraController::CameraPtr CameraController::getPreviousCamera() const {
  const int index = indexOf(_currentCamera.get());
  // Null both for the first camera and for one that is not in the list.
  return index > 0 ? _camerasList[static_cast<std::size_t>(index - 1)] : nullptr;
}

std::shared_ptr<CameraController::CameraList> CameraController::getNextCameras() const {
  const int index = indexOf(_currentCamera.get());
  // The last camera gives null and not an empty list, so callers must test the pointer. With 5
  // cameras and index 1 the copy holds 2, 3 and 4.
  if (index < 0 || index + 1 >= static_cast<int>(_camerasList.size())) return nullptr;
  return std::make_shared<CameraList>(_camerasList.begin() + index + 1, _camerasList.end());
}

int CameraController::getMovesCountSinceCurrentCameraWasSet() const {
  // A camera set at move 12 gives 3 at move 15.
  return (_counter ? _counter->getValue("move_count") : 0) - _moveCountAtCameraChanged;
}

bool CameraController::isCamerasEqual(const CameraItem* one, const CameraItem* two) const {
  // Compares places, not objects, so two cameras at one position are equal. Null equals nothing,
  // not even another null.
  return one && two && one->posX() == two->posX() && one->posY() == two->posY();
}

const CameraController::CameraList& CameraController::getPreviewCamerasList() {
  if (_previewCamerasList) return *_previewCamerasList;
  // The member is set before it is filled because previewNextIndex compares against the part built
  // so far.
  _previewCamerasList = std::make_shared<CameraList>();
  const auto& manual = _builderDO && _builderDO->cameras ? _builderDO->cameras->manualPreview : nullptr;
  if (manual && !manual->empty()) {
    // The manual order is kept, repeats included; a position with no camera is left out, and of
    // several cameras at one position the first is taken.
    for (const auto& position : *manual) {
      if (!position) continue;
      for (const CameraPtr& camera : _camerasList) {
        if (camera->posX() == position->x && camera->posY() == position->y) {
          _previewCamerasList->push_back(camera);
          break;
        }
      }
    }
    return *_previewCamerasList;
  }
  // Works from the back and adds each camera in front, so a repeated run is shown once. For
  // positions A B A B, indexes 3 and 2 build A B; index 1 matches that run back to the start,
  // gives -1 and ends the loop. Four different positions give all four.
  for (int i = static_cast<int>(_camerasList.size()) - 1; i >= 0; --i) {
    const std::optional<int> k = previewNextIndex(i);
    // A look past either end of the list: the preview is the whole list.
    if (!k || *k >= static_cast<int>(_camerasList.size())) {
      *_previewCamerasList = _camerasList;
      break;
    }
    if (*k == -1) break;
    _previewCamerasList->insert(_previewCamerasList->begin(), _camerasList[static_cast<std::size_t>(*k)]);
  }
  return *_previewCamerasList;
}

// Does not build the preview: before getPreviewCamerasList has run, the index comes back
// unchanged. Later an index outside the camera list throws.
int CameraController::getPreviewCameraNextIndex(int index) {
  const std::optional<int> next = previewNextIndex(index);
  if (!next) throw std::out_of_range("camera index");
  return *next;
}

// Compares the cameras ending at `index` with the preview, backwards. A mismatch returns the
// index, a match that reaches the list's start returns -1, and nullopt means an index outside the
// list.
std::optional<int> CameraController::previewNextIndex(int index) const {
  if (!_previewCamerasList || _previewCamerasList->empty()) return index;
  const CameraList& preview = *_previewCamerasList;
  auto camera = [this](int i) -> const CameraItem* {
    if (i < 0 || i >= static_cast<int>(_camerasList.size())) return nullptr;
    return _camerasList[static_cast<std::size_t>(i)].get();
  };
  const int length = static_cast<int>(preview.size());
  const CameraItem* first = camera(index);
  if (!first) return std::nullopt;
  if (!isCamerasEqual(first, preview.back().get())) return index;
  for (int j = 0; j < length; ++j) {
    const CameraItem* earlier = camera(index - j);
    if (!earlier) return std::nullopt;
    if (!isCamerasEqual(preview[static_cast<std::size_t>(length - 1 - j)].get(), earlier)) return index;
    // Reaching the first camera ends the search even if only the preview's tail was matched: with
    // A B A and the preview B A, index 0 gives -1.
    if (index - j - 1 < 0) return -1;
  }
  // The whole preview matched and earlier cameras remain, so the same test is made one preview
  // length further back.
  return previewNextIndex(index - length);
}

int CameraController::getPreviewCamerasCount() { return static_cast<int>(getPreviewCamerasList().size()); }

CameraController::CameraPtr CameraController::getPreviewCamera(int index) {
  const CameraList& preview = getPreviewCamerasList();
  if (index < 0 || index >= static_cast<int>(preview.size())) return nullptr;
  return preview[static_cast<std::size_t>(index)];
}

// An empty preview asks for index -1, which getPreviewCamera answers with null.
CameraController::CameraPtr CameraController::getLastPreviewCamera() { return getPreviewCamera(getPreviewCamerasCount() - 1); }

std::string CameraController::_dbgCameraString(const CameraItem* camera) const {
  if (!camera) return "[Camera none]";
  return "[Camera #" + std::to_string(indexOf(camera)) + "/" + std::to_string(_camerasList.size()) + " (" +
         std::to_string(camera->posX()) + "," + std::to_string(camera->posY()) + ")]";
}

bool CameraController::inCurrentCamera(const GameStone& stone) const {
  CameraPtr nearest = getMode()->findNearestCamera(stone);
  // A stone for which the mode finds no camera counts as being in the current one.
  return !nearest || nearest == _currentCamera;
}

// Asks the same question as execute but sets no flag and locks nothing here.
bool CameraController::isNeedSwitchToNextCamera() {
  CameraPtr camera = getMode()->findCamera();
  return camera && camera != _currentCamera;
}

// Each injected member is named both in the JSON and in a field call below, and the two lists have
// to be kept in step.
INJECT_CLASS(CameraController, "com.tramlo.vantrel.game.camera.CameraController", nullptr,
             R"({"vars":[)"
             R"({"name":"_builderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
             R"({"name":"_gameField","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IInjector"},)"
             R"({"name":"_cycleEndController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CycleEndController"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_builderDO", &CameraController::_builderDO)
    .field("_gameField", &CameraController::_gameField)
    .field("_table", &CameraController::_table)
    .field("_injector", &CameraController::_injector)
    .field("_cycleEndController", &CameraController::_cycleEndController)
    .field("_ed", &CameraController::_ed)
    .field("_counter", &CameraController::_counter)
    .field("_gameTimeline", &CameraController::_gameTimeline)
    .method("destroy", &CameraController::destroy);

}  // namespace vantrel::game::camera
