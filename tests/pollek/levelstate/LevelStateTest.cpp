// The title's level state on a plain application context: a demo level
// taken from a "level.begin" reply, built in its own context, opened, ended
// and torn down; the refused levels and the network failure's two ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/Value.h"
#include "foundation/errors/Error.h"
#include "vantrel/DataSources.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include <algorithm>
#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/PollekTutorialLevelState.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/tutorial/TutorialEvent.h"
#include "vantrel/tutorial/TutorialEventData.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/IGameConfiguration.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/state/loadTasks/WarmUpArmaturePool.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

#ifndef M3_SOURCE_DIR
#error "the level state tests need M3_SOURCE_DIR"
#endif

namespace {

using foundation::Value;
using vantrel::graphics::M3GameEvent;
using Requests = std::vector<std::string>;

// Reads the whole file in binary mode, so its bytes arrive unchanged; number 2 reads
// "level_2.xml". A file that can't be opened gives an empty string and no error here, so the
// failure shows only later, when a state is given that text as its level.
std::string demoLevelText(int number) {
  std::ifstream in(std::filesystem::path(M3_SOURCE_DIR) / "content" / "levels" / "location_1" /
                       ("level_" + std::to_string(number) + ".xml"),
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Wraps a level's text as {"response": {"data": text}}, the shape in which the tests hand a level
// over as the answer to "level.begin".
Value levelReply(const std::string& text) { return Value::map({{"response", Value::map({{"data", text}})}}); }

// The configuration the level state is built with. It maps nothing unless `character` is set, so a
// test must set the flag before the level is initialized. It derives from foundation::Object as
// well, because the injector takes its values as Objects.
struct NoLogicClasses : foundation::Object, vantrel::IGameConfiguration {
  void configureMatch3LogicClasses(const std::shared_ptr<inject::Injector>& injector) override {
    // A singleton, so whatever asks the level's injector for the controller shares one character.
    if (character) injector->map(inject::reflection::classOf<vantrel::graphics::hero::CharacterController>()).asSingleton();
  }
  // The board character, when a test asks for it.
  bool character = false;
};

// Holds every level as a file whose check value does not match.
class RefusingLevels : public vantrel::location::LevelsManager {
 public:
  // Says yes for any number, which sends the state here for the level's text instead of to the
  // server's reply.
  bool hasLevel(std::int32_t) override { return true; }
  // The throw is the point: the state has to turn it into a refusal rather than let it escape from
  // the reply's handling.
  std::string getLevelData(std::int32_t, bool) override { throw foundation::errors::Error(HASH_MISMATCH); }
};

// Gives each test a fresh application context whose dialogs are recorded rather than opened and
// whose time moves only through frames(). The repository, the connector, the tween clock and the
// current juggler are process-wide, so SetUp and TearDown put them back by hand; whatever a test
// changes there beyond that it must restore itself.
class LevelStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tween clock (delayed calls) joins the clock current when it starts.
    tween::Tween::destroy();
    // From here delayed calls run on the fixture's clock, so nothing timed happens until a test
    // calls frames().
    lumen::animation::Juggler::setCurrent(&clock);
    app = std::make_shared<mvc::framework::impl::Context>();
    // The extension goes in before initialize(), as it supplies the IEventDispatcher fetched from
    // the injector further down.
    app->install<mvc::extensions::eventDispatcher::EventDispatcherExtension>();
    app->initialize();
    auto& i = *app->injector();
    // Casts to foundation::Object while the concrete type is still known. The cast matters for a
    // class with several bases, such as NoLogicClasses, where the Object part and the interface
    // part may lie at different addresses.
    auto value = [](auto object) { return Value(std::static_pointer_cast<foundation::Object>(object)); };
    i.map<vantrel::IGameConfiguration>().toValue(value(logic));
    i.map<vantrel::windows::dialogManager::DialogManager>().toValue(value(dialogs));
    i.map<vantrel::sound::SoundManager>().toValue(value(std::make_shared<vantrel::sound::SoundManager>()));
    // The lose command finds no level state current there, and stops.
    i.map<vantrel::state::StateManager>().toValue(value(std::make_shared<vantrel::state::StateManager>()));
    dispatcher = i.getInstance<foundation::events::IEventDispatcher>();
    // The state takes the number it asks for from here: "lvl1" becomes lv 1 in "level.begin". The
    // repository outlives a test, so this also undoes a "lvl2" left by an earlier one.
    vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl1");
    drain();
  }
  void TearDown() override {
    // The recorded requests hold the states they name, as an open window would.
    dialogs->requests.clear();
    // Queued calls are answered while the context still exists, since a handler may belong to
    // something built from it.
    drain();
    app->destroy();
    // The tween clock joined the fixture's juggler, so it goes first. The juggler is a member of
    // the fixture, and leaving it current would keep a pointer to a destroyed object for the next
    // test.
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  static vantrel::net::ApiConnector* connector() { return vantrel::net::ApiConnector::getInstance(); }
  // Calls left by an earlier test reach no state.
  static void drain() {
    // answer() serves one call and returns false when none is left, so the empty loop runs until
    // the queue is empty, including calls queued by a handler meanwhile. A state still alive
    // receives the error as its reply.
    while (connector()->answer(Value::map({{"error", "drained"}}))) {
    }
  }

  // Creates the state through the application's injector without mapping it, so its dependencies
  // come from SetUp's mappings; a test that swaps a service must do so before this call. Nothing
  // is loaded yet.
  template <class State = pollek::states::PollekLevelState>
  std::shared_ptr<State> makeState(std::shared_ptr<vantrel::state::GameStateData> data = nullptr) {
    auto state = app->injector()->template instantiateUnmapped<State>();
    state->setData(std::move(data));
    // The listeners are added before loadServerData(), because completion and refusal are
    // dispatched while the reply is being answered and would otherwise be missed.
    state->addEventListener(vantrel::state::StateEvent::REQUEST_STATE, heard);
    state->addEventListener(vantrel::state::StateEvent::REQUEST_RELOAD_STATE, heard);
    state->addEventListener(vantrel::state::GameState::COMPLETE_LOAD_SERVER_DATA, heard);
    return state;
  }
  // Through "level.begin" with the level in the reply, then built and opened.
  template <class State = pollek::states::PollekLevelState>
  std::shared_ptr<State> openLevel(int number = 1) {
    // The order is fixed: the reply must be in before initialize() builds from it, and start()
    // needs the built level. `number` only picks the file; the number sent in the call still comes
    // from selectedLevel. On return the goal dialog's request is already recorded, so tests clear
    // the requests before looking for their own.
    auto state = makeState<State>();
    state->loadServerData();
    // EXPECT and not ASSERT, since ASSERT returns without a value and can't be used in a function
    // that returns the state.
    EXPECT_TRUE(connector()->answer(levelReply(demoLevelText(number))));
    state->initialize();
    state->start();
    return state;
  }
  // Moves time in steps of a sixtieth of a second, as a running game would, so work started in one
  // frame gets the following ones. The span is rounded up to whole frames and may overshoot by
  // about one, so tests keep a margin around the moment they check.
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) clock.advanceTime(1.0f / 60);
  }
  // Names only, in the order asked for, to compare with a Requests list; the parameters stay in
  // dialogs->requests.
  Requests requested() const {
    Requests names;
    for (const auto& r : dialogs->requests) names.push_back(r.name);
    return names;
  }
  // Dispatches on the application's dispatcher, where the level state listens, and returns when
  // the listeners have run. What a state does at once can be checked on the next line; what it
  // delays needs frames().
  void gameEvent(const std::string& type, Value data = Value()) {
    M3GameEvent event(type, std::move(data));
    dispatcher->dispatchEvent(event);
  }

