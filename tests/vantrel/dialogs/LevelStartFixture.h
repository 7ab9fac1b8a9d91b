/*
 * Prepares a player, a level and the services around them for tests of the level start dialog.
 * LevelStartTest builds on WindowTest: SetUp loads two more clip libraries, fills the repository
 * with a known player and puts a recording state manager, a settable network and recording
 * analytics in place. Those live in singletons, so TearDown puts them back before the next test.
 * The helpers build the parameters a dialog is opened with and read back the chosen boosters.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "foundation/misc/JsonCodec.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "tests/support/RecordingAnalytics.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace dialogtest {

namespace P = vantrel::windows::dialogManager::dialogWindowParams;

inline foundation::Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

class RecordingStates : public vantrel::state::StateManager {
 public:
  // Notes the name and stops there: the base is not called, so a press on play changes no state
  // and the test goes on with its windows.
  void manualStateRequest(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> = nullptr) override {
    requests.push_back(name);
  }
  std::vector<std::string> requests;
};

class FriendlyNetwork : public vantrel::social::OfflineSocialApi {
 public:
  // Read at each call, so a test can switch the answer between two openings.
  bool haveFriends() const override { return friends; }
  bool friends = false;
};

// The title's dialogs over the demo pack with the common clips, a player
// record, a recording state manager and a network whose friends the test sets.
struct LevelStartTest : WindowTest {
  // Borrowed from the singleton and set in SetUp; it is null until then.
  vantrel::domain::M3Repository* m3 = nullptr;
  std::shared_ptr<RecordingStates> states = std::make_shared<RecordingStates>();
  std::shared_ptr<FriendlyNetwork> network = std::make_shared<FriendlyNetwork>();
  // Created as the last step of SetUp and dropped in TearDown, so the loading before it is not
  // recorded.
  std::unique_ptr<testsupport::RecordingAnalytics> analytics;

  void SetUp() override {
    WindowTest::SetUp();
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder common;
    common.decode(foundation::Value(packFile("lumenLibs/common.zip")), "COMMON");
    // The goals' icons come from the board screen's atlas.
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder ui;
    ui.decode(foundation::Value(packFile("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // The libraries become ready over several frames. The loop stops as soon as both are, after 20
    // frames at the latest.
    for (int i = 0; i < 20 && !(ready("COMMON") && ready("UI_ATLAS")); ++i) scene.frame();
    m3 = vantrel::domain::M3Repository::getInstance();
    // The stock covers the cases a tile can meet: two of makeSuper, none of makeIceCream and a
    // single explodeSquare. Tests count on these numbers and on the stars of levels 1 and 2.
    user(R"({"lives":{"lives":5},"boosters":{"makeSuper":2,"makeIceCream":0,"explodeSquare":1},
             "levels":[{"level":1,"star":3,"completed":1,"scores":900},{"level":2,"star":2,"completed":1,"scores":500}]})");
    // An empty map leaves no booster locked; a test that needs a locked one sets its own map
    // before opening.
    m3->setBoostersAvailability(foundation::Value::map());
    m3->selectedStartBoosters = foundation::Value::map();
    m3->stateManager(states);
    vantrel::social::SocialApi::setInstance(network);
    analytics = std::make_unique<testsupport::RecordingAnalytics>();
  }
  void TearDown() override {
    // Before the singletons go with the display list.
    manager->closeAll();
    run(0.5);
    // Goes while the rest of the setup still stands, and after the closing windows have had their
    // time to report.
    analytics.reset();
    vantrel::social::SocialApi::setInstance(nullptr);
    m3->stateManager(nullptr);
    // The choice is kept in the repository, not in the dialog, so it would otherwise carry over
    // into the next test.
    m3->selectedStartBoosters = foundation::Value::map();
    m3->setUser(foundation::Value::map());
    WindowTest::TearDown();
  }
  static bool ready(const char* name) {
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  // Replaces the whole record rather than merging: levels or boosters missing from the text are
  // gone afterwards.
  void user(const std::string& text) { m3->setUser(json(text)); }
  // A window that only shows itself, under a name the test needs answered
  // (the title's own window when it has one).
  void standIn(const std::string& name) {
    // Leaves an existing registration alone, so calling this for a name that is already answered
    // is harmless.
    if (manager->helper().isDialogRegistred(name)) return;
    manager->helper().registerDialog(name, [] {
      return std::static_pointer_cast<lumen::display::DisplayObject>(
          std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog"));
    });
  }
  // The level's start boosters: every one offered.
  static std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> allOffered() {
    return std::make_shared<vantrel::dataSourcesObjs::StartBoosterDataSource>(
        json(R"({"startBoosters":[{"type":"makeSuper","available":true},{"type":"makeIceCream","available":true},
                {"type":"explodeSquare","available":true}]})"));
  }
  // Goals default to none and boosters to all three offered. A null booster source stands for a
  // level without start boosters.
  static std::shared_ptr<P::LevelStartWindowParams> params(int level, P::Requirements goals = {},
                                                           P::StartBoostersRef boosters = allOffered()) {
    return std::make_shared<P::LevelStartWindowParams>(nullptr, level, std::move(boosters), std::move(goals), "");
  }
  // The names are the keys of the chosen set, so a booster that is deselected has to be removed
  // from the map, not just set to false.
  std::vector<std::string> chosen() const { return m3->selectedStartBoosters.asMap().keys(); }
};

}  // namespace dialogtest
