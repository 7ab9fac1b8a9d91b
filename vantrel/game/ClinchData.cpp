/*
 * Maps each clinch id to the directions it blocks, in two forms that must agree: a table of sets
 * for callers that want the whole set, and a switch that answers for a single direction.
 */
#include "vantrel/game/ClinchData.h"

#include "vantrel/game/Direction.h"

namespace vantrel::game {

// Built on the first call and shared afterwards.
const std::map<int, ClinchData::DirectionSet>& ClinchData::CLINCHES() {
  static const std::map<int, DirectionSet> table = initClinches();
  return table;
}

// Only blocked directions become keys, each with the value true; an empty list gives an empty set,
// and a repeated direction changes nothing.
ClinchData::DirectionSet ClinchData::getClinchDictioanary(const std::vector<const Direction*>& directions) {
  DirectionSet set;
  for (const Direction* d : directions) set[d] = true;
  return set;
}

std::map<int, ClinchData::DirectionSet> ClinchData::initClinches() {
  using D = Direction;
  std::map<int, DirectionSet> table;
  table[CLINCH_EMPTY] = getClinchDictioanary({});
  table[CLINCH_BOTTOM] = getClinchDictioanary({D::BOTTOM});
  table[CLINCH_TOP] = getClinchDictioanary({D::TOP});
  table[CLINCH_LEFT] = getClinchDictioanary({D::LEFT});
  table[CLINCH_RIGHT] = getClinchDictioanary({D::RIGHT});
  // A diagonal id covers a side and both its corners: this one blocks BOTTOM_LEFT but leaves LEFT
  // open.
  table[CLINCH_DIAGONAL_BOTTOM] = getClinchDictioanary({D::BOTTOM_RIGHT, D::BOTTOM, D::BOTTOM_LEFT});
  table[CLINCH_DIAGONAL_TOP] = getClinchDictioanary({D::TOP_RIGHT, D::TOP, D::TOP_LEFT});
  table[CLINCH_DIAGONAL_LEFT] = getClinchDictioanary({D::LEFT, D::TOP_LEFT, D::BOTTOM_LEFT});
  table[CLINCH_DIAGONAL_RIGHT] = getClinchDictioanary({D::RIGHT, D::TOP_RIGHT, D::BOTTOM_RIGHT});
  return table;
}

// A change to a set in initClinches has to be repeated here, or the two answers drift apart.
bool ClinchData::blocked(int clinchId, const Direction* direction) {
  // The table's sets, asked without it: the first fall over a clinch would
  // build the table in the middle of a move. An id the table does not know
  // blocks nothing, like id 0.
  using D = Direction;
  const Direction* d = direction;
  switch (clinchId) {
    case CLINCH_BOTTOM: return d == D::BOTTOM;
    case CLINCH_TOP: return d == D::TOP;
    case CLINCH_LEFT: return d == D::LEFT;
    case CLINCH_RIGHT: return d == D::RIGHT;
    case CLINCH_DIAGONAL_BOTTOM: return d == D::BOTTOM_RIGHT || d == D::BOTTOM || d == D::BOTTOM_LEFT;
    case CLINCH_DIAGONAL_TOP: return d == D::TOP_RIGHT || d == D::TOP || d == D::TOP_LEFT;
    case CLINCH_DIAGONAL_LEFT: return d == D::LEFT || d == D::TOP_LEFT || d == D::BOTTOM_LEFT;
    case CLINCH_DIAGONAL_RIGHT: return d == D::RIGHT || d == D::TOP_RIGHT || d == D::BOTTOM_RIGHT;
    default: return false;
  }
}

}  // namespace vantrel::game
