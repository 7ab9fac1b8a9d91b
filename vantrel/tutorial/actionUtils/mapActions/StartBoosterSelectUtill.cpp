#include "vantrel/tutorial/actionUtils/mapActions/StartBoosterSelectUtill.h"

#include "display/display/DisplayObject.h"
#include "foundation/Cc.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/steps/TutorialStartBoosterSteps.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void StartBoosterSelectUtill::execute(const Callback&) {
  auto* step = dynamic_cast<steps::TutorialStartBoosterSteps*>(_constructor);
  if (!step) return;
  if (auto* dialog = dynamic_cast<lumen::display::DisplayObject*>(step->getWindow())) dialog->touchable = true;
  auto tile = owned(step->getDialogTarget(_actionsData));
  if (tile && _tutorialView) {
    // The tile's own size from where it is drawn: the corner for this
    // title's tiles, so the hole is (0, 0, w, h) with the hand in its middle.
    const auto b = tile->getBounds(tile.get());
    _tutorialView->drawBlockerForButton(tile, foundation::geom::Rectangle(b.x, b.y, b.width, b.height), HAND,
                                        b.x + b.width * 0.5f, b.y + b.height * 0.5f);
  } else {
    Cc::warnch(steps::TutorialStartBoosterSteps::LOG, "no tile for booster:",
               _actionsData && _actionsData->booster ? *_actionsData->booster : std::string("none"));
  }
  playSound(SOUND);
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
