#pragma once
// m3start --map-play: one whole round through the map, by taps and drags as
// a player makes them. The map opens on the run's player, a tap on a level's
// point opens its start dialog, Play starts the level, the first possible
// move is dragged again and again until the level is won, the win dialog is
// closed, and the map plays the result back; the frame some time after the
// playback (clicks open again) is the run's shot.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/m3start/ScriptSupport.h"
#include "display/display/Stage.h"
#include "foundation/geom/Point.h"
#include "foundation/misc/GlobalRandom.h"
#include "host/engine/Input.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

class MapPlayScript {
 public:
  // `prepare` sets up the player before the map opens (--map-stars).
  MapPlayScript(int level, std::string shotPath, std::function<void()> prepare)
      : _level(level), _shotPath(std::move(shotPath)), _prepare(std::move(prepare)) {}

  // After each frame: reads the map, the dialogs and the level, queues input.
  void step(long drawn, host::engine::Input& input, std::ostream& out) {
    if (_phase == Phase::Done) return;
    if (_phase != Phase::Starting && drawn > _phaseAt + PHASE_FRAMES) {
      out << "map play: gave up " << phaseName() << describe() << "\n";
      finish(drawn);
      return;
    }
    playPointer(drawn, input);
    switch (_phase) {
      case Phase::Starting: {
        auto* repository = vantrel::domain::M3Repository::getInstance();
        if (!repository || !repository->gameStarted() || !repository->stateManager()) return;
        if (_prepare) _prepare();
        auto data = std::make_shared<vantrel::state::GameStateData>();
        data->location = vantrel::location::LocationManager::getLocationById(1);
        repository->stateManager()->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
        enter(Phase::ToMap, drawn);
        return;
      }
      case Phase::ToMap: {
        auto* map = currentMap();
        if (!map || !map->initialized() || map->clicksLocked()) return;
        // The curtain opens over the map first.
        if (_readyAt < 0) _readyAt = drawn;
        if (drawn < _readyAt + 30) return;
        auto* view = map->locationView();
        auto* label = view ? view->findLabelOrEvent(_level) : nullptr;
        if (!label || !label->stage()) {
          out << "map play: no label of level " << _level << "\n";
          finish(drawn);
          return;
        }
        const auto b = label->getBounds(label->stage());
        out << "map tap: lvl" << _level << "\n";
        tapAt(b.x + b.width / 2, b.y + b.height / 2, drawn);
        enter(Phase::Opening, drawn);
        return;
      }
      case Phase::Opening: {
        auto* dialog = dynamic_cast<vantrel::windows::LevelStartDialog*>(currentWindow());
        if (!dialog || !dialog->opened() || pointerBusy()) return;
        if (_readyAt < 0) {
          out << "start dialog: " << dialog->getName() << " level " << dialog->level() << "\n";
          _readyAt = drawn;
        }
        if (drawn < _readyAt + 20 || !dialog->_buttonPlay) return;
        tapOn(dialog->_buttonPlay.get(), drawn);
        // The level's board is drawn from this seed: the same game in every run.
        vantrel::misc::GlobalRandom::instance().seed(SEED);
        enter(Phase::StartingLevel, drawn);
        return;
      }
      case Phase::StartingLevel: {
        auto* level = startedLevel();
        if (!level) return;
        out << "level started: lvl" << level->getLevel() << "\n";
        enter(Phase::Moving, drawn);
        _startedAt = drawn;
        // The goal preview closes on a touch.
        _pointer = {{drawn + 20, 0, 2, 2}, {drawn + 21, 2, 2, 2}};
        return;
      }
      case Phase::Moving: {
        auto* level = startedLevel();
        if (!level) return;
        if (level->levelEndSent()) {
          out << "level won: lvl" << level->getLevel() << " after " << _moves << " moves\n";
          enter(Phase::WinDialog, drawn);
          return;
        }
        auto* timeline = level->timeline();
        const bool quiet = timeline && !timeline->cycleStarted() && timeline->isTimelineEmpty() && !pointerBusy() &&
                           !currentWindow() && drawn > _startedAt + 40;
        _quiet = quiet ? _quiet + 1 : 0;
        if (_quiet < 4) return;
        _quiet = 0;
        // Each move has the whole wait of a step to settle in.
        _phaseAt = drawn;
        if (!dragFirstMove(*level, drawn, out)) {
          out << "map play: no move\n";
          finish(drawn);
        }
        return;
      }
      case Phase::WinDialog: {
        auto* window = currentWindow();
        if (!window || !window->opened() || pointerBusy()) return;
        if (window->getName() != vantrel::windows::dialogManager::DialogList::GAME_WIN) {
          // A win animation comes first; a tap leads on to the dialog.
          const std::string name = window->getName();
          if (name != "PopupAnimationTripleStar" && name != "GameWinBossAnimationTemplate") return;
          if (_animationAt < 0) {
            out << "win animation: " << name << "\n";
            _animationAt = drawn;
          }
          if (drawn != _animationAt + 30) return;
          // A celebration closes on a touch anywhere.
          auto* button = window->getElement("PopupCanvas.ButtonOk");
          if (!tapOn(button ? button : window->canvas(), drawn)) out << "win animation: no button\n";
          return;
        }
        if (_readyAt < 0) {
          out << "win dialog: " << window->getName() << "\n";
          _readyAt = drawn;
        }
        // Its stars and score have counted up by then.
        if (drawn < _readyAt + 60) return;
        tapOn(window->getElement("PopupCanvas.ButtonClose"), drawn);
        enter(Phase::ToMapAgain, drawn);
        return;
      }
      case Phase::ToMapAgain: {
        auto* map = currentMap();
        if (!map || !map->initialized()) return;
        auto* repository = vantrel::domain::M3Repository::getInstance();
        const auto& result = repository->levelResult().result();
        out << "map back: " << (result ? *result : std::string("no result")) << (map->clicksLocked() ? ", clicks locked" : "")
            << "\n";
        enter(Phase::Playback, drawn);
        return;
      }
      case Phase::Playback: {
        auto* map = currentMap();
        if (!map || map->clicksLocked()) return;
        out << "playback done: " << drawn - _phaseAt << " frames\n";
        _shotAt = drawn + SHOT_AFTER;
        enter(Phase::Shot, drawn);
        return;
      }
      case Phase::Shot:
        if (drawn <= _shotAt) return;
        if (auto* map = currentMap())
          for (int n : {_level, _level + 1}) printPoint(*map, n, out);
        if (!_shotPath.empty()) out << "playback shot: " << _shotPath << "\n";
        finish(drawn);
        return;
      case Phase::Done: return;
    }
  }

