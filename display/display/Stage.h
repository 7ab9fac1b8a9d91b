/*
 * Declares the root object that ties the display list to the frame loop. It owns the free mask
 * ids, the two material managers and the touch state, and keeps a queue of objects waiting for
 * redraw. Other classes reach it through the static globalStage pointer, which can be null.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"

class MaterialManager;

namespace host::engine {
class SceneObject;
class Transform;
}  // namespace host::engine

namespace lumen::events {
class Touch;
}
namespace lumen::utils {
class EnterFrameHelper;
}

namespace lumen::display {

// The root of the display list and the frame loop's entry: touches,
// "enterFrame", the redraw queue, stencil mask ids and sorting layers.
class Stage : public BaseLayer {
 public:
  // The highest id, chosen so that ids fit the std::uint8_t entries of mMasks.
  static constexpr int MASK_COUNT = 255;

  Stage();
  ~Stage() override;

  void dispose() override;
  DisplayObject* hitTest(const foundation::geom::Point& point, bool forTouch = false) override;

  using Sprite::releaseMask;
  // Throws when all 255 ids are in use.
  int requestMask();
  // This overload would hide Sprite's version without arguments if the using-declaration were
  // dropped, and Stage::dispose calls that one.
  void releaseMask(int maskId);
  std::size_t freeMasks() const { return mMasks.size(); }

  // Just marks the layers; the tree is walked at the next onEnterFrame, so many changes in one
  // frame cost one walk.
  void invalidateLayers() { mLayersInvalid = true; }
  bool layersInvalid() const { return mLayersInvalid; }
  void updateSortingLayers();

  const foundation::geom::Point& globalTouch() const { return mHelperPoint; }
  void globalTouch(const foundation::geom::Point& p) { mHelperPoint = p; }
  float dpi() const;
  static bool isElementActive(const DisplayObject* element);

  // The frame loop's parts (called by the stage's helper component).
  void onEnterFrame();
  void onMouseEvent(const std::shared_ptr<events::Touch>& touch);
  void redrawPass();
  void removeFromRedraw(DisplayObject* object);
  // "name : ...\ntype : ...\nparent : .a.b".
  static std::string describe(DisplayObject* object);

  MaterialManager& maskMaterialManager() { return *mMaskMaterialManager; }
  MaterialManager& quadMaterialManager() { return *mQuadMaterialManager; }
  utils::EnterFrameHelper* enterFrameHelper() const { return mEnterFrameHelper; }
  bool redrawSuccess() const { return mRedrawSuccess; }
  bool enterFrameSuccess() const { return mEnterFrameSuccess; }

  int stageWidth = 0;
  int stageHeight = 0;
  std::function<void()> onEnterFrameDelegate;
  // Holds raw pointers and owns nothing. An object that dies while queued must first be taken out
  // with removeFromRedraw, or the next redrawPass would call into freed memory.
  std::vector<DisplayObject*> onRedraw;
  std::string displayState;
  bool inflateClickRect = false;

  static int CURRENT_Z;
  static host::engine::Transform* defaultParent;
  // The stage constructed last. It becomes null again when that stage is disposed or destroyed.
  static Stage* globalStage;

 private:
  void updateSortingLayersChild(DisplayObjectContainer* container);

  std::shared_ptr<host::engine::SceneObject> mUnusedObjects;
  foundation::geom::Point mHelperPoint;
  std::shared_ptr<events::Touch> mLastTouch;
  // Used as a pair with mLastTargetRaw: the weak pointer proves that the raw one is still valid.
  std::weak_ptr<foundation::Object> mLastTarget;
  DisplayObject* mLastTargetRaw = nullptr;
  events::Event mEnterFrameEvent{events::Event::ENTER_FRAME};
  events::TouchEvent mTouchEvent{events::TouchEvent::TOUCH};
  // Carries no touches, which is how a target learns that the pointer has left it.
  events::TouchEvent mEmptyTouchEvent{events::TouchEvent::TOUCH};
  bool mRedrawSuccess = true;
  bool mEnterFrameSuccess = true;
  utils::EnterFrameHelper* mEnterFrameHelper = nullptr;
  // A member and not a loop variable, so that removeFromRedraw can correct it during a pass.
  int mRedrawI = 0;
  bool mRedrawing = false;
  std::string mRedrawFailure;
  events::TouchEvent::TouchList touchHelperArry;
  // Free ids, with the next one to hand out at the front.
  std::vector<std::uint8_t> mMasks;
  std::vector<int> mSortingLayers;
  std::unique_ptr<MaterialManager> mMaskMaterialManager;
  std::unique_ptr<MaterialManager> mQuadMaterialManager;
  int mLayerCounter = 0;
  bool mLayersInvalid = false;
  std::weak_ptr<foundation::Object> mLockedTargetLife;
  DisplayObject* mLockedTarget = nullptr;
};

}  // namespace lumen::display
