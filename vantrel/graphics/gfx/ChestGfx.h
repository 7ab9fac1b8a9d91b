#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace rig::fast {
class FastArmature;
}
namespace vantrel::game {
class GameStone;
namespace stonesComponents {
class ChestData;
}
}  // namespace vantrel::game

namespace vantrel::graphics::gfx {

// A chest: the frame of its level, the destroy animation of the level it
// loses, the glow before it opens, and the stones of its next drop shown in
// numbered slots of its armature (one small pooled armature each).
class ChestGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* ASSET_ID = "chest";
  static constexpr const char* GRAPHICS_NAME = "chestLvl";
  static constexpr const char* ANIMATION_NAME = "chestDestroyLvl";
  static constexpr const char* GRAPHICS_GLOW = "chestLvl1Glow";
  // The slot table has rows for one to three items: a bigger drop shows
  // its first three.
  static constexpr int MAX_SHOWN = 3;

  ChestGfx();
  ~ChestGfx() override;

  const std::string& defaultLayer() const override;
  void beginCreate() override;
  void explode() override;
  void destroy() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  void stoneLevel(int value) override;
  void setDefaulLayer(const std::string& name) override;
  bool needSetCurrentLevel() const override { return false; }
  bool isConstantLayer() const override { return false; }
  void advanceTime(float time) override;
  std::string graphicsName() const override;
  std::string explodeName() const override;

  // The chest armature when it is a fast one, else none.
  virtual rig::fast::FastArmature* armature() const;
  // The slot of item index when total items are shown; "" off the table.
  virtual std::string getName(int index, int total) const;
  virtual void glowStart();
  virtual void setChestData(std::shared_ptr<game::stonesComponents::ChestData> data);
  virtual void createChestRewards();
  // Rebuilds the items from the current drop when the chest is full or
  // when asked to at once; without a drop the items stay as they are.
  virtual void updateChestRewards(int level, bool immediately);
  virtual void updateView() {}
  // Where item index of total sits, in the chest armature's coordinates.
  virtual foundation::geom::Point getPosition(int total, int index);
  virtual void addToSlot();
  virtual void removeFromSlot();

  // The pool id of the armature showing a dropped stone; "" for none.
  static std::string getGfxName(const game::GameStone& stone);
  // Its animation, also the clip that flies out of the chest.
  static std::string getAnimationName(const game::GameStone& stone);
  // The same written into `name`, whose room is kept.
  static void animationNameInto(const game::GameStone& stone, std::string& name);

  // The item armatures shown, in order (tests).
  const std::vector<ObjectPtr>* items() const { return _animations.get(); }

 protected:
  // A fresh visual of the same class, for clone.
  virtual std::shared_ptr<ChestGfx> newInstance() const { return std::make_shared<ChestGfx>(); }

  std::unique_ptr<std::vector<ObjectPtr>> _animations;
  std::shared_ptr<game::stonesComponents::ChestData> _chestData;
  std::string _defaultLayer;
};

}  // namespace vantrel::graphics::gfx
