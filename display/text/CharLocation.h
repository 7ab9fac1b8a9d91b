#pragma once
#include <vector>

namespace lumen::text {

class BitmapChar;

// One placed glyph of a bitmap-font layout; pooled (valid until the next
// rechargePool).
struct CharLocation {
  BitmapChar* chr = nullptr;
  float scale = 1;
  float x = 0;
  float y = 0;

  static CharLocation* instanceFromPool(BitmapChar* chr);
  static std::vector<CharLocation*>* vectorFromPool();
  static void rechargePool();
};

}  // namespace lumen::text
