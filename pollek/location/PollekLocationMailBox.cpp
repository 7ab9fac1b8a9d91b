/*
 * Runs a location's mailbox on the map: its star counter, the letter that flies out before the
 * reward dialog, and a tutorial that points at it. The tutorial goes from waiting to active to
 * closed. checkShowTutorial locks the dialog manager and waits for open dialogs to end,
 * checkNoDialogsToShowTutorial shows the hint, and closeTutorial unlocks. The lock is held as long
 * as _waitingForDialogs or _isTutorialActive is set, so each way out of those states has to give
 * it back.
 */
#include "pollek/location/PollekLocationMailBox.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "display/display/Stage.h"
#include "display/misc/TextStyleHelper.h"
#include "display/text/TextField.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/location/PollekLocationRoadPoint.h"
#include "vantrel/analytics/CategoryTutorial.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/tutorial/TutorialActionDialogData.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::location {

using vantrel::location::LocationManager;
using vantrel::windows::dialogManager::DialogEvent;
using vantrel::windows::dialogManager::DialogManager;

namespace {

// Null until a repository exists, so callers test the result.
DialogManager* dialogs() {
  auto* repository = vantrel::app::Repository::getInstance();
  return repository ? repository->dialogManager() : nullptr;
}

std::shared_ptr<vantrel::domain::UserLocation> userLocation(std::int32_t id) {
  auto* user = vantrel::domain::M3Repository::getInstance()->user();
  return user ? user->findLocation(id) : nullptr;
}

// Gives a zero point without a repository.
foundation::geom::Point stageSize() {
  auto* repository = vantrel::app::Repository::getInstance();
  if (!repository) return {};
  return {static_cast<float>(repository->stageWidth()), static_cast<float>(repository->stageHeight())};
}

}  // namespace

PollekLocationMailBox::PollekLocationMailBox() = default;

PollekLocationMailBox::~PollekLocationMailBox() {
  // Not on the display list: nothing else releases a check still waiting.
  releaseWaitingCheck();
  // The tween drives _letterPath, which was given a plain pointer to the letter, so it stops
  // before the letter is disposed of.
  if (_letterTween) _letterTween->kill();
  // A letter still flying goes with its mailbox.
  if (_letterFlyingAnimation) {
    _letterFlyingAnimation->removeFromParent();
    _letterFlyingAnimation->dispose();
  }
}

// A dispatcher set on this object wins over the repository's shared one.
foundation::events::IEventDispatcher* PollekLocationMailBox::events() const {
  if (_ed) return _ed;
  auto* repository = vantrel::app::Repository::getInstance();
  return repository ? repository->eventDispatcher() : nullptr;
}

// Removal works by building an equal listener, from the same object and method, and must reach the
// same bus that the listener was added to.
void PollekLocationMailBox::listenCloseDialog(bool on) {
  // The dialog manager's bus is the one that carries its "closeDialog".
  auto* manager = dialogs();
  auto* ed = manager && manager->ed ? manager->ed : events();
  if (!ed) return;
  const foundation::events::EventListener listener(this, &PollekLocationMailBox::checkNoDialogsToShowTutorial);
  if (on)
    ed->addEventListener(DialogEvent::CLOSE_DIALOG, listener);
  else
    ed->removeEventListener(DialogEvent::CLOSE_DIALOG, listener);
}

// Takes off the listener alone; the dialog lock of a check still waiting is returned by
// releaseWaitingCheck.
void PollekLocationMailBox::dispose() {
  listenCloseDialog(false);
  Sprite::dispose();
}

void PollekLocationMailBox::setAnimationClip(std::shared_ptr<vantrel::loader::RigAnimationClip> clip) {
  LocationMailBox::setAnimationClip(std::move(clip));
  if (_animationClip) _animationClip->gotoAndPlay(ANIMATION_DEAFAULT);
}

