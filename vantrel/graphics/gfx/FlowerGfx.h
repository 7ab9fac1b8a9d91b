#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace rig::core {
class BaseArmature;
}
namespace vantrel::game {
class StoneType;
}

namespace vantrel::graphics::gfx {

// A flower: a main armature that steps through a state per set of petals
// gone, and one small pooled armature per petal in the main armature's
// numbered slots. A hit takes the marked petals away one by one; when the
// last has gone the flower plays its destroy animation.
class FlowerGfx : public ArmatureGfx {
 public:
  static constexpr const char* CREATE = "create";
  static constexpr const char* ACTIVE = "active";
  static constexpr const char* EFFECT = "effect";
  static constexpr const char* DESTROY = "destroy";
  static constexpr const char* EXPLOSION_NAME_POSFIX = "_destroy";
  static constexpr const char* ASSET_PREFIX = "flower_";
  static constexpr const char* PETAL_SUFFIX = "_color_flower";
  static constexpr float DESTROY_DELAY = 0.3f;
  static constexpr float DESTROY_ANIMATION_DELAY = 0.2f;
  static constexpr float EXPLODE_DURATION = 0.001f;
  static constexpr float LAST_PETAL_PAUSE = 1.72f;
  static constexpr float PETAL_PAUSE = 0.8f;
  static constexpr float WAITING_PETAL_PAUSE = 1.1f;
  static constexpr float CLONE_STATE_TIME = 0.01f;
  static constexpr const char* FLOWER_GOAL = "flower_levels";

  using Petal = std::shared_ptr<pools::ArmaturePoolObject>;

  FlowerGfx();
  ~FlowerGfx() override;

  // The main armature as a fast armature, or null.
  virtual rig::core::BaseArmature* armature() const;
  virtual void explodeAnimation();
  virtual void playIdle();
  virtual void flowerAnimationState(const std::string& postfix, float duration = -1);
  virtual void destroyAnimation();
  virtual void playAnimDelayedComplete(Petal petal, const game::StoneType* colour);
  // Shows the petal and plays one of its one-shots; their length in seconds.
  virtual float playFlower(const Petal& petal, const game::StoneType* colour, const std::string& suffix);
  virtual void createComplete(const game::StoneType* colour, Petal petal);
  virtual void removeComplete(Petal petal);

  float explodeDuration() const override { return EXPLODE_DURATION; }
  const std::string& defaultLayer() const override;
  void beginCreate() override;
  void explode() override;
  void destroy() override;
  void setLevel(int /*value*/) override {}
  std::shared_ptr<BaseStoneGfx> clone() override;
  void setEffect(const std::string& effectName) override;
  bool hasExplodeAnimation() const override { return true; }
  float destroyPause() const override;
  double playEffect() override;
  double playAnimation(const PlayAnimationData& data) override;
  void setColors(std::shared_ptr<game::stonesComponents::FlowerColorsData> colors, RemovedColors removed) override;
  bool isConstantLayer() const override { return false; }
  void setFlyEffects(const std::vector<std::shared_ptr<FlyToPanelData>>& effects) override;

  static std::string petalId(const game::StoneType* colour);
  std::string mainId() const { return ASSET_PREFIX + _effectName; }
  const std::map<int, Petal>& petals() const { return _animations; }
  std::size_t waitingPetals() const { return _removed.size(); }
  // Every petal the visual still holds, the ones playing their removal too.
  std::size_t heldPetals() const { return _held.size(); }
  const std::string& postfix() const { return _postfix; }
  bool flowerFly() const { return _flowerFly; }

 protected:
  struct Waiting {
    Petal petal;
    const game::StoneType* colour;
  };
  const game::StoneType* colourOf(int index) const;
  void killPendingCalls();
  // The main armature's slot placeholders go back before it does.
  void destroyArmature(const ObjectPtr& armatureObj) override;

  std::string _effectName;
  std::shared_ptr<game::stonesComponents::FlowerColorsData> _flowerColors;
  RemovedColors _removedColors;
  std::vector<const game::StoneType*> _colors;
  bool _colorsTaken = false;
  std::map<int, Petal> _animations;
  std::vector<Waiting> _removed;
  // Every petal taken and not yet returned, also those in neither map
  // because their removal still plays.
  std::vector<Petal> _held;
  std::map<pools::ArmaturePoolObject*, std::string> _layers;
  std::map<std::string, std::shared_ptr<lumen::display::DisplayObject>> _placeholders;
  pools::ArmaturePoolObject* _placeholdersOf = nullptr;
  std::string _postfix;
  bool _flowerFly = false;
};

}  // namespace vantrel::graphics::gfx
