#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"

namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers::conveyor {

// The belt on one conveyor cell: its pooled animation, with up to eight
// lamps riding in the skeleton's slots of the bones "1" to "8".
class ConveyorTile : public lumen::display::Sprite {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;

  static constexpr const char* CONVEYOR_LIGHT = "conveyor_light";
  static constexpr int LAMPS_START = 1;
  static constexpr int LAMPS_COUNT = 8;
  static constexpr float LAMPS_DELAY = 0.03f;

  ConveyorTile(std::string effectName, bool layerTop);
  ~ConveyorTile() override;

  virtual void build();
  virtual float totalTime() const;
  virtual void play(bool lamps);
  virtual void stop();
  virtual void clean();
  virtual void addLamps();
  virtual void removeLamps();
  virtual void animateLamps();
  // The lamps still to light after animateLamps, on the tween clock: the
  // layer that plays the tile advances them (no delayed call is made, so a
  // warm belt allocates nothing). True while some are still to light.
  virtual bool advanceLamps(float seconds);
  bool lampsPending() const { return _nextLamp < static_cast<int>(_lamps.size()); }

  const std::string& effectName() const { return _effectName; }
  bool layerTop() const { return _layerTop; }
  const ClipPtr& item() const { return _item; }
  const std::vector<ClipPtr>& lamps() const { return _lamps; }

 private:
  void playLamp(int index);
  // Seconds after animateLamps at which lamp k lights.
  float lampDelay(int k) const;

  std::string _effectName;
  bool _layerTop;
  ClipPtr _item;
  std::vector<ClipPtr> _lamps;
  // Lighting: seconds since animateLamps, and the next lamp to light.
  float _lampsTime = 0;
  int _nextLamp = 0;
};

}  // namespace vantrel::graphics::layers::conveyor
