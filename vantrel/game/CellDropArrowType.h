#pragma once
#include <string_view>

namespace vantrel::game {

// Drop arrows: where new stones enter or may enter. Static instances
// compared by address, constant-initialised.
class CellDropArrowType {
 public:
  static const CellDropArrowType* const NONE;
  static const CellDropArrowType* const REGULAR;
  static const CellDropArrowType* const SPECIAL;
  static const CellDropArrowType* const SPECIAL_SINGLE;
  static const CellDropArrowType* const SPECIAL_SURROUNDED;

  CellDropArrowType(const CellDropArrowType&) = delete;
  CellDropArrowType& operator=(const CellDropArrowType&) = delete;

  std::string_view name() const { return _name; }

  // Exact lookup; NONE for any other name.
  static const CellDropArrowType* getCellDropArrowType(std::string_view name);

  // The tests on an arrow; a null arrow answers false.
  static bool hasArrow(const CellDropArrowType* arrow) {
    return arrow == REGULAR || arrow == SPECIAL || arrow == SPECIAL_SINGLE;
  }
  static bool isSpecialArrow(const CellDropArrowType* arrow) { return arrow == SPECIAL || arrow == SPECIAL_SINGLE; }
  static bool isVisibleArrow(const CellDropArrowType* arrow) { return arrow == REGULAR; }
  static bool isSurroundedArrow(const CellDropArrowType* arrow) { return arrow == SPECIAL_SURROUNDED; }

  // The same tests on a cell's drop data (anything with getDropArrow()); a
  // cell without drop data (null) answers false.
  template <class Drop>
  static bool hasDropArrow(const Drop* drop) {
    return drop && hasArrow(drop->getDropArrow());
  }
  template <class Drop>
  static bool isSpecialDropArrow(const Drop* drop) {
    return drop && isSpecialArrow(drop->getDropArrow());
  }
  template <class Drop>
  static bool isVisibleDropArrow(const Drop* drop) {
    return drop && isVisibleArrow(drop->getDropArrow());
  }
  template <class Drop>
  static bool isSpecialDropArrowsSurrounded(const Drop* drop) {
    return drop && isSurroundedArrow(drop->getDropArrow());
  }

 private:
  friend struct CellDropArrowTypeStorage;
  constexpr explicit CellDropArrowType(std::string_view name) : _name(name) {}

  std::string_view _name;
};

}  // namespace vantrel::game