void PollekLocationMailBox::setMailBoxEmptyness(bool value) {
  // Compared before the base call, which may update _isEmpty. An unchanged value then does not
  // restart the animation.
  const bool changed = value != _isEmpty;
  LocationMailBox::setMailBoxEmptyness(value);
  if (!changed || !_animationClip) return;
  _animationClip->gotoAndPlay(value ? ANIMATION_EMPTY : ANIMATION_DEAFAULT);
  if (value && _animationClip->parent()) {
    _animationClip->useHandCursor(false);
    _animationClip->parent()->useHandCursor(false);
  }
}

::lumen::display::DisplayObjectContainer* PollekLocationMailBox::getTextContainer() {
  if (!_animationClip) return nullptr;
  return dynamic_cast<::lumen::display::Sprite*>(_animationClip->getBoneSlot(TEXT_CONATAINER));
}

// The label is made at the first call and later calls change its text alone. The slot for it is
// looked up just that once, so the animation clip should be set before.
void PollekLocationMailBox::setStars(int current, int total) {
  LocationMailBox::setStars(current, total);
  if (!_txtStars) {
    auto text = std::make_shared<::lumen::text::TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", locationLevelFont(), 24.f,
                                                            TEXT_COLOR, false);
    glow(*text, 0x000000);
    text->x(-26);
    text->y(-12);
    text->touchable = false;
    text->autoScale(true);
    if (auto* container = getTextContainer()) container->addChild(text);
    _txtStars = text;
  }
  // Reads the fields, not the arguments, so the base call has to come first; 3 of 10 stars shows
  // as "3/10".
  _txtStars->text(std::to_string(_curStars) + "/" + std::to_string(_totalStars));
}

void PollekLocationMailBox::openMailBoxNoStarsDialog() {
  if (_isUnavailable) return;
  // Comes before createWindow because an active tutorial holds the dialog manager locked.
  closeTutorial();
  if (auto* manager = dialogs())
    manager->createWindow(NO_STARS_DIALOG,
                          std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::NoStarsWindowParams>(
                              _curStars, _totalStars, _location, nullptr),
                          true);
}

// Starts the reward unless a letter is in flight, the reward window is open, or the user's record
// is missing or already rewarded.
void PollekLocationMailBox::openMailBoxDialog(::lumen::display::DisplayObject* mapMailBox) {
  if (_isUnavailable) return;
  if (auto* manager = dialogs(); manager && manager->isWindowOpened(REWARD_DIALOG)) return;
  const auto record = userLocation(_location);
  if (!record || record->mailboxRewarded()) return;
  // Sent before closeTutorial, which clears the flag tested here.
  if (_isTutorialActive) vantrel::analytics::CategoryTutorial::sendMailboxEvent();
  closeTutorial();
  // Blocks further taps until the letter lands; animateLetterAppearanceCompleteHanlder clears it
  // on both the animated and the immediate path.
  _isUnavailable = true;
  animateLetterAppearance(mapMailBox);
}

void PollekLocationMailBox::animateLetterAppearance(::lumen::display::DisplayObject* mapMailBox) {
  auto* layers = vantrel::app::ApplicationLayers::getInstance();
  auto* layer = layers ? layers->dialogLayer.get() : nullptr;
  auto common = vantrel::loader::AssetManager::getByName("COMMON");
  auto letter = common ? common->createRigAnimationClip(FLYING_LETTER_NAME) : nullptr;
  // Without the letter or a layer to fly it on, the reward comes at once.
  if (!letter || !layer || !mapMailBox) {
    animateLetterAppearanceCompleteHanlder();
    return;
  }
  const auto global = mapMailBox->localToGlobal({0, 0});
  // The mailbox and the dialog layer have different parents and scales, so the start point goes
  // through global coordinates.
  const auto p = layer->globalToLocal(global);
  letter->gotoAndPlay(FLYING_LETTER_NAME);
  letter->x(p.x);
  letter->y(p.y);
  layer->addChild(letter);
  _letterFlyingAnimation = letter;
  const auto size = stageSize();
  _letterPath = std::make_shared<vantrel::graphics::wrapperAnimators::BezierAnimator>(letter.get());
  // On a 1000 by 600 stage the points after the start are (0, 540) and (500, 300), so the path is
  // given the lower left edge and then the middle of the screen.
  _letterPath->initFromPoints({{p.x, p.y}, {0, size.y * 0.9f}, {size.x * 0.5f, size.y * 0.5f}});
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("progress", 1);
  vars->prop("scaleX", static_cast<float>(letter->scaleX() * FLYING_LETTER_SCALE_FACTOR));
  vars->prop("scaleY", static_cast<float>(letter->scaleY() * FLYING_LETTER_SCALE_FACTOR));
  vars->ease(tween::easing::Linear::easeOut);
  // The callback may outlive the mailbox, and the weak pointer lets it see that before it touches
  // any member.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  vars->onComplete(tween::core::TweenCallback::lambda([this, self] {
    if (self.lock()) animateLetterAppearanceCompleteHanlder();
  }));
  _letterTween = tween::Tween::to(_letterPath, static_cast<float>(DURATION_LETTER_FLY), vars);
}