  lumen::animation::Juggler clock;
  std::shared_ptr<NoLogicClasses> logic = std::make_shared<NoLogicClasses>();
  std::shared_ptr<mvc::framework::impl::Context> app;
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  std::shared_ptr<foundation::events::IEventDispatcher> dispatcher;
  // Copies of the requests to change state, in the order heard. heardTypes notes the type of each
  // event heard, the end of loading included.
  std::vector<std::shared_ptr<vantrel::state::StateEvent>> stateRequests;
  std::vector<std::string> heardTypes;
  // The event belongs to its sender and may be gone once dispatch returns, so a StateEvent is
  // copied to be looked at later. An event of another class leaves only its type.
  foundation::events::EventListener heard = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    heardTypes.push_back(e.type());
    if (auto* request = dynamic_cast<vantrel::state::StateEvent*>(&e))
      stateRequests.push_back(std::make_shared<vantrel::state::StateEvent>(*request));
  });
};

// The types a built level state listens for on the application's dispatcher. The test below checks
// that each has a listener after initialize() and none after stop(), so a listener the state gains
// should be added here to be covered.
const std::vector<std::string> kLevelEvents{"level_preview_finish", "moveEnd",       "bonusCleanCycleEnd",
                                            "shuffleAnalitics",     "levelComplete", "levelFail",
                                            "scores_change",        "loseCommandComplete"};

