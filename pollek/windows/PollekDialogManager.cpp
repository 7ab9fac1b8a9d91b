/*
 * Ties dialog names to window classes and animates the windows as they open and close. The helper
 * made in initHelper pairs each name with a class or a factory. For an opening or a closing, the
 * manager first asks the window to play its own animation; a positive length means that one runs,
 * and timers of that length fire the callbacks. Otherwise the window's canvas is scaled and faded
 * by a tween, which is returned.
 */
#include "pollek/windows/PollekDialogManager.h"

#include "display/display/DisplayObject.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Back.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/windows/PollekBestResultDialog.h"
#include "pollek/windows/PollekGameGoalDialog.h"
#include "pollek/windows/PollekGamePauseDialog.h"
#include "pollek/windows/PollekBoosterBuyDialog.h"
#include "pollek/windows/PollekLevelDialog.h"
#include "pollek/windows/PollekLevelRetryDialog.h"
#include "pollek/windows/PollekLevelStartDialog.h"
#include "pollek/windows/PollekLevelWinBossDialog.h"
#include "pollek/windows/PollekLevelWinDialog.h"
#include "pollek/windows/PollekLevelWinHardDialog.h"
#include "pollek/windows/PollekLevelPrefailDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "pollek/windows/PollekWinAnimationDialogs.h"
#include "vantrel/ui/menu/MapMenuDialog.h"
#include "vantrel/windows/HelpDialog.h"
#include "vantrel/windows/LooseLifeDialog.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogList.h"

namespace pollek::windows {

using vantrel::windows::dialogManager::CommonDialogList;
using vantrel::windows::dialogManager::DialogList;
using vantrel::windows::dialogManager::IDialogWindow;

namespace {

// The window's canvas: its "PopupCanvas", else the window itself.
lumen::display::DisplayObject* canvasOf(IDialogWindow& window) {
  // The pointer form of dynamic_cast gives null for a window of another kind, which then falls
  // through to its container.
  if (auto* lumenWindow = dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(&window)) return lumenWindow->canvas();
  return window.getDialogContainer();
}

// The object must already be owned by a shared_ptr, as a window made by the factories below is; a
// tween takes its target in this form.
std::shared_ptr<lumen::display::DisplayObject> shared(lumen::display::DisplayObject* object) {
  return object->sharedFromThis<lumen::display::DisplayObject>();
}

// Factory for a window class that takes its template's name. The name is captured by value, so the
// factory may outlive the argument, and each call makes a new window.
template <class Window>
vantrel::windows::dialogManager::DialogManagerHelper::WindowFactory made(std::string templateName) {
  return [templateName] { return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<Window>(templateName)); };
}

// The same for a window class that needs no arguments.
template <class Window>
vantrel::windows::dialogManager::DialogManagerHelper::WindowFactory windowOf() {
  return [] { return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<Window>()); };
}

}  // namespace

