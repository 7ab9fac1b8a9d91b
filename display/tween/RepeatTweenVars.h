#pragma once
#include "display/tween/TweenVars.h"

namespace tween {

// Tween settings with repeat and yoyo; there is no repeat delay.
class RepeatTweenVars : public TweenVars {
 public:
  static constexpr const char* version = "1.0.0";

  virtual RepeatTweenVars& yoyo(bool value) {
    _yoyo = value;
    return *this;
  }
  virtual bool getYoyo() const { return _yoyo; }
  virtual int getRepeat() const { return _repeat; }
  // -1 repeats for ever.
  virtual void setRepeat(int count) { _repeat = count; }
  virtual float getRepeatDelay() const { return 0; }

  bool _yoyo = false;
  int _repeat = 0;
};

using RepeatTweenVarsPtr = std::shared_ptr<RepeatTweenVars>;

}  // namespace tween
