#pragma once
#include <memory>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/StoneAssets.h"

namespace pollek::graphics {

// The title's asset tables: the pool configuration from the built-in texts
// "graphicsConfigEffects" then "graphicsConfigStones" (read once), the
// effect classes and the score-text table.
class PollekStoneAssets : public vantrel::graphics::StoneAssets {
 public:
  static constexpr const char* CONFIG_EFFECTS = "graphicsConfigEffects";
  static constexpr const char* CONFIG_STONES = "graphicsConfigStones";

  std::shared_ptr<const vantrel::graphics::pools::PoolConfig> poolConfig() override;
  const EffectsClassMap& effectsClassMap() override;
  const ScoreConfig& scorePoolConfig() override;

 private:
  std::shared_ptr<const vantrel::graphics::pools::PoolConfig> _poolConfig;

  INJECT_DECLARE();
};

}  // namespace pollek::graphics
