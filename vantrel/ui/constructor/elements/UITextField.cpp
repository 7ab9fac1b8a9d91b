/*
 * Passes the settings unchanged to the base text field, and defines the destructor here so the
 * header needs only its declaration.
 */
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace vantrel::ui::constructor::elements {

UITextField::UITextField(int width, int height, std::string_view text, std::string_view fontName, float fontSize,
                         std::uint32_t color, bool bold)
    : TextField(width, height, text, fontName, fontSize, color, bold) {}

UITextField::~UITextField() = default;

}  // namespace vantrel::ui::constructor::elements
