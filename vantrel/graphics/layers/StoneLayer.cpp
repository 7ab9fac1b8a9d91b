/*
 * Keeps one view per stone and moves it between the sub-layers that draw it. Views come in through
 * addStone, directly or through findOrCreate and fallStone, and are recorded by track in two
 * linked containers: _order holds the views and _stones maps a stone to its index there. Later
 * calls look the view up by stone pointer and mostly do nothing when there is none, so model code
 * may name stones that have no view. The injected fields must be set before initialise sizes the
 * blocker and clip layers. Views leave through removeWrapper or, all at once, through dispose.
 */
#include "vantrel/graphics/layers/StoneLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/display/BaseLayer.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/geom/Rectangle.h"
#include "foundation/misc/GlobalRandom.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/AlphaClipStoneLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/graphics/wrapperAnimators/ShuffleAnimator.h"
#include "vantrel/graphics/wrapperAnimators/StoneMoveAnimator.h"
#include "vantrel/misc/sort/GameStoneZSorter.h"

namespace vantrel::graphics::layers {

using game::GameStone;
using game::StoneType;

namespace {
// Shared ending of the fall error messages. A missing effect is printed as null, but the stone
// type is read unchecked and must be set.
std::string tail(const GameStone& stone) {
  const game::StoneEffect* effect = stone.effect();
  return std::string(stone.stoneType()->name()) + ", effect=" + (effect ? std::string(effect->name()) : "null") +
         ", x=" + std::to_string(stone.posX()) + ", y=" + std::to_string(stone.posY());
}
}  // namespace

// The set is built on the first call and then shared by every StoneLayer. It holds the type
// pointers as they are at that moment, and membership is tested by pointer, not by type name.
const std::unordered_set<const StoneType*>& StoneLayer::initClippingTypes() {
  static const std::unordered_set<const StoneType*> types = {StoneType::PLATFORM_BTN, StoneType::PLATFORM_LEVER,
                                                             StoneType::CHEST,        StoneType::RUNE_BALL,
                                                             StoneType::RUNE_EYE,     StoneType::RUNE_CLAW,
                                                             StoneType::RUNE_PAW};
  return types;
}

namespace {
// Gives back null for a display object that isn't a StoneWrapper, so callers can pass any child of
// a layer. The raw pointer does not keep the stone alive.
GameStone* stoneOfView(const lumen::display::DisplayObject& object) {
  const auto* wrapper = dynamic_cast<const StoneWrapper*>(&object);
  return wrapper ? wrapper->stone().get() : nullptr;
}
}  // namespace

// CLIPPING_TYPES is a reference to the function's static set, so it outlives each layer. The hook
// is set on the class, not on an object, and every StoneLayer registers the same function.
StoneLayer::StoneLayer() : CLIPPING_TYPES(initClippingTypes()) {
  AlphaClipStoneLayer::setStoneOf(&stoneOfView);
  buildLayers();
}

// Creates all sub-layers before any stone can be added. None of them needs injected fields yet;
// the sizes follow in initialise.
void StoneLayer::buildLayers() {
  using lumen::display::BaseLayer;
  _mainLayer = std::make_shared<lumen::display::Sprite>();
  _mainLayer->name("StoneLayer");
  _bottomLayer = std::make_shared<BaseLayer>(BOTTOM);
  _middleLayer = std::make_shared<BaseLayer>(MIDDLE);
  _flowerLayer = std::make_shared<BaseLayer>(FLOWER);
  _topLayer = std::make_shared<BaseLayer>(TOP);
  _leverLayer = std::make_shared<AlphaClipStoneLayer>(LEVER);
  _motionLayer = std::make_shared<AlphaClipStoneLayer>(MOTION);
  _ghostLayer = std::make_shared<BaseLayer>(GHOST);
  _shuffleLayer = std::make_shared<BaseLayer>(SHUFFLE);
  _sandLayer = std::make_shared<StoneBlockerLayer>(BLOCKER_SAND);
  _netLayer = std::make_shared<StoneBlockerLayer>(BLOCKER_NET);
  _inkElementLayer = std::make_shared<StoneBlockerLayer>(BLOCKER_INK);
  _amberLayer = std::make_shared<StoneBlockerLayer>(BLOCKER_AMBER);
  // The order of this list is the order in which the layers are added to the main sprite. The top,
  // lever, motion, ghost and shuffle layers get no parent here and are handed out through their
  // accessors.
  for (const LayerPtr& layer : {_bottomLayer, _middleLayer, _flowerLayer, LayerPtr(_sandLayer), LayerPtr(_netLayer),
                                LayerPtr(_inkElementLayer), LayerPtr(_amberLayer)})
    _mainLayer->addChild(layer);
  // The name index holds raw pointers; the shared_ptr members keep the layers alive. Each key is
  // the layer's own name(), which is what getDefaultLayer is asked for.
  for (const LayerPtr& layer : {_bottomLayer, _middleLayer, _flowerLayer, LayerPtr(_sandLayer), LayerPtr(_netLayer),
                                LayerPtr(_inkElementLayer), LayerPtr(_amberLayer), _topLayer, _leverLayer,
                                _motionLayer, _ghostLayer})
    _layers[layer->name()] = layer.get();
}

// Inside a destructor the virtual call runs this class's dispose, not an override. After an
// earlier explicit dispose the tables are already empty and disposed layers are skipped.
StoneLayer::~StoneLayer() { dispose(); }

// An injected set wins over the shared instance. The result can still be null, which is what
// hasViews tests.
StoneAssets* StoneLayer::assets() const { return _stoneAssets ? _stoneAssets : StoneAssets::getInstance(); }

// Runs after injection, since it reads _fieldTable. Without a table the blocker layers are set up
// as 0 by 0.
void StoneLayer::initialise() {
  const int width = _fieldTable ? _fieldTable->width() : 0;
  const int height = _fieldTable ? _fieldTable->height() : 0;
  for (StoneBlockerLayer* layer : {_sandLayer.get(), _netLayer.get(), _inkElementLayer.get(), _amberLayer.get()})
    if (layer) layer->setup(width, height);
  // These two members are typed as plain BaseLayer pointers, so the cast is needed to reach the
  // clip layer's setup.
  for (const LayerPtr& layer : {_leverLayer, _motionLayer})
    if (auto* clip = dynamic_cast<AlphaClipStoneLayer*>(layer.get())) clip->setup(_fieldTable);
}

// Invariant: for each stone in _stones, _order at the stored index holds that same stone. A stone
// already known keeps its index and only its view is replaced, so _order never has two entries for
// one stone.
void StoneLayer::track(const GameStone* stone, WrapperPtr wrapper) {
  auto found = _stones.find(stone);
  if (found != _stones.end()) {
    _order[found->second].second = std::move(wrapper);
    return;
  }
  // The current size is the index that the next line fills, so the two lines must stay in this
  // order.
  _stones.emplace(stone, _order.size());
  _order.emplace_back(stone, std::move(wrapper));
}

// Removes in constant time by moving the last entry into the gap. With A, B, C at 0, 1, 2,
// untracking A puts C at 0, rewrites C's index from 2 to 0 and pops the tail. Any code walking
// _order by index must allow for this reordering.
StoneLayer::WrapperPtr StoneLayer::untrack(const GameStone* stone) {
  auto found = _stones.find(stone);
  if (found == _stones.end()) return nullptr;
  const std::size_t index = found->second;
  // Taken out before the slot is overwritten or popped, so the caller receives the view still
  // alive.
  WrapperPtr wrapper = std::move(_order[index].second);
  _stones.erase(found);
  if (index + 1 != _order.size()) {
    _order[index] = std::move(_order.back());
    _stones[_order[index].first] = index;
  }
  _order.pop_back();
  return wrapper;
}

// Returns null when there is nothing to draw, so callers must check. An EMPTY stone still gets a
// view if any of its net, amber, sand or ink levels is not zero, because the overlay needs one.
StoneLayer::WrapperPtr StoneLayer::addStone(const StonePtr& stone) {
  if (!stone || !_mainLayer) return nullptr;
  if (stone->stoneType() == StoneType::EMPTY && stone->netLevel == 0 && stone->amberLevel == 0 &&
      stone->sandLevel == 0 && stone->inkElementLevel == 0)
    return nullptr;
  // Without a grid, cells are 64 units wide and the centre lies 32 in: cell (2, 3) gives (160,
  // 224). The same fallback is repeated in the other position methods and must change with them.
  const foundation::geom::Point point =
      _grid ? _grid->getPoint(stone->posX(), stone->posY())
            : foundation::geom::Point(static_cast<float>(stone->posX() * 64 + 32), static_cast<float>(stone->posY() * 64 + 32));
  auto wrapper = std::make_shared<StoneWrapper>(stone, this, _ed, assets(), point.x, point.y);
  wrapper->update();
  lumen::display::BaseLayer* layer = getDefaultLayer(wrapper->defaultLayer());
  // A view already in the right layer is left alone and so keeps its place among the children. If
  // no layer has the wanted name, the view is still tracked but not attached here.
  if (layer && wrapper->parent() != layer) {
    wrapper->removeFromParent(false);
    layer->addChild(wrapper);
  }
  track(stone.get(), wrapper);
  return wrapper;
}

// Can still return null, as addStone declines a stone with nothing to show.
StoneLayer::WrapperPtr StoneLayer::findOrCreate(const StonePtr& stone) {
  if (!stone) return nullptr;
  auto found = _stones.find(stone.get());
  if (found != _stones.end()) return _order[found->second].second;
  return addStone(stone);
}

StoneWrapper* StoneLayer::getStoneWrapper(const GameStone* stone) const {
  if (!stone) return nullptr;
  auto found = _stones.find(stone);
  return found == _stones.end() ? nullptr : _order[found->second].second.get();
}

// Walks all views and compares the stones' own coordinates, so it also finds a stone that the
// field table does not hold at that cell. The first match in _order wins.
StoneWrapper* StoneLayer::getWrapper(int x, int y) const {
  for (const auto& [stone, wrapper] : _order)
    if (stone->posX() == x && stone->posY() == y) return wrapper.get();
  return nullptr;
}

// Goes through the field table instead of walking the views, so it finds only the stone the cell
// holds now. Bounds are checked before getCell, and a position off the board gives null.
StoneWrapper* StoneLayer::getWrapperFast(int x, int y) const {
  if (!_fieldTable || x < 0 || y < 0 || x >= _fieldTable->width() || y >= _fieldTable->height()) return nullptr;
  game::GameCell* cell = _fieldTable->getCell(x, y);
  if (!cell || cell->isNull) return nullptr;
  return getStoneWrapper(cell->getStone().get());
}

void StoneLayer::updateStone(const GameStone* stone) {
  if (StoneWrapper* wrapper = getStoneWrapper(stone)) wrapper->update();
}

// The live view position comes first, so a stone in motion reports where it is drawn and not the
// centre of its cell.
foundation::geom::Point StoneLayer::getPoint(const GameStone& stone) const {
  if (StoneWrapper* wrapper = getStoneWrapper(&stone)) return foundation::geom::Point(wrapper->x(), wrapper->y());
  if (_grid) return _grid->getPoint(stone.posX(), stone.posY());
  return foundation::geom::Point(static_cast<float>(stone.posX() * 64 + 32), static_cast<float>(stone.posY() * 64 + 32));
}

// A stone without a view counts as having no blockers.
bool StoneLayer::withoutBlockers(const GameStone* stone) const {
  StoneWrapper* wrapper = getStoneWrapper(stone);
  return !wrapper || wrapper->blockersLevel() == 0;
}

void StoneLayer::blockersRemoved(const GameStone* stone) {
  if (StoneWrapper* wrapper = getStoneWrapper(stone)) wrapper->blockersRemoved();
}

// Returns a delay in both cases: the view's own from explode, or the type's unlockFallDelay when
// there is no view. A null stone gives 0.
float StoneLayer::explodeStone(const StonePtr& stone, bool byStep) {
  StoneWrapper* wrapper = getStoneWrapper(stone.get());
  if (!wrapper) return stone ? stone->stoneType()->unlockFallDelay : 0;
  // The view may leave the table while it explodes.
  auto hold = wrapper->sharedFromThis<StoneWrapper>();
  if (wrapper->explodeOnTopLayer()) wrapperToTop(wrapper);
  return wrapper->explode(byStep);
}

// Starts or extends a stone's fall and returns the time this call adds, or 0 if no view can be
// had. A known view starts from where it stands; a new one is first put at the head of the path.
float StoneLayer::fallStone(const StonePtr& stone, float animatorAdvanceTime) {
  if (!stone) return 0;
  WrapperPtr wrapper;
  if (StoneWrapper* known = getStoneWrapper(stone.get())) {
    wrapper = known->sharedFromThis<StoneWrapper>();
  } else {
    wrapper = addStone(stone);
    if (!wrapper) {
      Cc::error("FallStones wrapper - null, type= " + tail(*stone));
      return 0;
    }
    // addStone placed the view at the stone's own cell, so it is moved back to the path's first
    // cell and takes that item's visibility before the fall begins.
    if (!stone->movePath.empty()) {
      const game::PathItem& first = *stone->movePath.front();
      const foundation::geom::Point point =
          _grid ? _grid->getPoint(first.posX, first.posY)
                : foundation::geom::Point(static_cast<float>(first.posX * 64 + 32), static_cast<float>(first.posY * 64 + 32));
      wrapper->x(point.x);
      wrapper->y(point.y);
      wrapper->setVisibleEx(first.visible);
    }
  }
  // Writes into the stone's own path items, and does so before either animator call below receives
  // the path.
  for (const auto& item : stone->movePath) {
    item->x = static_cast<float>(item->posX * 64 + 32);
    item->y = static_cast<float>(item->posY * 64 + 32);
  }
  if (!wrapper->stone()) {
    Cc::error("FallStones wrapper.stone - null, type= " + tail(*stone));
    return 0;
  }
  if (stone->movePath.empty()) Cc::error("FallStones path.length - 0, type= " + tail(*stone));
  auto* current = dynamic_cast<wrapperAnimators::FallAnimator*>(wrapper->currentAnimator());
  // A fall already running is extended rather than restarted once spawnIteration is above 1. Only
  // the extra time is returned: if the total grows from 0.5 to 0.8, the caller gets 0.3. In every
  // other case a new animator takes over.
  if (current && stone->spawnIteration > 1) {
    const float before = current->totalTime();
    current->continueFall(stone->movePath);
    return current->totalTime() - before;
  }
  auto animator = wrapperAnimators::FallAnimator::borrowObject();
  wrapper->currentAnimator(animator);
  animator->initFall(wrapper.get(), stone->movePath, animatorAdvanceTime);
  animator->play();
  return animator->totalTime();
}

foundation::geom::Point StoneLayer::cellCentre(int x, int y) const {
  return _grid ? _grid->getPoint(x, y)
               : foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32));
}

