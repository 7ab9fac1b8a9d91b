#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"

namespace vantrel::game {
class Direction;
class GameStone;
}
namespace vantrel::game::stonesComponents {
class RemovedColorIndexes;
class FlowerColorsData;
}

namespace vantrel::graphics {
class FlyToPanelData;
}

namespace vantrel::graphics::gfx {

struct PlayAnimationData;

// The visual of one stone: what the stone view factory sets on every visual
// and what the stone's view asks of it. The defaults are those of a plain
// still stone; the stone-graphics work overrides them per kind.
class BaseStoneGfx : public lumen::display::Sprite {
 public:
  ~BaseStoneGfx() override;

  virtual bool isConstantLayer() const { return false; }
  virtual bool explodeOnTopLayer() const { return false; }
  virtual void blockersRemoved() {}
  virtual void setCapture(bool value) { _capture = value; }
  virtual void setGfxVisible(bool value) { visible(value); }
  virtual void playOnceAnimation() {}
  // A copy for a second place on the board (teleports); none by default.
  virtual std::shared_ptr<BaseStoneGfx> clone() { return nullptr; }
  virtual bool updateByBlockersLevel() const { return false; }
  virtual bool updateByLevel() const { return false; }
  virtual void beginCreate() {}
  virtual void updateMirrored(bool value, bool force);
  virtual bool mirrored() const { return _mirrored; }
  // The stone is gone without an explosion picture.
  virtual void destroy() {}
  virtual void setFlyEffects(const std::vector<std::shared_ptr<FlyToPanelData>>& effects) { _flyEffects = effects; }
  virtual void explode() { _exploded = true; }
  virtual bool needSetCurrentLevel() const { return false; }
  virtual void stoneLevel(int value) { _stoneLevel = value; }
  virtual float explodeDuration() const { return 0; }
  virtual bool hasExplodeAnimation() const { return false; }
  // Durations of extra animations; NaN where the visual has none to report.
  virtual double playEffect() { return std::numeric_limits<double>::quiet_NaN(); }
  virtual double playAnimation(const PlayAnimationData& /*data*/) { return std::numeric_limits<double>::quiet_NaN(); }
  virtual void onPlayHint() {}
  virtual float destroyPause() const { return 0; }

  bool capture() const { return _capture; }
  bool exploded() const { return _exploded; }
  int stoneLevel() const { return _stoneLevel; }

  virtual const std::string& defaultLayer() const { return _defaultLayer; }
  virtual void setDefaulLayer(const std::string& name) { _defaultLayer = name; }
  virtual void setEffect(const std::string& effectName) { _effect = effectName; }
  virtual void setLevel(int value) { _level = value; }
  virtual int level() const { return _level; }
  using RemovedColors = std::shared_ptr<game::stonesComponents::RemovedColorIndexes>;
  virtual void setColors(std::shared_ptr<game::stonesComponents::FlowerColorsData> colors, RemovedColors removed);
  // The side through which a rune leaves; null for none.
  virtual void setEscaped(const game::Direction* dirrection) { _escaped = dirrection != nullptr; }

  const std::string& effect() const { return _effect; }
  bool escaped() const { return _escaped; }

 protected:
  std::string _defaultLayer;
  std::string _effect;
  int _level = 0;
  bool _escaped = false;
  std::shared_ptr<game::stonesComponents::FlowerColorsData> _colors;
  RemovedColors _removedColorIndexes;
  std::vector<std::shared_ptr<FlyToPanelData>> _flyEffects;
  bool _capture = false;
  bool _mirrored = false;
  bool _exploded = false;
  int _stoneLevel = 0;
};

}  // namespace vantrel::graphics::gfx
