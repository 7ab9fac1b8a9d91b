// The level's booster controller on a played demo board: which presses it
// takes, the "level.booster" request with the panels frozen around it, and
// what the reply does to the board, the counts and the booster buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pollek/booster/PollekBoosterController.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/analytics/AmplitudeLevelStatistic.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace playtest {
namespace {

using foundation::Value;
using vantrel::booster::BoosterEvent;
using vantrel::domain::M3Repository;
using vantrel::graphics::events::InteractiveStoneMouseEvent;

// All calls go into one list in the order they came, so a test can ask both whether a button was
// selected and which of enable and disable came last.
struct Panel : vantrel::ui::field::interfaces::IBoostersPanel {
  void setBoosterSelected(const std::string& name, bool selected) override {
    calls.push_back((selected ? "select " : "unselect ") + name);
  }
  void enableButtons() override { calls.push_back("enable"); }
  void disableButtons() override { calls.push_back("disable"); }
  // The buttons are on after the last call that turned them on or off.
  bool buttonsOn() const {
    // The search runs backwards and skips the select and unselect entries. After "disable",
    // "enable", "select paw" it passes over the selection, meets "enable" and answers true.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (*it == "enable") return true;
      if (*it == "disable") return false;
    }
    // With no enable or disable recorded yet, the buttons count as on.
    return true;
  }
  std::vector<std::string> calls;
};

struct Screen : vantrel::ui::field::interfaces::IGameFieldUI {
  vantrel::ui::field::interfaces::IBoostersPanel* boostersPanel() const override { return panel; }
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  // The panel is borrowed and stays null until the owner of the screen sets it; Boosted does so
  // before it hands the screen to the factory.
  Panel* panel = nullptr;
};

struct Shop : vantrel::windows::dialogManager::DialogManager {
  // The flag is folded into the recorded name, so the expected text "BoosterShopTemplate top"
  // checks the window and its placement together. Nothing is opened.
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object>, bool top) override {
    opened.push_back(name + (top ? " top" : ""));
  }
  std::vector<std::string> opened;
};

// A board view whose state the test sets.
struct Showing : vantrel::graphics::FieldWrapper {
  std::string currentStateName() const override { return state; }
  std::string state;
};

// One request as the controller sent it.
struct Sent {
  // The name, the booster and the delayed flag are read out when the request is made. The method
  // itself is kept as well, because a network failure is played through its retry action and not
  // through the reply.
  std::string call;
  std::string booster;
  bool delayed = false;
  std::shared_ptr<vantrel::net::Method> method;
  vantrel::net::ResponseCallback reply;
};