// The forward pass sends each view to the field's middle and on to its cell; the reverse pass
// brings it from its present pose straight to its cell. Targets come from the stones' coordinates,
// so these must already hold the wanted positions. Stones without a view are skipped.
void StoneLayer::shuffleStones(const std::vector<StonePtr>& stones, bool reverse,
                               const foundation::geom::Rectangle& fieldRect) {
  using wrapperAnimators::ShuffleAnimator;
  using wrapperAnimators::StoneMoveAnimator;
  // Half the field's size plus 32 on each axis: a field at x 0 and 448 wide has its centre at 256.
  const foundation::geom::Point centre(fieldRect.x + fieldRect.width * 0.5f + 32,
                                       fieldRect.y + fieldRect.height * 0.5f + 32);
  for (const StonePtr& stone : stones) {
    StoneWrapper* wrapper = stone ? getStoneWrapper(stone.get()) : nullptr;
    if (!wrapper) continue;
    const foundation::geom::Point target = cellCentre(stone->posX(), stone->posY());
    if (!reverse) {
      moveTo(wrapper, _shuffleLayer.get());
      auto animator = ShuffleAnimator::borrowObject();
      animator->init(wrapper, centre, target, 0.8f);
      animator->alignRotation(true, 0);
      // The random share of MAX_DELAY staggers the starts, so the views don't all set off
      // together.
      animator->play(ShuffleAnimator::randomFraction() * ShuffleAnimator::MAX_DELAY);
      continue;
    }
    // Home from wherever the swirl left the view; ending the swirl would put
    // it there at once.
    const StoneMoveAnimator::Pose from{wrapper->x(), wrapper->y(), wrapper->scaleX(), wrapper->rotation()};
    auto animator = StoneMoveAnimator::borrowObject();
    animator->init(wrapper, from);
    animator->addLeg(StoneMoveAnimator::Pose{target.x, target.y, 1, 0}, SHUFFLE_BACK_TIME,
                     StoneMoveAnimator::Ease::QUAD_OUT);
    animator->toDefaultLayerAtEnd();
    animator->play();
    // Asked after play, because the return to the default layer belongs to the animator's end. A
    // view whose animator is not running stays in its present layer instead of being left in the
    // shuffle layer.
    if (animator->playing()) moveTo(wrapper, _shuffleLayer.get());
  }
}

