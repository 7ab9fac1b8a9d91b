#pragma once
#include <cstdint>
#include <string_view>

#include "display/text/TextField.h"

namespace vantrel::ui::constructor::elements {

// The text field of the game's screens. So far only what the board's score
// texts need: a display-list text field made with its settings.
class UITextField : public lumen::text::TextField {
 public:
  UITextField(int width, int height, std::string_view text, std::string_view fontName, float fontSize,
              std::uint32_t color, bool bold);
  ~UITextField() override;
};

}  // namespace vantrel::ui::constructor::elements
