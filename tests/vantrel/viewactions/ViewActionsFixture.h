/*
 * Runs single view actions against a hand-wired level and lets a test read back, in order, what
 * they asked for. The fixture's run() hands the level to the action and executes it; the calls it
 * makes on the board or the screen become lines of text in one shared log. Anything the action
 * starts as a tween moves only when the test calls step(). The level holds plain pointers to the
 * fixture's members, which therefore own everything and must outlive it.
 */
#pragma once
// A level factory whose board view, board screen and overlays record what
// the view actions ask of them; the tween clock is a juggler the test steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanelBossFight.h"

namespace viewactionstest {

using Log = std::vector<std::string>;

// The overrides write to the log and do not call the base class, so nothing is drawn. A cell at
// column 2, row 1 is logged as "cell 2,1".
class RecordingBoard : public vantrel::graphics::FieldWrapper {
 public:
  explicit RecordingBoard(Log& log) : _log(log) {}
  void updateCell(vantrel::game::GameCell* cell) override {
    _log.push_back("cell " + std::to_string(cell->posX()) + "," + std::to_string(cell->posY()));
  }
  void updateStone(const vantrel::game::GameStone* stone) override {
    _log.push_back("stone " + std::to_string(stone->posX()) + "," + std::to_string(stone->posY()));
  }
  // Answers from the script, then 0.
  int redrawBackIfChanged() override {
    // The question is logged even when the script is empty, so a test can count how often it was
    // asked.
    _log.push_back("redraw?");
    if (answers.empty()) return 0;
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  // Each call takes one answer from the front: with {2, 1} the calls return 2, then 1, then 0 from
  // there on.
  std::vector<int> answers;

 private:
  Log& _log;
};

// One object stands for the screen and its panels, so calls to any of them land in the same log in
// their true order.
class RecordingScreen : public vantrel::ui::field::interfaces::IGameFieldUI,
                        public vantrel::ui::field::interfaces::IBoostersPanel,
                        public vantrel::ui::field::interfaces::IRequirementsPanelBossFight {
 public:
  explicit RecordingScreen(Log& log) : _log(log) {}
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  vantrel::ui::field::interfaces::IBoostersPanel* boostersPanel() const override {
    // The getter is const but must hand out a mutable panel. The cast is valid because the fixture
    // holds the screen as a non-const member.
    return const_cast<RecordingScreen*>(this);
  }
  vantrel::ui::field::interfaces::IRequirementsPanelBossFight* bossPanel() const override {
    return bossScreen ? const_cast<RecordingScreen*>(this) : nullptr;
  }
  void updateByRequirement(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>& goal) override {
    _log.push_back("goal " + goal->type);
  }
  void updateCounters() override { _log.push_back("all counters"); }
  void enableButtons() override { _log.push_back("boosters on"); }
  void disableButtons() override { _log.push_back("boosters off"); }
  void increaseCounter(const std::shared_ptr<vantrel::game::requirements::LevelRequirement>& goal,
                       int count) override {
    _log.push_back("boss " + goal->type + " " + std::to_string(count));
  }
  // While this is false the screen reports no boss panel, which is the case of an ordinary level.
  bool bossScreen = false;

 private:
  Log& _log;
};

class ViewActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tweens left from an earlier test are dropped before this test's juggler becomes the current
    // one.
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    level.fieldWrapper = board.get();
    level.gameFieldUI = &screen;
    level.interactionController = &input;
    level.fieldBuilderDO = &builder;
  }
  void TearDown() override {
    // Tweens go first and the current juggler is cleared after them, because the juggler is a
    // member and is destroyed with the fixture.
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  void run(vantrel::game::timeline::BaseAction& action) {
    action.factory = &level;
    action.execute();
  }
  void step(float seconds, int frames = 1) {
    // step(0.1f, 3) gives three advances of 0.1 s, not one of 0.3 s.
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }
  void drawn(std::initializer_list<std::string> rows) {
    table = fixture::board(rows);
    // The level sees only a plain pointer; the table member keeps the board alive, and a second
    // call replaces both.
    level.fieldTable = table.get();
  }
  std::shared_ptr<vantrel::game::requirements::LevelRequirement> goal(const std::string& type,
                                                                      const char* subtype = nullptr) {
    auto requirement = std::make_shared<vantrel::game::requirements::LevelRequirement>();
    requirement->type = type;
    if (subtype) requirement->subType = subtype;
    // The builder and the caller share the same object, so a change the test makes to the goal
    // afterwards is seen through the level too.
    builder.requirements.push_back(requirement);
    return requirement;
  }

  lumen::animation::Juggler juggler;
  // Declared before the board and the screen because both keep a reference to it from their
  // construction on.
  Log log;
  std::shared_ptr<RecordingBoard> board = std::make_shared<RecordingBoard>(log);
  RecordingScreen screen{log};
  vantrel::graphics::InteractionController input;
  vantrel::FieldBuilderDO builder;
  std::shared_ptr<vantrel::game::FieldTable> table;
  vantrel::game::timeline::ActionsFactory level;
};

}  // namespace viewactionstest