// Runs the whole life of a level three times on one context, so anything a round leaves behind,
// such as a queued call, a listener or a child context, fails a check in that round or the next.
TEST_F(LevelStateTest, ALevelIsAnnouncedBuiltOpenedAndTornDownWithNothingLeft) {
  for (int round = 0; round < 3; ++round) {
    auto state = makeState();
    state->loadServerData();
    // Not answered yet, so the call can be inspected as it would be sent. Exactly one is expected:
    // loading must not ask twice.
    const auto queued = connector()->queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].method->method(), "level.begin");
    Value params = Value::map();
    // The method writes its parameters into the map it is given, so the map has to exist
    // beforehand.
    queued[0].method->addParamsIntoDictionary(params);
    EXPECT_EQ(params["lv"].toInt(), 1);
    EXPECT_TRUE(params["sendLevel"].toBool()) << "no level pack holds it";
    ASSERT_TRUE(connector()->answer(levelReply(demoLevelText(1))));
    // Already heard here, because answer() runs the reply's handlers before it returns.
    EXPECT_EQ(heardTypes.back(), "completeLoadServerData");

    state->initialize();
    ASSERT_NE(state->injector(), nullptr);
    ASSERT_NE(state->getGameField(), nullptr);
    ASSERT_NE(state->timeline(), nullptr);
    EXPECT_EQ(state->getCounter()->getValue(vantrel::game::LevelCounter::HAS_MOVES) > 0, true)
        << "the moves goal went to the counter";
    for (const auto& type : kLevelEvents) EXPECT_TRUE(dispatcher->hasEventListener(type)) << type;

    dialogs->requests.clear();
    state->start();
    // No preview on a one-screen level: the goal dialog opens at once, and
    // its closing starts the game.
    ASSERT_EQ(requested(), (Requests{"GoalTemplate"}));
    EXPECT_TRUE(dialogs->requests[0].top);
    auto goal = std::dynamic_pointer_cast<vantrel::windows::dialogManager::DialogWindowParams>(dialogs->requests[0].params);
    ASSERT_TRUE(goal && goal->callback);
    // The recorder opens no window, so the test plays the closing by calling the callback itself.
    // The frames after it let the start go through the clock.
    goal->callback();
    frames(0.1f);
    EXPECT_TRUE(state->timeline()->isGameStarted());

    state->unlockStateAssets();
    state->stop();
    // stop() lets go of the injector and the field, so anything a test needs from them has to be
    // fetched before it.
    EXPECT_EQ(state->injector(), nullptr);
    EXPECT_EQ(state->getGameField(), nullptr);
    for (const auto& type : kLevelEvents) EXPECT_FALSE(dispatcher->hasEventListener(type)) << type;
    EXPECT_TRUE(app->children().empty()) << "the level's context is gone";
    // Otherwise the next round's check of the last type heard could pass on this round's event.
    heardTypes.clear();
  }
}

// The statistics a level reports are its own: what the last level left is
// cleared before the next is built; the session's counts carry on.
TEST_F(LevelStateTest, ALevelStartsItsStatisticsAfreshAndKeepsTheSessions) {
  using vantrel::analytics::CategoryLevels;
  // Each static gets a value other than its cleared one, so a field the reset forgets is noticed.
  CategoryLevels::availableMovesList = {4, 7, -1};
  CategoryLevels::squaresCount = 3;
  CategoryLevels::activatedSwipesCount = 2;
  CategoryLevels::simpleCombBonus = 9;
  CategoryLevels::countCombMissed = 5;
  CategoryLevels::boosterUsed = true;
  CategoryLevels::paymentUsed = true;
  CategoryLevels::progress = 0.5;
  CategoryLevels::addBuyedBooster("paw", true);
  CategoryLevels::attemptsBySession = 4;
  CategoryLevels::LEVELS_OPENED = 6;
  auto state = openLevel(1);
  EXPECT_TRUE(CategoryLevels::availableMovesList.empty());
  EXPECT_TRUE(CategoryLevels::buyedBoosters.empty());
  // The four stood at 3, 2, 9 and 5, a sum of 19. If the reset missed only countCombMissed, the
  // sum would be 5.
  EXPECT_EQ(CategoryLevels::squaresCount + CategoryLevels::activatedSwipesCount + CategoryLevels::simpleCombBonus +
                CategoryLevels::countCombMissed,
            0);
  EXPECT_FALSE(CategoryLevels::boosterUsed || CategoryLevels::paymentUsed);
  EXPECT_EQ(CategoryLevels::progress, 0);
  EXPECT_EQ(CategoryLevels::attemptsBySession, 4);
  EXPECT_EQ(CategoryLevels::LEVELS_OPENED, 6);
  state->stop();
  // These statics outlive the test and no level clears them, so they are put back for the tests
  // that follow.
  CategoryLevels::attemptsBySession = 0;
  CategoryLevels::LEVELS_OPENED = 0;
}