// Moves only a view that already has a parent; a detached one stays detached. The extra reference
// is taken first because the old parent may hold the last one, and removeChild would then destroy
// the view before it is added again.
void StoneLayer::moveTo(StoneWrapper* wrapper, lumen::display::DisplayObjectContainer* layer) {
  if (!wrapper || !wrapper->parent() || !layer) return;
  auto hold = wrapper->sharedFromThis<StoneWrapper>();
  wrapper->parent()->removeChild(wrapper);
  layer->addChild(hold);
}

void StoneLayer::wrapperToTop(StoneWrapper* wrapper) { moveTo(wrapper, _topLayer.get()); }
void StoneLayer::wrapperToMiddle(StoneWrapper* wrapper) { moveTo(wrapper, _middleLayer.get()); }
void StoneLayer::wrapperToDefault(StoneWrapper* wrapper) {
  if (wrapper) moveTo(wrapper, getDefaultLayer(wrapper->defaultLayer()));
}

// Returns null for an unknown name. Both moveTo and addToLayer accept that and do nothing.
lumen::display::BaseLayer* StoneLayer::getDefaultLayer(const std::string& name) const {
  auto found = _layers.find(name);
  return found == _layers.end() ? nullptr : found->second;
}

void StoneLayer::addToLayer(const std::string& name, const std::shared_ptr<lumen::display::DisplayObject>& object) {
  if (lumen::display::BaseLayer* layer = getDefaultLayer(name)) layer->addChild(object);
}

