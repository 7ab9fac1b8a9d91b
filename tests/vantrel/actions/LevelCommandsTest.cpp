// The level's commands route their events to the board's parts.
#include <gtest/gtest.h>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/commands/ContinueGameCommand.h"
#include "vantrel/game/commands/InteractionCommand.h"
#include "vantrel/game/commands/SwipeCommand.h"
#include "vantrel/game/commands/UpdateMovesCountCommand.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/commands/GameLoseCommand.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/LevelLoseWindowParams.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace actionstest {
namespace {

using namespace vantrel::graphics;
using vantrel::game::commands::ContinueGameCommand;
using vantrel::game::commands::InteractionCommand;

// The default member initialisers build the parts before the constructor body runs, so the command
// receives finished objects although they are declared further down. Fixture and command then
// share each part, and the tests read what the command did from the parts themselves.
struct Hints {
  Hints() {
    command.hints = hints;
    command.friendHelp = friendHelp;
    command.platformGlowLayer = glow;
    command.squareAnimations = squares;
    command.superStoneAnimations = supers;
    command.sandAnimations = sand;
  }
  // Adds up the starts of the three idle timers. One start per part raises the sum by 3, but so
  // would three starts of a single part, so the test below also checks timerRunning on each of
  // them.
  int idleRestarts() const { return squares->timerStarts + supers->timerStarts + sand->timerStarts; }
  std::shared_ptr<layers::HintsLayer> hints = std::make_shared<layers::HintsLayer>();
  std::shared_ptr<layers::FriendHelpLayer> friendHelp = std::make_shared<layers::FriendHelpLayer>();
  std::shared_ptr<layers::PlatformGlowLayer> glow = std::make_shared<layers::PlatformGlowLayer>();
  std::shared_ptr<fish::SquareAnimations> squares = std::make_shared<fish::SquareAnimations>();
  std::shared_ptr<fish::SuperStoneAnimations> supers = std::make_shared<fish::SuperStoneAnimations>();
  std::shared_ptr<fish::SandAnimations> sand = std::make_shared<fish::SandAnimations>();
  InteractionCommand command;
};

// The delay depends on the data being a number, the friend help on there being data at all. No
// data gives delay 5 and frees the friend help, 2 gives delay 2 and keeps it locked, and "soon"
// falls back to 5 but still keeps it locked.
TEST(InteractionCommand, UnlockTakesTheEventsNumberAndFreesTheFriendHelpOnlyWithoutData) {
  struct Case {
    foundation::Value data;
    double delay;
    bool friendLocked;
  } cases[] = {{foundation::Value(), 5, false}, {foundation::Value(2), 2, true}, {foundation::Value("soon"), 5, true}};
  for (const Case& c : cases) {
    // A new fixture per case, so the delay and locks left by one case cannot satisfy the next.
    Hints h;
    h.hints->lock();
    h.friendHelp->lock();
    M3GameEvent event("unlockHints", c.data);
    // The command gets just the address of this local event, so the event has to be alive while
    // unlockHints runs.
    h.command.event = &event;
    h.command.unlockHints();
    EXPECT_FALSE(h.hints->locked());
    EXPECT_EQ(h.hints->unlockDelay, c.delay);
    EXPECT_EQ(h.friendHelp->locked, c.friendLocked);
  }
}

// Starts are counted across the whole test, so the totals 3, 6 and 9 mean that activating,
// deactivating and locking each restart the three idle countdowns. Deactivating leaves hints and
// friend help unlocked; it takes the separate lockHints call to lock them.
TEST(InteractionCommand, StoppingHintsStopsTheHelpTimersAndRestartsTheIdleCountdowns) {
  Hints h;
  h.command.activateHints();
  EXPECT_TRUE(h.friendHelp->timerRunning && h.glow->timerRunning);
  EXPECT_EQ(h.idleRestarts(), 3);
  h.command.deactivateHints();
  EXPECT_FALSE(h.friendHelp->timerRunning || h.glow->timerRunning);
  EXPECT_TRUE(h.squares->timerRunning && h.supers->timerRunning && h.sand->timerRunning);
  EXPECT_EQ(h.idleRestarts(), 6);
  EXPECT_FALSE(h.hints->locked() || h.friendHelp->locked);
  h.command.lockHints();
  EXPECT_EQ(h.idleRestarts(), 9);
  EXPECT_TRUE(h.hints->locked() && h.friendHelp->locked);
}

// The combo is cleared in both passes, while the input lock depends on the cycle: without one the
// board ends up unlocked, with one it stays locked. That is why the loop variable itself serves as
// the expected value of isLocked.
TEST(ContinueGameCommand, UnlocksTheBoardOnlyWhenNoCycleRuns) {
  for (bool cycle : {false, true}) {
    Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
    // Two locks under different names, so the pass without a cycle starts from a board that is
    // held twice and must still end up free.
    level.input()->lock("DEFAULT");
    level.input()->lock("SWAP");
    if (cycle) level.timeline->startCycle(2);
    auto score = std::make_shared<ScoreController>();
    // Raises the combo first; otherwise the check for 0 would pass even if execute never touched
    // it.
    score->incrementCombo();
    ContinueGameCommand command;
    command._timeLine = level.timeline;
    command._scoreController = score;
    command.execute();
    EXPECT_EQ(score->getCombo(), 0) << cycle;
    EXPECT_EQ(level.input()->isLocked(), cycle) << cycle;
  }
}

// Plays both the field UI and its moves panel, so a call that goes from the UI to the panel ends
// in one counter.
class CountingPanel : public foundation::Object,
                      public vantrel::ui::field::interfaces::IGameFieldUI,
                      public vantrel::ui::field::interfaces::IMovesPanel {
 public:
  // The accessor is const but hands out a mutable panel, hence the cast on this.
  IMovesPanel* movesPanel() const override { return const_cast<CountingPanel*>(this); }
  void updateMovesCount() override { ++updates; }
  int updates = 0;
};

TEST(UpdateMovesCountCommand, RedrawsTheMovesPanelAndToleratesAHeadlessBoard) {
  CountingPanel panel;
  vantrel::game::commands::UpdateMovesCountCommand command;
  // Runs before a field UI is set, which must neither crash nor count. The total after the second
  // call is therefore 1 and not 2.
  command.execute();
  command._gameFieldUi = &panel;
  command.execute();
  EXPECT_EQ(panel.updates, 1);
}

// Notes the calls without passing them to the base class, so no chain is built. The strings also
// tell whether a stone came along, as "start" against "start-none" and "next" against
// "next-stone".
class RecordingSwipes : public controllers::SwipeController {
 public:
  void startSwipe(GameStone* stone) override { calls.push_back(stone ? "start" : "start-none"); }
  void nextSwipe(GameStone* stone) override { calls.push_back(stone ? "next-stone" : "next"); }
  void endSwipe() override { calls.push_back("end"); }
  std::vector<std::string> calls;
};

// The start event carries the stone at (1, 1) and it reaches the controller. The next event
// carries a cell in place of a stone, and the recorded "next" shows that nextSwipe received null.
TEST(SwipeCommand, TheNextStepNeverNamesAStone) {
  Level level({"RGBY", "GBYR", "YRGB", "BYRG"});
  auto swipes = std::make_shared<RecordingSwipes>();
  vantrel::game::commands::SwipeCommand command;
  command.swipeController = swipes;
  vantrel::graphics::events::SwipeEvent start(vantrel::graphics::events::SwipeEvent::SWIPE_START, level.stone(1, 1));
  command.event = &start;
  command.swipeStart();
  vantrel::graphics::events::SwipeEvent next(vantrel::graphics::events::SwipeEvent::SWIPE_NEXT, nullptr, level.field->getCell(2, 1));
  command.event = &next;
  command.swipeNext();
  command.swipeEnd();
  EXPECT_EQ(swipes->calls, (std::vector<std::string>{"start", "next", "end"}));
}

// Answers yes to the near-miss question without a board. The empty list and null given to the base
// do not matter for isFuuu, because the override never reads them.
class NearMiss : public fuuu::FuuuChecker {
 public:
  NearMiss() : FuuuChecker({}, nullptr) {}
  bool isFuuu() override { return true; }
};

// Sets up a lost level 14 with a recording dialog manager and a queueing API connector, and hears
// the events the command sends. The command is declared after the parts it uses, so it is
// destroyed before them; that matters for the dispatcher, which it holds as a raw pointer.
struct Lose {
  Lose() {
    // The checker is mapped in the injector handed to the level state, and its answer of true
    // comes back as the data of the failLevel event.
    levelInjector->map<fuuu::FuuuChecker>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(std::make_shared<NearMiss>())));
    states->currentState(std::make_shared<vantrel::state::ExtendedLevelState>(14, levelInjector));
    command = std::make_shared<vantrel::game::commands::GameLoseCommand>();
    command->_ed = dispatcher.get();
    command->_dialogManager = dialogs;
    command->_stateManager = states;
    command->_apiConnector = api;
    for (const char* type : {"failLevel", "play", "loseCommandComplete"}) dispatcher->addEventListener(type, listener);
  }
  // The listener captures this fixture, so it has to leave the dispatcher before the members it
  // writes to are gone.
  ~Lose() {
    for (const char* type : {"failLevel", "play", "loseCommandComplete"})
      dispatcher->removeEventListener(type, listener);
    levelInjector->teardown();
  }
  std::shared_ptr<inject::Injector> levelInjector = std::make_shared<inject::Injector>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs =
      std::make_shared<testsupport::RecordingDialogManager>();
  std::shared_ptr<vantrel::state::StateManager> states = std::make_shared<vantrel::state::StateManager>();
  std::shared_ptr<vantrel::net::ApiConnector> api = std::make_shared<vantrel::net::ApiConnector>();
  std::shared_ptr<vantrel::game::commands::GameLoseCommand> command;
  std::vector<std::string> heard;
  foundation::Value failData;
  std::shared_ptr<vantrel::windows::LevelLoseWindowParams> params;
  foundation::events::EventListener listener =
      foundation::events::EventListener::lambda([this](foundation::events::Event& event) {
        // Hero events are noted with the animation they ask for, so "play:playerLoser" checks
        // event and animation in one string. The early return keeps the plain type from being
        // noted as well.
        if (auto* hero = dynamic_cast<vantrel::game::events::HeroEvent*>(&event)) {
          heard.push_back("play:" + hero->stateDescription()->animationToPlay);
          return;
        }
        heard.push_back(event.type());
        if (auto* fail = dynamic_cast<vantrel::analytics::M3AnalyticsEvent*>(&event)) failData = fail->data();
        // The cast gives null when the payload is something other than the lose window's
        // parameters, which is why the test asserts params before reading it.
        if (auto* game = dynamic_cast<M3GameEvent*>(&event))
          params = std::dynamic_pointer_cast<vantrel::windows::LevelLoseWindowParams>(game->data().asObject());
      });
};