// The status travels as the event's data and chooses the way: -1 asks for the lose dialog, while
// -2 and -3 ask for no dialog and run the lose command, noticed here by its "changeState" event.
TEST_F(LevelStateTest, AFailWaitsHalfASecondThenOffersMovesOrRunsTheLoseCommand) {
  struct Case {
    int status;
    Requests dialogs;
    bool lose;
  };
  for (const Case& c : {Case{-1, {"GameLoseTemplate"}, false}, Case{-2, {}, true}, Case{-3, {}, true}}) {
    auto state = openLevel();
    dialogs->requests.clear();
    bool lose = false;
    auto onLose = foundation::events::EventListener::lambda([&](foundation::events::Event&) { lose = true; });
    dispatcher->addEventListener("changeState", onLose);
    gameEvent("levelFail", Value(c.status));
    // Two checks bracket the half second: nothing after about 0.4 s, the outcome after about 0.6
    // s. Checking at 0.5 s itself would depend on how the frames round.
    frames(0.4f);
    EXPECT_TRUE(requested().empty() && !lose) << c.status << ": too early";
    frames(0.2f);
    EXPECT_EQ(requested(), c.dialogs) << c.status;
    EXPECT_EQ(lose, c.lose) << c.status;
    // The listener writes to a local of this round, so it must go before that local does.
    dispatcher->removeEventListener("changeState", onLose);
    state->stop();
  }
}

// Both ends leave something waiting on the clock. stop() has to cancel it, or a dialog would be
// requested for a level already torn down.
TEST_F(LevelStateTest, AStopBeforeTheLoseWindowOrTheWinPresentationCancelsIt) {
  for (const char* end : {"levelFail", "levelComplete"}) {
    auto state = openLevel();
    // At gold the win waits for its presentation. One point lower the win dialog is asked for at
    // once, and there would be nothing to cancel.
    state->getCounter()->setCounterValue(vantrel::game::LevelCounter::SCORES, state->dataSources()->starsData()->gold);
    dialogs->requests.clear();
    gameEvent(end, Value(-1));
    state->stop();
    // Longer than either wait, the half second of a fail or the little over a second of a win at
    // gold.
    frames(2);
    EXPECT_TRUE(requested().empty()) << end;
  }
}

// The same event is given to two states. The base state opens the retry dialog with the parameters
// it received; the title's state opens the life loss first and packs the retry dialog's name and
// those parameters inside, so the retry can follow. The pointers are compared because the very
// same object must come through.
TEST_F(LevelStateTest, TheLoseCommandsEndOpensTheRetryDialogOrTheTitlesLifeLoss) {
  auto lose = std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::LevelLoseWindowParams>(nullptr, false,
                                                                                                         nullptr, nullptr);
  {
    auto state = openLevel<vantrel::state::ExtendedLevelState>();
    dialogs->requests.clear();
    // The parameters travel inside a Value, which holds them as an Object, hence the cast.
    gameEvent("loseCommandComplete", Value(std::static_pointer_cast<foundation::Object>(lose)));
    ASSERT_EQ(requested(), (Requests{"RetryDialog"}));
    EXPECT_EQ(dialogs->requests[0].params, lose);
    state->stop();
  }
  auto state = openLevel();
  dialogs->requests.clear();
  gameEvent("loseCommandComplete", Value(std::static_pointer_cast<foundation::Object>(lose)));
  ASSERT_EQ(requested(), (Requests{"LooseLifeTemplate"}));
  auto params = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::LooseLifeWindowParams>(
      dialogs->requests[0].params);
  ASSERT_TRUE(params);
  EXPECT_EQ(params->dialogLevelLose, "RetryDialog");
  EXPECT_EQ(params->dataLevelLose, lose);
  state->stop();
}

