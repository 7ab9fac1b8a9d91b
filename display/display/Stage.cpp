/*
 * Runs the frame work of the display list: onEnterFrame refreshes sorting layers and notifies
 * listeners, onMouseEvent routes touches, and redrawPass empties the redraw queue. The two frame
 * passes lower a success flag before calling out and raise it at the end, so an exception leaves
 * it down and the next call disables the helper component. The constructor publishes the stage
 * through static pointers that other display code uses, for example to borrow mask ids, and
 * dispose or the destructor withdraws them.
 */
#include "display/display/Stage.h"

#include <algorithm>

#include "display/core/Lumen.h"
#include "display/display/MaterialManager.h"
#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "display/utils/EnterFrameHelper.h"
#include "foundation/Cc.h"
#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Engine.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Screen.h"
#include "host/engine/SortingLayers.h"
#include "host/engine/Transform.h"

namespace lumen::display {

int Stage::CURRENT_Z = 0;
host::engine::Transform* Stage::defaultParent = nullptr;
Stage* Stage::globalStage = nullptr;

namespace {
// The weak pointer tells whether the object still exists, while the raw pointer keeps its type and
// spares a cast from Object. The raw pointer must not be used without this check.
template <class T>
T* alive(const std::weak_ptr<foundation::Object>& life, T* raw) {
  return life.expired() ? nullptr : raw;
}
}  // namespace

Stage::Stage() : BaseLayer("Stage") {
  onRedraw.reserve(128);
  touchHelperArry.reserve(1);
  mSceneObject->setName("stage");
  mUnusedObjects = host::engine::SceneObject::create("Unused objects");
  mUnusedObjects->setActive(false);
  defaultParent = &mUnusedObjects->transform();
  globalStage = this;
  mEnterFrameHelper = mSceneObject->addComponent<utils::EnterFrameHelper>(this);
  mMasks.reserve(256);
  // Ids start at 1 because 0 means "no mask" in Sprite::releaseMask and in releaseMask below.
  for (int id = 1; id <= MASK_COUNT; ++id) mMasks.push_back(static_cast<std::uint8_t>(id));
  mSortingLayers = host::engine::SortingLayers::ids();
  mMaskMaterialManager = std::make_unique<MaterialManager>(core::Lumen::SHADER_MASK);
  mQuadMaterialManager = std::make_unique<MaterialManager>(core::Lumen::SHADER_NORMAL);
}

Stage::~Stage() {
  // Compared before clearing, so destroying an old stage does not wipe the pointers of a newer
  // one.
  if (globalStage == this) globalStage = nullptr;
  if (defaultParent == &mUnusedObjects->transform()) defaultParent = nullptr;
  if (!mUnusedObjects->destroyed()) mUnusedObjects->destroy();
}

// Takes the front of the free list, where releaseMask also puts ids back, so the latest released
// id is reused first: after handing out 1 and 2, releasing 1 makes the next request return 1
// again, not 3.
int Stage::requestMask() {
  if (mMasks.empty())
    throw foundation::errors::IllegalOperationError(
        "No free mask id: all 255 stencil masks are in use (release clip rectangles and masks first)", "Stage");
  const int id = mMasks.front();
  mMasks.erase(mMasks.begin());
  return id;
}

void Stage::releaseMask(int maskId) {
  // Out-of-range ids, including 0, are ignored silently. An id already in the free list is refused
  // with a warning, since a duplicate entry would give two sprites the same mask.
  if (maskId <= 0 || maskId > MASK_COUNT) return;
  const auto id = static_cast<std::uint8_t>(maskId);
  if (std::find(mMasks.begin(), mMasks.end(), id) != mMasks.end()) {
    Cc::warn("Double release of mask");
    return;
  }
  mMasks.insert(mMasks.begin(), id);
}

float Stage::dpi() const {
  auto* engine = host::engine::Engine::tryCurrent();
  return engine != nullptr ? engine->screen().dpi() : 96.f;
}

bool Stage::isElementActive(const DisplayObject* element) {
  return element != nullptr && !element->disposed() && element->sceneObject().activeInHierarchy();
}

// For touches, a miss or a hit without a hand cursor is tried again with inflateClickRect raised.
// The second result replaces the first even if it is null.
DisplayObject* Stage::hitTest(const foundation::geom::Point& point, bool forTouch) {
  DisplayObject* result = Sprite::hitTest(point, forTouch);
  if (forTouch && (result == nullptr || !result->useHandCursor())) {
    inflateClickRect = true;
    // Lowers the flag on scope exit, so it does not stay raised if the hit test throws.
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{inflateClickRect};
    result = Sprite::hitTest(point, forTouch);
  }
  return result;
}

void Stage::updateSortingLayers() {
  mLayerCounter = 0;
  updateSortingLayersChild(this);
}

// Walks depth first, parent before children, and gives each BaseLayer the next sorting layer id.
// The stage is itself a BaseLayer and takes the first one; plain containers take none but are
// still searched.
void Stage::updateSortingLayersChild(DisplayObjectContainer* container) {
  if (auto* layer = dynamic_cast<BaseLayer*>(container)) {
    if (mLayerCounter >= static_cast<int>(mSortingLayers.size()))
      throw host::engine::SortingLayerError("Too many BaseLayers on the stage: the project has only " +
                                            std::to_string(mSortingLayers.size()) +
                                            " sorting layers, so the draw order would be wrong");
    const int id = mSortingLayers[mLayerCounter];
    if (id != layer->sortingLayer()) layer->forceUpdateSortingLayer(id);
    ++mLayerCounter;
  }
  for (const auto& child : container->children())
    if (auto* sub = dynamic_cast<DisplayObjectContainer*>(child.get())) updateSortingLayersChild(sub);
}

void Stage::onEnterFrame() {
  // The flag is lowered after the update, so if there are too many layers and it throws, the next
  // frame tries again.
  if (mLayersInvalid) {
    updateSortingLayers();
    mLayersInvalid = false;
  }
  if (!mEnterFrameSuccess) {
    Cc::warnch("Juggler", "There was an error at onEnterFrame. Disable onEnterFrame to prevent error cycling");
    mEnterFrameHelper->setEnabled(false);
    return;
  }
  mEnterFrameSuccess = false;
  if (onEnterFrameDelegate) onEnterFrameDelegate();
  dispatchEvent(&mEnterFrameEvent);
  mEnterFrameSuccess = true;
}

// A touch that began on an object stays with it while moving, even when the pointer leaves it. If
// it ends elsewhere, the locked object gets an empty touch event and the real one goes to the
// stage. For hovering, the previous target gets the empty event once the pointer is over something
// else.
void Stage::onMouseEvent(const std::shared_ptr<events::Touch>& touch) {
  mEmptyTouchEvent.clear();
  DisplayObject* hoverTarget = nullptr;
  if (mLastTouch && touch->phase() == events::TouchPhase::HOVER) {
    DisplayObject* last = alive(mLastTarget, mLastTargetRaw);
    if (isElementActive(last)) hoverTarget = last;
  }
  mHelperPoint.setTo(touch->globalX(), touch->globalY());
  DisplayObject* target = hitTest(mHelperPoint, true);
  DisplayObject* locked = alive(mLockedTargetLife, mLockedTarget);
  const std::string& phase = touch->phase();
  if (phase == events::TouchPhase::BEGAN) {
    mLockedTarget = target;
    // Held weakly, so the lock does not keep the object alive between events.
    mLockedTargetLife = target != nullptr ? target->weak_from_this() : std::weak_ptr<foundation::Object>();
  } else if (phase == events::TouchPhase::MOVED) {
    if (isElementActive(locked)) target = locked;
  } else if (phase == events::TouchPhase::ENDED) {
    if (isElementActive(locked) && locked != target) {
      locked->dispatchEvent(&mEmptyTouchEvent);
      target = nullptr;
      mLockedTarget = nullptr;
      mLockedTargetLife.reset();
    }
  }
  if (hoverTarget != nullptr && hoverTarget != target && !hoverTarget->disposed())
    hoverTarget->dispatchEvent(&mEmptyTouchEvent);
  touch->target(target);
  touchHelperArry.clear();
  touchHelperArry.push_back(touch);
  mTouchEvent.clear();
  mTouchEvent.touches(touchHelperArry);
  // Set after touch->target, so a touch on nothing reports a null target although the stage
  // receives the event.
  if (target == nullptr) target = this;
  // Remembered before dispatching, because a handler may destroy the target.
  mLastTarget = target->weak_from_this();
  mLastTargetRaw = target;
  mLastTouch = touch;
  target->dispatchEvent(&mTouchEvent);
}

void Stage::redrawPass() {
  if (!mRedrawSuccess) {
    Cc::warnch("Juggler", "There was an error at redraw. Disable onEnterFrame to prevent error cycling");
    Cc::warnch("Juggler", mRedrawFailure);
    mEnterFrameHelper->setEnabled(false);
    return;
  }
  mRedrawSuccess = false;
  if (!onRedraw.empty()) {
    mRedrawing = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{mRedrawing};
    // Indexed, with the size read again on each turn: redraw may append objects, which are then
    // handled in this same pass, and appending could invalidate iterators. The queue is cleared
    // after the loop, so a throw leaves it as it was.
    for (mRedrawI = 0; mRedrawI < static_cast<int>(onRedraw.size()); ++mRedrawI) {
      DisplayObject* object = onRedraw[mRedrawI];
      try {
        object->redraw();
      } catch (...) {
        // Described now: the object may be gone by the next frame.
        mRedrawFailure = describe(object);
        throw;
      }
    }
    onRedraw.clear();
  }
  mRedrawSuccess = true;
}

// Removing an entry at or before the current one shifts the rest down. With the pass at index 3,
// erasing index 1 moves the object at 4 to 3; mRedrawI drops to 2 and the loop's increment lands
// on 3, so nothing is skipped.
void Stage::removeFromRedraw(DisplayObject* object) {
  auto it = std::find(onRedraw.begin(), onRedraw.end(), object);
  if (it == onRedraw.end()) return;
  const int index = static_cast<int>(it - onRedraw.begin());
  onRedraw.erase(it);
  // Keep a running pass on the next object.
  if (mRedrawing && index <= mRedrawI) --mRedrawI;
  object->mRequiresRedraw = false;
}

std::string Stage::describe(DisplayObject* object) {
  std::string text = "name : " + object->name() + "\ntype : " + object->typeName() + "\nparent : ";
  // Goes from the direct parent outward, so the root's name comes last.
  for (DisplayObject* p = object->parent(); p != nullptr; p = p->parent()) text += "." + p->name();
  return text;
}

// Masks are released and the base class is disposed while globalStage is still set, because
// Sprite::releaseMask returns its id through that pointer.
void Stage::dispose() {
  releaseMask();
  BaseLayer::dispose();
  if (defaultParent == &mUnusedObjects->transform()) defaultParent = nullptr;
  if (globalStage == this) globalStage = nullptr;
  mMaskMaterialManager->dispose();
  mQuadMaterialManager->dispose();
}

}  // namespace lumen::display
