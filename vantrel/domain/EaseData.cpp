/*
 * Holds one ease entry, keeping its two kinds and counts both as single fields and as parallel
 * lists, where index 0 pairs t1 with c1.
 */
#include "vantrel/domain/EaseData.h"

#include <algorithm>
#include <utility>

namespace vantrel::domain {

const std::vector<std::string_view> EaseData::TYPES_EASE = {LOW, MEDIUM, HIGH, MEGA, GIGA};

EaseData::EaseData(std::string key, std::int32_t r, std::int32_t c1, std::int32_t c2, std::string t1, std::string t2,
                   std::int32_t sm, std::int32_t ai)
    : key(std::move(key)), r(r), c1(c1), c2(c2), t1(std::move(t1)), t2(std::move(t2)), sm(sm), ai(ai) {
  // Reads the members through this, because the parameters of the same names have been moved from.
  // The lists are copies, so later changes to t1 or c1 do not reach them.
  types = {this->t1, this->t2};
  counts = {c1, c2};
}

EaseData::~EaseData() = default;

bool EaseData::haveType(std::string_view type) const {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace vantrel::domain
