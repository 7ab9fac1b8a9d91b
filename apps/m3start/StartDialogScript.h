/*
 * Plays a level's start dialog, its opening seconds and its pause dialog as a state machine that
 * moves on by at most one phase per drawn frame. open() loads the level data and requests the map;
 * from then on step() waits in each phase for the game to reach some condition, prints what it
 * sees and queues pointer input, leaving the reaction to the game itself. Delays are counted from
 * stored frame numbers, so step(), shotDue() and done() must all be given the same rising counter.
 * Dialogs and buttons are looked up again in each phase instead of being kept, since they may be
 * gone by the next frame.
 */
#pragma once
// m3start --start-dialog: a level opened as the map opens it, through its
// start dialog, played by taps: one start booster chosen on its tile, a shot
// of the dialog, Play; then the level runs until its start boosters fly in,
// the settings button opens the pause dialog (a shot of it) and Quit leaves
// the level for the state the run came from.
#include <memory>
#include <ostream>
#include <string>

#include "apps/m3start/ScriptSupport.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessLevel.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "host/engine/Input.h"
#include "pollek/ui/field/SettingsButton.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/wrapperAnimators/StartBoosterAnimationWrapper.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace m3start {

// Use one object per run: open() sets the phase but does not clear the frame marks left by an
// earlier run.
class StartDialogScript {
 public:
  // With an empty shotPath the shot phases still run and shotDue() still turns true; just the path
  // and its printed line are missing.
  StartDialogScript(std::string booster, std::string shotPath)
      : _booster(std::move(booster)), _shotPath(std::move(shotPath)) {}

  // Goes to the map and opens the level's start dialog there, as a tap on its
  // point does, with one of the chosen booster in the player's hands; false
  // (printed) when the level cannot be read.
  bool open(const m3::ContentPack& pack, int level, std::ostream& out) {
    try {
      _data = pack.load(level);
    } catch (const std::exception& e) {
      out << "start dialog: level " << level << " not read: " << e.what() << std::endl;
      // Both failures leave the phase at Idle, where step() does nothing and done() stays false,
      // so the caller has to act on the returned value.
      return false;
    }
    auto* repository = vantrel::domain::M3Repository::getInstance();
    if (!repository->dialogManager() || !repository->stateManager()) {
      out << "start dialog: no dialog manager" << std::endl;
      return false;
    }
    _level = level;
    // This does nothing when the map already runs. Either way the dialog is made later, by the
    // first step() that finds the map running.
    openMap();
    _phase = Phase::ToMap;
    return true;
  }

 private:
  void openDialog() {
    auto* repository = vantrel::domain::M3Repository::getInstance();
    auto* manager = repository->dialogManager();
    const auto& data = _data;
    const int level = _level;
    repository->selectedLevel("lvl" + std::to_string(level));
    // Raises the count to at least one without taking any away: 0 becomes 1, 5 stays 5. It is done
    // before the window is made, so the count is there whenever the dialog reads it.
    if (auto* user = repository->user(); user && user->boosters())
      user->boosters()->setCount(_booster, std::max(1, user->boosters()->getCount(_booster)));
    const auto requirements = data->requirements();
    vantrel::windows::dialogManager::dialogWindowParams::Requirements goals(requirements.begin(), requirements.end());
    manager->createWindow(vantrel::windows::dialogManager::DialogList::GAME_START,
                          std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::LevelStartWindowParams>(
                              nullptr, level, m3::HeadlessLevel::startBoostersOf(*data), goals, ""));
    // step() calls this method only while the map runs, so this is the state that the quit line is
    // compared with.
    _cameFrom = stateName();
    _phase = Phase::Opening;
  }

 public:

  // After each frame: reads the dialog and the level and queues the taps.
  void step(long drawn, host::engine::Input& input, std::ostream& out) {
    // Each case returns, so a phase set here is first acted on at the next frame.
    switch (_phase) {
      case Phase::Idle:
      case Phase::Done: return;
      case Phase::ToMap:
        if (onMap()) openDialog();
        return;
      case Phase::Opening: {
        auto* dialog = currentDialog();
        // A tap keeps the coordinates it was aimed with, so the tile is measured only after the
        // dialog reports that it has opened.
        if (!dialog || !dialog->opened()) return;
        out << "start dialog: " << dialog->getName() << " level " << dialog->level() << "\n";
        print(out, "dialog", dialog->canvas());
        for (int i = 1; i <= 3; ++i)
          print(out, "star " + std::to_string(i), dialog->getElement("PopupCanvas.Star_" + std::to_string(i)));
        if (auto* goals = dialog->_containerGoalsItems.get())
          for (int i = 0; i < goals->numChildren(); ++i) print(out, "goal " + std::to_string(i + 1), goals->getChildAt(i));
        auto* tile = dialog->getBoosterTile(_booster);
        if (!tile) {
          out << "start dialog: no tile for " << _booster << "\n";
          _phase = Phase::Done;
          return;
        }
        print(out, "tile " + _booster, tile);
        _tap.aim(tile, drawn);
        _phase = Phase::Choosing;
        return;
      }
      case Phase::Choosing:
        // run() compares frame numbers for equality, so it must be called on every frame while a
        // tap is pending. Aimed at frame 100, the press goes in at 101 and the release at 103, and
        // this phase moves on at 108. A tile off the stage gives no tap, and the phase moves on at
        // once.
        if (!_tap.run(drawn, input)) return;
        if (auto* tile = currentDialog() ? currentDialog()->getBoosterTile(_booster) : nullptr)
          out << "tile " << _booster << " selected " << (tile->selected() ? 1 : 0) << "\n";
        out << "chosen:" << chosenText() << "\n";
        // The stars have landed by then.
        _shotAt = drawn + 40;
        _phase = Phase::Shot;
        return;
      case Phase::Shot:
        // The shot belongs to frame _shotAt itself, and step() also runs after that frame, so
        // equality still waits. If choosing ended at 108, the shot is frame 148 and Play is aimed
        // at from 149.
        if (drawn <= _shotAt) return;
        if (!_shotPath.empty()) out << "dialog shot: " << _shotPath << "\n";
        if (auto* dialog = currentDialog()) _tap.aim(dialog->_buttonPlay.get(), drawn);
        _phase = Phase::Play;
        return;
      case Phase::Play:
        _tap.run(drawn, input);
        // The started level ends this phase, not the end of the tap, because loading may go on
        // long after the release.
        if (!startedLevel()) return;
        out << "level started with:" << chosenText() << "\n";
        _startedAt = drawn;
        _phase = Phase::Flying;
        return;
      case Phase::Flying:
        // The goal preview closes on a touch.
        if (drawn == _startedAt + 20) {
          input.queuePointerDown(2, 2);
          input.queuePointerUp(2, 2);
        }
        // The whole stage is searched each frame until the clip turns up. _flownAt is therefore
        // the frame it was first seen, not the frame it landed.
        if (auto* clip = find(vantrel::app::Repository::getInstance()->stage())) {
          print(out, "start boosters flying", clip);
          _flownAt = drawn;
          _phase = Phase::Pausing;
        }
        return;
      case Phase::Pausing: {
        // Once the boosters have landed, the settings button asks for the pause.
        if (drawn < _flownAt + 60) return;
        // Aims once: on later frames the tap is pending and is just played on. With the clip first
        // seen at 500, the button is aimed at on 560, and the phase ends at 568, when the tap
        // does.
        if (!_tap.pending()) {
          auto* button = findSettings(vantrel::app::Repository::getInstance()->stage());
          if (!button) {
            out << "pause: no settings button\n";
            _phase = Phase::Done;
            return;
          }
          print(out, "settings button", button);
          _tap.aim(button, drawn);
        }
        if (!_tap.run(drawn, input)) return;
        _phase = Phase::PauseOpening;
        _pauseAskedAt = drawn;
        return;
      }
      case Phase::PauseOpening: {
        auto* pause = currentWindow();
        // Another dialog may be on top, or the pause dialog may still be opening; both count as
        // not there yet. The wait gives up 300 frames after the tap ended: asked at 568, it fails
        // at 869.
        if (!pause || pause->getName() != vantrel::windows::dialogManager::DialogList::GAME_PAUSE || !pause->opened()) {
          if (drawn > _pauseAskedAt + 300) {
            out << "pause: no dialog\n";
            _phase = Phase::Done;
          }
          return;
        }
        out << "pause dialog: " << pause->getName() << "\n";
        print(out, "pause", pause->canvas());
        _shotAt = drawn + 10;
        _phase = Phase::PauseShot;
        return;
      }
      case Phase::PauseShot:
        if (drawn <= _shotAt) return;
        if (!pauseShotPath().empty()) out << "pause shot: " << pauseShotPath() << "\n";
        if (auto* pause = currentWindow()) _tap.aim(pause->getElement("PopupCanvas.ButtonExit"), drawn);
        _phase = Phase::Quitting;
        // The mark is reused as the start of the wait for the quit, which has its own limit of 600
        // frames.
        _pauseAskedAt = drawn;
        return;
      case Phase::Quitting:
        _tap.run(drawn, input);
        // An empty name means that there is no current state or that it is not initialized yet.
        // Waiting for a name keeps the quit from being reported halfway through the switch.
        if (startedLevel() || stateName().empty()) {
          if (drawn > _pauseAskedAt + 600) {
            out << "quit: still in the level\n";
            _phase = Phase::Done;
          }
          return;
        }
        out << "quit to: " << stateName() << " (came from " << _cameFrom << ")\n";
        // Set on this path alone. It makes done() hold the run for 30 more frames, so a quit at
        // 900 ends it from 931; the paths that give up leave -1 and may end at once.
        _quitAt = drawn;
        _phase = Phase::Done;
        return;
    }
  }