// Covers both sides of the gold limit. With `below` at 1 the score is gold - 1, which gives 2
// stars and the win dialog at once; with 0 it is gold itself, which gives 3 stars and the
// animation in between.
TEST_F(LevelStateTest, AWinAtGoldShowsTheTripleStarsFirstOneBelowOpensTheWinDialog) {
  for (int below : {1, 0}) {
    auto state = openLevel();
    dialogs->requests.clear();
    const int gold = state->dataSources()->starsData()->gold;
    // Set before the event, as the score is read and rated while "levelComplete" is handled.
    state->getCounter()->setCounterValue(vantrel::game::LevelCounter::SCORES, gold - below);
    gameEvent("levelComplete");
    // The win is reported at once, before any presentation or dialog.
    const auto queued = connector()->queued();
    // The level's "level.begin" was answered in openLevel(), so the one call left is the report of
    // the win.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].method->method(), "level.end");
    Value params = Value::map();
    queued[0].method->addParamsIntoDictionary(params);
    EXPECT_EQ(params["scores"].toInt(), gold - below);
    EXPECT_EQ(params["star"].toInt(), below ? 2 : 3);
    EXPECT_TRUE(params["completed"].toBool());
    // Left in the queue, this call would stand before the next round's "level.begin" and take the
    // reply meant for it.
    drain();
    if (below) {
      EXPECT_EQ(requested(), (Requests{"GameWinTemplate"}));
      EXPECT_TRUE(dialogs->requests[0].top);
      EXPECT_EQ(state->lastStar(), 2) << "one point below gold is silver";
    } else {
      EXPECT_TRUE(requested().empty()) << "the board's character leaves first";
      // The wait is kept even here, where no character is mapped.
      frames(1.2f);
      ASSERT_EQ(requested(), (Requests{"PopupAnimationTripleStar"}));
      auto animation = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::AnimationDialogParams>(
          dialogs->requests[0].params);
      ASSERT_TRUE(animation && animation->callback1);
      // Plays the end of the animation by hand, with the parameter the state supplied; only then
      // may the win dialog be asked for.
      animation->callback1(animation->param);
      EXPECT_EQ(requested(), (Requests{"PopupAnimationTripleStar", "GameWinTemplate"}));
      EXPECT_EQ(state->lastStar(), 3);
    }
    state->stop();
  }
}

// The level's character is sent out before the triple stars, which wait
// the time it answers.
TEST_F(LevelStateTest, AWinAtGoldSendsTheBoardCharacterOutBeforeTheTripleStars) {
  // Set before openLevel(), because the mapping is decided while the level is being built.
  logic->character = true;
  auto state = openLevel();
  std::vector<std::string> hero;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    // The cast is unchecked, so this listener may be added only for HeroEvent types.
    hero.push_back(static_cast<vantrel::game::events::HeroEvent&>(e).stateDescription()->animationToPlay);
  });
  // The dispatcher of the level's own context, where hero events travel, and not the fixture's. It
  // is fetched now because the state has no injector after stop().
  auto ed = state->injector()->getInstance<foundation::events::IEventDispatcher>();
  ed->addEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
  dialogs->requests.clear();
  state->getCounter()->setCounterValue(vantrel::game::LevelCounter::SCORES, state->dataSources()->starsData()->gold);
  gameEvent("levelComplete");
  // Checked before any frame: the character is sent off while the event is handled, and only the
  // stars wait.
  EXPECT_EQ(hero, std::vector<std::string>{"characterOut"});
  // Still nothing at about 1.05 s, and the animation by about 1.15 s, so the character's answer
  // puts the wait between the two.
  frames(1.05f);
  EXPECT_TRUE(requested().empty());
  frames(0.1f);
  EXPECT_EQ(requested(), (Requests{"PopupAnimationTripleStar"}));
  ed->removeEventListener(vantrel::game::events::HeroEvent::PLAY, listener);
  state->stop();
}

// The two ways out differ in the request as well as the target: a restart asks for a reload of the
// level state with the reload flag set, while leaving asks for the map in the ordinary way and
// names the location to show.
TEST_F(LevelStateTest, RestartAndLeavingAskForTheirStates) {
  auto state = openLevel();
  state->replayState();
  state->finishState();
  ASSERT_EQ(stateRequests.size(), 2u);
  EXPECT_EQ(stateRequests[0]->type(), "request_reload_state");
  EXPECT_EQ(stateRequests[0]->stateId(), "level_state");
  ASSERT_TRUE(stateRequests[0]->stateData());
  EXPECT_TRUE(stateRequests[0]->stateData()->reload);
  EXPECT_EQ(stateRequests[1]->type(), "request_state");
  EXPECT_EQ(stateRequests[1]->stateId(), "map_state");
  ASSERT_TRUE(stateRequests[1]->stateData() && stateRequests[1]->stateData()->location);
  EXPECT_EQ(stateRequests[1]->stateData()->location->location, 1);
  state->stop();
}

