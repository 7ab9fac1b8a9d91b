#pragma once
#include <memory>
#include <vector>

#include "display/display/BaseLayer.h"

namespace vantrel::windows::dialogManager::blocker {

class BlockerLayerBase;
class BlockerLayerAlpha;
class BlockerLayerBlur;
class BlockerLayerInvisible;

// The application's blocker layer (above the game's UI, below both dialog
// layers): hands out the shared dimming cover, blur covers and transparent
// touch catchers.
class BlockerManager : public lumen::display::BaseLayer {
 public:
  static constexpr std::uint32_t DIM_COLOR = 0;
  static constexpr float DIM_ALPHA = 0.7f;

  BlockerManager();
  ~BlockerManager() override;

  // The shared dimming cover, made when there is none; one use more, faded in.
  virtual std::shared_ptr<BlockerLayerAlpha> createBlocker();
  // Under any dimming cover.
  virtual std::shared_ptr<BlockerLayerBlur> createBlurBlocker();
  virtual std::shared_ptr<BlockerLayerInvisible> createTransparentBlocker();
  virtual void addLayer(const std::shared_ptr<BlockerLayerBase>& blocker);
  virtual void resetCurrentVisibleBlocker() { _currentVisibleBlocker.reset(); }
  // Out of the list and the layer, not disposed.
  virtual void removeLayer(BlockerLayerBase* blocker);
  // Every live blocker destroyed, newest first.
  virtual void unlockAll();

  const std::vector<std::shared_ptr<BlockerLayerBase>>& layers() const { return _layers; }
  BlockerLayerAlpha* currentVisibleBlocker() const { return _currentVisibleBlocker.get(); }

 protected:
  std::vector<std::shared_ptr<BlockerLayerBase>> _layers;
  std::shared_ptr<BlockerLayerAlpha> _currentVisibleBlocker;
};

}  // namespace vantrel::windows::dialogManager::blocker
