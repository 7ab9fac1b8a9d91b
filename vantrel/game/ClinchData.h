#pragma once
#include <map>
#include <unordered_map>
#include <vector>

namespace vantrel::game {

class Direction;

// Clinch ids of a cell: the directions in which a stone may not leave it.
class ClinchData {
 public:
  static constexpr int CLINCH_EMPTY = 0;
  static constexpr int CLINCH_BOTTOM = 1;
  static constexpr int CLINCH_TOP = 2;
  static constexpr int CLINCH_LEFT = 3;
  static constexpr int CLINCH_RIGHT = 4;
  static constexpr int CLINCH_DIAGONAL_BOTTOM = 5;
  static constexpr int CLINCH_DIAGONAL_TOP = 6;
  static constexpr int CLINCH_DIAGONAL_LEFT = 7;
  static constexpr int CLINCH_DIAGONAL_RIGHT = 8;

  using DirectionSet = std::unordered_map<const Direction*, bool>;

  ClinchData() = default;

  // Clinch id to its set of blocked directions, ids 0 to 8.
  static const std::map<int, DirectionSet>& CLINCHES();

  static DirectionSet getClinchDictioanary(const std::vector<const Direction*>& directions);
  static std::map<int, DirectionSet> initClinches();
  // False for id 0 and for ids the table does not have.
  static bool blocked(int clinchId, const Direction* direction);
};

}  // namespace vantrel::game