TEST_F(LevelStateTest, ARefusedLevelGoesBackToTheMapWithAMessage) {
  // A level without its balance block, one refused for its check value, and
  // an error reply: none completes the load as if it were in.
  struct Case {
    std::string name;
    Value reply;
    std::shared_ptr<vantrel::location::LevelsManager> levels;
    // A piece of the refusal's text that must be found in it, not the whole text.
    std::string reason;
  };
  std::string noBalance = demoLevelText(1);
  // Searched without the closing bracket, so an opening tag with attributes is found too.
  const auto open = noBalance.find("<balance");
  const auto close = noBalance.find("</balance>");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  // Removes the block with both its tags. The closing tag is 10 characters long, so with `open` at
  // 100 and `close` at 150 this erases 60 characters, the closing tag's last one included.
  noBalance.erase(open, close + std::string("</balance>").size() - open);
  const std::vector<Case> cases{
      {"no balance", levelReply(noBalance), nullptr, "balance"},
      {"check value", Value::map({{"response", Value::map()}}), std::make_shared<RefusingLevels>(), "Level hash mistmatch!"},
      {"error reply", Value::map({{"error", "timeout"}}), nullptr, "level.begin"},
  };
  for (const Case& c : cases) {
    // Mapped for this case alone and before the state is made. The case's reply carries no level
    // data, so the text can only be asked of this manager.
    if (c.levels)
      app->injector()->map<vantrel::location::LevelsManager>().toValue(
          Value(std::static_pointer_cast<foundation::Object>(c.levels)));
    auto state = makeState();
    dialogs->requests.clear();
    stateRequests.clear();
    heardTypes.clear();
    state->loadServerData();
    ASSERT_TRUE(connector()->answer(c.reply)) << c.name;
    EXPECT_NE(state->refusal().find(c.reason), std::string::npos) << c.name << ": " << state->refusal();
    EXPECT_EQ(std::count(heardTypes.begin(), heardTypes.end(), "completeLoadServerData"), 0) << c.name;
    // One request and no more, and a reload of the map, unlike the plain request made when a level
    // is left by finishState().
    ASSERT_EQ(stateRequests.size(), 1u) << c.name;
    EXPECT_EQ(stateRequests[0]->type(), "request_reload_state");
    EXPECT_EQ(stateRequests[0]->stateId(), "map_state");
    ASSERT_EQ(requested(), (Requests{"AlertDialog"})) << c.name;
    // Without this the error reply that follows would run with the refusing manager still mapped,
    // and the next SetUp is not what clears it within this loop.
    if (c.levels) app->injector()->unmap<vantrel::location::LevelsManager>();
  }
}

// The call is left unanswered and its two handlers are run directly, as the choice after a failure
// would run them.
TEST_F(LevelStateTest, ANetworkFailureOffersTheSameCallAgainOrTheMap) {
  auto state = makeState();
  state->loadServerData();
  auto node = connector()->queue().empty() ? nullptr : connector()->queue().front();
  ASSERT_TRUE(node);
  ASSERT_TRUE(node->method()->getOnRetryAction());
  node->method()->getOnRetryAction()(node);
  // Two, because the first call is still in the queue: the test never answered it, and the retry
  // adds to it.
  EXPECT_EQ(connector()->queued().size(), 2u) << "the same call queued again";
  node->method()->getOnRejectAction()(node);
  ASSERT_EQ(stateRequests.size(), 1u);
  EXPECT_EQ(stateRequests[0]->type(), "request_reload_state");
  EXPECT_EQ(stateRequests[0]->stateId(), "map_state");
  // Once the map is chosen, a late retry must not start the level again.
  EXPECT_FALSE(node->method()->getOnRetryAction()) << "its handlers are cleared";
}

}  // namespace

