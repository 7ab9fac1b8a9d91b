/*
 * Places the tutorial message's block by fixed offsets for each direction and centres its text on
 * a background found by name.
 */
#include "pollek/tutorial/PollekTutorialMessage.h"

#include "display/display/DisplayObject.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"

namespace pollek::tutorial {

using vantrel::game::Direction;

INJECT_CLASS(PollekTutorialMessage, "com.tramlo.pollek.tutorial.PollekTutorialMessage",
             "com.tramlo.vantrel.tutorial.TutorialMessage", nullptr)
    .ctor<>();

PollekTutorialMessage::~PollekTutorialMessage() = default;

void PollekTutorialMessage::createIfNeed() {
  TutorialMessage::createIfNeed();
  // Looked up again on later calls as long as nothing was found.
  if (!_messageBg) _messageBg = getNamedObject(MESSAGE_BG);
}

void PollekTutorialMessage::direction(const Direction* direction) {
  if (!_messageBlock) return;
  // These values stay for null and for directions not named below; LEFT changes only x.
  float x = 0, y = -54;
  if (direction == Direction::LEFT) {
    x = -610;
  } else if (direction == Direction::BOTTOM) {
    x = -286;
    y = 184;
  } else if (direction == Direction::TOP) {
    // The OK button hangs below the text: the block sits higher with it.
    x = -298;
    // A visible button lifts the block by 60, from -250 to -310.
    y = _button && _button->visible() ? -310 : -250;
  }
  _messageBlock->x(x);
  _messageBlock->y(y);
}

void PollekTutorialMessage::updateTextPosition() {
  if (!_messageBg || !_messageText) return;
  // A background 200 high and a text 60 high give 100 - 30 = 70.
  _messageText->y(_messageBg->height() * 0.5f - _messageText->height() * 0.5f);
}

}  // namespace pollek::tutorial
