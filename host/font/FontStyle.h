#pragma once

namespace host::font {

// Style a dynamic font renders a character in. Bold and italic are
// synthesised from the face (emboldened outline, slanted outline).
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace host::font
