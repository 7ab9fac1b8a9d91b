#pragma once
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

// How many stones of the whole process have each stored kind, and each of
// the shown effects the idle views look for. While a count reads zero, no
// board holds such a stone, and a whole-board selection of it can answer at
// once (IStoneSelector::acceptsNothingNow). Stones kept for reuse still
// count: the counts are never below what the boards hold.
struct StoneTally {
  static constexpr int KINDS = StoneType::COUNT + 1;
  static constexpr int EFFECTS = 5;
  static inline long kinds[KINDS] = {};
  static inline long effects[EFFECTS] = {};

  // The slot of a watched effect, or -1.
  static int effectSlot(const StoneEffect* effect) {
    if (effect == nullptr) return -1;
    if (effect == StoneEffect::SUPER) return 0;
    if (effect == StoneEffect::SQUARE) return 1;
    if (effect == StoneEffect::ICE_CREAM) return 2;
    if (effect == StoneEffect::ENERGY) return 3;
    if (effect == StoneEffect::CLIMB) return 4;
    return -1;
  }
  static int kindSlot(const StoneType* kind) {
    if (kind == nullptr) return -1;
    const int id = kind->id();
    return id >= 0 && id < KINDS ? id : -1;
  }
  // Whether some stone may have the kind (true for a kind without a slot).
  static bool mayHoldKind(const StoneType* kind) {
    const int slot = kindSlot(kind);
    return slot < 0 || kinds[slot] != 0;
  }
  // Whether some stone may show the effect (true for one not watched).
  static bool mayShowEffect(const StoneEffect* effect) {
    const int slot = effectSlot(effect);
    return slot < 0 || effects[slot] != 0;
  }
};

// A stone's stored kind, counted in StoneTally::kinds: every write goes
// through it.
class TalliedKind {
 public:
  TalliedKind(const StoneType* kind) : _kind(kind) { add(kind, 1); }  // NOLINT: used as the value
  TalliedKind(const TalliedKind&) = delete;
  TalliedKind& operator=(const TalliedKind&) = delete;
  ~TalliedKind() { add(_kind, -1); }
  TalliedKind& operator=(const StoneType* kind) {
    if (kind != _kind) {
      add(_kind, -1);
      add(kind, 1);
      _kind = kind;
    }
    return *this;
  }
  operator const StoneType*() const { return _kind; }  // NOLINT: used as the value
  const StoneType* operator->() const { return _kind; }

 private:
  static void add(const StoneType* kind, long d) {
    if (const int slot = StoneTally::kindSlot(kind); slot >= 0) StoneTally::kinds[slot] += d;
  }
  const StoneType* _kind;
};

// A stone's shown effect, counted in StoneTally::effects when watched.
class TalliedEffect {
 public:
  TalliedEffect() = default;
  TalliedEffect(const TalliedEffect&) = delete;
  TalliedEffect& operator=(const TalliedEffect&) = delete;
  ~TalliedEffect() { add(_effect, -1); }
  TalliedEffect& operator=(const StoneEffect* effect) {
    if (effect != _effect) {
      add(_effect, -1);
      add(effect, 1);
      _effect = effect;
    }
    return *this;
  }
  operator const StoneEffect*() const { return _effect; }  // NOLINT: used as the value
  const StoneEffect* operator->() const { return _effect; }

 private:
  static void add(const StoneEffect* effect, long d) {
    if (const int slot = StoneTally::effectSlot(effect); slot >= 0) StoneTally::effects[slot] += d;
  }
  const StoneEffect* _effect = nullptr;
};

}  // namespace vantrel::game
