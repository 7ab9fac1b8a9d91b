#pragma once
#include <string_view>

namespace vantrel::game {

// The two colours of the cell-colour mechanic. Static instances compared by
// address, constant-initialised.
class CellColor {
 public:
  static const CellColor* const LIGHT;
  static const CellColor* const DARKNESS;

  CellColor(const CellColor&) = delete;
  CellColor& operator=(const CellColor&) = delete;

  // "colorCell1" / "colorCell2": the cell key value, the level counter key
  // and the goal subtype.
  std::string_view nameColor() const { return _nameColor; }

  // Exact lookup; null for any other name.
  static const CellColor* getColor(std::string_view name);
  static bool isColor(std::string_view name) { return getColor(name) != nullptr; }

 private:
  friend struct CellColorStorage;
  constexpr explicit CellColor(std::string_view name) : _nameColor(name) {}

  std::string_view _nameColor;
};

}  // namespace vantrel::game