namespace {
// Compares the text of the name, not its address. An unknown name throws instead of returning
// null, so that null can only mean a missing layer, which present reports separately.
StoneBlockerLayer* blockerLayer(const std::string& name, StoneBlockerLayer* sand, StoneBlockerLayer* net,
                                StoneBlockerLayer* ink, StoneBlockerLayer* amber) {
  if (name == StoneLayer::BLOCKER_SAND) return sand;
  if (name == StoneLayer::BLOCKER_NET) return net;
  if (name == StoneLayer::BLOCKER_INK) return ink;
  if (name == StoneLayer::BLOCKER_AMBER) return amber;
  throw foundation::errors::ArgumentError("No blocker layer " + name);
}

StoneBlockerLayer& present(StoneBlockerLayer* layer) {
  if (!layer) throw foundation::errors::IllegalOperationError("The board has no stone views");
  return *layer;
}
}  // namespace

void StoneLayer::addBlocker(const GameStone& stone, const std::string& layerName,
                            const std::shared_ptr<gfx::StoneBlockerGfx>& gfx) {
  present(blockerLayer(layerName, _sandLayer.get(), _netLayer.get(), _inkElementLayer.get(), _amberLayer.get()))
      .addBlocker(stone, gfx);
}

void StoneLayer::removeBlocker(const GameStone& stone, const std::string& layerName) {
  present(blockerLayer(layerName, _sandLayer.get(), _netLayer.get(), _inkElementLayer.get(), _amberLayer.get()))
      .removeBlocker(stone);
}