void PollekDialogManagerHelper::registerDialogs() {
  // Windows built from the demo dialog templates; the other names of the
  // game are registered as their windows are made.
  registerDialog<PollekGameGoalDialog>(DialogList::GAME_GOAL);
  registerDialog<PollekLevelStartDialog>(DialogList::GAME_START);
  registerDialog<PollekLevelStartHardDialog>(DialogList::GAME_START_HARD);
  registerDialog<PollekLevelStartBossDialog>(DialogList::GAME_START_BOSS);
  // PollekTemplateDialog is generic and learns its layout from the name, hence the other factory.
  registerDialog(CommonDialogList::ALERT_DIALOG, made<PollekTemplateDialog>("alertDialog"));
  registerDialog<PollekBestResultDialog>(DialogList::BEST_RESULT_DIALOG);
  // The win animations before the win dialog.
  registerDialog(DialogList::GAME_WIN_BOSS_ANIMATION, windowOf<PollekLevelWinBossAnimationDialog>());
  registerDialog(DialogList::GAME_WIN_TRIPLE_STAR_ANIMATION, windowOf<PollekTripleStarAnimationDialog>());
  // The help preview and the life-lost moment.
  registerDialog<vantrel::windows::HelpDialog>(DialogList::GAME_HELP);
  registerDialog<vantrel::windows::LooseLifeDialog>(DialogList::LOOSE_LIFE_DIALOG);
  // The pause and win dialogs.
  registerDialog(DialogList::GAME_PAUSE, windowOf<PollekGamePauseDialog>());
  registerDialog(DialogList::GAME_WIN, windowOf<PollekLevelWinDialog>());
  registerDialog(DialogList::GAME_WIN_HARD, windowOf<PollekLevelWinHardDialog>());
  registerDialog(DialogList::GAME_WIN_BOSS, windowOf<PollekLevelWinBossDialog>());
  registerDialog(DialogList::BOOSTER_SHOP,
                 [] { return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<PollekBoosterBuyDialog>()); });
  // The retry dialogs after a lost level.
  registerDialog(DialogList::RETRY_DIALOG, windowOf<PollekLevelRetryDialog>());
  // The hard and boss variants differ from the plain retry dialog in the kind of friends panel
  // they ask for.
  registerDialog(DialogList::RETRY_DIALOG_HARD, windowOf<PollekLevelRetryHardDialog>());
  registerDialog(DialogList::RETRY_DIALOG_BOSS, windowOf<PollekLevelRetryBossDialog>());
  // The out-of-moves offer.
  registerDialog(DialogList::GAME_LOSE, windowOf<PollekLevelPrefailDialog>());
  // The cross-promotion dialog the promo button and the map's idle timer
  // open; a stand-in that runs the caller's close callback, so the map's
  // "dialog open" mark clears again.
  registerDialog(DialogList::GAME_CHANGE_DIALOG, windowOf<PollekLevelDialog>());
  // The map menu dialog the map menu's buttons open.
  if (!isDialogRegistred(DialogList::MAP_MENU_DIALOG))
    registerDialog(DialogList::MAP_MENU_DIALOG, windowOf<vantrel::ui::menu::MapMenuDialog>());
}

// The helper is given this manager, the one it registers the windows for.
void PollekDialogManager::initHelper() { _lumenHelper = std::make_unique<PollekDialogManagerHelper>(this); }

PollekDialogManager::TweenPtr PollekDialogManager::createOpenTween(IDialogWindow& window,
                                                                  foundation::Callback<void()> onComplete) {
  // Bound to the window, so that its disposal cancels it.
  const vantrel::game::Delayed::Callback0 idle(&window, &IDialogWindow::playIdleTween);
  // A length above zero means the window plays its own opening. No tween exists then, so the
  // caller gets null and hears of the end through onComplete alone.
  const float length = window.playOpenTween();
  if (length > 0) {
    // Two timers of equal length: the caller's callback is queued before the idle animation.
    vantrel::game::Delayed::call0(length, onComplete);
    vantrel::game::Delayed::call0(length, idle);
    return nullptr;
  }
  auto* canvas = canvasOf(window);
  // Read before the canvas is shrunk, since it is the value to return to. A canvas at scale 1 is
  // set to 0.7 and grows back to 1, while alpha goes from 0.2 to 1.
  const float scale = canvas->scaleX();
  canvas->scaleX(SCALE_FROM);
  canvas->scaleY(SCALE_FROM);
  canvas->alpha(0.2f);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", scale).prop("scaleY", scale).prop("alpha", 1).ease(tween::easing::Back::easeOut).onComplete(onComplete);
  auto tween = tween::Tween::to(shared(canvas), DURATION_OPEN, vars);
  // The tween's completion slot holds the caller's callback, so the idle animation gets a timer of
  // the same 0.4.
  vantrel::game::Delayed::call0(DURATION_OPEN, idle);
  return tween;
}

// Mirrors the opening: the window's own animation wins and returns null, otherwise the canvas goes
// from its present scale and alpha down to 0.7 and 0.2 over 0.3. No idle animation follows.
PollekDialogManager::TweenPtr PollekDialogManager::createCloseTween(IDialogWindow& window,
                                                                   foundation::Callback<void()> onComplete) {
  const float length = window.playCloseTween();
  if (length > 0) {
    vantrel::game::Delayed::call0(length, onComplete);
    return nullptr;
  }
  auto* canvas = canvasOf(window);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", SCALE_FROM).prop("scaleY", SCALE_FROM).prop("alpha", 0.2f).ease(tween::easing::Back::easeIn).onComplete(onComplete);
  return tween::Tween::to(shared(canvas), DURATION_CLOSE, vars);
}

INJECT_CLASS(PollekDialogManager, "com.tramlo.pollek.windows.PollekDialogManager",
             "com.tramlo.vantrel.windows.dialogManager.DialogManager", "{}")
    .ctor<>();

}  // namespace pollek::windows
