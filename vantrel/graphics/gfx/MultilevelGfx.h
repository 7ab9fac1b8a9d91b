#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace vantrel::graphics::gfx {

// The stones that lose one level per hit and show each level in a picture
// of their own: swirl, water, empty net, plate, lock and glass. Each keeps
// the sub-layer where it was first placed.

class SwirlGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* GRAPHICS_NAME_PREFIX = "swirlLvl";
  static constexpr const char* ANIMATION_NAME_PREFIX = "swirlDestroyLvl";
  static constexpr const char* ACTIVE_ANIM_NAME = "swirlActiveLvl";

  std::string graphicsName() const override;
  std::string explodeName() const override;
  // Animates at every level, also after a hit.
  void updateCurrentFrame() override;
  void beginCreate() override;
  const std::string& defaultLayer() const override;
  bool isConstantLayer() const override { return true; }
  std::shared_ptr<BaseStoneGfx> clone() override;
};

class WaterGfx : public ArmatureMultilevelGfx {
 public:
  // By level; index 0 is empty.
  static constexpr const char* GRAPHICS_NAME[] = {"", "waterIdle", "waterIdleLvl2"};
  static constexpr const char* EXPLODE_NAME[] = {"", "waterDestroy", "waterDestroyLvl2"};
  static constexpr const char* CREATE_NAME[] = {"", "waterCreate", "waterCreateLvl2"};
  static constexpr const char* ACTIVE_IDLE[] = {"", "waterIdleActive", "waterIdleActiveLvl2"};
  static constexpr const char* SOUND = "water";

  // Copies build without the create animation.
  bool silentCreate = false;

  virtual std::string createName() const;

  std::string graphicsName() const override;
  std::string explodeName() const override;
  void beginCreate() override;
  // Loops its level's idle without end.
  void updateCurrentFrame() override;
  void explode() override;
  double playEffect() override;
  bool updateByLevel() const override { return true; }
  const std::string& defaultLayer() const override;
  bool isConstantLayer() const override { return true; }
  std::shared_ptr<BaseStoneGfx> clone() override;

  bool isCreated() const { return _isCreated; }

 protected:
  bool _isCreated = false;
};

// Plate, lock, glass and empty net: their level's first frame standing.
class StillMultilevelGfx : public ArmatureMultilevelGfx {
 public:
  virtual const char* assetId() const = 0;
  void beginCreate() override;
  bool isConstantLayer() const override { return true; }
};

class PlateGfx : public StillMultilevelGfx {
 public:
  static constexpr const char* GRAPHICS_NAME_PREFIX = "plateLvl";
  static constexpr const char* ANIMATION_NAME_PREFIX = "plateDestroyLvl";
  // The plate's picture changes before its destroy animation ends.
  static constexpr float EXPLODE_SHARE = 0.9f;

  const char* assetId() const override { return "plate"; }
  std::string graphicsName() const override;
  std::string explodeName() const override;
  float explodeDuration() const override;
  const std::string& defaultLayer() const override;
  std::shared_ptr<BaseStoneGfx> clone() override;
};

class LockGfx : public StillMultilevelGfx {
 public:
  static constexpr const char* GRAPHICS_NAME = "stoneMaskIdle";
  static constexpr const char* DESTROY_NAME = "stoneMaskDestroy";

  const char* assetId() const override { return "lock"; }
  std::string graphicsName() const override { return GRAPHICS_NAME; }
  std::string explodeName() const override { return DESTROY_NAME; }
  const std::string& defaultLayer() const override;
  std::shared_ptr<BaseStoneGfx> clone() override;
};

class GlassGfx : public StillMultilevelGfx {
 public:
  static constexpr const char* GRAPHICS_NAME_PREFIX = "glassLvl";
  static constexpr const char* ANIMATION_NAME_PREFIX = "glassDestroyLvl";
  static constexpr double GLASS_DELAY = 0.55;

  const char* assetId() const override { return "glass"; }
  std::string graphicsName() const override;
  std::string explodeName() const override;
  float explodeDuration() const override { return static_cast<float>(GLASS_DELAY); }
  const std::string& defaultLayer() const override;
  std::shared_ptr<BaseStoneGfx> clone() override;
};

// An empty net: no destroy animation; the lower level shows shortly after a
// hit, which the wrapper completes at once.
class EmptyNetGfx : public StillMultilevelGfx {
 public:
  static constexpr const char* GRAPHICS_NAME_PREFIX = "netLvl";
  static constexpr float LEVEL_DELAY = 0.05f;

  const char* assetId() const override { return "netLvl"; }
  std::string graphicsName() const override;
  void explode() override;
  float explodeDuration() const override { return 0; }
  const std::string& defaultLayer() const override;
  std::shared_ptr<BaseStoneGfx> clone() override;
};

}  // namespace vantrel::graphics::gfx
