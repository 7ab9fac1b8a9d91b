#pragma once
#include <array>
#include <string_view>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// The "testData" block of a boss's settings: how the computer opponent
// weighs the behaviour types when it picks its move, and the results of
// automatic test runs.
class TestData : public foundation::Object {
 public:
  static constexpr int TYPES = 17;

  TestData();
  ~TestData() override;

  // Sets the field of each key of the map (a non-empty value only). A key
  // that names no field fails with "Error parse unit data key:" and the key;
  // the fields set before it stay set. None or an empty map changes nothing.
  void apply(const foundation::Value& data);
  // The weight percentage of a behaviour type (1 to 17); 0 outside.
  double typeWeight(int type) const;

  int winPercent = 0;
  int winCount = 0;
  int losePercent = 0;
  int loseCount = 0;
  int fuuuCount = 0;
  int avgCombinations = 0;
  int avgMoves = 0;
  int movesLeftRange3 = 0;
  int movesLeftRange7 = 0;
  int scoreLessBronzePercent = 0;
  int avgScore = 0;
  double avgComplete = 0;
  // Index 0 is type 1.
  std::array<double, TYPES> typeResult{};
  std::array<double, TYPES> type{};
  int count = 0;
  bool ckPriority = false;
  bool ckUsers = false;
  bool ckQueue = false;
  double variability = 0;
  foundation::Value userSessions;

 private:
  bool set(std::string_view key, const foundation::Value& value);
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
