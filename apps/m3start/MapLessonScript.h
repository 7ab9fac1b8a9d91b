/*
 * Drives a lesson screenshot as a state machine advanced once per frame. A caller first calls
 * open, which loads the level and starts the move to the map, then calls step with the running
 * frame number; shotDue tells it which frame to save and done when to stop. The leaderboard flag
 * swaps in a second route that taps the rating button and waits for the reward row. Both routes
 * share the phase, the frame marks and the closing Shot phase, and both look up the tutorial view
 * afresh on each step, because the view may not exist yet.
 */
#pragma once
// m3start --map-lesson PNG (with --level): the level's start dialog opened on
// the map for a player who holds the level's lesson booster and has not
// played the level yet, so that the demo's start-booster lesson plays over it
// (the map and the dialog dimmed, a hole over the booster's tile and the hand
// tapping it). The frame 20 frames after the blocker stands is saved; the tile's
// stage box and what the tutorial view holds back are printed.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/m3start/ScriptSupport.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessLevel.h"
#include "display/display/Stage.h"
#include "foundation/geom/Point.h"
#include "host/engine/Input.h"
#include "inject/Injector.h"
#include "vantrel/DataSources.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/TutorialConstructor.h"
#include "vantrel/tutorial/TutorialArrow.h"
#include "vantrel/tutorial/TutorialView.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "vantrel/ui/menu/MapMenuDialog.h"
#include "vantrel/ui/menu/MapMenuLumen.h"
#include "vantrel/ui/menu/UILeaderboardButton.h"
#include "vantrel/windows/LevelStartDialog.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace m3start {

// Holds no pointers to dialogs, buttons or views between steps. They are fetched again every time,
// so a window that closes or is rebuilt turns into a null lookup and a longer wait.
class MapLessonScript {
 public:
  static constexpr const char* BOOSTER = "makeSuper";
  // Frames between finding the blocker and the saved frame. If the blocker is found at frame 100,
  // the shot is frame 120 and the script is done at the first step after it, 121.
  static constexpr long SHOT_AFTER = 20;
  // Counted from _openedAt, which is set on reaching the map and, on the leaderboard route, set
  // again at the tap. The two waits there therefore get 400 frames each.
  static constexpr long GIVE_UP_AFTER = 400;
  // Past the highlight's half-second fade.
  static constexpr long LEADERBOARD_SHOT_AFTER = 40;

  explicit MapLessonScript(std::string shotPath, bool leaderboard = false)
      : _shotPath(std::move(shotPath)), _leaderboard(leaderboard) {}

  // Goes to the map; false (printed) when the level cannot be read.
  bool open(const m3::ContentPack& pack, int level, std::ostream& out) {
    try {
      // Kept in a member because the start dialog is built from it several frames later, in
      // openDialog.
      _data = pack.load(level);
    } catch (const std::exception& e) {
      out << "map lesson: level " << level << " not read: " << e.what() << std::endl;
      return false;
    }
    _level = level;
    auto* repository = vantrel::domain::M3Repository::getInstance();
    if (_leaderboard) {
      // The level just won for the first time, as the lesson waits for.
      auto* user = repository->user();
      auto won = user ? user->findLevel(level) : nullptr;
      // Exactly one win is required: a count of 0 or 2 is refused just like a missing record.
      if (!won || won->completedCnt() != 1) {
        out << "map lesson: level " << level << " not won once (--map-stars)" << std::endl;
        return false;
      }
      // Set before the map opens, so that the result is already in place when the map state
      // starts.
      repository->levelResult().lastEndedLevel = won;
    }
    // openDialog uses the dialog manager without testing it again, so it relies on this check
    // having passed.
    if (!repository->stateManager() || !repository->dialogManager()) {
      out << "map lesson: no dialog manager" << std::endl;
      return false;
    }
    openMap();
    _phase = Phase::ToMap;
    return true;
  }

