/*
 * Shows the number of lives with the time to the next one, a text for full lives, or the unlimited
 * sign. Two kinds of events feed it: UPDATED makes update() read the record again, while
 * LIFE_TIME_CHANGED brings the remaining seconds straight to setLivesTime. Both paths can end in
 * showFullText, and _canUpdateTextLives records whether the time field holds that text or a time.
 * Freezing stops both kinds, and unfreeze() subscribes and reads again.
 */
#include "vantrel/ui/map/LifesPanelLumen.h"

#include <cmath>
#include <string>

#include "display/text/TextField.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/domain/LivesRestorer.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/resources/T.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::ui::map {

#define PANEL_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(LifesPanelLumen, "com.tramlo.vantrel.ui.map.LifesPanelLumen",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[)" PANEL_IG("_countTf", "tfLifesCount", "lumen.text.TextField")
             "," PANEL_IG("_full", "tfFull", "lumen.text.TextField")
             "," PANEL_IG("_infinity", "InfinityIcon", "lumen.display.DisplayObject")
             "," PANEL_IG("_addButton", "ButtonAdd", "lumen.display.DisplayObject")
             "," PANEL_IG("_icon", "IconHeartBg", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_countTf", &LifesPanelLumen::_countTf)
    .field("_full", &LifesPanelLumen::_full)
    .field("_infinity", &LifesPanelLumen::_infinity)
    .field("_addButton", &LifesPanelLumen::_addButton)
    .field("_icon", &LifesPanelLumen::_icon);

#undef PANEL_IG

namespace {
// Looked up at each use and not stored, since the caller gets no ownership. Null when there is no
// repository, user or lives record.
domain::UserLives* currentLives() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  return user ? user->lives().get() : nullptr;
}
}  // namespace

LifesPanelLumen::LifesPanelLumen() = default;

LifesPanelLumen::~LifesPanelLumen() {
  removeUpdateListeners();
  listenFreezes(false);
}

void LifesPanelLumen::onUIInitialized() {
  UIElement::onUIInitialized();
  initTouch(false);
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  addUpdateListeners();
  _frozen = false;
  listenFreezes(true);
  // Gives the time field a text before the first time event: the full text, or a zero time when
  // lives are missing.
  setLivesTime(0);
  // The listeners are already on, so a time event sent during this tick would reach the panel.
  domain::LivesRestorer::onTimerTick();
  update();
}

// This also turns off taps, because triggered() goes by the button's visibility.
void LifesPanelLumen::hideButton() {
  if (_addButton) _addButton->visible(false);
}

void LifesPanelLumen::addUpdateListeners() {
  auto repository = _repository.lock();
  foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, true, this, &LifesPanelLumen::onUpdate);
  foundation::events::setListening(repository.get(), domain::UserEvent::LIFE_TIME_CHANGED, true, this,
                                   &LifesPanelLumen::onUserLivesTimerUpdated);
}

void LifesPanelLumen::removeUpdateListeners() {
  auto repository = _repository.lock();
  foundation::events::setListening(repository.get(), domain::UserEvent::UPDATED, false, this,
                                   &LifesPanelLumen::onUpdate);
  foundation::events::setListening(repository.get(), domain::UserEvent::LIFE_TIME_CHANGED, false, this,
                                   &LifesPanelLumen::onUserLivesTimerUpdated);
}

void LifesPanelLumen::listenFreezes(bool on) {
  auto repository = _repository.lock();
  foundation::events::setListening(repository.get(), domain::UIEvent::FREEZE_PANELS, on, this,
                                   &LifesPanelLumen::onFreeze);
  foundation::events::setListening(repository.get(), domain::UIEvent::UNFREEZE_PANELS, on, this,
                                   &LifesPanelLumen::onUnfreeze);
}

// The time listener goes too, so the countdown stands still along with the count.
void LifesPanelLumen::freeze(foundation::events::Event*) {
  removeUpdateListeners();
  _frozen = true;
}

