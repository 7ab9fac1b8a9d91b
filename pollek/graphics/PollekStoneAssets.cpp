/*
 * Supplies the stone assets' configuration: a pool setup read from two embedded texts, plus fixed
 * tables for effect classes and score pools. Each is built on first use and then reused.
 */
#include "pollek/graphics/PollekStoneAssets.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"

namespace pollek::graphics {

// The effects text is appended before the stones text. The config is filled in a local and stored
// only when complete, so _poolConfig is either null or whole.
std::shared_ptr<const vantrel::graphics::pools::PoolConfig> PollekStoneAssets::poolConfig() {
  if (!_poolConfig) {
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    appendConfig(*config, vantrel::EmbedManager::getText(CONFIG_EFFECTS));
    appendConfig(*config, vantrel::EmbedManager::getText(CONFIG_STONES));
    _poolConfig = std::move(config);
  }
  return _poolConfig;
}

const PollekStoneAssets::EffectsClassMap& PollekStoneAssets::effectsClassMap() {
  static const EffectsClassMap map = {{GRAVITY_TIP, "EffectMultipointAnimation"},
                                      {ICE_CREAM_TIP, "EffectMultipointAnimation"}};
  return map;
}

const PollekStoneAssets::ScoreConfig& PollekStoneAssets::scorePoolConfig() {
  // Keys are strings, so a lookup needs "60", not the number 60. The static table lives on, so the
  // returned reference stays valid.
  static const ScoreConfig table = {{"1000", 15}, {"500", 10}, {"120", 5}, {"420", 5},  {"180", 5}, {"300", 5}, {"540", 5},
                                    {"660", 5},   {"240", 5},  {"480", 5}, {"900", 5}, {"1080", 5}, {"60", 5}};
  return table;
}

// Built by the injector as the core set's singleton; the engine's
// registration makes it the one instance.
INJECT_CLASS(PollekStoneAssets, "com.tramlo.pollek.graphics.PollekStoneAssets", "com.tramlo.vantrel.graphics.StoneAssets",
             nullptr)
    .ctor<>();

}  // namespace pollek::graphics