TEST(GameLoseCommand, ReportsTheLossAndOpensTheLostDialogWhenTheServerAnswers) {
  // The configuration is a singleton, so the value set here would reach later tests; the last line
  // of this test puts it back to 0.
  vantrel::ApplicationConfig::getInstance()->testAB(3);
  Lose lose;
  lose.command->execute();
  // loseCommandComplete is still absent here: it must wait for the server's answer, and until then
  // the wait screen is up.
  EXPECT_EQ(lose.heard, (std::vector<std::string>{"failLevel", "play:playerLoser"}));
  EXPECT_EQ(lose.failData.toBool(), true) << "the near-miss answer goes with the failure";
  EXPECT_TRUE(lose.dialogs->waitScreenVisible && lose.dialogs->waitScreenLoader);
  ASSERT_EQ(lose.api->queued().size(), 1u);
  const std::shared_ptr<vantrel::net::Method> call = lose.api->queued()[0].method;
  EXPECT_EQ(call->method(), "level.end");
  foundation::Value params = foundation::Value::map();
  call->addParamsIntoDictionary(params);
  EXPECT_EQ(params["lv"].toInt(), 14);
  EXPECT_EQ(params["scores"].toInt(), 0);
  EXPECT_EQ(params["star"].toInt(), 0);
  // Checking the type as well keeps a missing entry from passing for false.
  EXPECT_TRUE(params["completed"].isBool() && !params["completed"].toBool());
  EXPECT_EQ(params["testAB"].toInt(), 3);
  lose.command.reset();  // the command map lets go; the pending reply keeps it
  lose.api->answer(foundation::Value::map(
      {{"response", foundation::Value::map({{"ended", foundation::Value::map({{"level", 14}})}})}}));
  // The reply lands in the shared repository: the result becomes "level_failed" and the ended
  // level is read from response.ended, here 14.
  auto& result = vantrel::domain::M3Repository::getInstance()->levelResult();
  EXPECT_EQ(result.result(), "level_failed");
  ASSERT_TRUE(result.endedLevel());
  EXPECT_EQ(result.endedLevel()->level(), 14);
  EXPECT_FALSE(lose.dialogs->waitScreenVisible);
  EXPECT_EQ(lose.heard.back(), "loseCommandComplete");
  ASSERT_TRUE(lose.params);
  // The command has already queued level.end itself, and the window's parameters carry false for
  // sending it.
  EXPECT_FALSE(lose.params->sendEndLevel);
  EXPECT_EQ(lose.params->state, lose.states->currentState());
  vantrel::ApplicationConfig::getInstance()->testAB(0);
}

TEST(GameLoseCommand, AReplyWithoutResponseStillOpensTheDialogAndChangesNothing) {
  Lose lose;
  auto& result = vantrel::domain::M3Repository::getInstance()->levelResult();
  // A marker value: if the reply without a response wrote any result, "before" would be gone.
  result.result("before");
  lose.command->execute();
  lose.api->answer(foundation::Value::map({{"error", "timeout"}}));
  EXPECT_EQ(result.result(), "before");
  EXPECT_FALSE(lose.dialogs->waitScreenVisible);
  EXPECT_EQ(lose.heard.back(), "loseCommandComplete");
  // Clears the marker from the shared repository so that later tests do not find it.
  result.clean();
}

TEST(GameLoseCommand, OutsideTheLevelStateNothingHappens) {
  Lose lose;
  // A plain GameState replaces the level state. The command must then stop before its first event
  // and before it queues a server call.
  lose.states->currentState(std::make_shared<vantrel::state::GameState>());
  lose.command->execute();
  EXPECT_TRUE(lose.heard.empty());
  EXPECT_TRUE(lose.api->queued().empty());
}

}  // namespace
}  // namespace actionstest
