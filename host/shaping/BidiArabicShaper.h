#pragma once
#include "host/shaping/IArabicShaper.h"

namespace host::shaping {

// The shaper over FriBidi (bidirectional levels, Arabic joining, presentation
// forms and ligatures, reordering) and HarfBuzz's Unicode data (which
// characters are combining marks).
class BidiArabicShaper : public IArabicShaper {
 public:
  std::u32string shape(std::u32string_view text, bool showDiacritics = true, bool hinduDigits = false) const override;
};

}  // namespace host::shaping
