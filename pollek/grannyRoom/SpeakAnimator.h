/*
 * Declares the player for the room's dialogue, which needs only the speech data and two bubbles
 * and reports back through events. The owner asks wantSpeak, calls start with a set's subType,
 * forwards taps to next and calls dispose when done.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/SpeakData.h"

namespace pollek::grannyRoom {

class SpeakBubble;

// Plays one speech set of the room's dialogue: each line in its speaker's
// bubble for its own delay (6 s by default) or until the player taps on.
class SpeakAnimator : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  // Sent once per line, after the bubble is updated, with the speaker's type number as data.
  static constexpr const char* SHOW_BUBBLE = "showBubble";
  static constexpr float DELAY = 6.0f;

  explicit SpeakAnimator(vantrel::domain::SpeakDataPtr speakData);
  ~SpeakAnimator() override;

  virtual void start(std::shared_ptr<SpeakBubble> catBubble, std::shared_ptr<SpeakBubble> grannyBubble,
                     std::int32_t subType);
  virtual void next();
  virtual void skip();
  virtual void complete();
  virtual void dispose();
  virtual void stop();
  virtual void playBubble(int index);
  virtual void nextBubble();
  virtual void showBubble(const vantrel::domain::QueueSpeakItem& item);
  virtual void hideBubble();
  virtual bool wantSpeak(std::int32_t subType) const;
  virtual std::vector<std::shared_ptr<vantrel::domain::QueueSpeakItem>> selectSpeak(std::int32_t subType) const;

  bool isComplete() const { return _complete; }
  int index() const { return _index; }

 protected:
  vantrel::domain::SpeakDataPtr _speakData;
  std::vector<std::shared_ptr<vantrel::domain::QueueSpeakItem>> _queueSpeak;
  // Keyed by the speaker's type, QueueSpeakItem::CAT or GRANNY; a value may be null if that bubble
  // was not supplied.
  std::map<std::int32_t, std::shared_ptr<SpeakBubble>> _bubbles;
  std::shared_ptr<SpeakBubble> _bubble;
  // False before the first start as well as during a set, so false alone does not mean that a line
  // is playing.
  bool _complete = false;
  int _index = 0;
};

}  // namespace pollek::grannyRoom
