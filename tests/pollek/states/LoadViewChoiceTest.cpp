/*
 * Hands pairs of old and new states to the title's state manager and checks which load view comes
 * back and what the choice does to the states. The fixture calls the choosing method directly, so
 * no test here starts a view or runs an animation. One table covers the kinds of switch, and
 * smaller tests cover the side effects: container positions, the coming soon flag and the carried
 * transition. The last test leaves the choice aside and checks where a cancelled load leads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "StatesFixture.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/PollekMainMenuState.h"
#include "pollek/states/PollekStateManager.h"
#include "pollek/states/PollekTutorialLevelState.h"
#include "pollek/states/loadViews/PollekCloudsLoadView.h"
#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/state/loadViews/FirstLoadView.h"

namespace {

using namespace statestest;
using pollek::states::PollekStateManager;
using pollek::states::loadViews::PollekCloudsLoadView;
using pollek::states::loadViews::PollekCloudsTransitionLoadView;
using pollek::states::loadViews::PollekMap2LevelLoadView;
using vantrel::state::GameState;
using vantrel::state::loadViews::FirstLoadView;
using State = std::shared_ptr<GameState>;

// Each test gets its own manager, and choose passes the two states to it without requesting a
// switch, so the manager's current state plays no part in the call.
struct LoadViewChoiceTest : StatesTest {
  PollekStateManager manager;
  std::shared_ptr<vantrel::state::loadViews::ILoadView> choose(const State& from, const State& to) {
    return manager.createLoadingViewInternal(from, to);
  }
};

TEST_F(LoadViewChoiceTest, EverySwitchGetsTheViewOfItsRow) {
  // The states are given as functions, so every row builds its own when its turn comes. Choosing a
  // view changes the states it is given, and shared ones would carry that into the next row. The
  // type is held by reference because type_info cannot be copied, and the objects typeid refers to
  // last until the program ends.
  struct Case {
    const char* what;
    std::function<State()> from, to;
    const std::type_info& view;
  };
  // These three return pointers to different classes; the std::function members of Case convert
  // them to the common state pointer.
  auto level = [] { return std::make_shared<pollek::states::PollekLevelState>(); };
  auto tutorial = [] { return std::make_shared<pollek::states::PollekTutorialLevelState>(); };
  auto menu = [] { return std::make_shared<pollek::states::PollekMainMenuState>(); };
  // The rows read as rules. No old state gives the first view. A switch between a map and a level
  // slides, unless the map is a bonus one. Leaving the granny room for a map by train, car or sub
  // gives the vehicle view, bonus map or not, unless her speech is about that same location:
  // speech 1 to map 2 gets the vehicle, speech 2 to map 2 gets plain clouds. The other pairs get
  // plain clouds too.
  const std::vector<Case> cases = {
      {"first switch, to the map", [] { return nullptr; }, [] { return map(1); }, typeid(FirstLoadView)},
      {"first switch, to the menu", [] { return nullptr; }, menu, typeid(FirstLoadView)},
      {"first switch, to a level", [] { return nullptr; }, level, typeid(FirstLoadView)},
      {"map to level", [] { return map(1); }, level, typeid(PollekMap2LevelLoadView)},
      {"bonus map to level", [] { return map(101, "none", true); }, level, typeid(PollekCloudsLoadView)},
      {"level to map", level, [] { return map(2); }, typeid(PollekMap2LevelLoadView)},
      {"level to a bonus map", level, [] { return map(101, "none", true); }, typeid(PollekCloudsLoadView)},
      {"tutorial level to map", tutorial, [] { return map(1); }, typeid(PollekMap2LevelLoadView)},
      {"map to tutorial level", [] { return map(1); }, tutorial, typeid(PollekMap2LevelLoadView)},
      {"menu to map", menu, [] { return map(1); }, typeid(PollekCloudsLoadView)},
      {"level to level", level, level, typeid(PollekCloudsLoadView)},
      {"map to map", [] { return map(1); }, [] { return map(2); }, typeid(PollekCloudsLoadView)},
      {"map to granny room", [] { return map(1); }, [] { return granny(1); }, typeid(PollekCloudsLoadView)},
      {"granny room, speech of another location, to a train map", [] { return granny(1); },
       [] { return map(2, "train"); }, typeid(PollekCloudsTransitionLoadView)},
      {"granny room without speech to a car map", [] { return granny(-1); }, [] { return map(2, "car"); },
       typeid(PollekCloudsTransitionLoadView)},
      {"granny room without data to a bonus sub map", [] { return granny(-2); }, [] { return map(3, "sub", true); },
       typeid(PollekCloudsTransitionLoadView)},
      {"granny room, speech of the map's location", [] { return granny(2); }, [] { return map(2, "bleep"); },
       typeid(PollekCloudsLoadView)},
      {"granny room to a map reached on foot", [] { return granny(1); }, [] { return map(2, "granny"); },
       typeid(PollekCloudsLoadView)},
      {"granny room to a map without transition", [] { return granny(1); }, [] { return map(2, "none"); },
       typeid(PollekCloudsLoadView)},
      {"granny room to a level", [] { return granny(1); }, level, typeid(PollekCloudsLoadView)},
      {"other state to map", [] { return std::make_shared<OtherState>(); }, [] { return map(1); },
       typeid(PollekCloudsLoadView)},
  };
  for (const Case& c : cases) {
    const State from = c.from(), to = c.to();
    const auto view = choose(from, to);
    // Stops the test on an empty view, since the next line dereferences it.
    ASSERT_TRUE(view) << c.what;
    // Compares the exact dynamic class. A cast would also accept a derived view and could hide a
    // wrong row.
    EXPECT_EQ(typeid(*view), c.view) << c.what;
  }
}

TEST_F(LoadViewChoiceTest, TheVehicleViewCarriesTheMapsTransitionAndComingSoonOnlyForTheSpeechLocation) {
  // Speech 1 differs from map 2, so the vehicle view is chosen, and it has to take its transition
  // from the new map. The coming soon flag stays off.
  auto train = map(2, "train");
  auto view = std::dynamic_pointer_cast<PollekCloudsTransitionLoadView>(choose(granny(1), train));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->transition(), vantrel::domain::Transition::TRAIN);
  EXPECT_FALSE(train->comingSoonScheduled());

  auto own = map(2, "bleep");
  // The returned view is dropped because only the effect on the new map matters. Speech and map
  // are both 2 and the map has a transition, so the flag is set.
  choose(granny(2), own);
  EXPECT_TRUE(own->comingSoonScheduled());

  auto walked = map(2, "none");
  // The locations match again, but this map has no transition, which is enough to keep the flag
  // off.
  choose(granny(2), walked);
  EXPECT_FALSE(walked->comingSoonScheduled());
}

TEST_F(LoadViewChoiceTest, BothContainersStartTheSwitchAtTheTop) {
  auto from = map(1);
  auto to = std::make_shared<pollek::states::PollekLevelState>();
  ASSERT_TRUE(from->container() && to->container());
  // Both offsets are set to something other than 0 and in opposite directions, so each container
  // must really be moved by the choice. This happens before a view is started.
  from->container()->y(340);
  to->container()->y(-500);
  choose(from, to);
  EXPECT_EQ(from->container()->y(), 0);
  EXPECT_EQ(to->container()->y(), 0);
}

// The slide needs the state it pushes out: no rule hands it a switch
// without one, whatever the new state is.
TEST_F(LoadViewChoiceTest, TheSlideIsNeverChosenWithoutAnOldState) {
  // Includes ordinary, bonus and vehicle maps and both kinds of level, the targets most likely to
  // fall under a map or level rule if the missing old state were tested too late.
  const std::vector<State> targets = {map(1),
                                      map(101, "none", true),
                                      map(2, "train"),
                                      std::make_shared<pollek::states::PollekLevelState>(),
                                      std::make_shared<pollek::states::PollekTutorialLevelState>(),
                                      granny(1),
                                      std::make_shared<pollek::states::PollekMainMenuState>()};
  for (const State& to : targets) {
    const auto view = choose(nullptr, to);
    EXPECT_EQ(std::dynamic_pointer_cast<PollekMap2LevelLoadView>(view), nullptr) << to->stateName();
  }
}

TEST_F(LoadViewChoiceTest, ACancelledLoadWithNothingToReturnToOpensTheMainMenu) {
  // Notes the request instead of opening a state. The suffix makes a request that carries data
  // differ from one that does not.
  struct Recording : PollekStateManager {
    void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> data) override {
      requests.push_back(name + (data ? " with data" : ""));
    }
    std::vector<std::string> requests;
  } recording;
  foundation::events::Event cancel(foundation::events::Event::CANCEL);
  // No switch has taken place on this manager, so there is no earlier state to go back to.
  recording.onStateLoadCancel(cancel);
  // Equality with a list of one also rules out a second request and a request with data.
  EXPECT_EQ(recording.requests, std::vector<std::string>{"main_menu_state"});
}

}  // namespace