void LifesPanelLumen::unfreeze(foundation::events::Event*) {
  if (!_frozen) return;
  _frozen = false;
  addUpdateListeners();
  // Times sent while frozen were missed and aren't kept, so the field starts again from zero or
  // the full text.
  setLivesTime(0);
  update();
  domain::LivesRestorer::onTimerTick();
}

void LifesPanelLumen::setCount(int count) {
  _count = count;
  if (_countTf) _countTf->text(std::to_string(count));
}

// The sign and the number are never shown together; the hidden number keeps its last text.
void LifesPanelLumen::setInfinite(bool infinite) {
  if (_infinity) _infinity->visible(infinite);
  if (_countTf) _countTf->visible(!infinite);
}

void LifesPanelLumen::triggered() {
  if (_addButton && _addButton->visible()) onAdd();
}

void LifesPanelLumen::onAdd() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (auto* dialogs = repository ? repository->dialogManager() : nullptr) dialogs->createWindow("ShopLifeTemplate", nullptr, true);
  analytics::CategoryInterface::buttonClickState("btnLives");
}

void LifesPanelLumen::onUserUpdate(foundation::events::Event*) { update(); }

void LifesPanelLumen::onUserLivesTimerUpdated(foundation::events::Event& event) {
  // The event's whole seconds would cut 299.6 s to 04:59; the time is rounded.
  if (auto* changed = dynamic_cast<domain::UserEvent*>(&event)) setLivesTime(changed->params()[0].toNumber());
}

void LifesPanelLumen::update() {
  domain::UserLives* lives = currentLives();
  // With unlimited lives the hidden count isn't refreshed. The first update after they end sets it
  // again below.
  if (lives && lives->hasUnlimitedLife()) {
    setInfinite(true);
    showFullText();
    domain::LivesRestorer::onTimerTick();
    return;
  }
  _canUpdateTextLives = false;
  setInfinite(false);
  setCount(lives ? lives->lives() : 0);
  // With 3 of 5 lives the time field is left as it stands for the next time event, where a reset
  // would flash zero. With 5 of 5, or no record, the code goes on to the full text.
  if (lives && lives->lives() < lives->maxLives()) return;
  setLivesTime(0);
  domain::LivesRestorer::onTimerTick();
}

void LifesPanelLumen::setLivesTime(double timeSec) {
  domain::UserLives* lives = currentLives();
  const bool full = !lives || lives->lives() >= lives->maxLives();
  // Both conditions are needed. With a maximum of 5, time 0 shows the full text at 5 lives but a
  // zero time at 3, and a time of 90 is shown as a time even at 5.
  if (timeSec <= 0 && full) {
    showFullText();
    return;
  }
  _canUpdateTextLives = false;
  // 299.6 becomes 300 and 0.4 becomes 0; negative times are held at 0.
  const int seconds = timeSec > 0 ? static_cast<int>(std::lround(timeSec)) : 0;
  if (_full) _full->text(domain::TimeUtil::formatHMS(seconds, true));
}

void LifesPanelLumen::showFullText() {
  // Marks the field as holding a translated text, which onLangChanged may write again.
  _canUpdateTextLives = true;
  if (_full) _full->text(resources::T::domainText(FULL_DOMAIN, FULL_KEY));
}

void LifesPanelLumen::onLangChanged() {
  UIElement::onLangChanged();
  // While a time is showing nothing is rewritten, or the full text would replace the countdown.
  if (_canUpdateTextLives) showFullText();
}

lumen::display::DisplayObject* LifesPanelLumen::getTargetIcon() { return _icon ? _icon.get() : this; }

void LifesPanelLumen::dispose() {
  UIElement::dispose();
  removeUpdateListeners();
  listenFreezes(false);
  // The removals above lock this pointer, so it is reset after them.
  _repository.reset();
}

}  // namespace vantrel::ui::map
