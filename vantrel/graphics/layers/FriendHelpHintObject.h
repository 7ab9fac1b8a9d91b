#pragma once
#include <memory>

#include "display/display/Sprite.h"

namespace vantrel::graphics::layers {

// The friend-help bubble: its picture (the pooled clip CLIP, when the pack
// has one) grows from nothing on start, and shrinks and leaves its parent on
// end.
class FriendHelpHintObject : public lumen::display::Sprite {
 public:
  static constexpr const char* CLIP = "friendHelpBubble";
  static constexpr float GROW_TIME = 0.25f;

  FriendHelpHintObject();
  ~FriendHelpHintObject() override;

  virtual void start();
  virtual void end();
  bool ending() const { return _ending; }

 private:
  void removeSelf();

  bool _ending = false;
};

}  // namespace vantrel::graphics::layers
