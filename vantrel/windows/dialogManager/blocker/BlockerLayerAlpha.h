#pragma once
#include <cstdint>

#include "foundation/Callback.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerBase.h"

namespace vantrel::windows::dialogManager::blocker {

// The dimming cover shared by every open dialog through a use count: the
// last use given back fades it out and removes it.
class BlockerLayerAlpha : public BlockerLayerBase {
 public:
  static constexpr float APPEAR_TIME = 0.4f;
  static constexpr float DISAPPEAR_TIME = 0.2f;

  BlockerLayerAlpha(BlockerManager* manager, std::uint32_t color, float alpha);
  ~BlockerLayerAlpha() override;

  void destroy() override;
  bool isRemovableLayer() const override { return false; }
  std::shared_ptr<lumen::display::DisplayObject> createBack() override;
  void dispose() override;
  virtual void incrementUseCount() { ++_useCount; }
  virtual void playAppear();
  virtual void playDiappear(foundation::Callback<void()> onComplete);
  virtual void destroyAlphaLayer();

  int useCount() const { return _useCount; }

 protected:
  std::uint32_t _color;
  float _alpha;
  int _useCount = 0;
};

}  // namespace vantrel::windows::dialogManager::blocker
