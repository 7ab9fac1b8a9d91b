/*
 * Shared behaviour of the booster panels: it shows the user's booster counts, turns button presses
 * into booster events and drives the highlight, lock and wiggle of the buttons. A subclass
 * supplies its boosters through boosterMap(), and nearly every method walks or searches that list,
 * so it must be filled before onUIInitialized runs here. Counts flow in from the repository's user
 * events, which a freeze suspends and an unfreeze catches up on. Presses flow out through the
 * injected dispatcher.
 */
#include "vantrel/booster/BoostersPanelLumen.h"

#include "vantrel/booster/BoosterEvent.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/booster/BoosterData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"

namespace vantrel::booster {

INJECT_CLASS(BoostersPanelLumen, "com.tramlo.vantrel.booster.BoostersPanelLumen",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_ed", &BoostersPanelLumen::_ed);

namespace {
bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Rebuilt from the same panel and method on every call, so disableButtons can name the listener
// that enableButtons added without storing it.
lumen::events::EventListener clickListener(BoostersPanelLumen* panel) {
  return lumen::events::EventListener(panel, &BoostersPanelLumen::onClickBoosterButton);
}

// Null when there is no repository, user or booster record. The pointer is borrowed, so callers
// use it at once and do not keep it.
domain::UserBoosters* currentBoosters() {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  return user ? user->boosters().get() : nullptr;
}
}  // namespace

BoostersPanelLumen::BoostersPanelLumen() = default;

// Covers a panel destroyed without dispose, whose listeners would still point at it. After dispose
// the repository reference is empty and these calls do nothing.
BoostersPanelLumen::~BoostersPanelLumen() {
  for (const char* type : {domain::UserEvent::UPDATED, domain::UIEvent::FREEZE_PANELS, domain::UIEvent::UNFREEZE_PANELS})
    listenRepository(type, false);
}

// A panel without boosters of its own gets an empty list, which makes the loops and lookups here
// do nothing. It is static because the caller receives a reference.
const BoostersPanelLumen::BoosterMap& BoostersPanelLumen::boosterMap() const {
  static const BoosterMap none;
  return none;
}

// The result belongs to the list and is valid only while its entry stays there. Null means the
// panel has no such booster.
BoosterData* BoostersPanelLumen::find(const std::string& boosterName) const {
  for (const auto& data : boosterMap())
    if (data && data->name() == boosterName) return data.get();
  return nullptr;
}

// Pairs each event type with one handler, so adding and removing always name the same method. A
// type outside these three is ignored, and so is a call after the repository has gone.
void BoostersPanelLumen::listenRepository(const std::string& type, bool on) {
  auto repository = _repository.lock();
  if (!repository) return;
  if (type == domain::UserEvent::UPDATED)
    foundation::events::setListening(repository.get(), type, on, this, &BoostersPanelLumen::onUserUpdated);
  else if (type == domain::UIEvent::FREEZE_PANELS)
    foundation::events::setListening(repository.get(), type, on, this, &BoostersPanelLumen::freeze);
  else if (type == domain::UIEvent::UNFREEZE_PANELS)
    foundation::events::setListening(repository.get(), type, on, this, &BoostersPanelLumen::unfreeze);
}

void BoostersPanelLumen::onUIInitialized() {
  UIElement::onUIInitialized();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  // Held weakly, so the panel does not keep the repository alive and can tell when it is gone.
  _repository = repository ? repository->sharedFromThis<domain::M3Repository>() : nullptr;
  listenRepository(domain::UserEvent::UPDATED, true);
  listenRepository(domain::UIEvent::FREEZE_PANELS, true);
  listenRepository(domain::UIEvent::UNFREEZE_PANELS, true);
  // Fills in the counts at once, since the listener only reports later changes.
  if (domain::UserBoosters* boosters = currentBoosters()) updateBoosters(*boosters);
  for (const auto& data : boosterMap())
    if (BoosterButton* button = data->button()) button->setVisible(data->exists());
  enableButtons();
}

// Only the count updates stop; the freeze and unfreeze listeners stay, or the panel could not be
// thawed. If 3 wands drop to 2 during a freeze, the button keeps showing 3 until the unfreeze.
void BoostersPanelLumen::freeze(foundation::events::Event&) { listenRepository(domain::UserEvent::UPDATED, false); }

void BoostersPanelLumen::unfreeze(foundation::events::Event& event) {
  // The bus ignores a listener added twice: an unfreeze without a freeze is harmless.
  listenRepository(domain::UserEvent::UPDATED, true);
  // Makes up for updates missed while frozen; the event is passed only to fit the signature.
  onUserUpdated(event);
}

void BoostersPanelLumen::onUserUpdated(foundation::events::Event&) {
  if (domain::UserBoosters* boosters = currentBoosters()) updateBoosters(*boosters);
}

void BoostersPanelLumen::updateBoosters(const domain::UserBoosters& boosters) {
  Cc::logch(LOG_CHANNEL, "<< update boosters");
  // A name the panel does not have, such as bonusMoves on the four-button board panel, is dropped
  // by setText.
  for (const char* name : {"wand", "move", "bonusMoves", "paw", "lollipop"}) setText(name, boosters.getCount(name));
  Cc::logch(LOG_CHANNEL, ">> update boosters");
}

void BoostersPanelLumen::enableButtons() {
  for (const auto& data : boosterMap())
    if (data->exists())
      if (BoosterButton* button = data->button()) button->addEventListener(TRIGGERED, clickListener(this));
}

// Uses the same filter as enableButtons, so each listener added there is taken off here.
void BoostersPanelLumen::disableButtons() {
  for (const auto& data : boosterMap())
    if (data->exists())
      if (BoosterButton* button = data->button()) button->removeEventListener(TRIGGERED, clickListener(this));
}

void BoostersPanelLumen::onClickBoosterButton(lumen::events::Event* event) {
  // currentTarget is the object the listener was added to, so a press on a child of the button
  // still yields the button itself.
  auto* button = event ? dynamic_cast<lumen::display::DisplayObject*>(event->currentTarget()) : nullptr;
  // The controller decides on counts and locks; the panel only names the booster.
  sendBoosterEvent(button ? getBoosterByButtonName(button->name()) : std::string());
}

void BoostersPanelLumen::sendBoosterEvent(const std::string& boosterName) {
  if (!_ed) {
    Cc::warnch(LOG_CHANNEL, "No event bus for the booster " + boosterName);
    return;
  }
  BoosterEvent event(BoosterEvent::BOOSTER, boosterName);
  _ed->dispatchEvent(event);
}

// Returns an empty string when no button carries the name; onClickBoosterButton passes that on as
// the event's booster name.
std::string BoostersPanelLumen::getBoosterByButtonName(const std::string& buttonName) const {
  for (const auto& data : boosterMap())
    if (data->button() && data->button()->name() == buttonName) return data->name();
  return std::string();
}

// A booster the game does not offer is skipped, so a request to show it cannot bring back the
// button hidden at initialisation.
void BoostersPanelLumen::setBoosterVisible(const std::string& boosterName, bool visible) {
  BoosterData* data = find(boosterName);
  if (data && data->exists() && data->button()) data->button()->setVisible(visible);
}

void BoostersPanelLumen::setBoosterLocked(const std::string& boosterName, bool locked) {
  BoosterData* data = find(boosterName);
  if (data && data->exists() && data->button()) data->button()->setLocked(locked);
}

void BoostersPanelLumen::setBoosterSelected(const std::string& boosterName, bool selected) {
  // Remembered before the buttons are touched, so that onTemplateChanged can repeat the call. With
  // selected false every highlight is cleared, whatever the name.
  _lastSelectedName = boosterName;
  _lastSelectedValue = selected;
  for (const auto& data : boosterMap())
    if (data->exists() && data->button()) data->button()->setSelected(selected && data->name() == boosterName);
}

void BoostersPanelLumen::setText(const std::string& boosterName, int count) {
  BoosterData* data = find(boosterName);
  if (data && data->button()) data->button()->setText(boosterName, count);
}

// With paw and move locked and paw next to unlock, wand and lollipop show normally, move is hidden
// and paw shows locked. The next booster is handled after the loop because the loop has just
// hidden it, and it stays out of the unlocked list.
void BoostersPanelLumen::setLockedBoosters(const std::vector<std::string>& lockedBoosters,
                                           const std::string& nextUnlock) {
  // Locked boosters are hidden, except the next one to unlock, which shows locked.
  _unlockedBoosters.clear();
  for (const auto& data : boosterMap()) {
    const bool locked = listed(lockedBoosters, data->name());
    setBoosterVisible(data->name(), !locked);
    setBoosterLocked(data->name(), false);
    if (!locked) _unlockedBoosters.push_back(data->name());
  }
  if (!nextUnlock.empty()) {
    setBoosterLocked(nextUnlock, true);
    setBoosterVisible(nextUnlock, true);
  }
}

// The rectangle is in the coordinates of the button's parent, not of the stage. Without a button
// the interface's default answers.
foundation::geom::Rectangle BoostersPanelLumen::getButtonRect(const std::string& boosterName) const {
  BoosterButton* button = getBoosterButton(boosterName);
  if (!button) return IBoostersPanel::getButtonRect(boosterName);
  return button->getBounds(button->parent());
}

BoosterButton* BoostersPanelLumen::getBoosterButton(const std::string& boosterName) const {
  BoosterData* data = find(boosterName);
  return data ? data->button() : nullptr;
}

// Wiggles one random booster that is unlocked, offered and owned at least once; with none of those
// it does nothing.
void BoostersPanelLumen::animateBooster() {
  domain::UserBoosters* boosters = currentBoosters();
  std::vector<std::string> candidates;
  for (const std::string& name : _unlockedBoosters) {
    // A booster this game does not offer has no button to show the wiggle.
    BoosterData* data = find(name);
    if (boosters && boosters->getCount(name) >= 1 && (!data || data->exists())) candidates.push_back(name);
  }
  if (candidates.empty()) return;
  const double r = misc::GlobalRandom::fraction(random);
  // With 3 candidates, 0.7 gives floor(2.1) = 2, the last one. The min keeps a fraction of exactly
  // 1 from giving index 3, and the empty check above keeps size() - 1 from wrapping.
  const auto index = std::min(candidates.size() - 1, static_cast<std::size_t>(std::floor(r * candidates.size())));
  if (BoosterButton* button = getBoosterButton(candidates[index])) playBooster(button);
}

// Runs one leg of the wiggle and then calls next, or ends the chain when next is null. The button
// is held weakly, so a leg that finds it gone stops the wiggle.
void BoostersPanelLumen::swing(float rotation, float duration, void (BoostersPanelLumen::*next)()) {
  auto button = _currentBoosterAnimating.lock();
  if (!button) return;
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("rotation", rotation);
  if (next)
    vars->onComplete(tween::core::TweenCallback::lambda([self = weak_from_this(), this, next] {
      if (!self.expired()) (this->*next)();
    }));
  tween::Tween::to(button, duration, vars);
}

// Swings out to one side in half the time, across to the other in the full time and back to 0 in
// half, so each leg turns at the same average speed and the whole takes twice
// TIME_BOOSTER_ANIMATE. Rotation is reset first because a wiggle killed midway leaves the button
// tilted.
void BoostersPanelLumen::playBooster(BoosterButton* button) {
  if (!button) return;
  button->rotation(0);
  _currentBoosterAnimating = button->sharedFromThis<BoosterButton>();
  swing(AMPLITUDE_BOOSTER_ANIMATE, TIME_BOOSTER_ANIMATE * 0.5f, &BoostersPanelLumen::onComplete);
}

void BoostersPanelLumen::onComplete() {
  swing(-AMPLITUDE_BOOSTER_ANIMATE, TIME_BOOSTER_ANIMATE, &BoostersPanelLumen::onCompleteSecond);
}

void BoostersPanelLumen::onCompleteSecond() { swing(0, TIME_BOOSTER_ANIMATE * 0.5f, nullptr); }

void BoostersPanelLumen::onTemplateChanged() {
  UIElement::onTemplateChanged();
  // The highlight survives a switch of the screen's template.
  if (_lastSelectedValue) setBoosterSelected(_lastSelectedName, true);
}

void BoostersPanelLumen::dispose() {
  UIElement::dispose();
  // Must come before the reset below, since listenRepository reaches the repository through that
  // reference.
  for (const char* type : {domain::UserEvent::UPDATED, domain::UIEvent::FREEZE_PANELS, domain::UIEvent::UNFREEZE_PANELS})
    listenRepository(type, false);
  _repository.reset();
}

}  // namespace vantrel::booster
