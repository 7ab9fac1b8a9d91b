/*
 * Reacts to the end of a move by looking up a mechanic preview for the current camera and the
 * moves made since it was set. When there is one, it is marked as watched, the field is locked
 * through the timeline and the help dialog opens; closing that dialog queues the unlock. Nothing
 * happens until initialize subscribes to the event, and destroy or the destructor ends the
 * subscription.
 */
#include "vantrel/tutorial/MechanicsPreviewHelper.h"

#include <memory>

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/MoveEndController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::tutorial {

MechanicsPreviewHelper::MechanicsPreviewHelper() = default;
// Unsubscribes even if destroy never ran, so the dispatcher keeps no listener to a dead helper.
MechanicsPreviewHelper::~MechanicsPreviewHelper() { listen(false); }

// The five injected fields are marked optional and may stay null, which is why the methods test
// them before use.
INJECT_CLASS(MechanicsPreviewHelper, "com.tramlo.vantrel.tutorial.MechanicsPreviewHelper", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_dataSources","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.DataSources"},)"
             R"({"name":"_dialogManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_cameraController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &MechanicsPreviewHelper::_ed)
    .field("_dataSources", &MechanicsPreviewHelper::_dataSources)
    .field("_dialogManager", &MechanicsPreviewHelper::_dialogManager)
    .field("_cameraController", &MechanicsPreviewHelper::_cameraController)
    .field("_gameTimeline", &MechanicsPreviewHelper::_gameTimeline)
    .method("destroy", &MechanicsPreviewHelper::destroy);

void MechanicsPreviewHelper::listen(bool on) {
  // Makes repeated calls harmless: a second initialize adds no second listener, and the destructor
  // after destroy removes nothing.
  if (!_ed || on == _listening) return;
  // Built alike for adding and removing, so both calls name the same object and method.
  const foundation::events::EventListener listener(this, &MechanicsPreviewHelper::moveEnd);
  if (on)
    _ed->addEventListener(game::controllers::MoveEndController::MOVE_END, listener);
  else
    _ed->removeEventListener(game::controllers::MoveEndController::MOVE_END, listener);
  _listening = on;
}

void MechanicsPreviewHelper::initialize() { listen(true); }

void MechanicsPreviewHelper::destroy() { listen(false); }

void MechanicsPreviewHelper::moveEnd(foundation::events::Event&) {
  auto* records = _dataSources ? _dataSources->mechanicsPreview().get() : nullptr;
  if (!records) return;
  // Without a camera controller the lookup uses camera 0, move 0.
  const int camera = _cameraController ? _cameraController->getCurrentCameraIndex() : 0;
  const int move = _cameraController ? _cameraController->getMovesCountSinceCurrentCameraWasSet() : 0;
  const int id = records->getPreviewMechanicId(camera, move);
  // The id of NONE stands for no preview at this camera and move, so the board stays unlocked.
  if (id == HelpObject::NONE->id) return;
  // Without a dialog to close nothing would unlock the board again.
  if (!_dialogManager) return;
  // Marked only after the dialog manager check, so a preview that cannot open is not recorded as
  // watched. It takes the same camera and move as the lookup.
  records->setMechanicAsWatched(camera, move);
  // Queued before the dialog is created, so the lock is requested ahead of the close callback that
  // lifts it.
  if (_gameTimeline)
    _gameTimeline->addAction(
        std::make_shared<game::timeline::actions::view::DeactivateFieldAction>(LOCK_FLAG), 0);
  auto* repository = domain::M3Repository::getInstance();
  // Level 0 is passed to the dialog when there is no repository.
  const int level = repository ? repository->currentLevel() : 0;
  // Held weakly: the level's context may dispose this helper while the dialog is open.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  _dialogManager->createWindow(
      windows::dialogManager::DialogList::GAME_HELP,
      std::make_shared<windows::dialogManager::dialogWindowParams::HelpDialogParams>(level, id, [self, this] {
        // The raw this is touched only after the lock shows that the helper still exists;
        // otherwise closing the dialog does nothing here.
        if (self.lock()) previewMechanicsDialogClosedHandler();
      }));
}

// Counterpart of the lock in moveEnd, run from the dialog's callback. It passes FORCE_ALL instead
// of LOCK_FLAG, so the unlock is not tied to this helper's flag.
void MechanicsPreviewHelper::previewMechanicsDialogClosedHandler() {
  if (_gameTimeline)
    _gameTimeline->addAction(std::make_shared<game::timeline::actions::view::ActivateFieldAction>(
                                 game::timeline::actions::view::ActivateFieldAction::FORCE_ALL),
                             0);
}

}  // namespace vantrel::tutorial