// Also called directly when no letter could be made, so the letter may be null here. Once the flag
// is cleared, the open reward window is what stops openMailBoxDialog from starting again.
void PollekLocationMailBox::animateLetterAppearanceCompleteHanlder() {
  if (_letterFlyingAnimation) {
    _letterFlyingAnimation->removeFromParent();
    _letterFlyingAnimation->dispose();
    _letterFlyingAnimation.reset();
  }
  _letterPath.reset();
  _letterTween.reset();
  _isUnavailable = false;
  if (auto* manager = dialogs())
    manager->createWindow(REWARD_DIALOG,
                          std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::MailBoxDialogParams>(
                              _mailBox, _location, false),
                          false);
}

// Returns true when the tutorial is shown or waiting. It needs enough stars, an ended level inside
// this location, an unclaimed reward, and no earlier tutorial in the session.
bool PollekLocationMailBox::checkShowTutorial(const std::shared_ptr<vantrel::domain::UserLevel>& endedLevel) {
  _mapScrolledToLevel = 0;
  if (noTutorInThisSession || _curStars < _totalStars || !endedLevel) return false;
  // Finds the lowest ordinary location whose mailbox needs at least one star. With such mailboxes
  // in 2, 4 and 7, the mailbox of 2 alone goes on; INT_MAX means none was found.
  std::int32_t first = INT_MAX;
  for (const auto& [id, record] : LocationManager::getAllLocationData())
    if (record && record->exist() && !record->isBonus() && record->mailBox() && record->mailBox()->needStars() >= 1)
      first = std::min(first, record->location);
  if (first == INT_MAX || first != _location) return false;
  const auto location = LocationManager::getLocationById(_location);
  if (endedLevel->level() < location->levelBegin || endedLevel->level() > location->levelEnd) return false;
  const auto record = userLocation(_location);
  if (!record || record->mailboxRewarded()) return false;
  // A second call while waiting must not lock or listen again, as the lock is released once.
  if (_waitingForDialogs) return true;
  if (auto* manager = dialogs()) manager->lockAddDialogs();
  listenCloseDialog(true);
  _waitingForDialogs = true;
  _mapScrolledToLevel = location->levelEnd;
  foundation::events::Event now(DialogEvent::CLOSE_DIALOG);
  // With no dialog open no close event would come, so the check is run once by hand. The waiting
  // flag is set before it because the check may clear it at once.
  checkNoDialogsToShowTutorial(now);
  return true;
}

// Returns with the listener in place while a window is open or queued. Otherwise the wait ends,
// but the dialog lock stays and passes to the active tutorial, to be released in closeTutorial.
void PollekLocationMailBox::checkNoDialogsToShowTutorial(foundation::events::Event&) {
  auto* manager = dialogs();
  if (manager && (manager->currentWindow() || manager->queueWindowsCount() >= 1)) return;
  listenCloseDialog(false);
  _waitingForDialogs = false;
  _isTutorialActive = true;
  noTutorInThisSession = true;
  showOrUpdateDialog();
  if (auto* ed = events()) {
    foundation::events::Event freeze(vantrel::lumen::location::LocationContainer::FREEZE_SCROLL_CONTROLLERS);
    ed->dispatchEvent(freeze);
  }
}

