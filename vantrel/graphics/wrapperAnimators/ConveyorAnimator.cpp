/*
 * Carries one belt cell's views along its stone's path. The constructor records the views and
 * builds the path's segments; updateProgress finds the current leg and adds its offset to the
 * recorded positions. On a portal's leg progressTeleporting opens a passage, where clones and
 * views slide in paired containers, and removeTeleporting closes it. onComplete closes a passage
 * still open, drops the listeners and puts back the views marked for it. Views are held weakly,
 * since one may go during the move, and the map of locked views is shared with other animators.
 */
#include "vantrel/graphics/wrapperAnimators/ConveyorAnimator.h"

#include <string>

#include "display/display/BaseLayer.h"
#include "display/events/Event.h"
#include "display/display/DisplayObjectContainer.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/TeleportCellInContainer.h"
#include "vantrel/graphics/wrapperAnimators/TeleportCellOutContainer.h"

namespace vantrel::graphics::wrapperAnimators {

const foundation::geom::Point ConveyorAnimator::ZERO_POINT(0, 0);

namespace {
float centre(int cell) { return static_cast<float>(cell * 64 + 32); }
}  // namespace

ConveyorAnimator::ConveyorAnimator(const Conveyor* conveyor, game::GameStone* stone, game::GameCell* cell,
                                   layers::StoneLayer* stoneLayer, layers::CellsLayer* cellsLayer,
                                   layers::SpecialDropLayer* specialDropLayer,
                                   const std::vector<layers::BaseCellLayer*>& layers,
                                   std::shared_ptr<LockedViews> lockedViews,
                                   lumen::display::DisplayObjectContainer* passageLayer)
    : _lockedViews(lockedViews ? std::move(lockedViews) : foundation::memory::makeRecycled<LockedViews>()),
      _conveyor(conveyor),
      _cellsLayer(cellsLayer),
      _onPutToPool(this, &ConveyorAnimator::putToPoolViewHandler) {
  // An empty weak reference can't tell a board that is gone from one that was never given, so
  // _onBoard keeps the difference: without a cells layer the animator still runs.
  if (cellsLayer) {
    _board = cellsLayer->sharedFromThis<foundation::Object>();
    _onBoard = true;
  }
  // Indexed by a layer's isLayerId when a passage opens. An entry may be null, and views of that
  // layer then get no containers.
  _layerTeleport[BOTTOM] = cellsLayer;
  _layerTeleport[MIDDLE] = passageLayer;
  _layerTeleport[TOP] = specialDropLayer ? specialDropLayer->layerForSmallViews.get() : nullptr;
  if (!stone || stone->conveurMove.empty() || !stone->conveurMove.front()) return;
  const game::PathItem& first = *stone->conveurMove.front();
  const float sx = centre(first.posX), sy = centre(first.posY);
  if (stoneLayer)
    if ((_wrapper = stoneLayer->getStoneWrapper(stone))) {
      // Clears the earlier claim only; the belt's own claim is set by
      // ContainerConveyorAnimator::initialise after this constructor returns.
      _wrapper->currentAnimator(nullptr);
      _wrapperRef = _wrapper->sharedFromThis<lumen::display::DisplayObject>();
      // Recorded at the centre of the old cell, wherever the view is drawn now, and without
      // revert, so the stone stays where the path ends.
      record(_wrapper, ViewPoint(sx, sy, false, false, false, _wrapper->visible()));
    }
  const bool moveDrop = conveyor && conveyor->data() && conveyor->data()->moveDrop;
  for (layers::BaseCellLayer* layer : layers) {
    if (!layer) continue;
    // Views of the special drop layer travel only on a belt that moves drops; on other belts they
    // stay where they are.
    if (lumen::display::DisplayObject* view = layer->getView(first.posX, first.posY))
      if (layer != specialDropLayer || moveDrop) {
        const ViewPoint point = viewPointFactory(view, layer, first);
        record(view, point);
        // Kept apart from _views because only these cell views are cloned in a passage; effects
        // and the stone are not in this list.
        _cellViews.push_back({view->sharedFromThis<lumen::display::DisplayObject>(), point});
      }
    // Effects are looked up by the cell passed in, which the belt gives as the stone's new cell,
    // while the view above was found by the old position.
    const layers::BaseCellLayer::EffectList* effects = layer->getListView(cell);
    if (!effects) continue;
    // A copy: removing a view changes the layer's list.
    const layers::BaseCellLayer::EffectList entries = *effects;
    for (const layers::EffectData& entry : entries) {
      if (!entry.view) continue;
      // Such an effect is taken off the screen and not recorded, so it is not carried along.
      if (entry.removeView) {
        if (entry.view->parent()) entry.view->removeFromParent(false);
        continue;
      }
      record(entry.view.get(), viewPointFactory(entry.view.get(), layer, first));
      entry.view->addEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
      _watched.push_back(entry.view);
    }
  }
  // The same flag is passed to Segments::length in getTempDistance, so that the time reserved for
  // a move and the tween measure the path alike.
  _segments.build(stone->conveurMove, true);
}

// Covers an animator dropped before onComplete, or one whose onComplete returned early because the
// board was gone.
ConveyorAnimator::~ConveyorAnimator() { unwatch(); }

lumen::display::DisplayObjectContainer* ConveyorAnimator::passageLayerOf(const layers::StoneLayer* stoneLayer) {
  // The layer's name is made once: it is past a short string's size.
  static const std::string amber(layers::StoneLayer::BLOCKER_AMBER);
  return stoneLayer ? stoneLayer->getDefaultLayer(amber) : nullptr;
}

void ConveyorAnimator::record(lumen::display::DisplayObject* view, const ViewPoint& point) {
  // A view recorded twice keeps one entry with the later point.
  _views[view] = MovedView{view->sharedFromThis<lumen::display::DisplayObject>(), point};
}

ViewPoint ConveyorAnimator::viewPointFactory(lumen::display::DisplayObject* view, layers::BaseCellLayer* layer,
                                             const game::PathItem& first) {
  ViewPoint point(view->x(), view->y(), layer ? layer->getRevert() : true);
  // The view's offset from its cell's corner, with the fraction cut off: x = 200 in column 3 gives
  // 200 - 192 = 8. A passage uses it to set the view in another cell, so in column 5 it stands at
  // 8 + 320 = 328.
  point.dX = static_cast<int>(view->x()) - 64 * first.posX;
  point.dY = static_cast<int>(view->y()) - 64 * first.posY;
  point.layer = layer;
  point.parent = view->parent();
  // The index is asked for only when there is a parent, and is 0 otherwise.
  point.childIndex = point.parent ? point.parent->getChildIndex(view) : 0;
  return point;
}

double ConveyorAnimator::getTempDistance(const PathList& path) { return Segments::length(path, true); }
double ConveyorAnimator::getDistance() const { return _segments.distance(); }

void ConveyorAnimator::updateProgress(double p) {
  if (idle()) return;
  // Once the board has gone, the layers behind the raw pointers may have gone too, so nothing is
  // touched.
  if (_onBoard && _board.expired()) return;
  std::size_t i = 0;
  double u = 0;
  // Fills in the leg i and the share u of it already covered; when it fails, the views stay as
  // they are.
  if (!_segments.at(p, 0.99999, i, u)) return;
  // Off a portal's leg with no passage open there is nothing to slide.
  if (_teleporting || !_segments.portals.empty()) {
    const auto portal = _segments.portals.find(i);
    progressTeleporting(portal == _segments.portals.end() ? nullptr : portal->second, u);
  }
  const foundation::geom::Point& start = _segments.points[i];
  const foundation::geom::Point& leg = _segments.resolutions[i];
  // Offsets count from the path's start: a leg that starts at (64,0) and runs (0,64) gives (64,16)
  // at u = 0.25.
  const float ox = start.x + static_cast<float>(u) * leg.x, oy = start.y + static_cast<float>(u) * leg.y;
  // A view lives while anything holds it: set through its key, without
  // taking a share of it at every frame.
  for (auto& [raw, moved] : _views)
    if (!moved.view.expired()) {
      raw->x(moved.point.x + ox);
      raw->y(moved.point.y + oy);
    }
}

void ConveyorAnimator::progressTeleporting(game::PathItem* item, double u) {
  // A passage ends with its leg, or when another portal's leg begins.
  if (_teleporting && item != _teleporting) removeTeleporting();
  if (!_teleporting) {
    // A leg that is already over opens no passage. This also stops the one closed below at u = 1
    // from opening again while progress stays there.
    if (!item || u >= 1) return;
    // Remembered so that later frames of the same leg slide the open passage instead of making new
    // clones.
    _teleporting = item;
    // The item's x and y are set before it is handed to the wrapper and the containers.
    item->x = centre(item->posX);
    item->y = centre(item->posY);
    if (_wrapper && !_wrapperRef.expired()) _wrapper->createFakeTeleportView(*item, true);
    createFakeCellTeleportView(item);
  }
  if (u >= 1) {
    removeTeleporting();
    return;
  }
  const auto share = static_cast<float>(u);
  // The stone and the containers get the same share, which keeps them in step.
  if (_wrapper && !_wrapperRef.expired()) _wrapper->teleportEffect(share);
  for (auto& [key, container] : _containersIn) container->teleportEffect(share);
  for (auto& [key, container] : _containersOut) container->teleportEffect(share);
}

void ConveyorAnimator::createFakeCellTeleportView(game::PathItem* item) {
  for (const MovedView& moved : _cellViews) {
    auto view = moved.view.lock();
    if (!view || !moved.point.layer) continue;
    layers::BaseCellLayer* layer = moved.point.layer;
    const auto locked = _lockedViews->find(view.get());
    // A view locked by another belt is passed over, while one locked by this belt may be cloned
    // again, for instance at a second portal.
    if (locked != _lockedViews->end() && locked->second != _conveyor) continue;
    auto clone = layer->getClone(view.get());
    if (!clone) continue;
    (*_lockedViews)[view.get()] = _conveyor;
    const ViewPoint& v = moved.point;
    // The clone and the real view stand at the two cells of the portal with the same offset inside
    // the cell: with dX = 8, inX = 2 and posX = 5 they get x = 136 and x = 328.
    clone->x(static_cast<float>(v.dX + 64 * item->inX));
    clone->y(static_cast<float>(v.dY + 64 * item->inY));
    view->x(static_cast<float>(v.dX + 64 * item->posX));
    view->y(static_cast<float>(v.dY + 64 * item->posY));
    const int key = layer->isLayerId();
    lumen::display::DisplayObjectContainer* target =
        key >= 0 && key < static_cast<int>(_layerTeleport.size()) ? _layerTeleport[static_cast<std::size_t>(key)] : nullptr;
    if (!target) continue;
    // Layers with the same id share one pair of containers, made for the first view that needs it.
    if (!_containersIn.count(key)) {
      auto in = std::make_shared<TeleportCellInContainer>(item);
      // The list is passed by address; it is filled only in the constructor, so its entries don't
      // move while a passage is open.
      auto out = std::make_shared<TeleportCellOutContainer>(item, &_cellViews);
      target->addChild(in);
      target->addChild(out);
      _containersIn[key] = in;
      _containersOut[key] = out;
    }
    _containersIn[key]->addChild(clone);
    _containersOut[key]->addChild(view);
  }
  // Started only after the loop, when the containers hold their children.
  for (auto& [key, container] : _containersIn) container->start();
  for (auto& [key, container] : _containersOut) container->start();
}

void ConveyorAnimator::removeTeleporting() {
  // With no passage open this does nothing, so onComplete can call it at any time.
  if (_teleporting) {
    if (_wrapper && !_wrapperRef.expired()) _wrapper->completeTeleportEffect();
    for (auto& [key, container] : _containersIn) container->completeTeleportEffect();
    for (auto& [key, container] : _containersOut) container->completeTeleportEffect();
    _containersIn.clear();
    _containersOut.clear();
  }
  _teleporting = nullptr;
}

void ConveyorAnimator::onComplete() {
  if (_onBoard && _board.expired()) return;
  // Closed before positions are restored, so the loop below has the last word on where a reverting
  // view stands.
  removeTeleporting();
  unwatch();
  for (auto& [raw, moved] : _views)
    if (moved.point.revert)
      if (auto view = moved.view.lock()) {
        view->x(moved.point.x);
        view->y(moved.point.y);
      }
}

void ConveyorAnimator::putToPoolViewHandler(lumen::events::Event* event) {
  auto* view = event ? dynamic_cast<lumen::display::DisplayObject*>(event->currentTarget()) : nullptr;
  if (!view) return;
  view->removeEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
  // Only _views needs the change: the listener is put on effect views, and these are not added to
  // _cellViews.
  _views.erase(view);
}

void ConveyorAnimator::unwatch() {
  // Views that have already gone are skipped, and clearing the list makes a second call harmless.
  for (const auto& weak : _watched)
    if (auto view = weak.lock()) view->removeEventListener(pools::EffectAnimation::PUT_TO_POOL, _onPutToPool);
  _watched.clear();
}

}  // namespace vantrel::graphics::wrapperAnimators
