#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::stonesComponents {
class RemovedColorIndexes;
class FlowerColorsData;
}

namespace vantrel::graphics::gfx {

// The visual of one stone. So far only what the stone view factory sets on
// every visual; the stone-graphics work adds the rest.
class BaseStoneGfx : public lumen::display::Sprite {
 public:
  ~BaseStoneGfx() override;

  virtual const std::string& defaultLayer() const { return _defaultLayer; }
  virtual void setDefaulLayer(const std::string& name) { _defaultLayer = name; }
  virtual void setEffect(const std::string& effectName) { _effect = effectName; }
  virtual void setLevel(int value) { _level = value; }
  virtual int level() const { return _level; }
  using RemovedColors = std::shared_ptr<game::stonesComponents::RemovedColorIndexes>;
  virtual void setColors(std::shared_ptr<game::stonesComponents::FlowerColorsData> colors, RemovedColors removed);
  virtual void setEscaped(bool value) { _escaped = value; }

  const std::string& effect() const { return _effect; }
  bool escaped() const { return _escaped; }

 protected:
  std::string _defaultLayer;
  std::string _effect;
  int _level = 0;
  bool _escaped = false;
  std::shared_ptr<game::stonesComponents::FlowerColorsData> _colors;
  RemovedColors _removedColorIndexes;
};

}  // namespace vantrel::graphics::gfx
