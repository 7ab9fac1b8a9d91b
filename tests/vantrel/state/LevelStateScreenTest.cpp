// How the level state drives its board screen: the screen the level's
// injector maps is told of the level in a fixed order, of each move's end,
// and let go at the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/DataSources.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace {

namespace ifc = vantrel::ui::field::interfaces;
using foundation::Value;

// One object for the screen and its panels, noting every call the level makes.
struct Screen : vantrel::ui::field::GameFieldUITempPlaceHolder, ifc::IGameFieldUI {
  std::vector<std::string> calls;
  // Every panel is this same object, so calls to different panels land in one list and their order
  // relative to each other can be checked.
  ifc::IRequirementsPanel* requirements() const override { return self(); }
  ifc::IBoostersPanel* boostersPanel() const override { return self(); }
  ifc::IScorePanel* scoresPanel() const override { return self(); }
  ifc::IMovesPanel* movesPanel() const override { return self(); }
  // Noting a null injector differently makes the expected "injection" entry prove that a real one
  // arrived.
  void updateGameInjection(inject::Injector* injector) override { calls.push_back(injector ? "injection" : "no injector"); }
  void updateGameMode() override { calls.push_back("mode"); }
  // Each type is added after a space in the order given, so a stone goal and a mark goal give
  // "goals: stone mark", and an empty list gives "goals:".
  void updateAllCounters(const ifc::RequirementList& goals) override {
    std::string names;
    for (const auto& goal : goals) names += " " + goal->getType();
    calls.push_back("goals:" + names);
  }
  void updateCounters() override { calls.push_back("counters"); }
  void onEndMove(vantrel::game::LevelCounter*, bool success) override {
    calls.push_back(success ? "end of move: success" : "end of move: miss");
  }
  void clearContainer() override { calls.push_back("clear"); }
  std::string lvlNum(const std::string& value) override {
    calls.push_back("level " + value);
    return value;
  }
  // Declaring this override hides any other maxScores of the base class, so the using-declaration
  // after it brings them back into view.
  int maxScores(int value) override {
    calls.push_back("max score " + std::to_string(value));
    return value;
  }
  using GameFieldUITempPlaceHolder::maxScores;
  // The quotes keep an empty name visible: nothing locked and nothing next reads "locked 0 next
  // ''".
  void setLockedBoosters(const std::vector<std::string>& locked, const std::string& next) override {
    calls.push_back("locked " + std::to_string(locked.size()) + " next '" + next + "'");
  }
  void setMedalScores(const std::shared_ptr<vantrel::dataSourcesObjs::StarsDataSource>& stars) override {
    calls.push_back(stars ? "medals" : "no medals");
  }
  void startAnimation() override { calls.push_back("start"); }
  // The getters are const but hand out panels that can be changed, so the const is cast away. That
  // is well defined here because the tests create their Screen objects as non-const.
  Screen* self() const { return const_cast<Screen*>(this); }
};

TEST(LevelStateScreen, TheLevelTellsItsScreenOfTheLevelInOrderThenOfEachMoveAndLetsItGo) {
  auto injector = std::make_shared<inject::Injector>();
  auto screen = std::make_shared<Screen>();
  // Mapped under the interface the level asks for, and before initLevelDependedUI, which looks the
  // screen up.
  injector->map<ifc::IGameFieldUI>().toValue(Value(std::static_pointer_cast<foundation::Object>(screen)));
  auto level = std::make_shared<vantrel::DataSources>();
  // Of the four requirements only stone and mark reach the screen as goals. The scores entry
  // supplies the maximum of 900, although the gold medal stands at 30, and moves is left out of
  // the goals.
  level->parseData(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},)"
                   R"("stars":{"bronze":10,"silver":20,"gold":30},)"
                   R"("requirements":[{"type":"moves","count":20},{"type":"scores","count":900},)"
                   R"({"type":"stone","stone":"red","count":5},{"type":"mark","count":2}]})");
  auto state = std::make_shared<vantrel::state::LevelState>(12, injector);
  state->dataSources(level);
  state->initLevelDependedUI();
  ASSERT_EQ(state->getUI(), screen.get());
  // The whole list is compared, so an extra, missing or misplaced call fails. The injection comes
  // first and the start animation last, after everything on the screen has been filled in.
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"injection", "mode", "max score 900", "goals: stone mark",
                                                     "level 12", "locked 0 next ''", "medals", "counters", "start"}));
  // Emptied before each further step, so that the next comparison holds that step's calls alone.
  screen->calls.clear();
  foundation::events::Event moveEnd("moveEnd");
  state->onPlayerMoveEnd(moveEnd);
  EXPECT_EQ(screen->calls, std::vector<std::string>{"end of move: miss"}) << "no board: no success";
  screen->calls.clear();
  // The level lets go of the screen after clearing it. The test's own pointer keeps the screen
  // alive, so its list can still be read.
  state->stop();
  EXPECT_EQ(screen->calls, std::vector<std::string>{"clear"});
  EXPECT_EQ(state->getUI(), nullptr);
}

// The boosters panel hears which boosters the player has not unlocked yet
// and the next to unlock; the booster controller takes the panel and, on a
// replayed level, the test booster, so that the replay spends nothing.
TEST(LevelStateScreen, TheLevelLocksTheBoostersNotYetUnlockedAndReplaysInTestMode) {
  // With initBoosters doing nothing, the controller builds no boosters and just takes the panel
  // and the test booster from the level.
  struct Controller : vantrel::booster::BoosterController {
    void initBoosters() override {}
  };
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // The numbers decide what is locked: paw at 5 and lollipop at 30 are, wand at 0 is not. The
  // lower of the two locked numbers makes paw the next one.
  repository->setBoostersAvailability(Value::map({{"paw", 5}, {"lollipop", 30}, {"wand", 0}}));
  // A seed of -1 means an ordinary level and 7 a replay. Each pass builds its own injector, screen
  // and controller, so nothing carries over from the first to the second.
  for (const int replaySeed : {-1, 7}) {
    SCOPED_TRACE(replaySeed);
    auto injector = std::make_shared<inject::Injector>();
    auto screen = std::make_shared<Screen>();
    auto controller = std::make_shared<Controller>();
    injector->map<ifc::IGameFieldUI>().toValue(Value(std::static_pointer_cast<foundation::Object>(screen)));
    injector->map<vantrel::booster::BoosterController>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(controller)));
    auto level = std::make_shared<vantrel::DataSources>();
    level->parseData(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},)"
                     R"("requirements":[{"type":"moves","count":20}]})");
    auto state = std::make_shared<vantrel::state::LevelState>(2, injector);
    state->dataSources(level);
    auto data = std::make_shared<vantrel::state::GameStateData>();
    data->replaySeed = replaySeed;
    // The seed is in place before the UI is set up, since it decides whether the controller gets
    // the test booster.
    state->setData(data);
    state->initLevelDependedUI();
    // Searched for anywhere in the list, as the full order of calls is already covered by the test
    // above.
    EXPECT_NE(std::find(screen->calls.begin(), screen->calls.end(), "locked 2 next 'paw'"), screen->calls.end())
        << "paw and lollipop wait for their levels; paw comes first";
    EXPECT_EQ(controller->boostersUI(), screen.get());
    EXPECT_EQ(controller->testBooster(), replaySeed == -1 ? std::nullopt : std::optional<std::string>("test"));
    state->stop();
  }
  // The repository is shared and outlives this test, so the availability is emptied again for
  // whatever runs next.
  repository->setBoostersAvailability(Value());
}

}  // namespace
