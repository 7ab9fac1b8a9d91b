#include "pollek/graphics/gfx/PollekChestGfx.h"

namespace pollek::graphics::gfx {

std::string PollekChestGfx::getName(int index, int total) const {
  static const char* const NAMES[3][3] = {{"13", nullptr, nullptr}, {"14", "15", nullptr}, {"13", "14", "15"}};
  if (total < 1 || total > 3 || index < 0 || index >= total) return {};
  return NAMES[total - 1][index];
}

}  // namespace pollek::graphics::gfx