  // Before frame `drawn` is drawn: whether it is the shot.
  bool shotDue(long drawn) const { return _phase == Phase::Shot && drawn == _shotAt; }
  const std::string& shotPath() const { return _shotPath; }
  bool done(long drawn) const { return _phase == Phase::Done && drawn > _doneAt + 2; }

 private:
  enum class Phase { Starting, ToMap, Opening, StartingLevel, Moving, WinDialog, ToMapAgain, Playback, Shot, Done };
  // No step of the round waits longer than this.
  static constexpr long PHASE_FRAMES = 3000;
  static constexpr long SHOT_AFTER = 20;
  static constexpr std::uint32_t SEED = 20261231;

  struct Pointer {
    long at;
    int kind;  // 0 down, 1 move, 2 up
    float x, y;
  };

  const char* phaseName() const {
    static const char* names[] = {"starting",  "going to the map", "opening the start dialog", "starting the level",
                                  "moving",    "at the win dialog", "going back to the map",   "in the playback",
                                  "shooting",  "done"};
    return names[static_cast<int>(_phase)];
  }
  // What holds a step up, for the give-up line.
  static std::string describe() {
    std::string text;
    if (auto* window = currentWindow()) text += ", window " + window->getName();
    if (auto* level = startedLevel())
      if (auto* timeline = level->timeline())
        text += std::string(", cycle ") + (timeline->cycleStarted() ? "on" : "off") +
                (timeline->isTimelineEmpty() ? ", timeline empty" : ", timeline busy");
    return text;
  }
  void enter(Phase phase, long drawn) {
    _phase = phase;
    _phaseAt = drawn;
    _readyAt = -1;
  }
  void finish(long drawn) {
    _phase = Phase::Done;
    _doneAt = drawn;
  }

