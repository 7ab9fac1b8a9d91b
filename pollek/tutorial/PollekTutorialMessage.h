#pragma once
#include "vantrel/tutorial/TutorialMessage.h"

namespace pollek::tutorial {

// The title's speech bubble: the message block placed by the step's
// direction, the text centred on the block's background.
class PollekTutorialMessage : public vantrel::tutorial::TutorialMessage {
 public:
  INJECT_DECLARE();
  static constexpr const char* MESSAGE_BG = "TutorialMessageBlock.TopListSecondBg";

  ~PollekTutorialMessage() override;

  void createIfNeed() override;
  void direction(const vantrel::game::Direction* direction) override;
  void updateTextPosition() override;

  lumen::display::DisplayObject* messageBg() const { return _messageBg; }
  lumen::display::DisplayObject* messageBlock() const { return _messageBlock; }

 protected:
  lumen::display::DisplayObject* _messageBg = nullptr;
};

}  // namespace pollek::tutorial