// Demo level 1 played by the live controller: the player holds some
// boosters, the server is the test's (each reply waits for answer()), the
// board screen has a booster panel.
struct Boosted {
  // The level is declared before the played game and so is built first, which the second
  // initialiser relies on when it dereferences it. Both must stay in that order.
  explicit Boosted(int number = 1, int seed = 4) : level(demoLevel(number)), played(*level, number, seed) {
    M3Repository* repository = M3Repository::getInstance();
    // The two kinds of extra moves start at 0 and -1 on purpose, since a press treats an empty
    // count and a negative one differently. The board boosters start at 2, so one use is visible
    // and still leaves one.
    repository->setUser(Value::map({{"boosters", Value::map({{"wand", 2}, {"paw", 2}, {"lollipop", 2}, {"move", 2},
                                                            {"bonusMoves", 0}, {"bonusAskedMoves", -1}})}}));
    // These are the moves a booster adds when no shop item gives a number of its own.
    repository->setGameConfig(Value::map({{"bonusMoves", 5}, {"bonusAskedMoves", 3}}));
    screen.panel = &panel;
    played.factory->gameFieldUI = &screen;
    // Test mode is switched off explicitly, so that uses go through the request and reply below.
    controller().testBooster(std::nullopt);
    controller().dialogManager(&shop);
    controller().amplitude(&statistics);
    // This replaces the network: the request is written down and its reply callback kept, so the
    // controller stays in its waiting state until a test calls answer(). The parameters are
    // unpacked into a value first because the booster's name is found there.
    controller().send([this](std::shared_ptr<vantrel::net::Method> method, vantrel::net::ResponseCallback reply) {
      Value params = Value::map();
      method->addParamsIntoDictionary(params);
      sent.push_back({method->method(), params["booster"].toString(), method->delayed(), method, std::move(reply)});
    });
    // One listener serves both the repository and the level's dispatcher, so events holds a single
    // list in the order things happened, whichever of the two sent them.
    _onEvent = foundation::events::EventListener::lambda(
        [this](foundation::events::Event& event) { events.push_back(event.type()); });
    for (const char* type : {vantrel::domain::UIEvent::FREEZE_PANELS, vantrel::domain::UIEvent::UNFREEZE_PANELS})
      repository->addEventListener(type, _onEvent);
    for (const char* type : {vantrel::graphics::M3GameEvent::BONUSMOVES_NULL_EVENT,
                             vantrel::graphics::M3GameEvent::PREPARE_APPLY_BOOSTER,
                             vantrel::graphics::M3GameEvent::APPLY_BOOSTER,
                             vantrel::analytics::M3AnalyticsEvent::BOOSTER_USE})
      played.dispatcher->addEventListener(type, _onEvent);
    played.settle();
  }
  ~Boosted() {
    // The repository is shared by all tests and outlives this object, while the listener captures
    // a pointer to it. Left registered, it would write into a destroyed list at the next freeze.
    M3Repository* repository = M3Repository::getInstance();
    for (const char* type : {vantrel::domain::UIEvent::FREEZE_PANELS, vantrel::domain::UIEvent::UNFREEZE_PANELS})
      repository->removeEventListener(type, _onEvent);
    // Members are destroyed in reverse order of declaration, so the screen and the view are gone
    // before the played game. The factory's pointers to them are cleared first so that nothing in
    // its teardown can follow them.
    played.factory->fieldWrapper = nullptr;
    played.factory->gameFieldUI = nullptr;
    // The user lives in the shared repository too and is emptied so that the counts do not carry
    // over into the next test.
    repository->setUser(Value());
  }

  vantrel::booster::BoosterController& controller() { return *played.boosters; }
  void press(const std::string& name, std::shared_ptr<vantrel::domain::BillingItem> item = nullptr) {
    // The event is a local, so it and the item attached to it are there for the handlers only
    // while the dispatch runs.
    BoosterEvent event(BoosterEvent::BOOSTER, name);
    event.associatedBillingItem = std::move(item);
    played.dispatcher->dispatchEvent(event);
  }
  void tap(int x, int y) {
    // The point is the centre of the cell, with cells 64 units wide: cell (3, 2) gives (224, 160).
    // The cell itself is passed along with it.
    InteractiveStoneMouseEvent event(InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
                                     foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32)),
                                     played.field->getCell(x, y));
    played.dispatcher->dispatchEvent(event);
  }
  // The oldest request still waiting gets `data` as its reply.
  void answer(const Value& data) {
    // A fatal failure in a helper leaves the helper alone, not the test that called it, so a test
    // that depends on a request being there checks sent itself.
    ASSERT_FALSE(sent.empty());
    // The callback is copied out and its entry erased before it runs. A reply may lead to a new
    // request, which would grow the list while an element of it was still in use.
    auto reply = sent.front().reply;
    sent.erase(sent.begin());
    reply(data);
  }
  // Being static, this can be used in the case tables before any level exists. Without an argument
  // the reply says that the use was accepted but carries no counts.
  static Value changed(const Value& boosters = Value::map()) {
    return Value::map({{"response", Value::map({{"changed", true}, {"boosters", boosters}})}});
  }
  int count(const std::string& booster) const { return M3Repository::getInstance()->user()->boosters()->getCount(booster); }
  // No booster in use becomes an empty string, the same spelling the case tables use for none.
  std::string inUse() { return controller().currentBooster().value_or(""); }
  int seen(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
  // Records of the replay text since `before`, of the given type ("3" a booster chosen, "4" a tap taken).
  static int records(const std::string& before, const char* type) {
    // The earlier text must be a prefix of the present one, so that cutting off its length leaves
    // what was added since. Take it inside the same test, after the level is built.
    const std::string text = m3::HeadlessGame::replayText().substr(before.size());
    // The separators on both sides keep the type exact: looking for ";3," does not match a record
    // that starts with ";13,".
    const std::string mark = std::string(";") + type + ",";
    int n = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++n;
    return n;
  }
  void setCount(const std::string& booster, int n) { M3Repository::getInstance()->user()->boosters()->setCount(booster, n); }

  std::shared_ptr<vantrel::DataSources> level;
  PlayedLevel played;
  Panel panel;
  Screen screen;
  Shop shop;
  Showing showing;
  vantrel::analytics::AmplitudeLevelStatistic statistics;
  std::vector<Sent> sent;
  std::vector<std::string> events;

 private:
  foundation::events::EventListener _onEvent;
};

