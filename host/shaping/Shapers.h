#pragma once
#include "host/shaping/IArabicShaper.h"

namespace host::shaping {

// The process-wide shaper (FriBidi and HarfBuzz); it keeps no state.
const IArabicShaper& arabicShaper();

}  // namespace host::shaping