// The second point only gives the starting angle; its distance from the centre is not used, as the
// radius is passed in. Each step is 60 degrees scaled by one plus a random fraction, and each
// coordinate is shifted at random. A fraction of 0.5 gives a step of 90 degrees and a shift of 0.
std::vector<foundation::geom::Point> StoneLayer::getRoundPath(const foundation::geom::Point& centre,
                                                              const foundation::geom::Point& point, float radius) {
  std::vector<foundation::geom::Point> path;
  const double start = std::atan2(point.y - centre.y, point.x - centre.x);
  const double end = 4 * std::numbers::pi - start;
  double angle = start;
  auto jitter = [] { return static_cast<float>(misc::GlobalRandom::fraction() * 20 - 10); };
  while (angle < end || path.size() < 2) {
    path.emplace_back(centre.x + radius * static_cast<float>(std::cos(angle)) + jitter(),
                      centre.y + radius * static_cast<float>(std::sin(angle)) + jitter());
    angle += std::numbers::pi / 3 * (1 + misc::GlobalRandom::fraction());
  }
  return path;
}

// Visibility applies to every stone view, but alpha only to the types in CLIPPING_TYPES. For
// those, hiding resets alpha to 1, so no partial value is left on a hidden view.
void StoneLayer::updateAlphaClipping(int x, int y, bool visible, float alpha) {
  StoneWrapper* wrapper = getWrapperFast(x, y);
  if (!wrapper) return;
  wrapper->setVisibleEx(visible);
  if (wrapper->stone() && CLIPPING_TYPES.count(wrapper->stone()->stoneType())) wrapper->alpha(visible ? alpha : 1.f);
}