  // Does nothing until open has succeeded, since the phase is still Idle. Each call makes at most
  // one phase change, so consecutive phases never share a frame.
  void step(long drawn, host::engine::Input& input, std::ostream& out) {
    if (_leaderboard) {
      leaderboardStep(drawn, input, out);
      return;
    }
    switch (_phase) {
      case Phase::Idle:
      case Phase::Done:
      // Menu is entered only by leaderboardStep; it is listed here so that the switch covers every
      // phase.
      case Phase::Menu: return;
      case Phase::ToMap:
        if (!onMap()) return;
        openDialog();
        // Starts the give-up clock only now, so the time taken to reach the map is not counted
        // against the lesson.
        _openedAt = drawn;
        _phase = Phase::Waiting;
        return;
      case Phase::Waiting: {
        auto* view = tutorialView();
        auto* dialog = currentDialog();
        // The lesson's blocker stands once the screen's corner is held back.
        if (view && dialog && view->isTutorial() && view->hitBlocker(foundation::geom::Point(4, 4))) {
          auto* tile = dialog->getBoosterTile(BOOSTER);
          print(out, "tile " + std::string(BOOSTER), tile);
          if (tile && tile->stage()) {
            // Bounds are taken relative to the stage because hitBlocker is asked about stage
            // points. A box at x 100 with width 64 is probed at x 132.
            const auto b = tile->getBounds(tile->stage());
            const foundation::geom::Point middle(b.x + b.width / 2, b.y + b.height / 2);
            // The hole is the inverse of the hit test: a point the blocker does not hold prints 1,
            // a held one prints 0.
            out << "map lesson: hole over the tile " << (view->hitBlocker(middle) ? 0 : 1) << ", corner held "
                << (view->hitBlocker(foundation::geom::Point(4, 4)) ? 1 : 0) << ", hand "
                << (view->helpersHand() && view->helpersHand()->shown() ? view->helpersHand()->animation() : "none")
                << "\n";
          }
          // The shot is scheduled even when the tile is missing or off the stage; only the hole,
          // corner and hand line is left out then.
          _shotAt = drawn + SHOT_AFTER;
          _phase = Phase::Shot;
          return;
        }
        // With the dialog opened at frame 100, the first step to give up is 501. It goes straight
        // to Done, so shotDue is never true and no frame is marked for saving.
        if (drawn > _openedAt + GIVE_UP_AFTER) {
          out << "map lesson: not shown (view " << (view ? 1 : 0) << ", dialog " << (dialog ? 1 : 0) << ", lesson "
              << (view && view->isTutorial() ? 1 : 0) << ")\n";
          _phase = Phase::Done;
        }
        return;
      }
      case Phase::Shot:
        // The phase must stay Shot through frame _shotAt, because shotDue tests both the phase and
        // the frame number.
        if (drawn <= _shotAt) return;
        out << "map lesson shot: " << _shotPath << "\n";
        _phase = Phase::Done;
        return;
    }
  }

  // Before frame `drawn` is drawn: whether it is the shot.
  bool shotDue(long drawn) const { return _phase == Phase::Shot && drawn == _shotAt; }
  const std::string& shotPath() const { return _shotPath; }
  // Also true after giving up, so it means the script has ended and not that a shot was taken.
  bool done() const { return _phase == Phase::Done; }

 private:
  // The booster route runs ToMap, Waiting, Shot, Done; the leaderboard route puts Menu between
  // Waiting and Shot.
  enum class Phase { Idle, ToMap, Waiting, Menu, Shot, Done };

  // The map, the rating button circled, the tap, the reward row highlighted.
  void leaderboardStep(long drawn, host::engine::Input& input, std::ostream& out) {
    auto* view = tutorialView();
    switch (_phase) {
      case Phase::Idle:
      case Phase::Done: return;
      case Phase::ToMap:
        if (!onMap()) return;
        // No dialog is requested on this route; the mark only starts the clock for the lesson to
        // appear by itself.
        _openedAt = drawn;
        _phase = Phase::Waiting;
        return;
      case Phase::Waiting: {
        // The lesson finds the button where the map put its menu: the application's injector.
        auto* button = ratingButton();
        if (view && button && button->stage() && view->isTutorial() && view->hitBlocker(foundation::geom::Point(4, 4))) {
          const auto b = button->getBounds(button->stage());
          const foundation::geom::Point middle(b.x + b.width / 2, b.y + b.height / 2);
          // The press is sent only once the blocker lets the button's middle through. Until then
          // the step falls through to the give-up test and tries again next frame.
          if (!view->hitBlocker(middle)) {
            print(out, "rating button", button);
            out << "map lesson: hole over the rating button 1, arrows " << shownArrows(*view) << "\n";
            // Remembered so that the release lands on the same point, one step after the press.
            _tapAt = middle;
            input.queuePointerDown(middle.x, middle.y);
            _openedAt = drawn;
            _phase = Phase::Menu;
            return;
          }
        }
        if (drawn > _openedAt + GIVE_UP_AFTER) {
          auto* repository = vantrel::domain::M3Repository::getInstance();
          const auto& ended = repository->levelResult().lastEndedLevel;
          auto* dialogs = repository->dialogManager();
          auto* open = dialogs ? dialogs->currentWindow() : nullptr;
          out << "map lesson: not shown (view " << (view ? 1 : 0) << ", rating button " << (button ? 1 : 0)
              << ", lesson " << (view && view->isTutorial() ? 1 : 0) << ", last ended level "
              << (ended ? ended->level() : 0) << " won " << (ended ? ended->completedCnt() : 0) << ", dialog "
              << (open ? open->getName() : std::string("none")) << ")\n";
          _phase = Phase::Done;
        }
        return;
      }
      case Phase::Menu: {
        // The first step in Menu only releases the pointer. Pressed at step 100, it is released at
        // step 101, and the menu is first examined at 102.
        if (_tapAt) {
          input.queuePointerUp(_tapAt->x, _tapAt->y);
          _tapAt.reset();
          return;
        }
        // Each link may still be null while the menu opens; that just prolongs the wait, and the
        // give-up line shows which link was missing.
        auto* menu = mapMenuDialog();
        auto* tab = menu ? menu->getLeaderboardTab() : nullptr;
        auto* row = tab ? tab->getRevardItem() : nullptr;
        if (view && row && row->stage() && view->hitBlocker(foundation::geom::Point(4, 4))) {
          const auto b = row->getBounds(row->stage());
          const foundation::geom::Point middle(b.x + b.width / 2, b.y + b.height / 2);
          if (!view->hitBlocker(middle)) {
            print(out, "reward row", row);
            // The hole and corner values are written as constants because the conditions above
            // have just established both.
            out << "map lesson: menu tab " << menu->currentTab() << ", hole over the reward row 1, corner held 1, arrows "
                << shownArrows(*view) << "\n";
            _shotAt = drawn + LEADERBOARD_SHOT_AFTER;
            _phase = Phase::Shot;
            return;
          }
        }
        if (drawn > _openedAt + GIVE_UP_AFTER) {
          out << "map lesson: reward row not shown (menu " << (menu ? 1 : 0) << ", tab " << (tab ? 1 : 0) << ", row "
              << (row ? 1 : 0) << ")\n";
          _phase = Phase::Done;
        }
        return;
      }
      case Phase::Shot:
        if (drawn <= _shotAt) return;
        out << "map lesson shot: " << _shotPath << "\n";
        _phase = Phase::Done;
        return;
    }
  }
  // Asks hasMapping first, so that getInstance is called only for a type that is already mapped.
  static vantrel::ui::menu::UILeaderboardButton* ratingButton() {
    auto* injector = vantrel::app::Repository::getInstance()->injector();
    const auto type = inject::reflection::classOf<vantrel::ui::menu::MapMenuLumen>();
    if (!injector || !injector->hasMapping(type)) return nullptr;
    auto menu = injector->getInstance(type).as<vantrel::ui::menu::MapMenuLumen>();
    return menu ? menu->getButtonRating() : nullptr;
  }
  // Looks the window up by its name and not as the current window. A missing window, or one of
  // another type, gives null.
  static vantrel::ui::menu::MapMenuDialog* mapMenuDialog() {
    auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
    return manager ? dynamic_cast<vantrel::ui::menu::MapMenuDialog*>(
                         manager->getWindow(vantrel::windows::dialogManager::DialogList::MAP_MENU_DIALOG))
                   : nullptr;
  }
  static int shownArrows(vantrel::tutorial::TutorialView& view) {
    int shown = 0;
    for (const auto& arrow : view.arrows()) shown += arrow->showed() ? 1 : 0;
    return shown;
  }