// A regular stone in the middle of the board.
std::pair<int, int> middle(GameField& field) {
  // The search looks at squares growing around the centre: d = 0 is the centre cell alone, d = 1
  // the nine cells around it, and so on. Inner cells are looked at again, which costs time but
  // does not change the result.
  for (int d = 0; d < field.width(); ++d)
    for (int y = field.height() / 2 - d; y <= field.height() / 2 + d; ++y)
      for (int x = field.width() / 2 - d; x <= field.width() / 2 + d; ++x) {
        // The square soon reaches past the edges, so coordinates are checked before the field is
        // asked for a stone.
        if (x < 0 || y < 0 || x >= field.width() || y >= field.height()) continue;
        const GameStonePtr& stone = field.getStone(x, y);
        // The stone has to be an ordinary one without an effect, so that each board booster
        // accepts it and a case that wants a refusal can spoil it in one known way.
        if (stone && stone->stoneType()->regular && stone->isMovable() && stone->effect() == StoneEffect::NONE)
          return {x, y};
      }
  // A caller that cannot be sure of a match has to test for this pair before using it as a
  // position.
  return {-1, -1};
}

// Each case prepares a new level, presses one booster and then reads off everything the press
// could have caused: the booster in use, the shop, the events, the replay records and the
// requests. Extra moves need no target, so their press alone sends a request; a board booster
// sends one after a tap.
TEST(BoosterController, APressIsTakenOnlyWhenItsCountAndTheBoardAllowIt) {
  struct Case {
    const char* what;
    std::function<void(Boosted&)> before;
    const char* press;
    const char* inUse;  // the booster in use afterwards ("" for none)
    const char* shop;   // the window asked for ("" for none)
    int nulls;          // "bonusMovesNullEvent"
    int starts;         // booster records in the replay
    int requests;
  };
  auto lock = [](Boosted& b) { b.played.factory->interactionController->lock("BOSS_AI"); };
  auto showing = [](const char* state) {
    return [state](Boosted& b) {
      // The view belongs to the level, so the pointer given to the factory stays good for the
      // whole case. The state is captured as a pointer, which works because the callers pass
      // string literals.
      b.showing.state = state;
      b.played.factory->fieldWrapper = &b.showing;
    };
  };
  // Recorded presses and taken boosters are separate things. With paw waiting, pressing wand
  // leaves no booster in use, yet both presses are in the replay, hence 2 starts and no request. A
  // press refused by a lock, a running cycle or the shop leaves no record at all.
  const Case cases[] = {
      {"a board booster the player holds", nullptr, "wand", "wand", "", 0, 1, 0},
      {"none left opens the shop first", [](Boosted& b) { b.setCount("wand", 0); }, "wand", "", "BoosterShopTemplate top", 0, 0, 0},
      {"a negative count of a board booster opens the shop too", [](Boosted& b) { b.setCount("paw", -1); }, "paw", "",
       "BoosterShopTemplate top", 0, 0, 0},
      {"no extra moves left: the offer hears of it", nullptr, "bonusMoves", "", "", 1, 1, 0},
      {"a negative count of extra moves does nothing", nullptr, "bonusAskedMoves", "", "", 0, 0, 0},
      {"a locked board takes no board booster", lock, "wand", "", "", 0, 0, 0},
      {"extra moves pass a locked board", [&](Boosted& b) { lock(b); b.setCount("bonusMoves", 2); }, "bonusMoves",
       "bonusMoves", "", 0, 1, 1},
      {"the board view in another state", showing("bonusState"), "wand", "", "", 0, 0, 0},
      {"extra moves in another state", [&](Boosted& b) { showing("bonusState")(b); b.setCount("bonusMoves", 1); },
       "bonusMoves", "bonusMoves", "", 0, 1, 1},
      {"the board view playing", showing("playState"), "lollipop", "lollipop", "", 0, 1, 0},
      {"a move cycle running",
       [](Boosted& b) {
         generators::RandomGenerator choice;
         choice.initSeed(5);
         ASSERT_TRUE(b.played.playRandomMove(choice));
         b.played.step();
         // The lock named DEFAULT is lifted so that it cannot be what refuses the press. The
         // assertion after it confirms that the cycle is still running, which leaves the cycle as
         // the reason.
         b.played.factory->interactionController->unlock("DEFAULT");
         ASSERT_TRUE(b.played.timeline->cycleStarted());
       },
       "paw", "", "", 0, 0, 0},
      {"another booster choosing its target is cancelled", [](Boosted& b) { b.press("paw"); }, "wand", "", "", 0, 2, 0},
      {"the same booster pressed again is toggled off", [](Boosted& b) { b.press("move"); }, "move", "", "", 0, 2, 0},
      {"a board booster while another's request is on its way finds the board locked",
       [](Boosted& b) {
         // The tap sends paw's request and nobody answers it, so paw stays in use and the board
         // stays locked when the second press comes.
         b.press("paw");
         auto [x, y] = middle(*b.played.field);
         b.tap(x, y);
       },
       "wand", "paw", "", 0, 1, 1},
      {"extra moves while another's request is on its way leave it alone",
       [](Boosted& b) {
         // Without this the count would be 0 and the press would take the path for no extra moves
         // left, raising the null event instead of meeting the pending request.
         b.setCount("bonusMoves", 2);
         b.press("paw");
         auto [x, y] = middle(*b.played.field);
         b.tap(x, y);
       },
       "bonusMoves", "paw", "", 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boosted b;
    // The text is taken before the preparation runs, so presses made there count among the starts
    // as well.
    const std::string before = m3::HeadlessGame::replayText();
    if (c.before) c.before(b);
    b.press(c.press);
    EXPECT_EQ(b.inUse(), c.inUse);
    // The first character of an empty string is the terminating zero, so this expects a handler
    // exactly when a booster is named.
    EXPECT_EQ(b.controller().isHandler(), *c.inUse != 0);
    EXPECT_EQ(b.shop.opened.empty() ? std::string() : b.shop.opened.front(), c.shop);
    EXPECT_EQ(b.seen(vantrel::graphics::M3GameEvent::BONUSMOVES_NULL_EVENT), c.nulls);
    EXPECT_EQ(Boosted::records(before, "3"), c.starts);
    EXPECT_EQ(static_cast<int>(b.sent.size()), c.requests);
    EXPECT_EQ(b.seen(vantrel::domain::UIEvent::FREEZE_PANELS), c.requests) << "frozen around each request";
    // A choice highlights its button; only board boosters have one.
    const std::string chosen = c.inUse;
    const bool chosenOnBoard = chosen == "wand" || chosen == "lollipop" || chosen == "paw" || chosen == "move";
    // For no booster the text looked for is a bare "select ", which no recorded call equals; for
    // extra moves it names a button that must not have been selected. Both must give false.
    EXPECT_EQ(std::count(b.panel.calls.begin(), b.panel.calls.end(), std::string("select ") + c.inUse) > 0, chosenOnBoard);
    // Cancelling has to work from each state the table reaches, including one with nothing in use
    // and one with a request still unanswered.
    b.controller().useCancel();
    EXPECT_FALSE(b.controller().isHandler());
  }
}

// Each case brings paw to the point where the server has to decide, then feeds it one outcome.
// What a use books must happen completely or not at all, while the locks and the buttons must come
// back either way.
TEST(BoosterController, TheReplyDecidesTheUseAndARefusedOneGivesTheButtonsBack) {
  struct Case {
    const char* what;
    Value reply;  // none: the network fails instead
    bool applied;
    int pawsLeft;
    bool otherLock = false;  // the opponent's turn holds the board meanwhile
  };
  // It is the presence of "changed" that decides, not its value. In the second case it is false
  // and the paw is still used, but the count stays 2 because the reply carries none. In the third
  // it is absent, so even the count of 0 sent along is ignored.
  const Case cases[] = {
      {"changed, with the counts", Boosted::changed(Value::map({{"paw", 1}})), true, 1},
      {"changed set to false still counts", Value::map({{"response", Value::map({{"changed", false}})}}), true, 2},
      {"no changed: refused", Value::map({{"response", Value::map({{"boosters", Value::map({{"paw", 0}})}})}}), false, 2},
      {"an error reply", Value::map({{"error", "no money"}}), false, 2},
      {"refused while another lock holds the board", Value::map({{"response", Value::map()}}), false, 2, true},
      {"the network fails", Value(), false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boosted b;
    auto [x, y] = middle(*b.played.field);
    ASSERT_GE(x, 0);
    // Holding the stones by shared pointer keeps them alive after they leave the board, so a new
    // stone cannot turn up at an old address and be mistaken for one of them.
    std::vector<GameStonePtr> line;
    for (int i = 0; i < b.played.field->width(); ++i)
      if (const GameStonePtr& s = b.played.field->getStone(i, y)) line.push_back(s);
    b.press("paw");
    b.tap(x, y);
    ASSERT_EQ(b.sent.size(), 1u);
    EXPECT_EQ(b.sent[0].call, "level.booster");
    EXPECT_EQ(b.sent[0].booster, "paw");
    EXPECT_FALSE(b.sent[0].delayed);
    EXPECT_TRUE(b.played.factory->interactionController->isLocked("BOOSTER")) << "locked while the server decides";
    EXPECT_FALSE(b.panel.buttonsOn());
    // The whole list is compared, so this also shows that no apply or analytics event went out
    // before the server answered.
    EXPECT_EQ(b.events, std::vector<std::string>{"freezePanels"});
    // The second lock is taken after the tap; taken earlier, it would have refused the press
    // itself.
    if (c.otherLock) b.played.factory->interactionController->lock("BOSS_AI");
    if (c.reply.isNone()) {
      // The method is copied before the list is cleared, since the entry holds the test's
      // reference to it. The reply callback is never called in this case, just as when no answer
      // arrives.
      auto method = b.sent[0].method;
      b.sent.clear();
      method->getOnRetryAction()(nullptr);
    } else {
      b.answer(c.reply);
    }
    if (c.otherLock) {
      EXPECT_FALSE(b.panel.buttonsOn()) << "the other lock keeps them off";
      b.played.factory->interactionController->unlock("BOSS_AI");
    }
    b.played.settle();
    EXPECT_FALSE(b.controller().isHandler());
    EXPECT_FALSE(b.played.factory->interactionController->isLocked());
    EXPECT_EQ(b.count("paw"), c.pawsLeft);
    EXPECT_EQ(b.played.counter->getValue("paw"), c.applied ? 1 : 0) << "the level's count of used boosters";
    EXPECT_EQ(b.statistics.boosterUses("paw"), c.applied ? 1 : 0);
    EXPECT_EQ(b.seen(vantrel::analytics::M3AnalyticsEvent::BOOSTER_USE), c.applied ? 1 : 0);
    EXPECT_EQ(b.seen(vantrel::graphics::M3GameEvent::APPLY_BOOSTER), c.applied ? 1 : 0);
    EXPECT_EQ(b.seen(vantrel::domain::UIEvent::UNFREEZE_PANELS), c.reply.isNone() ? 0 : 1)
        << "every reply unfreezes the panels; a network error sends none";
    if (!c.otherLock) { EXPECT_TRUE(b.panel.buttonsOn()) << "the buttons the request turned off are back"; }
    // The stones are looked for over the whole board and not just in their row, because a stone
    // that had merely moved would otherwise pass as taken.
    const bool lineGone = std::none_of(line.begin(), line.end(), [&](const GameStonePtr& s) {
      for (int yy = 0; yy < b.played.field->height(); ++yy)
        for (int xx = 0; xx < b.played.field->width(); ++xx)
          if (b.played.field->getStone(xx, yy) == s) return true;
      return false;
    });
    EXPECT_EQ(lineGone, c.applied) << "the paw took the whole row";
    EXPECT_EQ(b.played.movesUsed(), 0) << "a booster is no move";
  }
}

TEST(BoosterController, TheLevelsInjectorMakesTheTitlesControllerWithItsBoardAndHandlers) {
  Boosted b;
  // This builds a second controller beside the level's live one, to look at what the injector puts
  // into it. The mapped lookup further down must still return the live one.
  auto made = b.played.injector->instantiateUnmapped<pollek::booster::PollekBoosterController>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->factory(), b.played.factory);
  for (const char* name : {"wand", "bonusMoves", "move", "lollipop", "bonusAskedMoves", "paw"})
    EXPECT_NE(made->getHandlerById(name), nullptr) << name;
  // Three of these names are used as start boosters in the next test. They are requested from the
  // server without having a handler here.
  for (const char* name : {"makeSuper", "makeIceCream", "explodeSquare", "bonus_moves_wand"})
    EXPECT_EQ(made->getHandlerById(name), nullptr) << name;
  EXPECT_EQ(b.played.injector->getInstance<vantrel::booster::BoosterController>().get(), b.played.boosters.get())
      << "one controller per level";
  // The extra controller is shut down by hand while the level it was wired to still exists.
  made->preDestroy();
}

TEST(BoosterController, StartBoostersAreRequestedInTheOrderChosenAndBookedByArrival) {
  Boosted b;
  M3Repository* repository = M3Repository::getInstance();
  // Not in any sorted order: the choice's own order is kept.
  repository->selectedStartBoosters = Value::map({{"makeSuper", true}, {"explodeSquare", true}, {"makeIceCream", true}});
  b.controller().useStartBoosters();
  // The choice lives in the shared repository, so it is emptied at once. The requests have already
  // been made from it and do not need it any more.
  repository->selectedStartBoosters = Value::map();
  ASSERT_EQ(b.sent.size(), 3u);
  const std::vector<std::pair<std::string, bool>> expected{{"makeSuper", true}, {"explodeSquare", true}, {"makeIceCream", false}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(b.sent[i].booster, expected[i].first);
    EXPECT_EQ(b.sent[i].delayed, expected[i].second) << "all but the last travel with the last";
  }
  int applied = 0;
  auto onApplied = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++applied; });
  b.played.dispatcher->addEventListener(vantrel::graphics::M3GameEvent::APPLY_START_BOOSTERS, onApplied);
  // The replies go out in the order of the requests: makeSuper is accepted, explodeSquare is
  // refused, makeIceCream is accepted. After two of the three the start must still be held back,
  // and the refusal in the middle must not stop it in the end.
  b.answer(Boosted::changed());
  b.answer(Value::map({{"response", Value::map()}}));
  EXPECT_EQ(applied, 0);
  b.answer(Boosted::changed());
  b.played.dispatcher->removeEventListener(vantrel::graphics::M3GameEvent::APPLY_START_BOOSTERS, onApplied);
  EXPECT_EQ(applied, 1) << "after the last reply";
  EXPECT_EQ(b.played.counter->getValue("makeSuper"), 1);
  EXPECT_EQ(b.played.counter->getValue("explodeSquare"), 0) << "its reply said nothing changed";
  EXPECT_EQ(b.played.counter->getValue("makeIceCream"), 1);
  // Three requests share a single freeze, unlike board boosters, which freeze the panels once for
  // each request.
  EXPECT_EQ(b.seen(vantrel::domain::UIEvent::FREEZE_PANELS), 1);
  EXPECT_EQ(b.seen(vantrel::domain::UIEvent::UNFREEZE_PANELS), 0) << "frozen until the next unfreeze of any sender";
}

