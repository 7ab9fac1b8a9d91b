/*
 * Steps through the lines of one speech set, using a timer that a tap can cut short. start picks
 * the lines and plays the first; playBubble shows a line and schedules nextBubble, which plays the
 * following line or completes the set. At most one such timer should be pending, so the methods
 * that restart, advance or end the dialogue call stop first.
 */
#include "pollek/grannyRoom/SpeakAnimator.h"

#include "pollek/grannyRoom/SpeakBubble.h"
#include "display/game/Delayed.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/resources/T.h"

namespace pollek::grannyRoom {

using vantrel::domain::QueueSpeakItem;
using vantrel::game::Delayed;

SpeakAnimator::SpeakAnimator(vantrel::domain::SpeakDataPtr speakData) : _speakData(std::move(speakData)) {}

// The pending timer call points at this object, so it must be cancelled before the object goes.
SpeakAnimator::~SpeakAnimator() { stop(); }

bool SpeakAnimator::wantSpeak(std::int32_t subType) const { return _speakData && !selectSpeak(subType).empty(); }

std::vector<std::shared_ptr<QueueSpeakItem>> SpeakAnimator::selectSpeak(std::int32_t subType) const {
  std::vector<std::shared_ptr<QueueSpeakItem>> items;
  if (!_speakData) return items;
  // Keeps the order of the data, which is the order of speaking, and drops null entries so later
  // code can dereference each item.
  for (const auto& item : _speakData->queueSpeak)
    if (item && item->subType == subType) items.push_back(item);
  return items;
}

void SpeakAnimator::start(std::shared_ptr<SpeakBubble> catBubble, std::shared_ptr<SpeakBubble> grannyBubble,
                          std::int32_t subType) {
  // Cancels the timer of a set still playing; it would otherwise advance the new one early.
  stop();
  _index = 0;
  _complete = false;
  _queueSpeak = selectSpeak(subType);
  if (catBubble) catBubble->hide();
  if (grannyBubble) grannyBubble->hide();
  _bubbles.clear();
  _bubbles[QueueSpeakItem::CAT] = std::move(catBubble);
  _bubbles[QueueSpeakItem::GRANNY] = std::move(grannyBubble);
  _bubble.reset();
  if (_queueSpeak.empty()) {
    // Callers ask wantSpeak first; an empty set still ends the dialogue.
    complete();
    return;
  }
  playBubble(0);
}

void SpeakAnimator::playBubble(int index) {
  _index = index;
  const auto& item = _queueSpeak.at(static_cast<std::size_t>(index));
  showBubble(*item);
  // A delay of 3 gives 3 seconds, while 0 or a negative value falls back to DELAY.
  const float delay = item->delay > 0 ? static_cast<float>(item->delay) : DELAY;
  Delayed::call0(delay, Delayed::Callback0(this, &SpeakAnimator::nextBubble));
}

void SpeakAnimator::nextBubble() {
  if (static_cast<std::size_t>(_index + 1) < _queueSpeak.size())
    playBubble(_index + 1);
  else
    complete();
}

void SpeakAnimator::showBubble(const QueueSpeakItem& item) {
  hideBubble();
  auto found = _bubbles.find(item.type);
  // A type with no bubble leaves _bubble null: nothing is shown, yet the event is sent and the
  // line keeps its time.
  _bubble = found != _bubbles.end() ? found->second : nullptr;
  if (_bubble) _bubble->show(vantrel::resources::T::text(item.textId));
  vantrel::graphics::M3GameEvent event(SHOW_BUBBLE, foundation::Value(static_cast<double>(item.type)));
  dispatchEvent(event);
}

void SpeakAnimator::hideBubble() {
  if (_bubble) _bubble->hide();
}

void SpeakAnimator::next() {
  if (_complete) return;
  // Without this the old timer would still fire and cut the next line short.
  stop();
  nextBubble();
}

void SpeakAnimator::skip() { complete(); }

void SpeakAnimator::complete() {
  if (_complete) return;
  stop();
  hideBubble();
  // Set before the event goes out, so a listener that calls next, skip or complete does not end
  // the set twice.
  _complete = true;
  foundation::events::Event event(COMPLETE);
  dispatchEvent(event);
}

void SpeakAnimator::stop() { Delayed::killCallsTo(Delayed::Callback0(this, &SpeakAnimator::nextBubble)); }

// Ends silently, unlike complete: no event is sent and the bubble is left as it is. Later calls to
// next or skip do nothing.
void SpeakAnimator::dispose() {
  stop();
  _complete = true;
}

}  // namespace pollek::grannyRoom
