// The title application's first-state rule and its built-in resource manager.
#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <set>
#include <string>

#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/Pollek.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "vantrel/state/StateManager.h"
#include "pollek/PollekEmbedManager.h"
#include "vantrel/EmbedManager.h"

namespace {

using pollek::Pollek;

// One row of the start decision. The first five values go to chooseFirstState as they stand,
// existing is the set its question about a location is answered from, and expected is compared
// member by member.
struct FirstStateCase {
  const char* what;
  bool loggedIn, mobile;
  int lastLevel;
  bool autostart;
  int lastLocation;
  std::set<int> existing;
  Pollek::FirstState expected;
};

TEST(TitleFirstState, FollowsTheLoginTheBuildTheLastLevelAndTheLocationsThatExist) {
  // The rows fix the order of the rules. A mobile build without a login goes to the menu even at
  // level 1 with autostart, so that rule comes before the level one. Level 1 leads into the level
  // only with autostart on; otherwise the map opens. For the map, last location 5 with {1, 2, 3}
  // present asks about 5 and 4, gets no twice, and settles on 3. With an empty set the walk ends
  // at 1, and 0 or -3 also give 1.
  const FirstStateCase cases[] = {
      {"logged in, level 1, autostart", true, true, 1, true, 3, {1, 2, 3}, {"level_state", "lvl1", 0}},
      {"logged in, level 1, no autostart", true, true, 1, false, 1, {1}, {"map_state", "", 1}},
      {"mobile, not logged in, far on", false, true, 40, true, 4, {1, 2, 3, 4}, {"main_menu_state", "", 0}},
      {"mobile, not logged in, level 1", false, true, 1, true, 1, {1}, {"main_menu_state", "", 0}},
      {"not mobile, not logged in, level 1", false, false, 1, true, 1, {1}, {"level_state", "lvl1", 0}},
      {"not mobile, not logged in, on the map", false, false, 7, true, 2, {1, 2}, {"map_state", "", 2}},
      {"walk down past 5 and 4 to 3", true, true, 30, false, 5, {1, 2, 3}, {"map_state", "", 3}},
      {"no location exists", true, true, 30, false, 5, {}, {"map_state", "", 1}},
      {"no location opened", true, true, 30, false, 0, {}, {"map_state", "", 1}},
      {"a location below 1", false, false, 2, false, -3, {2}, {"map_state", "", 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int asked = 0;
    // The callback stands in for the lookup of locations and counts its calls, so the test sees
    // how the answer was reached as well as the answer.
    const auto first = Pollek::chooseFirstState(c.loggedIn, c.mobile, c.lastLevel, c.autostart, c.lastLocation,
                                                [&](int id) {
                                                  ++asked;
                                                  EXPECT_GT(id, 1) << "location 1 ends the walk unasked";
                                                  return c.existing.count(id) > 0;
                                                });
    EXPECT_EQ(first.state, c.expected.state);
    EXPECT_EQ(first.level, c.expected.level);
    EXPECT_EQ(first.location, c.expected.location);
    // The menu and the level need no location, so reaching either must not ask about one.
    if (first.state != "map_state") { EXPECT_EQ(asked, 0); }
  }
}

// The state classes the title registers, by name, without starting it.
class RecordingStates : public vantrel::state::StateManager {
 public:
  // Keeps the registration instead of carrying it out. The vector holds order and repeats, while
  // the map holds the last class given for a name. A null class is stored as an empty name, which
  // fails the later comparison instead of being dereferenced.
  void addState(inject::ClassRef stateClass, const std::string& stateName) override {
    names.push_back(stateName);
    classes[stateName] = stateClass ? stateClass->name() : "";
  }
  std::vector<std::string> names;
  std::map<std::string, std::string> classes;
};

class UnstartedTitle : public Pollek {
 public:
  // Fills the inherited manager directly, so the populate methods reach the recorder although the
  // application has not been started.
  explicit UnstartedTitle(std::shared_ptr<vantrel::state::StateManager> states) { _stateManager = std::move(states); }
};

TEST(TitleApplication, RegistersItsStatesAndNamesItsConfiguration) {
  auto states = std::make_shared<RecordingStates>();
  auto title = std::make_shared<UnstartedTitle>(states);
  // The names are compared as one ordered list, so the tutorial's call has to come second for
  // tutorial_level to be last.
  title->populateGameStates();
  title->populateTutorialStates();
  EXPECT_EQ(states->names, (std::vector<std::string>{"map_state", "level_state", "main_menu_state", "granny_state", "perfomance_test",
                                                     "tutorial_level"}));
  EXPECT_EQ(states->classes["map_state"], "com.tramlo.pollek.states.PollekMapState");
  EXPECT_EQ(states->classes["level_state"], "com.tramlo.pollek.states.PollekLevelState");
  EXPECT_EQ(states->classes["tutorial_level"], "com.tramlo.pollek.states.PollekTutorialLevelState");
  EXPECT_EQ(states->classes["granny_state"], "com.tramlo.pollek.states.PollekGrannyState");
  EXPECT_EQ(title->configuratorClass(), inject::reflection::classOf<pollek::configurations::PollekConfiguration>());
}

struct OtherEmbedManager : vantrel::EmbedManager {};

TEST(TitleEmbedManager, InstallsItselfOnlyInAnEmptySlot) {
  // The slot is static and may hold a manager from earlier, so it is emptied first to make the
  // call below create one.
  vantrel::EmbedManager::setInstance(nullptr);
  vantrel::EmbedManager* made = pollek::PollekEmbedManager::getInstance();
  ASSERT_TRUE(dynamic_cast<pollek::PollekEmbedManager*>(made));
  EXPECT_EQ(vantrel::EmbedManager::getInstance(), made);
  EXPECT_EQ(pollek::PollekEmbedManager::getInstance(), made) << "made once";

  auto other = std::make_shared<OtherEmbedManager>();
  vantrel::EmbedManager::setInstance(other);
  EXPECT_EQ(pollek::PollekEmbedManager::getInstance(), other.get()) << "an installed manager stays";
  // Emptied again so that a test running later in the process does not meet this one's manager.
  vantrel::EmbedManager::setInstance(nullptr);
}

}  // namespace