// The effects the board view was asked to show.
struct ShownEffects : vantrel::graphics::layers::EffectsLayer {
  // The effect is written as text with its cell, such as "wand at 4,3", so one comparison covers
  // the name, the place and the number of effects.
  void showConcreteEffect(const ConcreteEffect* effect, int x, int y, int, const Direction*) override {
    shown.push_back(std::string(effect->name()) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string> shown;
};

// Stones are matched by identity, so a new stone of the same kind in the same cell does not count
// as the old one.
bool onBoard(GameField& field, const GameStonePtr& stone) {
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x)
      if (field.getStone(x, y) == stone) return true;
  return false;
}

TEST(BoosterHandlers, EachBoardBoosterTakesTheStonesItNames) {
  struct Case {
    const char* booster;
    // The stones the booster on (x, y) must take off the board.
    std::function<bool(const GameStone& target, const GameStone& other)> takes;
    const char* effect;  // the effect the view shows on the target ("" for none)
  };
  // The three rules differ in reach: paw takes the target's row and column, lollipop the unblocked
  // stones of the target's type wherever they lie, and wand the target alone, which is why it
  // compares addresses.
  const Case cases[] = {
      {"paw", [](const GameStone& t, const GameStone& o) { return o.posX() == t.posX() || o.posY() == t.posY(); }, ""},
      {"lollipop",
       [](const GameStone& t, const GameStone& o) { return o.stoneType() == t.stoneType() && o.notBlocked(); }, ""},
      {"wand", [](const GameStone& t, const GameStone& o) { return &o == &t; }, "wand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    Boosted b;
    ShownEffects effects;
    // The level's own effects layer is remembered and put back after the booster has played out,
    // because the recording one is a local and is destroyed before the level.
    auto* views = b.played.factory->effects;
    b.played.factory->effects = &effects;
    auto [x, y] = middle(*b.played.field);
    // This is a copy of the pointer and not a reference into the field, so the target stays alive
    // after the booster has removed it.
    const GameStonePtr target = b.played.field->getStone(x, y);
    std::vector<GameStonePtr> taken;
    for (int yy = 0; yy < b.played.field->height(); ++yy)
      for (int xx = 0; xx < b.played.field->width(); ++xx)
        if (const GameStonePtr& s = b.played.field->getStone(xx, yy); s && c.takes(*target, *s)) taken.push_back(s);
    // With an empty set the loop over the taken stones would pass without checking anything.
    ASSERT_GT(taken.size(), 0u);
    const std::string before = m3::HeadlessGame::replayText();
    b.press(c.booster);
    b.tap(x, y);
    EXPECT_EQ(Boosted::records(before, "4"), 1) << "the tap is recorded for the replay";
    b.answer(Boosted::changed());
    b.played.settle();
    b.played.factory->effects = views;
    // Just the stones the rule names are judged. Others may vanish too when the refilled board
    // makes matches of its own.
    for (const GameStonePtr& s : taken) EXPECT_FALSE(onBoard(*b.played.field, s)) << s->posX() << "," << s->posY();
    EXPECT_FALSE(b.played.cascadeHashes.empty()) << "a booster cycle ran";
    EXPECT_EQ(b.played.movesUsed(), 0);
    EXPECT_FALSE(b.controller().isHandler());
    EXPECT_FALSE(b.played.factory->interactionController->isLocked());
    const std::vector<std::string> shown =
        *c.effect ? std::vector<std::string>{std::string(c.effect) + " at " + std::to_string(x) + "," + std::to_string(y)}
                  : std::vector<std::string>{};
    EXPECT_EQ(effects.shown, shown);
  }
}

TEST(BoosterHandlers, ATapTheBoosterRefusesKeepsItWaiting) {
  struct Case {
    const char* booster;
    std::function<void(GameStone&)> spoil;
    int recorded;  // the lollipop records even a refused tap, the wand does not
  };
  // The first three spoil the same kind of stone in different ways for lollipop, and the last
  // gives the stone an effect that wand does not take. In each case the refusal must send no
  // request and leave the booster chosen.
  const Case cases[] = {
      {"lollipop", [](GameStone& s) { s.sandLevel = 1; }, 1},
      {"lollipop", [](GameStone& s) { s.amberLevel = 1; }, 1},
      {"lollipop", [](GameStone& s) { s.inkElementLevel = 2; }, 1},
      {"wand", [](GameStone& s) { s.effect(StoneEffect::CLEW); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.booster);
    Boosted b;
    auto [x, y] = middle(*b.played.field);
    GameStone& spoilt = *b.played.field->getStone(x, y);
    // The stone is changed after the board has settled and before the press, so it is already
    // spoilt when the booster judges the tap.
    c.spoil(spoilt);
    const std::string before = m3::HeadlessGame::replayText();
    b.press(c.booster);
    b.tap(x, y);
    EXPECT_EQ(Boosted::records(before, "4"), c.recorded);
    EXPECT_TRUE(b.sent.empty());
    EXPECT_EQ(b.inUse(), c.booster) << "still waiting for a stone it takes";
    b.controller().useCancel();
    EXPECT_FALSE(b.controller().isHandler());
  }
}

TEST(BoosterHandlers, ExtraMovesAddTheShopItemsMovesOrTheGamesOwn) {
  struct Case {
    const char* booster;
    Value item;  // the shop item that bought them, none for none
    int added;
  };
  // A shop item's own number wins when it is above zero: 7 gives 7 moves. An item with 0 falls
  // back to the game's setting of 5, the same as having no item at all.
  const Case cases[] = {
      {"bonusMoves", Value(), 5},
      {"bonusMoves", Value::map({{"id", "m7"}, {"rewards", Value::array({Value::map({{"name", "bonusMoves"}, {"movesCount", 7}})})}}), 7},
      {"bonusMoves", Value::map({{"id", "m0"}, {"rewards", Value::array({Value::map({{"name", "bonusMoves"}, {"movesCount", 0}})})}}), 5},
      {"bonusAskedMoves", Value(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.booster) + " " + (c.item.isNone() ? "" : c.item["id"].toString()));
    Boosted b;
    // The player starts with 0 and -1 of these, and neither would send a request.
    b.setCount(c.booster, 1);
    // The lock is there to be passed and then lifted: the press must get through it, and after the
    // reply no lock may remain, not even this one.
    b.played.factory->interactionController->lock("BOSS_AI");
    // The moves are read beforehand because the level's own number does not matter here; the check
    // is on the difference.
    const int moves = b.played.counter->getValue(LevelCounter::HAS_MOVES);
    b.press(c.booster, c.item.isNone() ? nullptr : std::make_shared<vantrel::domain::BillingItem>(c.item));
    ASSERT_EQ(b.sent.size(), 1u) << "no target to wait for";
    b.answer(Boosted::changed(Value::map({{c.booster, 0}})));
    EXPECT_EQ(b.played.counter->getValue(LevelCounter::HAS_MOVES), moves + c.added);
    EXPECT_EQ(b.count(c.booster), 0);
    EXPECT_FALSE(b.controller().isHandler());
    EXPECT_FALSE(b.played.factory->interactionController->isLocked()) << "every lock lifted";
    EXPECT_TRUE(b.panel.buttonsOn());
  }
}

TEST(BoosterController, InTestModeABoosterCostsNothingAndAsksNoServer) {
  Boosted b;
  b.controller().testBooster(std::string(vantrel::booster::BoosterController::TEST_BOOSTER));
  // Outside test mode a press with no wand left opens the shop, so wand being in use afterwards
  // shows that the count was not asked for.
  b.setCount("wand", 0);
  auto [x, y] = middle(*b.played.field);
  const GameStonePtr target = b.played.field->getStone(x, y);
  b.press("wand");
  EXPECT_EQ(b.inUse(), "wand") << "no count needed";
  b.tap(x, y);
  // No answer comes between the tap and this line. The booster has to be applied by the tap
  // itself, or the target would still be on the board.
  b.played.settle();
  EXPECT_FALSE(onBoard(*b.played.field, target));
  EXPECT_FALSE(b.controller().isHandler());
  EXPECT_TRUE(b.sent.empty());
  // The count must stay at 0 and not drop to -1, and the level's counter and the statistics must
  // not book the use either.
  EXPECT_EQ(b.count("wand"), 0);
  EXPECT_EQ(b.played.counter->getValue("wand"), 0);
  EXPECT_EQ(b.statistics.boosterUses("wand"), 0);
  EXPECT_EQ(b.seen(vantrel::domain::UIEvent::FREEZE_PANELS), 0);
  EXPECT_EQ(b.seen(vantrel::domain::UIEvent::UNFREEZE_PANELS), 0);
  // The board is still told that a booster was applied; what test mode leaves out is the request,
  // the panel freeze and the bookkeeping.
  EXPECT_EQ(b.seen(vantrel::graphics::M3GameEvent::APPLY_BOOSTER), 1);
  int applied = 0;
  auto onApplied = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++applied; });
  b.played.dispatcher->addEventListener(vantrel::graphics::M3GameEvent::APPLY_START_BOOSTERS, onApplied);
  b.controller().useStartBoosters();
  b.played.dispatcher->removeEventListener(vantrel::graphics::M3GameEvent::APPLY_START_BOOSTERS, onApplied);
  EXPECT_EQ(applied, 1) << "start boosters at once";
  EXPECT_TRUE(b.sent.empty());
}

}  // namespace
}  // namespace playtest