  // Before frame `drawn` is drawn: whether it is the start dialog's or the
  // pause dialog's shot, and where it goes.
  bool shotDue(long drawn) const { return (_phase == Phase::Shot || _phase == Phase::PauseShot) && drawn == _shotAt; }
  // Read it for the same frame as shotDue(), before step() can change the phase: outside PauseShot
  // it gives the start dialog's path.
  std::string shotPath() const { return _phase == Phase::PauseShot ? pauseShotPath() : _shotPath; }
  // The run may end: the level was left a while ago, or the script gave up.
  bool done(long drawn) const { return _phase == Phase::Done && (_quitAt < 0 || drawn > _quitAt + 30); }

 private:
  // Listed in the order they are played. Idle lasts until open() succeeds, and Done is shared by
  // the finished quit and by giving up.
  enum class Phase { Idle, ToMap, Opening, Choosing, Shot, Play, Flying, Pausing, PauseOpening, PauseShot, Quitting, Done };

  // Beside the start dialog's shot: "...-dialog.png" -> "...-pause.png".
  std::string pauseShotPath() const {
    const std::string mark = "-dialog.png";
    // The length is checked first because the subtraction is unsigned and would wrap for a path
    // shorter than the 11 characters of the mark. A path without that ending gives no pause path,
    // so the two shots cannot share a file.
    if (_shotPath.size() < mark.size() || _shotPath.compare(_shotPath.size() - mark.size(), mark.size(), mark) != 0) return "";
    return _shotPath.substr(0, _shotPath.size() - mark.size()) + "-pause.png";
  }
  static std::string stateName() {
    auto* states = vantrel::app::Repository::getInstance()->stateManager();
    auto* current = states ? states->currentState().get() : nullptr;
    return current && current->initialized() ? current->stateName() : "";
  }
  static lumen::display::DisplayObject* findSettings(lumen::display::DisplayObject* object) {
    if (!object) return nullptr;
    // Depth first, and the first match wins. A hidden button does not end the search, which goes
    // on through its children and the rest of the tree.
    if (dynamic_cast<pollek::ui::field::SettingsButton*>(object) && object->visible()) return object;
    if (auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(object))
      for (int i = 0; i < container->numChildren(); ++i)
        if (auto* found = findSettings(container->getChildAt(i))) return found;
    return nullptr;
  }

  static vantrel::windows::LevelStartDialog* currentDialog() {
    auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
    // Null also when a different kind of dialog is on top, so callers need just one check.
    return manager ? dynamic_cast<vantrel::windows::LevelStartDialog*>(manager->currentWindow()) : nullptr;
  }
  static std::string chosenText() {
    std::string text;
    const auto& chosen = vantrel::domain::M3Repository::getInstance()->selectedStartBoosters;
    // Anything but a map counts as nothing chosen. Each name brings its own leading space: "a" and
    // "b" give " a b", and an empty choice prints as a bare "chosen:".
    if (chosen.isMap())
      for (const auto& name : chosen.asMap().keys()) text += " " + name;
    return text;
  }
  // The start boosters' clip, wherever the level put it.
  static lumen::display::DisplayObject* find(lumen::display::DisplayObject* object) {
    if (!object) return nullptr;
    // Unlike findSettings(), this accepts a clip that is not visible.
    if (dynamic_cast<vantrel::graphics::wrapperAnimators::StartBoosterAnimationWrapper*>(object)) return object;
    if (auto* container = dynamic_cast<lumen::display::DisplayObjectContainer*>(object))
      for (int i = 0; i < container->numChildren(); ++i)
        if (auto* found = find(container->getChildAt(i))) return found;
    return nullptr;
  }

  std::string _booster, _shotPath;
  Phase _phase = Phase::Idle;
  // Frame numbers, with -1 for not reached yet. _shotAt serves both shots in turn.
  long _shotAt = -1, _startedAt = -1, _flownAt = -1, _pauseAskedAt = -1, _quitAt = -1;
  std::string _cameFrom;
  // Held from open() until the map runs, because the dialog's goals and start boosters are read
  // from it some frames later.
  std::shared_ptr<vantrel::DataSources> _data;
  int _level = 0;
  ElementTap _tap;
};

}  // namespace m3start