namespace {

// Uses no fixture, so it sets up its own clock and has to withdraw it at the end.
TEST(WarmUpArmaturePoolTask, DestroyedBeforeThePoolIsFullItLeavesTheClock) {
  lumen::animation::Juggler clock;
  lumen::animation::Juggler::setCurrent(&clock);
  // Sixty armatures of a kind no library draws: the pool stays short of full.
  vantrel::graphics::StoneAssets assets;
  auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
  assets.appendConfig(*config, R"({"red": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 60}})");
  vantrel::graphics::pools::ArmaturePool::init(config);
  // A precondition: with a full pool the task would have nothing to load and would never join the
  // clock.
  ASSERT_FALSE(vantrel::graphics::pools::ArmaturePool::ready());
  {
    auto task = std::make_shared<vantrel::state::loadTasks::WarmUpArmaturePool>();
    ASSERT_TRUE(task->needLoad());
    task->loadInternal();
    EXPECT_TRUE(clock.contains(task.get()));
    // Called while the pool is still short, when the task is waiting for further frames. The clock
    // must let go of it here, before the scope ends and the task with it.
    task->destroy();
    EXPECT_FALSE(clock.contains(task.get()));
  }
  clock.advanceTime(1.0f / 60);  // a frame after the task is gone reaches nothing
  // The pool is static, so its sixty wanted armatures would carry over into later tests.
  vantrel::graphics::pools::ArmaturePool::reset();
  lumen::animation::Juggler::setCurrent(nullptr);
}


// Notes the music asked for.
class NotingSounds : public vantrel::sound::SoundManager {
 public:
  // Notes the id, then lets the real manager act, so the state meets its usual behaviour.
  void playMusic(const std::string& id, bool muteChange) override {
    music.push_back(id);
    SoundManager::playMusic(id, muteChange);
  }
  void playSound(const std::string& id) override {
    played.push_back(id);
    SoundManager::playSound(id);
  }
  std::vector<std::string> music;
  std::vector<std::string> played;
};

// Every level state runs through the tutorial level state; only the title's
// tutorial level state acts as one.
TEST_F(LevelStateTest, UnderATutorialTheBoardWaitsForTheStepAndHintsAreLocked) {
  struct Case {
    bool tutorial;
  };
  // The same steps run on both states, so each count shows what the tutorial state adds and that
  // the ordinary one keeps silent.
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.tutorial ? "tutorial level" : "ordinary level");
    auto sounds = std::make_shared<NotingSounds>();
    // SetUp has already mapped a manager, so that mapping is removed first; the swap comes before
    // makeState() for the state to receive this one.
    app->injector()->unmap<vantrel::sound::SoundManager>();
    app->injector()->map<vantrel::sound::SoundManager>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(sounds)));
    int lockHints = 0, postStart = 0, finished = 0, stops = 0, stopLevel = -1;
    auto onLock = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++lockHints; });
    dispatcher->addEventListener("lockHints", onLock);
    auto onState = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
      if (e.type() == vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_STARTED) ++postStart;
      if (e.type() == vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_FINISHED) ++finished;
      // The stop is recognised by its data and not by its type, so a started or finished event
      // that carried data would be counted as well. `stopLevel` stays -1 until one is heard.
      if (auto* stop = dynamic_cast<vantrel::tutorial::TutorialEvent*>(&e); stop && stop->data) {
        ++stops;
        stopLevel = stop->data->level;
      }
    });
    std::shared_ptr<vantrel::tutorial::TutorialLevelState> state;
    if (c.tutorial)
      state = makeState<pollek::states::PollekTutorialLevelState>();
    else
      state = makeState<pollek::states::PollekLevelState>();
    for (const char* type : {vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_STARTED,
                             vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_FINISHED,
                             vantrel::tutorial::TutorialEvent::TUTORIAL_LEVEL_STOP})
      state->addEventListener(type, onState);
    EXPECT_EQ(state->stateName(), c.tutorial ? "tutorial_level" : "level_state");
    // Must precede loadServerData(), which reads the number; the stop event later reports this
    // same 2.
    vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl2");
    state->loadServerData();
    ASSERT_TRUE(connector()->answer(levelReply(demoLevelText(2))));
    state->initialize();
    ASSERT_TRUE(state->builderDO());
    if (c.tutorial) {
      EXPECT_FALSE(state->builderDO()->hand);
    }
    state->show();
    EXPECT_EQ(sounds->music, std::vector<std::string>{}) << "the goal dialog's jingle leads into the music";
    dialogs->requests.clear();
    state->start();
    state->active(true);  // as the loader makes it once shown
    EXPECT_EQ(lockHints, c.tutorial ? 1 : 0);
    ASSERT_EQ(requested(), (Requests{"GoalTemplate"}));
    auto goal = std::dynamic_pointer_cast<vantrel::windows::dialogManager::DialogWindowParams>(dialogs->requests[0].params);
    ASSERT_TRUE(goal && goal->callback);
    goal->callback();
    frames(0.1f);
    EXPECT_TRUE(state->timeline()->isGameStarted());
    // The tutorial flag holds the level: it cannot end, shuffle or apply start boosters.
    EXPECT_EQ(state->timeline()->tutorial, c.tutorial);
    // The tutorial is announced only after the goal dialog has closed, and once.
    EXPECT_EQ(postStart, c.tutorial ? 1 : 0);
    if (c.tutorial) {
      // Lifts the hold on the timeline; the finish is announced separately, by tutorialFinish().
      state->completeTutorial();
      EXPECT_FALSE(state->timeline()->tutorial);
    }
    state->tutorialFinish();
    EXPECT_EQ(finished, c.tutorial ? 1 : 0);
    state->unlockStateAssets();
    state->active(false);
    state->stop();
    EXPECT_EQ(stops, 1) << "every level state says it stops";
    EXPECT_EQ(stopLevel, 2);
    // A state no longer active starts no tutorial.
    state->startTutorial();
    // Still the earlier count, so the late startTutorial() announced nothing.
    EXPECT_EQ(postStart, c.tutorial ? 1 : 0);
    dispatcher->removeEventListener("lockHints", onLock);
    dialogs->requests.clear();
    drain();
  }
}

