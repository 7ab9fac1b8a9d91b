/*
 * Plays the two win celebrations, each closing itself after its SHOWED_TIME. The constructor
 * builds the template and schedules close(); an earlier close cancels that call. The dialog
 * callback runs from close(), ahead of the base closing.
 */
#include "pollek/windows/PollekWinAnimationDialogs.h"

#include "display/game/Delayed.h"
#include "pollek/windows/PollekLevelDialog.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"

namespace pollek::windows {

using vantrel::game::Delayed;

PollekLevelWinBossAnimationDialog::PollekLevelWinBossAnimationDialog() {
  loadTemplate(TEMPLATE);
  build();
  Delayed::call0(SHOWED_TIME, Delayed::Callback0(this, &PollekLevelWinBossAnimationDialog::close));
}

void PollekLevelWinBossAnimationDialog::close() {
  // Cancelled before the closed() check, so no delayed call stays pending whichever way the
  // closing came. The check then stops a second close from running the callback again.
  Delayed::killCallsTo(Delayed::Callback0(this, &PollekLevelWinBossAnimationDialog::close));
  if (closed()) return;
  runDialogCallback(params(), _called);
  DialogWindowClickAreaClose::close();
}

void PollekLevelWinBossAnimationDialog::dispose() {
  // Disposal can come without close(); a call left pending would then reach a dead dialog.
  Delayed::killCallsTo(Delayed::Callback0(this, &PollekLevelWinBossAnimationDialog::close));
  DialogWindowClickAreaClose::dispose();
}

PollekTripleStarAnimationDialog::PollekTripleStarAnimationDialog() {
  loadTemplate(TEMPLATE);
  build();
  Delayed::call0(SHOWED_TIME, Delayed::Callback0(this, &PollekTripleStarAnimationDialog::close));
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // With no repository or sound manager the celebration simply runs silent.
  if (repository && repository->soundManager()) repository->soundManager()->playJingle(JINGLE);
}

void PollekTripleStarAnimationDialog::close() {
  Delayed::killCallsTo(Delayed::Callback0(this, &PollekTripleStarAnimationDialog::close));
  if (closed()) return;
  runDialogCallback(params(), _called);
  DialogWindowClickAreaClose::close();
}

// As in the boss dialog, the pending call must go before the object does.
void PollekTripleStarAnimationDialog::dispose() {
  Delayed::killCallsTo(Delayed::Callback0(this, &PollekTripleStarAnimationDialog::close));
  DialogWindowClickAreaClose::dispose();
}

}  // namespace pollek::windows
