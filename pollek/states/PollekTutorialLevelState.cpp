/*
 * Puts a preview of the level's mechanic ahead of the tutorial. onCloseGameGoal either starts the
 * tutorial at once or opens a help dialog whose callback starts it.
 */
#include "pollek/states/PollekTutorialLevelState.h"

#include <memory>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::states {

PollekTutorialLevelState::~PollekTutorialLevelState() = default;

std::string PollekTutorialLevelState::stateName() const { return STATE_NAME; }

// The level's mechanic is shown before its tutorial starts, at the start of
// its first camera.
void PollekTutorialLevelState::onCloseGameGoal() {
  auto* preview = _dataSources ? _dataSources->mechanicsPreview().get() : nullptr;
  // A missing data source counts as no mechanic, so past the check below preview cannot be null.
  const int mechanic = preview ? preview->getPreviewMechanicId(0, 0) : vantrel::tutorial::HelpObject::NONE->id;
  // Without a dialog manager no help dialog would ever start the tutorial.
  if (mechanic == vantrel::tutorial::HelpObject::NONE->id || !_dialogManager) {
    startTutorial();
    return;
  }
  // Marked as the dialog is requested, not when it closes, and for the same (0, 0) pair that was
  // asked about above.
  preview->setMechanicAsWatched(0, 0);
  // The callback holds the state weakly: the dialog does not keep it alive, and if the state has
  // gone by then no tutorial is started.
  std::weak_ptr<PollekTutorialLevelState> self = sharedFromThis<PollekTutorialLevelState>();
  _dialogManager->createWindow(vantrel::windows::dialogManager::DialogList::GAME_HELP,
                               std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::HelpDialogParams>(
                                   _level, mechanic, [self] {
                                     if (auto state = self.lock()) state->startTutorial();
                                   }));
}

// The booster's name is ignored, so they all share one sound.
void PollekTutorialLevelState::addOpenEffect(const std::string&) {
  if (_soundManager) _soundManager->playSound(OPEN_BOOSTER_SOUND);
}

INJECT_CLASS(PollekTutorialLevelState, "com.tramlo.pollek.states.PollekTutorialLevelState",
             "com.tramlo.pollek.states.PollekLevelState", nullptr)
    .ctor<>();

}  // namespace pollek::states
