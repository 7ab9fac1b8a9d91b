#pragma once
// m3start --level-end: a level played to its end by scripted moves (the
// first possible move whenever the board is quiet), its end dialogs answered
// by a plan: the out-of-moves offer bought with coins or declined (then the
// life-lost dialog hands over to the retry dialog), or the win dialog, whose
// rewards fly to the overlay's panels while the panels' counts are printed
// frame by frame. A boss level's celebration is tapped away before its win
// dialog. A run that cannot reach its end (the level never starts, no move
// is left, a win played for is lost, the frame budget runs out) fails with
// the reason printed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3start/ScriptSupport.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "foundation/Value.h"
#include "foundation/misc/GlobalRandom.h"
#include "host/engine/Input.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalUserProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/RewardEffectsLayer.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/LifesPanelLumen.h"
#include "vantrel/windows/LevelWinDialog.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogItems/ItemCount.h"
#include "vantrel/windows/dialogItems/SaleBlock.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/prefailDialog/LevelPrefailDialog.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"

namespace m3start {

class LevelEndScript {
 public:
  // The seed the level's board is drawn from.
  static constexpr std::uint32_t SEED = 20261231;
  // Frames for the level to start, then for its end dialogs to be answered:
  // a run without a frame limit ends all the same.
  static constexpr long START_FRAMES = 3600;
  static constexpr long PLAY_FRAMES = 36000;
  struct Setup {
    std::string plan;           // "coins,decline", "decline", "win"
    long moves = -1;            // the level's moves budget at its start
    long coins = -1;            // the player's coins at the level's start
    std::string rewards;        // "coins:50,Life:1": the location's rewards
    long shotDelay = 40;        // frames after a dialog opened
    std::string shotBase;       // --screenshot; empty: no shots
  };
  // Starts a drag of the first possible move; false when there is none.
  using PlayMove = std::function<bool()>;

  explicit LevelEndScript(Setup setup) : _setup(std::move(setup)) {
    std::stringstream words(_setup.plan);
    for (std::string word; std::getline(words, word, ',');) _plan.push_back(word);
  }

  // "coins" and "decline" answer offers; "win" plays for the win.
  static bool validPlan(const std::string& plan) {
    std::stringstream words(plan);
    bool any = false;
    for (std::string word; std::getline(words, word, ',');) {
      if (word != "coins" && word != "decline" && word != "win") return false;
      any = true;
    }
    return any && plan.back() != ',';
  }
  // "name:count,...", counts of 0 and more.
  static bool validRewards(const std::string& list) {
    std::stringstream items(list);
    bool any = false;
    for (std::string item; std::getline(items, item, ',');) {
      const auto colon = item.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == item.size()) return false;
      if (item.find_first_not_of("0123456789", colon + 1) != std::string::npos) return false;
      any = true;
    }
    return any && list.back() != ',';
  }

  void playMove(PlayMove play) { _playMove = std::move(play); }

  // After each frame: plays the moves, reads the dialogs and queues the taps.
  // `dragging`: a drag of an earlier move is still being played.
  void step(long drawn, host::engine::Input& input, bool dragging, std::ostream& out) {
    if (_phase == Phase::Done) return;
    auto* level = startedLevel();
    if (_phase == Phase::WaitLevel) {
      if (!level && drawn >= START_FRAMES) fail("the level did not start within " + std::to_string(START_FRAMES) + " frames", out);
      if (!level) return;
      setUp(*level, out);
      _startedAt = drawn;
      _phase = Phase::Playing;
      return;
    }
    // The goal preview closes on a touch.
    if (drawn == _startedAt + 20) {
      input.queuePointerDown(2, 2);
      input.queuePointerUp(2, 2);
    }
    if (_recording) record(drawn, out);
    if (_endsAt >= 0 && drawn >= _endsAt) _phase = Phase::Done;
    if (_phase == Phase::Done) return;
    if (drawn - _startedAt > PLAY_FRAMES) {
      fail("no end within " + std::to_string(PLAY_FRAMES) + " frames of the level's start", out);
      return;
    }
    if (_tap.pending()) {
      _tap.run(drawn, input);
      return;
    }
    auto* window = currentWindow();
    if (_animation && window != _animation) {
      out << "win animation closed: " << _animationName << ", " << drawn - _animationAt << " frames after it opened\n";
      _animation = nullptr;
    }
    // With no dialog up the met one is gone, and the next may take its
    // address: it must not pass for the one already met.
    if (!window) _seen = nullptr;
    if (window && window->opened() && window != _seen) {
      meet(*window, drawn, out);
      return;
    }
    if (window && window == _seen) {
      if (drawn == _actAt && isWinAnimation(window->getName())) _tap.aim(findButton(window), drawn);
      if (drawn == _actAt && isEnd(window->getName())) act(*window, drawn, out);
      return;
    }
    if (_offerClosed && level) {
      _offerClosed = false;
      out << "offer closed: moves left " << movesLeft(*level) << ", " << drawn - _closedAt << " frames after the lot was tapped\n";
    }
    // The counter is refreshed when the bought moves' star lands on it.
    if (_closedAt >= 0 && _refreshes > 0) {
      out << "moves counter refreshed " << drawn - _closedAt << " frames after the lot was tapped\n";
      _closedAt = -1;
    }
    if (_endsAt >= 0) return;
    if (!level || dragging || drawn < _startedAt + 80 || _met.count("GameWinTemplate") ||
        _met.count("LooseLifeTemplate"))
      return;
    auto* timeline = level->timeline();
    const bool quiet = timeline && !timeline->cycleStarted() && timeline->isTimelineEmpty();
    _quiet = quiet ? _quiet + 1 : 0;
    if (_quiet < 30 || movesLeft(*level) <= 0) return;
    _quiet = 0;
    if (_playMove && _playMove()) {
      ++_moves;
    } else {
      fail("no move to play", out);
    }
  }

