#pragma once
#include <string>
#include <string_view>

namespace vantrel::game::selector {

// How far a board walk reaches: the whole given area, or only the part of it
// under the camera. Static instances compared by address, constant-initialised.
class SelectType {
 public:
  static const SelectType* const ALL_FIELD;
  static const SelectType* const ACTIVE_FIELD;

  constexpr explicit SelectType(std::string_view name) : _name(name) {}
  SelectType(const SelectType&) = delete;
  SelectType& operator=(const SelectType&) = delete;

  std::string_view name() const { return _name; }
  std::string toString() const;

 private:
  std::string_view _name;
};

}  // namespace vantrel::game::selector