// Does nothing unless a check is waiting, so it can be called repeatedly without unlocking twice
// or taking the lock from an active tutorial.
void PollekLocationMailBox::releaseWaitingCheck() {
  if (!_waitingForDialogs) return;
  _waitingForDialogs = false;
  listenCloseDialog(false);
  if (auto* manager = dialogs()) manager->unlockAddDialogs();
}

void PollekLocationMailBox::showOrUpdateDialog() {
  if (!_tutorialView || !_animationClip) return;
  const std::string text = vantrel::resources::T::text(TUTORIAL_LANGUAGE_KEY);
  const auto size = stageSize();
  // The dialog is placed relative to the clip, so the screen's centre is converted to the clip's
  // coordinates and rounded to whole units.
  const auto c = _animationClip->globalToLocal({size.x * 0.5f, size.y * 0.5f});
  auto data = std::make_shared<vantrel::domain::tutorial::TutorialActionDialogData>();
  data->drawBlocker = true;
  data->direction = std::string("BOTTOM");
  data->cellX = data->cellPX = data->cellLX = std::round(c.x);
  data->cellY = data->cellPY = data->cellLY = std::round(c.y);
  _tutorialView->drawCircleBlocker(_animationClip, 0, 0, getTuturialCircleRadius(), "tap");
  _tutorialView->showDialog(text, data, _animationClip, nullptr);
}

// The centre moves with the stage size, so an active hint is laid out again.
void PollekLocationMailBox::aftreScreenResized() {
  if (_isTutorialActive) showOrUpdateDialog();
}

// Undoes what the tutorial's start did: the dialog lock, the blocker and hint, and the scroll
// freeze. The guard makes a repeated call harmless to a lock held by others.
void PollekLocationMailBox::closeTutorial() {
  if (!_isTutorialActive) return;
  if (auto* manager = dialogs()) manager->unlockAddDialogs();
  if (_tutorialView) {
    _tutorialView->hideBlocker(nullptr, false);
    _tutorialView->hideDialog(nullptr);
  }
  _isTutorialActive = false;
  if (auto* ed = events()) {
    foundation::events::Event unfreeze(vantrel::lumen::location::LocationContainer::UNFREEZE_SCROLL_CONTROLLERS);
    ed->dispatchEvent(unfreeze);
  }
}

void PollekLocationMailBox::cancelTutorial() {
  // A check still waiting for the queue would keep dialogs locked for the
  // rest of the run.
  releaseWaitingCheck();
  if (!_isTutorialActive) return;
  closeTutorial();
  // Showing the tutorial had used up the session's one chance; a cancelled one may be offered
  // again.
  noTutorInThisSession = false;
}

void PollekLocationMailBox::setPostponedEndedLevelForCheck(const std::shared_ptr<vantrel::domain::UserLevel>& level) {
  _postponedEndedLevel = level;
}

// Hands the level over once; another call before the next set returns null.
std::shared_ptr<vantrel::domain::UserLevel> PollekLocationMailBox::popPostponedEndedLevelForCheck() {
  auto level = std::move(_postponedEndedLevel);
  _postponedEndedLevel.reset();
  return level;
}

// The counter sits in the animation's slot, so it is taken out and disposed of first. Clearing the
// pointer lets a later setStars build a new one.
void PollekLocationMailBox::destroy() {
  if (_txtStars) {
    _txtStars->removeFromParent();
    _txtStars->dispose();
    _txtStars.reset();
  }
  removeChildren(0, -1, true);
}

INJECT_CLASS(PollekLocationMailBox, "com.tramlo.pollek.location.PollekLocationMailBox",
             "com.tramlo.vantrel.lumen.location.LocationMailBox", nullptr)
    .ctor<>();

}  // namespace pollek::location