  static vantrel::state::MapState* currentMap() {
    auto* states = vantrel::app::Repository::getInstance()->stateManager();
    return states ? dynamic_cast<vantrel::state::MapState*>(states->currentState().get()) : nullptr;
  }

  // A level point after the playback: its clip's state and the player's stars.
  static void printPoint(vantrel::state::MapState& map, int level, std::ostream& out) {
    auto* view = map.locationView();
    auto* point = view ? dynamic_cast<vantrel::lumen::location::LocationRoadPoint*>(view->findLabelOrEvent(level)) : nullptr;
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    const auto record = user ? user->findLevel(level) : nullptr;
    out << "point lvl" << level << ": " << (point ? point->getCurrentState() : std::string("none")) << ", stars "
        << (record ? record->star() : -1) << "\n";
  }

  // A press at a stage point now, its release two frames later.
  void tapAt(float x, float y, long drawn) { _pointer = {{drawn + 1, 0, x, y}, {drawn + 3, 2, x, y}}; }
  bool tapOn(lumen::display::DisplayObject* element, long drawn) {
    if (!element || !element->stage()) return false;
    const auto b = element->getBounds(element->stage());
    tapAt(b.x + b.width / 2, b.y + b.height / 2, drawn);
    return true;
  }
  bool pointerBusy() const { return !_pointer.empty(); }
  void playPointer(long drawn, host::engine::Input& input) {
    while (!_pointer.empty() && _pointer.front().at <= drawn) {
      const Pointer p = _pointer.front();
      _pointer.erase(_pointer.begin());
      if (p.kind == 0) input.queuePointerDown(p.x, p.y);
      if (p.kind == 1) input.queuePointerMove(p.x, p.y);
      if (p.kind == 2) input.queuePointerUp(p.x, p.y);
    }
  }

  // The first possible move of the board, dragged as a finger drags it: a
  // step every other frame from its stone onto the neighbour.
  bool dragFirstMove(vantrel::state::LevelState& level, long drawn, std::ostream& out) {
    const auto& field = level.field();
    auto* view = level.getGameField();
    if (!field || !view) return false;
    for (const auto& move : field->findPossibleCombination(vantrel::game::directionRules::RULE_EQUAL_TYPE::instance)) {
      if (!move || !move->stone() || !move->direction() || move->swipe()) continue;
      const int x = move->stone()->posX(), y = move->stone()->posY();
      const auto* d = move->direction();
      const auto from = view->localToGlobal(foundation::geom::Point(64.0f * x + 32, 64.0f * y + 32));
      const auto to = view->localToGlobal(foundation::geom::Point(64.0f * (x + d->x()) + 32, 64.0f * (y + d->y()) + 32));
      out << "move " << ++_moves << ": " << x << " " << y << " " << d->x() << " " << d->y() << "\n";
      _pointer = {{drawn + 1, 0, from.x, from.y},
                  {drawn + 3, 1, from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4},
                  {drawn + 5, 1, (from.x + to.x) / 2, (from.y + to.y) / 2},
                  {drawn + 7, 1, to.x, to.y},
                  {drawn + 9, 2, to.x, to.y}};
      return true;
    }
    return false;
  }

  int _level;
  std::string _shotPath;
  std::function<void()> _prepare;
  Phase _phase = Phase::Starting;
  long _phaseAt = 0, _startedAt = -1, _readyAt = -1, _animationAt = -1, _shotAt = -1, _doneAt = -1;
  int _quiet = 0, _moves = 0;
  std::vector<Pointer> _pointer;
};

}  // namespace m3start
