#pragma once

namespace vantrel::game {

// How many objects of the whole process hold a layer now (a non-zero value).
// While a tally reads zero, no board holds that layer, and a whole-board
// count or selection of it can answer at once.
struct LayerTally {
  long held = 0;
};

// Ink on cells, ink elements on stones, rune exits on cells, climb data
// (held by cells and by whatever keeps one), the climb records shown, sand
// on stones and marked stones.
extern LayerTally inkTally;
extern LayerTally inkElementTally;
extern LayerTally runeEscapeTally;
extern LayerTally climbDataTally;
extern LayerTally climbShownTally;
extern LayerTally sandTally;
extern LayerTally markTally;

// A plain value (a layer's level, a flag) that keeps its tally: every write
// goes through it, so the tally cannot go stale.
template <class T, LayerTally& tally>
class Tallied {
 public:
  Tallied() = default;
  Tallied(T value) : _value(value) { tally.held += held(value); }  // NOLINT: used as the value
  Tallied(const Tallied& other) : Tallied(other._value) {}
  ~Tallied() { tally.held -= held(_value); }
  Tallied& operator=(const Tallied& other) { return *this = other._value; }
  Tallied& operator=(T value) {
    tally.held += held(value) - held(_value);
    _value = value;
    return *this;
  }
  operator T() const { return _value; }  // NOLINT: used as the value
  Tallied& operator+=(T d) { return *this = static_cast<T>(_value + d); }
  Tallied& operator-=(T d) { return *this = static_cast<T>(_value - d); }
  Tallied& operator++() { return *this += 1; }
  Tallied& operator--() { return *this -= 1; }
  T operator++(int) {
    const T before = _value;
    ++*this;
    return before;
  }
  T operator--(int) {
    const T before = _value;
    --*this;
    return before;
  }

 private:
  static long held(T value) { return value != T{} ? 1 : 0; }
  T _value{};
};

}  // namespace vantrel::game
