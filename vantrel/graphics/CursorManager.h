#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::graphics {

// The pointer cursor service of the board. This platform has no custom
// cursors, so every call does nothing and no cursor is ever shown.
class CursorManager : public foundation::Object {
 public:
  static constexpr const char* WAND_CURSOR = "CursorWand";
  static constexpr const char* SWAP_CURSOR = "CursorSwap";
  static constexpr const char* SWIPE_CURSOR = "CursorSwipe";
  static constexpr const char* EXCALIBUR_CURSOR = "CursorExcalibur";
  static constexpr const char* LOLLIPOP_CURSOR = "CursorLollipop";

  CursorManager();
  ~CursorManager() override;

  virtual void setCursor(const std::string& /*name*/, const foundation::geom::Point& /*position*/) {}
  virtual void hideCursor(bool /*remember*/ = false) {}
  virtual void showLastCursor() {}
  // None: no cursor is shown.
  virtual std::optional<std::string> cursorName() const { return std::nullopt; }
};

}  // namespace vantrel::graphics
