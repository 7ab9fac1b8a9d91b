#pragma once

namespace vantrel::game {

// A stone's "moved in the last step" flag (`GameStone::lastStepMove`), read
// and written as a bool. Every flag that is set is counted over all stones
// alive, so that the each-frame look for landed stones can be left out while
// no stone anywhere has one. The board is single-threaded.
class LandingFlag {
 public:
  LandingFlag() = default;
  LandingFlag(bool value) : _value(value) { _set += value ? 1 : 0; }  // NOLINT: used as a bool
  LandingFlag(const LandingFlag& other) : LandingFlag(other._value) {}
  ~LandingFlag() { _set -= _value ? 1 : 0; }
  LandingFlag& operator=(const LandingFlag& other) { return *this = other._value; }
  LandingFlag& operator=(bool value) {
    _set += (value ? 1 : 0) - (_value ? 1 : 0);
    _value = value;
    return *this;
  }
  operator bool() const { return _value; }  // NOLINT: used as a bool

  // Flags set now, over every stone of every board in the process.
  static long setCount() { return _set; }

 private:
  bool _value = false;
  static long _set;
};

}  // namespace vantrel::game