  // As a tap on the level's point opens it, for a player holding the
  // booster who has not tried the level yet.
  void openDialog() {
    auto* repository = vantrel::domain::M3Repository::getInstance();
    repository->selectedLevel("lvl" + std::to_string(_level));
    // Raises the count to at least one without lowering it: 0 becomes 1, 3 stays 3. The booster
    // has to be in hand before the dialog is created below.
    if (auto* user = repository->user(); user && user->boosters())
      user->boosters()->setCount(BOOSTER, std::max(1, user->boosters()->getCount(BOOSTER)));
    // Held in a local so that begin and end below come from the same container.
    const auto requirements = _data->requirements();
    vantrel::windows::dialogManager::dialogWindowParams::Requirements goals(requirements.begin(), requirements.end());
    repository->dialogManager()->createWindow(
        vantrel::windows::dialogManager::DialogList::GAME_START,
        std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::LevelStartWindowParams>(
            nullptr, _level, m3::HeadlessLevel::startBoostersOf(*_data), goals, ""));
  }
  // The run's view, as its tutorial manager holds it (through the dialog
  // manager's injector: the application's).
  static vantrel::tutorial::TutorialView* tutorialView() {
    auto* dialogs = vantrel::app::Repository::getInstance()->dialogManager();
    auto* injector = dialogs ? dialogs->injector : nullptr;
    using vantrel::tutorial::ITutorialManager;
    if (!injector || !injector->hasMapping(inject::reflection::classOf<ITutorialManager>())) return nullptr;
    auto manager = injector->getInstance(inject::reflection::classOf<ITutorialManager>()).as<ITutorialManager>();
    auto* constructor = dynamic_cast<vantrel::tutorial::TutorialConstructor*>(manager.get());
    return constructor ? dynamic_cast<vantrel::tutorial::TutorialView*>(constructor->tutorialView()) : nullptr;
  }
  // Null unless the start dialog is the current window, so another window on top keeps the script
  // waiting.
  static vantrel::windows::LevelStartDialog* currentDialog() {
    auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
    return manager ? dynamic_cast<vantrel::windows::LevelStartDialog*>(manager->currentWindow()) : nullptr;
  }

  std::string _shotPath;
  bool _leaderboard = false;
  // Has a value only between the press and its release.
  std::optional<foundation::geom::Point> _tapAt;
  Phase _phase = Phase::Idle;
  // Frame numbers on the same count as the drawn argument; -1 until set.
  long _openedAt = -1, _shotAt = -1;
  std::shared_ptr<vantrel::DataSources> _data;
  int _level = 0;
};

}  // namespace m3start
