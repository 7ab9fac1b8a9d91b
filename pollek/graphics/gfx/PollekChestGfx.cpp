/*
 * Names the chest's reward slots by reward count and index, and clones the chest with its level
 * and data set before the build.
 */
#include "pollek/graphics/gfx/PollekChestGfx.h"

namespace pollek::graphics::gfx {

const char* const PollekChestGfx::POLLEK_NAMES[3][3] = {
    {"13", nullptr, nullptr}, {"14", "15", nullptr}, {"13", "14", "15"}};

std::shared_ptr<vantrel::graphics::gfx::BaseStoneGfx> PollekChestGfx::clone() {
  auto copy = std::make_shared<PollekChestGfx>();
  copy->setLevel(level());
  copy->setChestData(_chestData);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

std::string PollekChestGfx::getName(int index, int total) const {
  if (total < 1 || total > 3 || index < 0 || index >= total) return {};
  // For two rewards, index 1 gives "15"; the check above keeps out the null entries.
  return POLLEK_NAMES[total - 1][index];
}

}  // namespace pollek::graphics::gfx