  // Before frame `drawn` is drawn: whether a dialog's shot is due, and where it goes.
  bool shotDue(long drawn) const { return !_setup.shotBase.empty() && drawn == _shotAt; }
  const std::string& shotPath() const { return _shotPath; }
  bool done() const { return _phase == Phase::Done; }
  // Why the run could not reach its end; empty when it did or still may.
  const std::string& failure() const { return _failure; }

 private:
  enum class Phase { WaitLevel, Playing, Done };

  void fail(const std::string& why, std::ostream& out) {
    out << "level end: " << why << "\n";
    _failure = why;
    _phase = Phase::Done;
  }

  void setUp(vantrel::state::LevelState& level, std::ostream& out) {
    if (_setup.moves >= 0)
      if (auto* counter = level.getCounter()) {
        counter->setCounterValue(vantrel::game::LevelCounter::HAS_MOVES, static_cast<std::int32_t>(_setup.moves));
        if (auto* bus = level.eventDispatcher()) {
          vantrel::graphics::M3GameEvent update("updateMovesCount");
          bus->dispatchEvent(update);
        }
      }
    if (_setup.coins >= 0) setCoins(static_cast<std::int32_t>(_setup.coins));
    _bus = level.eventDispatcher();
    if (_bus) {
      _refreshListener = std::make_shared<foundation::events::EventListener>(
          foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++_refreshes; }));
      _bus->addEventListener("updateMovesCount", *_refreshListener);
    }
    if (!_setup.rewards.empty()) giveLocationRewards(level.getLevel());
    if (auto location = vantrel::location::LocationManager::getLocationFromLevel(level.getLevel(), true))
      out << "location " << location->location << " ends at " << location->levelEnd << (location->isBonus() ? ", bonus" : "")
          << ", rewards " << location->rewards().size() << "\n";
    out << "level end: lvl" << level.getLevel() << " moves left " << movesLeft(level) << " coins " << coins() << "\n";
  }

  // In memory and in the local store, which offline purchases read.
  static void setCoins(std::int32_t coins) {
    if (auto* user = vantrel::domain::M3Repository::getInstance()->user(); user && user->currency())
      user->currency()->coins(coins);
    auto* store = vantrel::domain::M3LocalUserDataProcessor::getInstance();
    if (auto* local = store ? store->user() : nullptr)
      local->addCoins(coins - static_cast<std::int32_t>(local->getCurrency()["coins"].toNumber(0)));
  }
  static int lives() {
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    return user && user->lives() ? user->lives()->lives() : 0;
  }
  static int coins() {
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    return user && user->currency() ? user->currency()->coins() : 0;
  }

  // The level's location is open for the player and gives these rewards
  // when its last level is won.
  void giveLocationRewards(int number) {
    auto location = vantrel::location::LocationManager::getLocationFromLevel(number, true);
    if (!location) return;
    // The configuration carries them as JSON text.
    std::string rewards = "[";
    std::stringstream items(_setup.rewards);
    for (std::string item; std::getline(items, item, ',');) {
      const auto colon = item.find(':');
      rewards += (rewards.size() > 1 ? "," : "") + std::string("{\"name\":\"") + item.substr(0, colon) +
                 "\",\"count\":" + std::to_string(std::stoi(item.substr(colon + 1))) + "}";
    }
    rewards += "]";
    // Reaching the level would have opened its location.
    auto* store = vantrel::domain::M3LocalUserDataProcessor::getInstance();
    if (auto* locations = store ? store->locations() : nullptr) locations->createLocation(location->location);
    location->parse(foundation::Value::map({{"location", location->location},
                                            {"levelBegin", location->levelBegin},
                                            {"levelEnd", location->levelEnd},
                                            {"exist", location->exist()},
                                            {"isBonus", location->isBonus()},
                                            {"needStars", location->needStars()},
                                            {"bonusLocation", location->numBonusLocation()},
                                            {"rewards", rewards}}));
  }

  static int movesLeft(vantrel::state::LevelState& level) {
    auto* counter = level.getCounter();
    if (!counter) return 0;
    return counter->getValue(vantrel::game::LevelCounter::HAS_MOVES) -
           counter->getValue(vantrel::game::LevelCounter::MOVE_COUNT);
  }

  // A dialog opened: printed, its shot set, its answer planned.
  void meet(vantrel::windows::base::DialogWindowLumen& window, long drawn, std::ostream& out) {
    _seen = &window;
    const std::string name = window.getName();
    // The goal preview at the start is not an end dialog; a win animation
    // is tapped away.
    if (isWinAnimation(name)) {
      out << "win animation: " << name << "\n";
      _animation = &window;
      _animationName = name;
      _animationAt = drawn;
      print(out, name, window.canvas());
      planShot(name, ++_met[name], drawn);
      _actAt = drawn + _setup.shotDelay + 2;
      return;
    }
    if (!isEnd(name)) return;
    const int count = ++_met[name];
    auto* level = startedLevel();
    out << "end dialog: " << name << " " << count << " after " << _moves << " moves, score "
        << (level && level->getCounter() ? level->getCounter()->getValue(vantrel::game::LevelCounter::SCORES) : 0) << ", coins " << coins() << ", lives " << lives() << "\n";
    print(out, name + " " + std::to_string(count), window.canvas());
    planShot(name, count, drawn);
    _actAt = drawn + _setup.shotDelay + 2;
    if (auto* win = dynamic_cast<vantrel::windows::LevelWinDialog*>(&window))
      out << "win rewards: " << win->rewards().toString() << "\n";
    if (isWin(name)) {
      _recording = true;
      _recordFrom = drawn;
    }
  }

  // The dialog saved beside the run's screenshot ("-NAME-N") a while after it opened.
  void planShot(const std::string& name, int count, long drawn) {
    if (_setup.shotBase.empty()) return;
    const std::string::size_type dot = _setup.shotBase.rfind('.');
    _shotPath = _setup.shotBase.substr(0, dot) + "-" + name + "-" + std::to_string(count) +
                (dot == std::string::npos ? "" : _setup.shotBase.substr(dot));
    _shotAt = drawn + _setup.shotDelay;
  }

  void act(vantrel::windows::base::DialogWindowLumen& window, long drawn, std::ostream& out) {
    const std::string name = window.getName();
    if (auto* offer = dynamic_cast<vantrel::windows::prefailDialog::LevelPrefailDialog*>(&window)) {
      // The lots are laid out once the dialog has opened.
      for (std::size_t i = 0; i < offer->slots().size(); ++i) print(out, "lot " + std::to_string(i + 1), offer->slots()[i].get());
      printSale(*offer, out);
      if (auto* level = startedLevel()) out << "offer: moves left " << movesLeft(*level) << " coins " << coins() << "\n";
      const std::string answer = _next < _plan.size() ? _plan[_next++] : "decline";
      out << "offer answer: " << answer << "\n";
      if (answer == "coins" && !offer->slots().empty()) {
        _tap.aim(offer->slots()[0].get(), drawn);
        _offerClosed = true;
        _refreshes = 0;
        _closedAt = drawn;
      } else {
        _tap.aim(offer->getElement("PopupCanvas.ButtonClose"), drawn);
      }
      return;
    }
    // The life-lost dialog closes by itself; the retry and win dialogs end the run.
    if (name.rfind("RetryDialog", 0) == 0) {
      _endsAt = drawn + 2;
      // Played for a win, the level was lost.
      if (std::find(_plan.begin(), _plan.end(), "win") != _plan.end()) fail("the level was lost", out);
    }
    // The win dialog's rewards fly as it closes.
    if (isWin(name)) _tap.aim(window.getElement("PopupCanvas.ButtonClose"), drawn);
  }

  // The offer's sale block, its rewards' icons and the panels shown with it.
  static void printSale(vantrel::windows::prefailDialog::LevelPrefailDialog& offer, std::ostream& out) {
    print(out, "sale block", offer.getElement(offer.elementPath("PopupCanvas.SaleBlock")));
    const auto& rewards = offer.actionRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      lumen::display::DisplayObject* icon = nullptr;
      if (auto* item = dynamic_cast<vantrel::windows::dialogItems::SaleBlockItem*>(rewards[i].get())) icon = item->icon();
      if (auto* item = dynamic_cast<vantrel::windows::dialogItems::ItemCount*>(rewards[i].get())) icon = item->icon();
      print(out, "sale reward " + std::to_string(i + 1) + " " + rewards[i]->iconName(), icon);
    }
    auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
    auto* injector = manager ? manager->injector : nullptr;
    using Overlay = vantrel::graphics::layers::RewardEffectsLayer;
    if (!injector || !injector->hasMapping(inject::reflection::classOf<Overlay>())) return;
    auto overlay = injector->getInstance<Overlay>();
    print(out, "offer lives panel", overlay ? overlay->_lifesPanel.get() : nullptr);
    print(out, "offer coins panel", overlay ? overlay->_coinsPanel.get() : nullptr);
  }

  static bool isWin(const std::string& name) { return name.rfind("GameWin", 0) == 0; }
  static bool isWinAnimation(const std::string& name) {
    return name == "PopupAnimationTripleStar" || name == "GameWinBossAnimationTemplate";
  }
  static lumen::display::DisplayObject* findButton(vantrel::windows::base::DialogWindowLumen* window) {
    if (auto* button = window->getElement("ButtonOk")) return button;
    if (auto* button = window->getElement("PopupCanvas.ButtonOk")) return button;
    // A celebration closes on a touch anywhere.
    return window->canvas();
  }
  static bool isEnd(const std::string& name) {
    return isWin(name) || name == "GameLoseTemplate" || name == "LooseLifeTemplate" || name.rfind("RetryDialog", 0) == 0 ||
           name == "BestResultTemplate";
  }

  // Frame by frame after the win dialog opened: the icons in flight and the
  // counts the overlay's panels show; the run ends a second after the last lands.
  void record(long drawn, std::ostream& out) {
    // The dialogs' injector is the application's, which holds the one overlay.
    auto* manager = vantrel::app::Repository::getInstance()->dialogManager();
    auto* injector = manager ? manager->injector : nullptr;
    using Overlay = vantrel::graphics::layers::RewardEffectsLayer;
    if (!injector || !injector->hasMapping(inject::reflection::classOf<Overlay>())) return;
    auto overlay = injector->getInstance<Overlay>();
    if (!overlay) return;
    const std::size_t icons = overlay->flyingIcons();
    out << "rewards " << drawn - _recordFrom << ": icons " << icons << " coins "
        << (overlay->_coinsPanel ? overlay->_coinsPanel->count() : -1) << " lives "
        << (overlay->_lifesPanel ? overlay->_lifesPanel->count() : -1) << "\n";
    if (icons > 0) _flew = true;
    const bool over = (_flew && icons == 0) || drawn - _recordFrom > 900;
    if (over && _endsAt < 0) _endsAt = drawn + 60;
  }

  Setup _setup;
  PlayMove _playMove;
  std::vector<std::string> _plan;
  std::size_t _next = 0;
  Phase _phase = Phase::WaitLevel;
  long _startedAt = -1, _shotAt = -1, _actAt = -1, _endsAt = -1, _recordFrom = -1;
  // From the tap on a lot: "updateMovesCount" heard on the level's bus since.
  long _quiet = 0, _closedAt = -1;
  int _refreshes = 0;
  std::shared_ptr<foundation::events::EventListener> _refreshListener;
  foundation::events::IEventDispatcher* _bus = nullptr;
  int _moves = 0;
  ElementTap _tap;
  bool _recording = false, _flew = false, _offerClosed = false;
  const vantrel::windows::base::DialogWindowLumen* _seen = nullptr;
  // The celebration on screen, from its opening frame.
  const vantrel::windows::base::DialogWindowLumen* _animation = nullptr;
  std::string _animationName;
  long _animationAt = -1;
  std::string _failure;
  std::map<std::string, int> _met;
  std::string _shotPath;
};

}  // namespace m3start