// A tutorial level with a mechanic to preview shows its help first; the
// help's closing starts the tutorial.
TEST_F(LevelStateTest, ATutorialLevelPreviewsItsMechanicBeforeItsTutorialStarts) {
  using vantrel::tutorial::HelpObject;
  namespace P = vantrel::windows::dialogManager::dialogWindowParams;
  // Taken from the list rather than written as a number. It has to differ from NONE's id, which is
  // the answer expected once the preview has been watched.
  const int mechanic = HelpObject::ALL[1]->id;
  for (const bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "with a preview" : "without one");
    auto sounds = std::make_shared<NotingSounds>();
    app->injector()->unmap<vantrel::sound::SoundManager>();
    app->injector()->map<vantrel::sound::SoundManager>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(sounds)));
    auto state = makeState<pollek::states::PollekTutorialLevelState>();
    vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl2");
    state->loadServerData();
    ASSERT_TRUE(connector()->answer(levelReply(demoLevelText(2))));
    state->initialize();
    auto previews = state->dataSources()->mechanicsPreview();
    ASSERT_TRUE(previews);
    // Drops the level's own previews, so the only one is the item added below. This comes after
    // initialize(), which provides the data source, and before start().
    previews->items.clear();
    if (preview) previews->addItem(0, mechanic, 0);
    state->start();
    state->active(true);
    ASSERT_FALSE(dialogs->requests.empty());
    auto goal = std::dynamic_pointer_cast<P::GameGoalWindowParams>(dialogs->requests.back().params);
    ASSERT_TRUE(goal && goal->callback);
    dialogs->requests.clear();
    goal->callback();
    frames(0.1f);
    if (preview) {
      ASSERT_EQ(requested(), (Requests{"TutorTemplate"}));
      auto help = std::dynamic_pointer_cast<P::HelpDialogParams>(dialogs->requests[0].params);
      ASSERT_TRUE(help && help->callback);
      EXPECT_EQ(help->level, 2);
      EXPECT_EQ(help->tutorialId, mechanic);
      // Asked for the place the item was added to, the queue now answers NONE: opening the help
      // already marks it as watched, before it is closed.
      EXPECT_EQ(previews->getPreviewMechanicId(0, 0), HelpObject::NONE->id) << "watched";
      EXPECT_FALSE(state->timeline()->isGameStarted()) << "the help is up";
      // Closing the help is what lets the game go on; without a preview the goal dialog's closing
      // does it alone. Both ways meet below with the game started and the tutorial flag set.
      help->callback();
      frames(0.1f);
    } else {
      EXPECT_EQ(requested(), Requests{});
    }
    EXPECT_TRUE(state->timeline()->isGameStarted());
    EXPECT_TRUE(state->timeline()->tutorial);
    EXPECT_FALSE(state->needOpenNextLevel());
    state->addOpenEffect("startBomb");
    // The last sound asked for, so the effect must have played its own just now.
    EXPECT_EQ(sounds->played.back(), "5_Magi_ball_appear");
    state->unlockStateAssets();
    state->active(false);
    state->stop();
    dialogs->requests.clear();
    drain();
  }
}

}  // namespace
