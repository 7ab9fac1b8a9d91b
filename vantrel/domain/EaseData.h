#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::domain {

// One ease entry of a level's balance: from lose streak `r` and move `sm` on,
// the generator favours the kinds `t1` and `t2` by `c1` and `c2`.
class EaseData : public foundation::Object {
 public:
  static constexpr const char* ANY_TYPE = "any";
  static constexpr const char* FLOWER_TYPE = "flower_ease";
  static constexpr const char* LOW = "low";
  static constexpr const char* MEDIUM = "medium";
  static constexpr const char* HIGH = "high";
  static constexpr const char* MEGA = "mega";
  static constexpr const char* GIGA = "giga";
  // The entry names the level parsers keep.
  static const std::vector<std::string_view> TYPES_EASE;

  EaseData(std::string key = "", std::int32_t r = 0, std::int32_t c1 = 0, std::int32_t c2 = 0, std::string t1 = "",
           std::string t2 = "", std::int32_t sm = 0, std::int32_t ai = 0);
  ~EaseData() override;

  bool haveType(std::string_view type) const;

  std::string key;
  std::int32_t r;
  std::int32_t c1;
  std::int32_t c2;
  std::string t1;
  std::string t2;
  std::int32_t sm;
  std::int32_t ai;
  std::vector<std::string> types;
  std::vector<std::int32_t> counts;
};

}  // namespace vantrel::domain
