#pragma once
// m3start --board-shots: a level's board screen while the level plays: the
// template and mode it built and where its panels stand, printed, and shots
// at the start, during the first move's cascade and at the win (beside
// --screenshot, "-start", "-cascade" and "-win" added). With --level-goals N each goal but the
// moves and the score is cut to N at the start, so that a scripted game
// (--level-end win) reaches the win soon; --level-location opens a level
// pack's location that the configuration does not list.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "apps/m3start/ScriptSupport.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "foundation/Value.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

class BoardModesScript {
 public:
  struct Setup {
    bool shots = false;      // --board-shots
    long goals = -1;         // --level-goals
    std::string shotBase;    // --screenshot
    long startDelay = 60;    // frames after the level started (the goal preview gone)
    long cascadeDelay = 40;  // frames after the first move's cycle began
    long winDelay = 40;      // frames after the win's first window opened
  };

  explicit BoardModesScript(Setup setup) : _setup(std::move(setup)) {}

  // "ID:FIRST:LAST", FIRST <= LAST, all above 0.
  static bool validLocation(const std::string& text) {
    int id = 0, first = 0, last = 0;
    char tail = 0;
    return std::sscanf(text.c_str(), "%d:%d:%d%c", &id, &first, &last, &tail) == 3 && id > 0 && first > 0 &&
           first <= last;
  }
  // Adds the location to the run's table unless a listed one holds its levels.
  static void openLocation(const std::string& text, std::ostream& out) {
    int id = 0, first = 0, last = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d", &id, &first, &last) != 3) return;
    using vantrel::location::LocationManager;
    if (LocationManager::getLocationFromLevel(first, true)) return;
    LocationManager::LocationList all;
    for (const auto& [key, location] : LocationManager::getAllLocationData()) all.push_back(location);
    auto location = std::make_shared<vantrel::domain::LocationData>();
    location->parse(foundation::Value::map(
        {{"location", id}, {"levelBegin", first}, {"levelEnd", last}, {"exist", true}, {"needStars", 0}}));
    all.push_back(location);
    LocationManager::setLocations(all);
    out << "location " << id << " opened: levels " << first << " to " << last << "\n";
  }

  // After each frame.
  void step(long drawn, std::ostream& out) {
    auto* level = startedLevel();
    if (!level) return;
    if (_startedAt < 0) {
      _startedAt = drawn;
      cutGoals(*level, out);
      describe(*level, out);
      if (_setup.shots) _startShotAt = drawn + _setup.startDelay;
      return;
    }
    auto* timeline = level->timeline();
    if (_cascadeShotAt < 0 && drawn > _startShotAt && timeline && timeline->cycleStarted()) {
      _cascadeShotAt = drawn + _setup.cascadeDelay;
      out << "first cycle at frame " << drawn - _startedAt << "\n";
    }
    // The win's animation or, where there is none, its dialog.
    if (_winShotAt < 0) {
      auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
      auto* window = manager ? dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(manager->currentWindow()) : nullptr;
      const std::string name = window && window->opened() ? window->getName() : std::string();
      if (name.rfind("GameWin", 0) == 0 || name == "PopupAnimationTripleStar") {
        _winShotAt = drawn + _setup.winDelay;
        out << "win: " << name << " at frame " << drawn - _startedAt << "\n";
      }
    }
  }

  // Before frame `drawn` is drawn: whether a shot is due.
  bool shotDue(long drawn) const {
    return _setup.shots && !_setup.shotBase.empty() &&
           (drawn == _startShotAt || drawn == _cascadeShotAt || drawn == _winShotAt);
  }
  // With shots, the run ends 20 frames after the win's.
  bool done(long drawn) const { return _setup.shots && _winShotAt >= 0 && drawn > _winShotAt + 20; }
  std::string shotPath(long drawn) const {
    const std::string what = drawn == _startShotAt ? "start" : drawn == _cascadeShotAt ? "cascade" : "win";
    const auto dot = _setup.shotBase.rfind('.');
    return _setup.shotBase.substr(0, dot) + "-" + what + (dot == std::string::npos ? "" : _setup.shotBase.substr(dot));
  }

 private:
  void cutGoals(vantrel::state::LevelState& level, std::ostream& out) const {
    if (_setup.goals < 0 || !level.dataSources()) return;
    for (const auto& goal : level.dataSources()->requirements()) {
      if (!goal || goal->getType() == "moves" || goal->getType() == "scores") continue;
      goal->count = std::min<std::int32_t>(goal->count, static_cast<std::int32_t>(_setup.goals));
      out << "goal " << goal->getType() << " cut to " << goal->count << "\n";
    }
  }

  static void describe(vantrel::state::LevelState& level, std::ostream& out) {
    auto* screen = dynamic_cast<pollek::ui::field::PollekGameFieldUI*>(level.getUI());
    if (!screen) {
      out << "board screen: none\n";
      return;
    }
    const auto current = screen->currentTemplate();
    out << "board screen: " << (current ? current->name() : std::string("none")) << " mode " << screen->currentMode()
        << "\n";
    print(out, "panel anchor", screen->fieldAnchor());
    print(out, "panel LevelProgress", screen->levelProgressPanel());
    print(out, "panel CharacterContainer", screen->heroContainerElement());
    print(out, "panel FightProgress", screen->bossAIPanelElement());
    print(out, "panel BoostersBlock", screen->boostersPanelElement());
  }

  Setup _setup;
  long _startedAt = -1, _startShotAt = -1, _cascadeShotAt = -1, _winShotAt = -1;
};

}  // namespace m3start
