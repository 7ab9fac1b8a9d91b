/*
 * Names the behaviour type numbers 1 to 17 and pairs one of them with a weight that is fixed at
 * construction and has no setter.
 */
#pragma once
#include "foundation/Object.h"

namespace vantrel::domain {

// The weight of one behaviour type in the move analysis' random selection:
// the percentage × 1000, cut to an integer (0.25 gives 250).
class BehaviorData : public foundation::Object {
 public:
  static constexpr int TYPE_EXECUTED_GOAL = 1;
  static constexpr int TYPE_BONUS_COMBINATION = 2;
  static constexpr int TYPE_RADIUS_3 = 3;
  static constexpr int TYPE_RANDOM = 4;
  static constexpr int TYPE_BOTTOM = 5;
  static constexpr int TYPE_BONUSES_MERGE = 6;
  static constexpr int TYPE_CHEST = 7;
  static constexpr int TYPE_KEYS = 8;
  static constexpr int TYPE_HORNS = 9;
  static constexpr int TYPE_POSTER = 10;
  static constexpr int TYPE_BARRIERS = 11;
  // The one type here without a row in BehaviorConfig::CONFIGS, so walking that table never yields
  // it.
  static constexpr int TYPE_RADIUS_2 = 12;
  static constexpr int TYPE_COLOR_CELLS = 13;
  static constexpr int TYPE_INKWELL = 14;
  static constexpr int TYPE_SUPER_COMBO = 15;
  static constexpr int TYPE_ANTI_COLOR_CELLS = 16;
  static constexpr int TYPE_SPECIAL_DROP = 17;

  BehaviorData(int type, double percent);
  ~BehaviorData() override;

  int type() const { return _type; }
  // In thousandths, not hundredths: an entry built with 0.5 reads back as 500.
  int percent() const { return _percent; }

 private:
  int _type;
  int _percent;
};

}  // namespace vantrel::domain
