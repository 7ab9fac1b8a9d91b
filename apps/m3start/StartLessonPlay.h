// "--lesson-play": a started level's lesson answered as a player would, one
// action after another: the lesson's move dragged, the shown booster pressed
// and applied on its cell, the message's button pressed. Each action's start
// and end is printed; the run ends a little after the lesson's last action.
#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/domain/tutorial/TutorialActionHelpData.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/domain/tutorial/TutorialHelpStone.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialCellData.h"
#include "vantrel/tutorial/steps/TutorialActionStepsBase.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace m3start {

class LessonPlay {
 public:
  struct Touch {
    int kind;  // 0 down, 1 move, 2 up
    float x, y;
  };
  // Frames an action is shown before it is answered (its shot falls in
  // between), and after an answer that did not end it before the next one;
  // an answer waits for the board to stand still, so a move's cascade is
  // over before another move is tried.
  static constexpr long ANSWER_AFTER = 200;
  static constexpr long RETRY_AFTER = 150;
  static constexpr long END_AFTER = 30;
  // The frame saved: this many after the first action began.
  static constexpr long SHOT_AFTER = 120;

  explicit LessonPlay(float height) : _height(height) {}

  // One frame: touches due are queued through `queue`; `anyMove` drags a
  // possible move of the board (for a lesson counting the player's moves).
  template <class Input>
  void step(long drawn, vantrel::state::LevelState* level, Input& input, std::ostream& out,
            const std::function<std::vector<Touch>()>& anyMove) {
    if (!_path.empty()) {
      if (drawn % 2 == 0) {
        const Touch touch = _path.front();
        _path.erase(_path.begin());
        if (touch.kind == 0) input.queuePointerDown(touch.x, touch.y);
        if (touch.kind == 1) input.queuePointerMove(touch.x, touch.y);
        if (touch.kind == 2) input.queuePointerUp(touch.x, touch.y);
      }
      return;
    }
    auto* steps = level ? currentSteps(*level) : nullptr;
    const auto data = steps && steps->active() ? steps->currentStartedData() : nullptr;
    if (data.get() != _current.get()) {
      if (_current) out << "lesson action end: " << name(*_current) << " at " << drawn << std::endl;
      _current = data;
      _since = drawn;
      _tries = 0;
      if (_current) out << "lesson action start: " << name(*_current) << " at " << drawn << std::endl;
      if (!_current && _started) {
        out << "lesson: done" << std::endl;
        _doneAt = drawn;
      }
      if (_current && !_started) _firstAt = drawn;
      _started = _started || _current;
    }
    if (!_current || !level) return;
    const long due = _tries == 0 ? _since + ANSWER_AFTER : _answeredAt + RETRY_AFTER;
    if (drawn < due || busy(*level)) return;
    answer(*_current, *level, anyMove, out);
    ++_tries;
    _answeredAt = drawn;
  }

  bool over(long drawn) const { return _doneAt >= 0 && drawn >= _doneAt + END_AFTER; }
  bool done() const { return _doneAt >= 0; }
  bool shotDue(long drawn) const { return _firstAt >= 0 && drawn == _firstAt + SHOT_AFTER; }

