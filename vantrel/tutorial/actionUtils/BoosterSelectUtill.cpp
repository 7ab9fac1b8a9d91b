/*
 * Runs the step in which the player picks a booster. Execute lends the booster, listens for a
 * press, cuts a hole in the blocker over the button and stops stone moves. A press switches the
 * buttons off and moves the level step on, while an APPLY_BOOSTER event moves it on and disposes
 * this utility. Dispose takes the booster back and schedules the buttons to come on again.
 */
#include "vantrel/tutorial/actionUtils/BoosterSelectUtill.h"

#include "display/display/DisplayObject.h"
#include "display/tween/RepeatTween.h"
#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/tutorial/TutorialActionsData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/actionUtils/BoosterLesson.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::tutorial::actionUtils {

using foundation::events::setListening;
using graphics::M3GameEvent;

// The metadata marks _constants as an optional injection, so it may still be null when execute
// reads it.
INJECT_CLASS(BoosterSelectUtill, "com.tramlo.vantrel.tutorial.actionUtils.BoosterSelectUtill",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil",
             R"({"vars":[{"name":"_constants","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.configurations.IGameConstants"}]})")
    .ctor<>()
    .field("_constants", &BoosterSelectUtill::_constants);

BoosterSelectUtill::BoosterSelectUtill() = default;

// Repeats the removals of dispose, so that an object destroyed without it leaves no listener
// behind. The booster itself is taken back only in dispose.
BoosterSelectUtill::~BoosterSelectUtill() {
  setListening(_ed.get(), booster::BoosterEvent::BOOSTER, false, this, &BoosterSelectUtill::onBoosterActivated);
  setListening(_ed.get(), M3GameEvent::APPLY_BOOSTER, false, this, &BoosterSelectUtill::applyBoosterHandler);
}

void BoosterSelectUtill::execute(const Callback&) {
  _boosterController = fromLevel<booster::BoosterController>();
  _ui = fromLevel<ui::field::interfaces::IGameFieldUI>();
  const std::optional<std::string> name = _actionsData ? _actionsData->booster : std::nullopt;
  // Without action data the name is empty; lend still runs, and the button lookup below is
  // skipped.
  boosterLesson::lend(levelStep(), _boosterController, name);
  setListening(_ed.get(), booster::BoosterEvent::BOOSTER, true, this, &BoosterSelectUtill::onBoosterActivated);
  setListening(_ed.get(), M3GameEvent::APPLY_BOOSTER, true, this, &BoosterSelectUtill::applyBoosterHandler);
  auto* panel = _ui ? _ui->boostersPanel() : nullptr;
  booster::BoosterButton* button = panel && name ? panel->getBoosterButton(*name) : nullptr;
  if (button && _tutorialView) {
    // The button's size, centred where the button is drawn: on its origin
    // for a centred button, on its middle for one drawn from its corner
    // (this title's), which a hole around the origin would miss.
    const auto rect = panel->getButtonRect(*name);
    // Bounds in the button's own space give its drawn middle. With bounds (0, 0, 80, 80) and a
    // button rect of 60 by 60, the middle is (40, 40) and the hole is (10, 10, 60, 60). With
    // bounds starting at (-40, -40), the middle is (0, 0) and the hole starts at (-30, -30).
    const auto own = button->getBounds(button);
    const float cx = own.x + own.width / 2, cy = own.y + own.height / 2;
    const foundation::geom::Rectangle hole(cx - rect.width / 2, cy - rect.height / 2, rect.width, rect.height);
    const std::string hand = _constants ? _constants->boosterSelectUtillTap() : std::string();
    _tutorialView->drawBlockerForButton(button->sharedFromThis<lumen::display::DisplayObject>(), hole, hand, cx, cy);
  } else {
    Cc::warnch(LOG, "no button for booster:", name.value_or("none"));
  }
  // Outside the branch above, so stones are locked and the sound plays even when no button was
  // found.
  if (auto* step = levelStep()) step->setAvailableMoveStones(false);
  if (auto* sound = domain::M3Repository::getInstance()->soundManager()) sound->playSound(SOUND);
}

void BoosterSelectUtill::onBoosterActivated(foundation::events::Event& event) {
  // Removed before anything else, so that a further press cannot move the step on a second time.
  setListening(_ed.get(), booster::BoosterEvent::BOOSTER, false, this, &BoosterSelectUtill::onBoosterActivated);
  if (auto* panel = _ui ? _ui->boostersPanel() : nullptr) panel->disableButtons();
  auto* press = dynamic_cast<booster::BoosterEvent*>(&event);
  // The step moves on at once, and may dispose this utility on the way.
  auto keep = sharedFromThis<BoosterSelectUtill>();
  if (auto* step = levelStep()) step->closeMessageCallback();
  Cc::logch(LOG, "disableButtons boosters name:", press ? press->boosterName : std::string());
}

void BoosterSelectUtill::applyBoosterHandler(foundation::events::Event&) {
  // Closing the message may drop the last outside reference to this object, and dispose still has
  // to run on it afterwards.
  auto keep = sharedFromThis<BoosterSelectUtill>();
  if (auto* step = levelStep()) step->closeMessageCallback();
  dispose();
}

void BoosterSelectUtill::dispose() {
  if (_inited) {
    Cc::logch(LOG, "enableButton booster:");
    auto* panel = _ui ? _ui->boostersPanel() : nullptr;
    // The panel may go with the level before the delay is over.
    if (auto* object = dynamic_cast<foundation::Object*>(panel)) {
      std::weak_ptr<foundation::Object> weak = object->weak_from_this();
      // The closure holds the panel and not this utility, so it can fire after the utility is
      // gone. The raw panel pointer is used only while the weak reference shows that its object
      // still lives.
      tween::RepeatTween::delayedCall(ENABLE_DELAY, tween::core::TweenCallback::lambda([weak, panel] {
                                        if (!weak.expired()) panel->enableButtons();
                                      }));
    }
    boosterLesson::takeBack(levelStep(), _boosterController);
    setListening(_ed.get(), booster::BoosterEvent::BOOSTER, false, this, &BoosterSelectUtill::onBoosterActivated);
    setListening(_ed.get(), M3GameEvent::APPLY_BOOSTER, false, this, &BoosterSelectUtill::applyBoosterHandler);
  }
  TutorialLevelActionUtil::dispose();
}

}  // namespace vantrel::tutorial::actionUtils