// Sorts a copy, so the caller's list keeps its order. Each view in turn goes to index 0 and pushes
// the earlier ones up, so sorted A, B, C end as C, B, A. Only views that share a parent are
// ordered against each other.
void StoneLayer::zSortStones(const std::vector<StonePtr>& stones) {
  std::vector<StonePtr> sorted = stones;
  misc::sort::GameStoneZSorter sorter;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const StonePtr& a, const StonePtr& b) { return sorter.compare(a, b) < 0; });
  for (const StonePtr& stone : sorted) {
    StoneWrapper* wrapper = getStoneWrapper(stone.get());
    if (wrapper && wrapper->parent()) wrapper->parent()->setChildIndex(wrapper, 0);
  }
}

void StoneLayer::getMovingPath(GameStone& stone) {
  for (const auto& item : stone.movePath) {
    item->x = static_cast<float>(item->posX * 64 + 32);
    item->y = static_cast<float>(item->posY * 64 + 32);
  }
}

// The view leaves the table in either case. With destroyWrapper false it is neither detached from
// its parent nor disposed.
void StoneLayer::removeWrapper(const GameStone* stone, bool destroyWrapper) {
  WrapperPtr wrapper = untrack(stone);
  if (!wrapper || !destroyWrapper) return;
  wrapper->removeFromParent(false);
  wrapper->dispose();
}

void StoneLayer::dispose() {
  // The table is moved out and both containers cleared before any view is disposed. A call back
  // into this layer during the loop then finds no view, and cannot change the list being walked.
  auto order = std::move(_order);
  _order.clear();
  _stones.clear();
  for (auto& [stone, wrapper] : order) {
    if (!wrapper) continue;
    wrapper->removeFromParent(false);
    wrapper->dispose();
  }
  for (const LayerPtr& layer : {_bottomLayer, _middleLayer, _topLayer})
    if (layer && !layer->disposed()) layer->dispose();
}

// The grid and the asset set are marked optional, which is why the code above falls back to cell
// arithmetic and to the shared asset instance. The names in the text match the members bound
// below, so a rename must touch both.
INJECT_CLASS(StoneLayer, "com.tramlo.vantrel.graphics.layers.StoneLayer", "foundation.events.EventDispatcher",
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_stoneAssets","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.StoneAssets"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_grid", &StoneLayer::_grid)
    .field("_ed", &StoneLayer::_ed)
    .field("_stoneAssets", &StoneLayer::_stoneAssets)
    .field("_fieldTable", &StoneLayer::_fieldTable)
    .method("initialise", &StoneLayer::initialise);

}  // namespace vantrel::graphics::layers