 private:
  // The tutorial's current step, through the level's injector (the app's
  // mapping of the manager is seen from there).
  static vantrel::tutorial::steps::TutorialActionStepsBase* currentSteps(vantrel::state::LevelState& level) {
    auto* injector = level.injector();
    using vantrel::tutorial::ITutorialManager;
    if (!injector || !injector->hasMapping(inject::reflection::classOf<ITutorialManager>())) return nullptr;
    auto manager = injector->getInstance(inject::reflection::classOf<ITutorialManager>()).as<ITutorialManager>();
    return manager ? dynamic_cast<vantrel::tutorial::steps::TutorialActionStepsBase*>(manager->currentStep())
                   : nullptr;
  }
  static bool busy(vantrel::state::LevelState& level) {
    auto* timeline = level.timeline();
    return timeline && (timeline->cycleStarted() || !timeline->isTimelineEmpty());
  }
  static std::string name(const vantrel::domain::tutorial::TutorialActionsData& data) {
    return data.actionType.value_or("?") + " " + std::to_string(data.actionId);
  }
  static foundation::geom::Point cell(vantrel::state::LevelState& level, int x, int y) {
    auto* view = level.getGameField();
    return view ? view->localToGlobal(foundation::geom::Point(64.0f * x + 32, 64.0f * y + 32))
                : foundation::geom::Point(0, 0);
  }
  void tap(foundation::geom::Point at) {
    _path = {{0, at.x, at.y}, {2, at.x, at.y}};
  }
  void drag(const std::vector<foundation::geom::Point>& through) {
    _path = {{0, through.front().x, through.front().y}};
    for (std::size_t i = 1; i < through.size(); ++i) {
      const auto& a = through[i - 1];
      const auto& b = through[i];
      _path.push_back({1, a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2});
      _path.push_back({1, b.x, b.y});
    }
    _path.push_back({2, through.back().x, through.back().y});
  }

  void answer(const vantrel::domain::tutorial::TutorialActionsData& data, vantrel::state::LevelState& level,
              const std::function<std::vector<Touch>()>& anyMove, std::ostream& out) {
    const std::string type = data.actionType.value_or("");
    const auto& points = data.tutorialPoints;
    if (type == "actionShowRequirement" || type == "actionBossProgress" || type == "actionBossRequirement" ||
        type == "actionShowDialog") {
      // The message's button: a touch anywhere on the dimmed screen.
      out << "lesson answer: button" << std::endl;
      tap(foundation::geom::Point(20, _height - 68));
    } else if (type.find("Select") != std::string::npos) {
      auto* ui = level.getUI();
      auto* panel = ui ? ui->boostersPanel() : nullptr;
      auto* button = panel && data.booster ? panel->getBoosterButton(*data.booster) : nullptr;
      if (!button || !button->stage()) {
        out << "lesson answer: no button" << std::endl;
        return;
      }
      const auto box = button->getBounds(button->stage());
      out << "lesson answer: press " << data.booster.value_or("") << std::endl;
      tap(foundation::geom::Point(box.x + box.width / 2, box.y + box.height / 2));
    } else if (type.find("Apply") != std::string::npos || type == "actionBoosterClick") {
      if (points.empty()) return;
      out << "lesson answer: apply " << points[0]->x << " " << points[0]->y << std::endl;
      tap(cell(level, points[0]->x, points[0]->y));
    } else if (type == "actionSwipe" && data.helpData && data.helpData->stone) {
      std::vector<foundation::geom::Point> through = {cell(level, data.helpData->stone->x, data.helpData->stone->y)};
      for (const auto& stone : data.helpData->stones)
        if (stone) through.push_back(cell(level, stone->x, stone->y));
      out << "lesson answer: swipe " << through.size() << std::endl;
      drag(through);
    } else if (points.size() >= 2 && _tries == 0) {
      // The lesson's move: from the cell under the hand onto the other open one.
      std::size_t from = 0;
      for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] && points[i]->hand) from = i;
      const std::size_t to = from == 0 ? 1 : 0;
      out << "lesson answer: move " << points[from]->x << " " << points[from]->y << " to " << points[to]->x << " "
          << points[to]->y << std::endl;
      drag({cell(level, points[from]->x, points[from]->y), cell(level, points[to]->x, points[to]->y)});
    } else {
      out << "lesson answer: any move" << std::endl;
      _path = anyMove();
    }
  }

  float _height;
  std::shared_ptr<vantrel::domain::tutorial::TutorialActionsData> _current;
  std::vector<Touch> _path;
  long _since = 0;
  long _answeredAt = 0;
  long _doneAt = -1;
  long _firstAt = -1;
  int _tries = 0;
  bool _started = false;
};

}  // namespace m3start
