#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/ICacheUser.h"
#include "animation/cache/ISlotCacheGenerator.h"
#include "animation/cache/TimelineCache.h"
#include "animation/fast/FastRigObject.h"
#include "animation/objects/ColorTransformLite.h"
#include "animation/objects/RigTransform.h"
#include "foundation/Object.h"

namespace lumen::display {
class DisplayObject;
}
namespace rig::objects {
class DisplayData;
class SlotData;
class SlotFrame;
}  // namespace rig::objects
namespace rig::core {
class BaseAnimationState;
}

namespace rig::fast {

// A slot shows at most one display of its list, placed by its bone. How a
// display enters, moves, is tinted and leaves its container is the display
// slots' business (the abstract operations).
class FastSlot : public FastRigObject, public cache::ISlotCacheGenerator, public cache::ICacheUser {
 public:
  using DisplayList = std::vector<std::shared_ptr<foundation::Object>>;

  FastSlot() = default;

  void dispose() override;
  void setVisible(bool value) override;
  const std::string& name() const override { return _name; }
  foundation::geom::Matrix* globalTransformMatrix() const override { return _globalTransformMatrix; }

  bool colorChanged() const override { return _isColorChanged; }
  const objects::ColorTransformLite& colorTransform() const override { return _colorTransform; }
  std::int32_t displayIndex() const override { return _currentDisplayIndex; }
  // Back to computing into its own matrix; the cached frame is no longer shown.
  virtual void switchTransformToBackup();
  virtual void initWithSlotData(const objects::SlotData& data);
  virtual void cacheGeneratorMode(bool value) { _cacheGeneratorMode = value; }
  // Shows _frameCache: its matrix (shared, not copied), display and colour.
  void updateByCache() override;
  virtual void update();
  virtual void initDisplayList(DisplayList value) { _displayList = std::move(value); }
  virtual std::int32_t clearCurrentDisplay();
  virtual void changeDisplayIndex(std::int32_t index);
  virtual void changeSlotDisplay(std::shared_ptr<foundation::Object> value);
  virtual void initCurrentDisplay(std::int32_t place);
  virtual const DisplayList& displayList() const { return _displayList; }
  // An empty list throws ArgumentError.
  virtual void setDisplayList(const DisplayList& value);
  virtual lumen::display::DisplayObject* display() const;
  virtual void setDisplay(std::shared_ptr<foundation::Object> value);
  virtual core::BaseArmature* childArmature() const;
  virtual void setChildArmature(std::shared_ptr<core::BaseArmature> value);
  virtual void setZOrder(float value);
  virtual const std::string& blendMode() const { return _blendMode; }
  virtual void setBlendMode(const std::string& value);

  // Display work of the display slots.
  virtual void updateDisplay(const std::shared_ptr<foundation::Object>& value);
  virtual std::int32_t getDisplayIndex() const;
  virtual void addDisplayToContainer(lumen::display::DisplayObject* container, std::int32_t index);
  virtual void removeDisplayFromContainer();
  virtual void updateTransform();
  virtual void updateDisplayVisible(bool value);
  virtual void updateDisplayColor(float alphaMultiplier, float redMultiplier, float greenMultiplier,
                                  float blueMultiplier, bool colorChanged);
  virtual void updateDisplayBlendMode(const std::string& value);

  virtual void arriveAtFrame(objects::SlotFrame* frame, core::BaseAnimationState* animationState);
  virtual void hideSlots();
  virtual void resetToOrigin();
  // Fills one shared transform (main thread only); callers read x and y.
  virtual const objects::RigTransform& global() const;

  // The frame of frameCaches at the index, or the empty frame without any.
  void useCacheFrame(std::int32_t index);
  cache::FrameCache* frameCache() const override { return _frameCache; }
  void setFrameCache(cache::FrameCache* value) override { _frameCache = value; }
  // The display the draw order goes by: the cached frame's while one is shown.
  std::int32_t drawnDisplayIndex() const;

  float zOrder() const { return static_cast<float>(_originZOrder) + _tweenZOrder + _offsetZOrder; }
  std::int32_t originZOrder() const { return _originZOrder; }
  // Points the slot at a matrix it does not own (a cached frame's).
  void useMatrix(foundation::geom::Matrix* matrix) { _globalTransformMatrix = matrix; }
  bool usesOwnMatrix() const { return _globalTransformMatrix == &_ownMatrix; }
  const std::shared_ptr<foundation::Object>& currentDisplay() const { return _currentDisplay; }

  // This slot's frames of the animation played from a cache; null without.
  const cache::TimelineCache::FrameCacheList* frameCaches = nullptr;
  bool hasChildArmature = false;
  bool updateMatrix = false;

 protected:
  std::vector<std::shared_ptr<objects::DisplayData>> _displayDataList;
  std::int32_t _originZOrder = 0;
  float _tweenZOrder = 0;
  std::int32_t _originDisplayIndex = 0;
  float _offsetZOrder = 0;
  DisplayList _displayList;
  std::int32_t _currentDisplayIndex = -1;
  objects::ColorTransformLite _colorTransform;
  bool _isColorChanged = false;
  std::shared_ptr<foundation::Object> _currentDisplay;
  bool _cacheGeneratorMode = false;
  std::string _blendMode;
  const foundation::geom::Matrix* _originMatrix = nullptr;
  bool _displayIndexWarned = false;
  cache::FrameCache* _frameCache = nullptr;

  static objects::RigTransform _tempGlobalTransform;
};

}  // namespace rig::fast
