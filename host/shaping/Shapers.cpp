/*
 * One const shaper is built on the first call and shared afterwards.
 */
#include "host/shaping/Shapers.h"

#include "host/shaping/BidiArabicShaper.h"

namespace host::shaping {

const IArabicShaper& arabicShaper() {
  static const BidiArabicShaper shaper;
  return shaper;
}

}  // namespace host::shaping
