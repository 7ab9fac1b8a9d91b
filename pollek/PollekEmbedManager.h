#pragma once
#include "vantrel/EmbedManager.h"

namespace pollek {

// The title's built-in resources: the engine's reader, plus the names of
// the stone assets' two pool configuration texts.
class PollekEmbedManager : public vantrel::EmbedManager {
 public:
  static constexpr const char* GRAPHICS_CONFIG_EFFECTS = "graphicsConfigEffects";
  static constexpr const char* GRAPHICS_CONFIG_STONES = "graphicsConfigStones";

  PollekEmbedManager() = default;

  // Installs the title's instance when the engine's slot is empty; answers
  // whatever the slot holds.
  static vantrel::EmbedManager* getInstance();
};

}  // namespace pollek
