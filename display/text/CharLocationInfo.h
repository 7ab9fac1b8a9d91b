#pragma once
#include <vector>

#include "host/font/CharacterInfo.h"

namespace lumen::text {

// One placed glyph of a dynamic-font layout: a copy of the engine's record;
// pooled like CharLocation.
struct CharLocationInfo {
  host::font::CharacterInfo chrInfo;
  float scale = 1;
  float x = 0;
  float y = 0;

  static CharLocationInfo* instanceFromPool(const host::font::CharacterInfo& info);
  static std::vector<CharLocationInfo*>* vectorFromPool();
  static void rechargePool();
};

}  // namespace lumen::text
