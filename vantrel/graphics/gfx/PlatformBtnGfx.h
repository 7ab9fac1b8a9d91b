#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace lumen::text {
class TextField;
}
namespace vantrel::game::stonesComponents {
class PlatformTriggerData;
}

namespace vantrel::graphics::gfx {

// A platform button: idles in the colour of the kind that activates it,
// shows its counter (the stone's level) in the armature's slot "1", plays
// its activation and returns to idle, or its destroy animation when spent.
class PlatformBtnGfx : public ArmatureGfx {
 public:
  static constexpr const char* ASSET = "platform_btn";
  static constexpr const char* IDLE = "platformBtn_";
  static constexpr const char* EXPLODE = "platformBtn_explode_";
  static constexpr const char* DESTROY = "platformBtn_destroy_";
  static constexpr const char* COUNTER_SLOT = "1";
  static constexpr int NO_LEVEL = 999;
  static constexpr std::uint32_t COUNTER_COLOUR = 0x591B0B;
  static constexpr float COUNTER_SIZE = 24;

  PlatformBtnGfx();
  ~PlatformBtnGfx() override;

  virtual void setPlatformGfx();
  virtual void platformTrigger(std::shared_ptr<game::stonesComponents::PlatformTriggerData> data);
  virtual void explodeComplete();
  // The id of the kind that activates the trigger, "random_type" without one.
  virtual std::string getType() const;
  // Null when the font is not loaded.
  virtual std::shared_ptr<lumen::text::TextField> createTextFied();

  bool updateByLevel() const override { return true; }
  void setLevel(int level) override;
  int level() const override { return _level; }
  void beginCreate() override;
  void explode() override;
  bool hasExplodeAnimation() const override { return true; }
  std::shared_ptr<BaseStoneGfx> clone() override;
  bool isConstantLayer() const override { return false; }
  void setDefaulLayer(const std::string& name) override { _defaultLayer = name; }
  const std::string& defaultLayer() const override { return _defaultLayer; }
  // The counter leaves the slot first: the pooled armature goes back as it came.
  void destroyArmature(const ObjectPtr& armatureObj) override;

  const std::shared_ptr<lumen::text::TextField>& textField() const { return _textFied; }
  const std::shared_ptr<game::stonesComponents::PlatformTriggerData>& triggerData() const { return _data; }

 protected:
  virtual const char* idleName() const { return IDLE; }
  virtual const char* assetId() const { return ASSET; }
  template <class T>
  std::shared_ptr<BaseStoneGfx> copyInto(std::shared_ptr<T> copy, bool withLayer);

  int _levelChange = 0;
  std::shared_ptr<game::stonesComponents::PlatformTriggerData> _data;
  std::shared_ptr<lumen::text::TextField> _textFied;
  // What the counter's slot showed before the counter went in.
  std::shared_ptr<lumen::display::DisplayObject> _slotDisplay;
  pools::ArmaturePoolObject* _slotOwner = nullptr;
};

// A lever: like a button, but it recharges instead of being spent.
class PlatformLeverGfx : public PlatformBtnGfx {
 public:
  static constexpr const char* ASSET = "platform_lever";
  static constexpr const char* IDLE = "platformLever_";
  static constexpr const char* EXPLODE = "platformLever_explode_";
  static constexpr const char* RECHARGE = "platformLever_recharge_";
  static constexpr float LEVER_EXPLODE_TIME = 0.5f;

  void setPlatformGfx() override;
  bool hasExplodeAnimation() const override { return true; }
  void explode() override;
  void explodeComplete() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  float explodeDuration() const override { return LEVER_EXPLODE_TIME; }

 protected:
  const char* idleName() const override { return IDLE; }
  const char* assetId() const override { return ASSET; }
};

}  // namespace vantrel::graphics::gfx
