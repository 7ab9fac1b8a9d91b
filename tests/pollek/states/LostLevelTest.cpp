/*
 * Checks what a lost level asks of its dialog manager. A level state is built with the mode flags
 * and a recording manager set directly, then handed a game event carrying the lose params. It must
 * make one request, for the loose-life dialog, and the params recorded with it must name the
 * mode's retry dialog and pass on the lose params. Ordinary and tutorial states are held to the
 * same result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "foundation/Value.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/PollekTutorialLevelState.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using vantrel::windows::dialogManager::dialogWindowParams::LevelLoseWindowParams;
using vantrel::windows::dialogManager::dialogWindowParams::LooseLifeWindowParams;

// A lost level of a game mode, its dialogs recorded.
template <class Base>
class LostLevel : public Base {
 public:
  // Base is a template parameter, so its members are found only through this->; a bare _builderDO
  // would not compile.
  LostLevel(bool hard, bool boss, std::shared_ptr<vantrel::windows::dialogManager::DialogManager> dialogs) {
    this->_builderDO = std::make_shared<vantrel::FieldBuilderDO>();
    this->_builderDO->gameModeHard = hard;
    this->_builderDO->gameModeBossFight = boss;
    this->_dialogManager = std::move(dialogs);
  }
};

TEST(LostLevelTest, TheLooseLifeDialogComesFirstNamingTheRetryDialogOfTheMode) {
  const std::tuple<bool, bool, const char*> modes[] = {
      {false, false, "RetryDialog"}, {true, false, "RetryDialogHard"}, {false, true, "RetryDialogBoss"}};
  for (auto [hard, boss, retry] : modes) {
    SCOPED_TRACE(retry);
    for (bool tutorial : {false, true}) {
      auto dialogs = std::make_shared<testsupport::RecordingDialogManager>();
      std::shared_ptr<pollek::states::PollekLevelState> level;
      if (tutorial)
        level = std::make_shared<LostLevel<pollek::states::PollekTutorialLevelState>>(hard, boss, dialogs);
      else
        level = std::make_shared<LostLevel<pollek::states::PollekLevelState>>(hard, boss, dialogs);
      // Kept in a variable so that the last check can compare it with what the dialog was given.
      auto lose = std::make_shared<LevelLoseWindowParams>(nullptr, false, nullptr, nullptr);
      vantrel::graphics::M3GameEvent event("loseCommandComplete",
                                           foundation::Value(std::static_pointer_cast<foundation::Object>(lose)));
      level->showLooseDialog(event);
      // Fatal, because the lines below index requests[0]; an empty list would be read out of
      // bounds.
      ASSERT_EQ(dialogs->requests.size(), 1u);
      EXPECT_EQ(dialogs->requests[0].name, "LooseLifeTemplate");
      auto params = std::dynamic_pointer_cast<LooseLifeWindowParams>(dialogs->requests[0].params);
      ASSERT_TRUE(params);
      EXPECT_EQ(params->dialogLevelLose, retry);
      EXPECT_EQ(params->dataLevelLose, lose);
    }
  }
}

}  // namespace
