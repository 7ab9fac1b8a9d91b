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

  const std::string& effectName() const { return _effectName; }
  bool layerTop() const { return _layerTop; }
  const ClipPtr& item() const { return _item; }
  const std::vector<ClipPtr>& lamps() const { return _lamps; }

 private:
  // A delayed lamp start: the lamp by its place in the list.
  void playLamp(int index);

  std::string _effectName;
  bool _layerTop;
  ClipPtr _item;
  std::vector<ClipPtr> _lamps;
};

}  // namespace vantrel::graphics::layers::conveyor
