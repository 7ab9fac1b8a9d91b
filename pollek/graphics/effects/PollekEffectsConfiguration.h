#pragma once
#include "vantrel/graphics/EffectsConfiguration.h"

namespace pollek::graphics::effects {

// The level's effect table with the title's bonus stones and boosters; each
// level context builds its own, so no two levels share an effect object.
class PollekEffectsConfiguration : public vantrel::graphics::EffectsConfiguration {
 public:
  PollekEffectsConfiguration();
  ~PollekEffectsConfiguration() override;

  void buildEffects() override;
};

}  // namespace pollek::graphics::effects
