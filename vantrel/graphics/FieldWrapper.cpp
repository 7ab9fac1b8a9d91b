/*
 * Builds the board's display and keeps it in step with the model: it stacks the layers in draw
 * order, redraws cells and stones from the table, and moves the layers with the camera. initialize
 * has to run first, since it fills the layer lists that the redraws and camera moves walk. A
 * camera offset goes through fieldAnimationX and fieldAnimationY, which shift the moving layers
 * and pass the value to the visibility controller. The level preview is a tween over the same two
 * setters. Play and bonus behaviour live in two state objects, made on demand and switched by
 * setState.
 */
#include "vantrel/graphics/FieldWrapper.h"

#include <algorithm>
#include <cmath>

#include "display/tween/IdleBlocks.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/TweenVars.h"
#include "display/tween/Tween.h"
#include "display/tween/easing/Linear.h"
#include "display/tween/easing/Power1.h"
#include "foundation/MemoryLog.h"
#include "foundation/errors/Error.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/BonusLollipopLayer.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/InteractiveStoneLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/SelectedLayer.h"
#include "vantrel/graphics/layers/StoneBlockerLayer.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/ShowEffectToStoneFromBossAction.h"
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "display/textures/LumenTexture.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/CellsBackLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/ClipMaskLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/MaskLayer.h"
#include "vantrel/graphics/layers/PlatformsLayer.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
// Motion lines, conveyors, swap blocks.
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/MotionRoadLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"
#include "vantrel/graphics/layers/wave/ConveyorWaveLayer.h"
#include "vantrel/graphics/states/BonusState.h"
#include "vantrel/graphics/states/PlayState.h"
#include "vantrel/app/ApplicationLayers.h"

namespace vantrel::graphics {

FieldWrapper::FieldWrapper() { name("FieldWrapper"); }
// Only the states are taken down here; the layers are dispose's work. After a dispose both slots
// are already empty and this does nothing more.
FieldWrapper::~FieldWrapper() { disposeStates(); }

// prepareStates and getState both ask here, so the class prepared ahead is the one that is made
// later.
const inject::reflection::ClassInfo* FieldWrapper::bonusStateClass() const {
  return inject::reflection::classOf<states::BonusState>();
}

// A state is made at its first request and kept in its slot until disposeStates, so later calls
// return the same object. The pointer is borrowed from the slot. An unknown name, no injector or
// no class gives null.
states::IFieldWrapperState* FieldWrapper::getState(const std::string& name) {
  std::shared_ptr<foundation::Object>* slot = nullptr;
  if (name == states::PlayState::NAME) slot = &_playState;
  if (name == states::BonusState::NAME) slot = &_bonusState;
  if (!slot) return nullptr;
  if (!*slot) {
    if (!_injector) return nullptr;
    const inject::reflection::ClassInfo* type =
        slot == &_playState ? inject::reflection::classOf<states::PlayState>() : bonusStateClass();
    if (!type) return nullptr;
    *slot = _injector->instantiateUnmapped(type);
  }
  // Also gives null when the slot stayed empty or holds an object without the state interface.
  return dynamic_cast<states::IFieldWrapperState*>(slot->get());
}

namespace {
// Tweens alive at once in a busy move (a platform move slides every moving
// cell, a cascade's effects add theirs), kept as idle blocks.
constexpr std::size_t TWEENS_ROOM = 128;
}  // namespace

// Also the set-up's room for what the board's views make in a move: a
// level's first moves then take it rather than the heap.
void FieldWrapper::prepareStates() {
  if (!_injector) return;
  _injector->prepareDescription(inject::reflection::classOf<states::PlayState>());
  _injector->prepareDescription(bonusStateClass());
  states::BonusState::keepPlayOutRoom();
  // The board's log lines wait in the process's log.
  foundation::MemoryLog::instance().keepRoom();
  // The play-out fades the glow in: its class's tween properties are
  // resolved with the board, not by the first won level's last move.
  if (_fieldGlow) tween::PropertyTable::find(_fieldGlow, "alpha");
  tween::keepIdleBlocks(TWEENS_ROOM);
  game::timeline::actions::view::PlatformsMoveViewAction::keepRoom();
  game::timeline::actions::view::ConveyorMoveViewAction::keepRoom();
  game::timeline::actions::view::SwapblockMoveViewAction::keepRoom();
  game::timeline::actions::view::MotionMoveActionView::keepNames();
  game::timeline::actions::view::UpdateCellsAction::keepRoom();
  game::timeline::actions::view::UpdateStonesAction::keepRoom();
  game::timeline::actions::view::ChestSpawnViewAction::keepRoom();
  game::timeline::actions::view::GhostHideOldAction::keepRoom();
  game::timeline::actions::view::GhostSpawnViewAction::keepRoom();
  game::timeline::actions::view::ShowEffectToStoneFromBossAction::keepRoom();
  game::timeline::actions::view::InkElementCreateAction::keepRoom();
}

// The running state is stopped before the new one is looked up, so two are never active together.
// An unknown name leaves the board with no state. Setting the current name again stops and
// restarts the same object.
void FieldWrapper::setState(const std::string& name) {
  if (_current) _current->stop();
  _current = getState(name);
  if (_current) _current->start();
}

void FieldWrapper::disposeStates() {
  // In the order of their names.
  for (std::shared_ptr<foundation::Object>* slot : {&_bonusState, &_playState})
    if (auto* s = dynamic_cast<states::IFieldWrapperState*>(slot->get())) s->dispose();
  _bonusState.reset();
  _playState.reset();
  // _current points into one of the two slots just emptied, so it must not outlive them.
  _current = nullptr;
}

// The states go down on each call, the rest only once until initialize clears the flag again.
void FieldWrapper::dispose() {
  disposeStates();
  if (_disposed) return;
  _disposed = true;
  // A running preview would go on calling previewProgress and move layers that are being taken
  // down. The cast names the foundation::Object base of this board as the tween's target.
  if (_previewTween) {
    tween::Tween::killTweensOf(tween::TweenTarget(static_cast<foundation::Object*>(this)));
    _previewTween.reset();
  }
  // The stone views go first: their armatures return to the pools whole,
  // before the board's scene tree is taken down.
  if (_maskLayer) _maskLayer->dispose();
  if (_backgroundLayer) _backgroundLayer->dispose();
  if (_stoneLayer) _stoneLayer->dispose();
  if (_fieldBorder) _fieldBorder->dispose();
  if (_specialDropLayer) _specialDropLayer->dispose();
  if (_motionLayer) _motionLayer->dispose();
  // The layers belong to the level's context; the stack only lets go.
  for (lumen::display::DisplayObject* layer : _layerStack)
    if (layer->parent() == this) removeChild(layer);
  // Both lists hold raw pointers to layers the board does not own, so they are emptied once the
  // layers are let go.
  _layerStack.clear();
  _cellLayers.clear();
  lumen::display::Sprite::dispose();
}

// The table's area comes first; the field is asked only when there is no table. The pointer is
// borrowed, so callers fetch it again each time instead of keeping it.
const game::selector::Area* FieldWrapper::activeArea() const {
  if (_table) return _table->activeArea().get();
  return _field ? _field->activeArea().get() : nullptr;
}

// Skipping null lets initLayers list every optional layer without a test of its own. The layer
// must already be held by a shared pointer, since sharedFromThis takes its owner from there.
void FieldWrapper::pushLayer(lumen::display::DisplayObject* layer) {
  if (!layer) return;
  addChild(layer->sharedFromThis<lumen::display::DisplayObject>());
  _layerStack.push_back(layer);
}

void FieldWrapper::insertLayerAt(lumen::display::DisplayObject* layer, int index) {
  if (!layer) return;
  // An index out of range becomes the nearest end: 99 with 40 children is 40, which appends.
  index = std::clamp(index, 0, numChildren());
  // The stack entry now at that index moves up; the new layer goes before it.
  lumen::display::DisplayObject* displaced = index < numChildren() ? getChildAt(index) : nullptr;
  addChildAt(layer->sharedFromThis<lumen::display::DisplayObject>(), index);
  // When the layer was appended displaced is null, and find gives the end, so the layer goes last
  // in the stack as well. The same happens if the displaced child was never pushed as a layer.
  auto at = std::find(_layerStack.begin(), _layerStack.end(), displaced);
  _layerStack.insert(at, layer);
}

// initialize hands this list to the visibility controller once, so a layer added afterwards moves
// with the camera but is not clipped. A layer added before initLayers ends up at the front, where
// the fieldAnimationX and fieldAnimationY getters read the offset.
void FieldWrapper::addLayerToMove(lumen::display::DisplayObject* layer) {
  if (layer) _layerToMove.push_back(layer);
}

void FieldWrapper::initLayers() {
  // A second run would enter each layer twice in the stack and in the lists for moving, redrawing
  // and conveyors.
  if (_layersBuilt) return;
  _layersBuilt = true;
  using lumen::display::DisplayObject;
  layers::StoneLayer* stones = _stoneLayer;
  layers::EffectsLayer* effects = _effects;
  // The injected effects layer wins; otherwise the injector is asked, and only when it has a
  // mapping. The result is kept in the field because addStarEffect works from there.
  if (!effects && _injector && _injector->hasMapping<layers::EffectsLayer>())
    effects = _injector->getInstance<layers::EffectsLayer>().get();
  _effects = effects;
  // Runs before layerBack and layerFront are read for the stack below.
  if (_maskLayer) _maskLayer->initialize();
  DisplayObject* teleportBottom = _teleportsLayer ? _teleportsLayer->bottomLayer() : nullptr;
  DisplayObject* teleportTop = _teleportsLayer ? _teleportsLayer->topLayer() : nullptr;
  // Composite layers give out their parts one by one, so that others can be drawn in between: the
  // bottom parts of teleports and motions lie lower in the stack than the top parts, and stones
  // pass between the teleport parts.
  DisplayObject* motionBottom = _motionLayer ? _motionLayer->bottom() : nullptr;
  DisplayObject* motionTop = _motionLayer ? _motionLayer->top() : nullptr;
  DisplayObject* borderBack = _fieldBorder ? _fieldBorder->layerBack.get() : nullptr;
  DisplayObject* borderFront = _fieldBorder ? _fieldBorder->layerFront.get() : nullptr;
  DisplayObject* dropBig = _specialDropLayer ? _specialDropLayer->layerForBigViews.get() : nullptr;
  DisplayObject* dropSmall = _specialDropLayer ? _specialDropLayer->layerForSmallViews.get() : nullptr;
  DisplayObject* portals = _conveyorLayer ? _conveyorLayer->portals() : nullptr;
  DisplayObject* stonesMain = stones ? stones->mainLayer() : nullptr;
  DisplayObject* stonesGhost = stones ? stones->ghostLayer().get() : nullptr;
  DisplayObject* stonesLever = stones ? stones->leverLayer().get() : nullptr;
  DisplayObject* stonesMotion = stones ? stones->motionLayer().get() : nullptr;
  DisplayObject* stonesTop = stones ? stones->topLayer().get() : nullptr;
  DisplayObject* stonesShuffle = stones ? stones->shuffleLayer().get() : nullptr;
  DisplayObject* cellEffects = effects ? effects->cellEffects() : nullptr;
  DisplayObject* blockerEffects = effects ? effects->blockerEffects() : nullptr;
  DisplayObject* stoneEffects = effects ? effects->stoneEffects() : nullptr;
  DisplayObject* overStoneEffects = effects ? effects->overStoneEffects() : nullptr;
  DisplayObject* posterEffects = effects ? effects->posterEffects() : nullptr;

  // The draw order; the engine's sorting layers follow it.
  pushLayer(_backgroundLayer);
  // The back mask goes right over the background, the front one over the stones and their blocker
  // effects.
  pushLayer(_maskLayer ? _maskLayer->layerBack.get() : nullptr);
  pushLayer(_cellsBackLayer);
  pushLayer(borderBack);
  pushLayer(_platformsLayer);
  pushLayer(_conveyorLayer);
  pushLayer(_conveyorWaveLayer);
  pushLayer(_cellsLayer);
  pushLayer(_motionRoadLayer);
  pushLayer(_postersLayer);
  pushLayer(_iceLayer);
  pushLayer(_puddleLayer);
  pushLayer(_inkLayer);
  pushLayer(cellEffects);
  pushLayer(_columnLayer);
  pushLayer(teleportBottom);
  // The main stone layer has to enter the stack at this point, over the cells and the teleport
  // bottoms and under the blocker effects.
  initStoneLayers();
  pushLayer(blockerEffects);
  pushLayer(_maskLayer ? _maskLayer->layerFront.get() : nullptr);
  pushLayer(_dropArrowLayer);
  pushLayer(motionBottom);
  pushLayer(_clipMaskLayer);
  pushLayer(borderFront);
  pushLayer(teleportTop);
  pushLayer(_swapblockLayer);
  pushLayer(portals);
  pushLayer(_climbOutLayer);
  pushLayer(_flare);
  pushLayer(_selectedLayer);
  pushLayer(dropBig);
  pushLayer(dropSmall);
  // The other stone parts stand well above the main one, so a stone placed in them is drawn over
  // the border, the front mask and the teleport tops.
  pushLayer(stonesGhost);
  pushLayer(motionTop);
  pushLayer(stonesLever);
  pushLayer(stonesMotion);
  pushLayer(stonesTop);
  pushLayer(_runeEscapeLayer);
  pushLayer(_platformGlowLayer);
  // Over the stone parts pushed so far, but under the stone effects, the hints and the scores.
  pushLayer(_fieldGlow);
  pushLayer(_friendHelp);
  pushLayer(stoneEffects);
  pushLayer(overStoneEffects);
  pushLayer(posterEffects);
  pushLayer(_hints);
  pushLayer(_scores);
  pushLayer(_lollipopLayer);
  // Last in the stack, so that shuffled stones are drawn over everything else on the board.
  pushLayer(stonesShuffle);

  // What moves with the camera: everything but the background, the masks,
  // the clip and the scores. The columns stand twice; setting a position
  // twice changes nothing.
  for (DisplayObject* layer : std::initializer_list<DisplayObject*>{
           _cellsBackLayer, _platformsLayer, _cellsLayer, _dropArrowLayer, _postersLayer, _columnLayer,
           _conveyorLayer, portals, motionBottom, motionTop, _iceLayer, _inkLayer, borderBack, borderFront,
           _fieldGlow, _platformGlowLayer, cellEffects, blockerEffects, stonesMain, dropBig, dropSmall,
           teleportBottom, stonesTop, stonesGhost, stonesLever, stonesMotion, _flare, _friendHelp, teleportTop,
           _runeEscapeLayer, stoneEffects, overStoneEffects, posterEffects, _hints, _selectedLayer, _climbOutLayer,
           _puddleLayer, _swapblockLayer, _motionRoadLayer, _lollipopLayer, _columnLayer, stonesShuffle,
           _conveyorWaveLayer})
    if (layer) _layerToMove.push_back(layer);

  // The redraw order of one cell.
  layers::TeleportBaseLayer* teleportBottomLayer = _teleportsLayer ? _teleportsLayer->bottomLayer() : nullptr;
  // The same parts as above, fetched again under their own types, because the list below needs
  // BaseCellLayer pointers and the ones above are plain display objects.
  layers::TeleportBaseLayer* teleportTopLayer = _teleportsLayer ? _teleportsLayer->topLayer() : nullptr;
  layers::MotionCellLayer* motionBottomLayer = _motionLayer ? _motionLayer->bottom() : nullptr;
  layers::MotionCellLayer* motionTopLayer = _motionLayer ? _motionLayer->top() : nullptr;
  layers::EffectMovedLayer* cellEffectsLayer = effects ? effects->cellEffects() : nullptr;
  layers::EffectMovedLayer* blockerEffectsLayer = effects ? effects->blockerEffects() : nullptr;
  layers::EffectMovedLayer* stoneEffectsLayer = effects ? effects->stoneEffects() : nullptr;
  // updateCell walks this list for each redrawn cell. It has the stones' four blocker layers but
  // not the stone views themselves; those are refreshed by updateStone and updateStones.
  for (layers::BaseCellLayer* layer : std::initializer_list<layers::BaseCellLayer*>{
           _specialDropLayer, _swapblockLayer, _cellsLayer, _dropArrowLayer, _postersLayer, _platformsLayer,
           _iceLayer, _inkLayer, _puddleLayer, _runeEscapeLayer, _climbOutLayer, _motionRoadLayer,
           teleportBottomLayer, teleportTopLayer, motionBottomLayer, motionTopLayer, cellEffectsLayer,
           blockerEffectsLayer, stoneEffectsLayer, stones ? stones->sandLayer() : nullptr, stones ? stones->netLayer() : nullptr,
           stones ? stones->inkElementLayer() : nullptr, _columnLayer, stones ? stones->amberLayer() : nullptr})
    if (layer) _cellLayers.push_back(layer);

  // Whose cell items travel with conveyors.
  for (layers::BaseCellLayer* layer : std::initializer_list<layers::BaseCellLayer*>{
           _postersLayer, _cellsLayer, _dropArrowLayer, _iceLayer, _inkLayer, _puddleLayer,
           stones ? stones->sandLayer() : nullptr, stones ? stones->netLayer() : nullptr,
           stones ? stones->inkElementLayer() : nullptr, stones ? stones->amberLayer() : nullptr,
           _specialDropLayer, cellEffectsLayer, blockerEffectsLayer, stoneEffectsLayer})
    if (layer) _conveyorLayers.push_back(layer);
}

// The order counts: the three kept layers are children of the board, so the first call turns their
// sorting off and the loop has to turn it on again afterwards.
void FieldWrapper::optimizeLayers() {
  turnOffSorting(this);
  if (_stoneLayer) turnOffSorting(_stoneLayer->mainLayer());
  for (lumen::display::DisplayObjectContainer* keep : std::initializer_list<lumen::display::DisplayObjectContainer*>{
           _iceLayer, _friendHelp, _conveyorLayer})
    if (keep) keep->treeSortingEnabled(true);
}

// Reaches only the direct children that are containers themselves. The given container and
// anything deeper keep their setting, which is why the main stone layer gets a call of its own.
void FieldWrapper::turnOffSorting(lumen::display::DisplayObjectContainer* container) {
  if (!container) return;
  for (const auto& child : container->children())
    if (auto* inner = dynamic_cast<lumen::display::DisplayObjectContainer*>(child.get())) inner->treeSortingEnabled(false);
}

// A stone without a view is left alone here, unlike in updateStones, which gives it one.
void FieldWrapper::updateStone(const game::GameStone* stone) {
  if (!_stoneLayer || !stone) return;
  if (StoneWrapper* view = _stoneLayer->getStoneWrapper(stone)) view->update();
}

// Only an interactive stone layer has a selection; with a plain one the cast gives null and
// nothing happens. The two booster mode methods work the same way.
void FieldWrapper::unselectStones() {
  if (auto* interactive = dynamic_cast<layers::InteractiveStoneLayer*>(_stoneLayer)) interactive->removeSelection();
}

void FieldWrapper::enableBoosterMode() {
  if (auto* interactive = dynamic_cast<layers::InteractiveStoneLayer*>(_stoneLayer)) interactive->isBoosterMode(true);
}

void FieldWrapper::disableBoosterMode() {
  if (auto* interactive = dynamic_cast<layers::InteractiveStoneLayer*>(_stoneLayer)) interactive->isBoosterMode(false);
}

std::string FieldWrapper::currentStateName() const { return _current ? _current->name() : std::string(); }

// Called from the middle of initLayers. pushLayer appends, so the moment of the call decides where
// the stones are drawn.
void FieldWrapper::initStoneLayers() {
  if (_stoneLayer) pushLayer(_stoneLayer->mainLayer());
}

// Brings the views in line with the table: a known stone is updated, a new one gets a view. Views
// of stones that have left the table are not removed here.
void FieldWrapper::updateStones() {
  if (!_stoneLayer || !_table) return;
  for (int y = 0; y < _table->height(); ++y)
    for (int x = 0; x < _table->width(); ++x)
      if (const game::GameStonePtr& stone = _table->getStone(x, y)) {
        if (StoneWrapper* view = _stoneLayer->getStoneWrapper(stone.get()))
          view->update();
        else
          _stoneLayer->addStone(stone);
      }
}

// The order of the steps matters. initLayers fills the lists that optimizeLayers, the visibility
// controller, updateField and centerField depend on, and the background has to be set by initBack
// before resize hands it to the masks.
void FieldWrapper::initialize() {
  if (_cellsLayer) _cellsLayer->create();
  if (_specialDropLayer) _specialDropLayer->initializeCells();
  initLayers();
  optimizeLayers();
  // _layerToMove holds only the drawn parts of the special drop layer and of the stone layer, not
  // the two layers themselves, so both are registered separately.
  if (_stonesVisibilityController) {
    _stonesVisibilityController->addLayersFromList(_layerToMove);
    _stonesVisibilityController->addLayersFromList(std::initializer_list<layers::SpecialDropLayer*>{_specialDropLayer});
    if (_stoneLayer) _stonesVisibilityController->addAlphaClipLayer(_stoneLayer);
  }
  updateField();
  if (_teleportsLayer) _teleportsLayer->createTeleportViews();
  if (_cellsLayer && _table && _table->activeArea()) _fieldRect = _cellsLayer->getFieldRect();
  // A starting value; centerField replaces it when the board has an active area.
  _shuffleRect = _fieldRect;
  if (_scores) _scores->fieldRect(_fieldRect);
  createBorder();
  initBack();
  resize();
  centerField();
  // initBack has set the helper layers by the state of the mask; this call settles them as
  // visible. The second argument keeps the flowers from being updated during the set-up.
  toogleVisibilityOfHelpersLayers(true, true);
  // A touch on any layer reports the board view as its target.
  touchable = true;
  touchGroup = true;
  _disposed = false;
}

void FieldWrapper::start() {
  if (_flare) _flare->startTimer();
}

void FieldWrapper::stop() {
  if (_flare) _flare->stopTimer();
}

void FieldWrapper::syncBlockersTables() {
  if (!_stoneLayer) return;
  for (layers::StoneBlockerLayer* layer : {_stoneLayer->inkElementLayer(), _stoneLayer->sandLayer(),
                                           _stoneLayer->netLayer(), _stoneLayer->amberLayer()})
    if (layer) layer->synkTable();
}

// Measured in the application layers' space when there is one, else in the root of the
// background's own tree. Without a background the rectangle is empty.
foundation::geom::Rectangle FieldWrapper::backBounds() {
  if (!_backgroundLayer) return {};
  lumen::display::DisplayObject* space = app::ApplicationLayers::getInstance();
  if (!space) space = _backgroundLayer->root();
  return _backgroundLayer->getBounds(space);
}

void FieldWrapper::addStarEffect(const foundation::geom::Point& point1Global, const foundation::geom::Point& point2Global,
                                 float speed, const std::function<void(const foundation::Value&)>& callback,
                                 lumen::display::DisplayObjectContainer* parent) {
  // Without an effects layer no star flies and the callback is never run, so nothing essential may
  // hang on it.
  if (!_effects) return;
  _effects->createStarTween(point1Global, point2Global, speed, callback, foundation::Value(), parent);
}

// Stones come first, so that a stone new to the table has been handed to the stone layer before
// the blocker layers redraw its cell.
void FieldWrapper::updateField() {
  updateStones();
  if (_table)
    for (int x = 0; x < _table->width(); ++x)
      for (int y = 0; y < _table->height(); ++y)
        if (game::GameCell* cell = _table->getCell(x, y)) updateCell(cell);
  if (_cellsBackLayer) _cellsBackLayer->drawBack();
}

void FieldWrapper::updateCell(game::GameCell* cell) {
  if (!cell) return;
  for (layers::BaseCellLayer* layer : _cellLayers) layer->updateCellGraphics(cell);
}

// Redraws the cells as updateField does, but leaves the stone views alone; in return it brings the
// poster table up to date and refreshes masks and border.
void FieldWrapper::udateFieldView() {
  // A board without cell layers (headless play) has no cell to redraw.
  if (_table && !_cellLayers.empty())
    for (int x = 0; x < _table->width(); ++x)
      for (int y = 0; y < _table->height(); ++y)
        if (game::GameCell* cell = _table->getCell(x, y)) updateCell(cell);
  if (_cellsBackLayer) _cellsBackLayer->drawBack();
  if (_postersLayer) _postersLayer->synkPosterTable();
  resize();
}

// The background is refreshed before the mask layer takes its texture from it. The border is
// populated last.
void FieldWrapper::resize() {
  if (_clipMaskLayer) _clipMaskLayer->updateTexture(_backgroundLayer);
  if (_backgroundLayer) _backgroundLayer->updateParticalBackgound();
  if (_maskLayer) _maskLayer->updateTexture(_backgroundLayer);
  updateMask();
}

void FieldWrapper::createBorder() {
  // The border is set up once. The flag also holds updateMask back, since the border must be
  // initialised before it is populated.
  if (!_fieldBorder || _borderCreated) return;
  _borderCreated = true;
  _fieldBorder->init();
}

void FieldWrapper::updateMask() {
  if (_fieldBorder && _borderCreated && !_disposed) _fieldBorder->populate();
}

int FieldWrapper::redrawBackIfChanged() {
  if (_disposed || !_cellsBackLayer) return 0;
  return _cellsBackLayer->redrawBackIfChanged();
}

namespace {
// With a controller its answer is final, even when the field has a current camera; the field is
// asked only when there is no controller.
bool hasCameras(const game::camera::CameraController* cameras, const game::GameField* field) {
  if (cameras) return cameras->hasAnyCamera();
  return field && field->currentCamera();
}
}  // namespace

// True when the camera's section is shorter than the board: 9 active rows on a board of 18 scroll,
// 9 on 9 do not. A board without cameras never scrolls, whatever its active area.
bool FieldWrapper::hasVerticalScroll() const {
  const game::selector::Area* area = activeArea();
  if (!_field || !area || !hasCameras(_cameraController, _field)) return false;
  return area->boundsY() - area->posY() < _field->height();
}

bool FieldWrapper::hasHorisontalScroll() const {
  const game::selector::Area* area = activeArea();
  if (!_field || !area || !hasCameras(_cameraController, _field)) return false;
  return area->boundsX() - area->posX() < _field->width();
}

void FieldWrapper::updateClipArea(bool forceVisible) {
  if (!_field) return;
  if (game::controllers::FlowerController* flowers = _field->flowerController())
    flowers->updateCrateFlowers(forceVisible);
}

// The mask and the full background take turns: with helpers visible the mask is shown and the
// background hidden, and while the camera travels it is the other way round. Flowers are updated
// only when the helpers come back, on a board with cameras, and when the caller has not asked to
// skip it.
void FieldWrapper::toogleVisibilityOfHelpersLayers(bool visible, bool skipFlowerCreate) {
  if (_maskLayer) _maskLayer->changeVisible(visible);
  if (_backgroundLayer) _backgroundLayer->visible(!visible);
  if (_stonesVisibilityController) _stonesVisibilityController->toogleVisibility(visible);
  updateMask();
  if (visible && !skipFlowerCreate && hasCameras(_cameraController, _field)) updateClipArea(false);
}

bool FieldWrapper::withCameras() const { return hasCameras(_cameraController, _field); }

// The setters give the moving layers one common offset, so the first layer speaks for all of them.
// Without layers the offset is 0.
float FieldWrapper::fieldAnimationX() const { return _layerToMove.empty() ? 0.f : _layerToMove.front()->x(); }
float FieldWrapper::fieldAnimationY() const { return _layerToMove.empty() ? 0.f : _layerToMove.front()->y(); }

// The layers move first, then the controller learns the offset. By default it waits for the other
// axis as well, so a caller that changes the position should set x and y together.
void FieldWrapper::fieldAnimationX(float value) {
  for (lumen::display::DisplayObject* layer : _layerToMove) layer->x(value);
  if (_stonesVisibilityController) _stonesVisibilityController->fieldAnimationX(value);
}

void FieldWrapper::fieldAnimationY(float value) {
  for (lumen::display::DisplayObject* layer : _layerToMove) layer->y(value);
  if (_stonesVisibilityController) _stonesVisibilityController->fieldAnimationY(value);
}

// The camera's position is the middle cell of its section. With 9 active columns and posX = 6 the
// offset is (4 - 6) * 64 = -128, which brings columns 2 to 10 into view with 6 in the centre. The
// division is on integers, so 9 / 2 is 4.
foundation::geom::Point FieldWrapper::getCoordsForCamera(const game::camera::CameraItem& camera) const {
  const game::selector::Area* area = activeArea();
  const int w = area ? area->boundsX() - area->posX() : 0;
  const int h = area ? area->boundsY() - area->posY() : 0;
  return {static_cast<float>((w / 2 - camera.posX()) * 64), static_cast<float>((h / 2 - camera.posY()) * 64)};
}

void FieldWrapper::centerField() {
  // Cells are centred on their coordinates, hence the shift by half a cell: an area from column 0
  // with 9 columns spans -32 to 544.
  if (const game::selector::Area* area = activeArea())
    _shuffleRect = foundation::geom::Rectangle(static_cast<float>(area->posX() * 64 - 32),
                                               static_cast<float>(area->posY() * 64 - 32),
                                               static_cast<float>((area->boundsX() - area->posX()) * 64),
                                               static_cast<float>((area->boundsY() - area->posY()) * 64));
  // The field's current camera goes before the table's.
  const game::camera::CameraItem* camera = nullptr;
  if (_field && _field->currentCamera())
    camera = _field->currentCamera().get();
  else if (_table && _table->currentCamera())
    camera = _table->currentCamera().get();
  // A board without cameras shows from its own origin.
  const foundation::geom::Point at = camera ? getCoordsForCamera(*camera) : foundation::geom::Point(0, 0);
  // Both axes are set even when the offset is 0, because the visibility controller runs its check
  // only after the required ones have arrived.
  fieldAnimationX(at.x);
  fieldAnimationY(at.y);
}

// Describes one linear camera step for the caller to start as a tween; nothing moves yet. The
// names are those registered with TWEEN_PROPERTIES at the end.
std::shared_ptr<tween::TweenVars> FieldWrapper::moveFieldToVars(float x, float y) {
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("fieldAnimationX", x).prop("fieldAnimationY", y).ease(tween::easing::Linear::easeNone);
  // Held weakly, so that a waiting step does not keep the board alive and does nothing once the
  // board is gone.
  std::weak_ptr<FieldWrapper> self = sharedFromThis<FieldWrapper>();
  const foundation::geom::Point destination(x, y);
  // Runs when the step begins, not when it is described. In a chain of steps the offset to compare
  // with is known only then.
  vars->onStart(tween::core::TweenCallback::lambda([self, destination]() {
    if (auto wrapper = self.lock()) wrapper->onMoveFieldNextStepStarring(destination);
  }));
  return vars;
}

// An axis already at its destination is not waited for. From (0, 0) to (-128, 0) requireY becomes
// false, and each change of x runs a check by itself. The comparison is exact, so it has to be
// made before the offset is changed.
void FieldWrapper::onMoveFieldNextStepStarring(const foundation::geom::Point& destination) {
  if (!_stonesVisibilityController) return;
  _stonesVisibilityController->requireX = destination.x != fieldAnimationX();
  _stonesVisibilityController->requireY = destination.y != fieldAnimationY();
}

// Each step uses the one before: centerWrapper reads the scale, resizeBack reads the position
// centerWrapper sets, and the masks then follow the resized background.
void FieldWrapper::resize(float x, float y, float scale, float stageWidth, float stageHeight) {
  scaleX(scale);
  scaleY(scale);
  centerWrapper(x, y);
  resizeBack(stageWidth, stageHeight, scale);
  resize();
}

void FieldWrapper::centerWrapper(float x, float y) {
  const game::selector::Area* area = activeArea();
  // Without an active area there is no size to centre by, so the board's origin goes to the given
  // point.
  if (!area) {
    this->x(x);
    this->y(y);
    return;
  }
  const float s = scaleX();
  // Without cameras the layers are not shifted, and the area stands at its own columns. With posX
  // = 2, boundsX = 11 and scale 1 its middle is 13 * 32 = 416 from the board's origin, and the
  // board goes that far left of x.
  if (!hasCameras(_cameraController, _field)) {
    // The centre of the playable area; without cameras it is the active one.
    this->x(x - static_cast<float>(area->posX() + area->boundsX()) * 64 * 0.5f * s);
    this->y(y - static_cast<float>(area->posY() + area->boundsY()) * 64 * 0.5f * s);
    return;
  }
  // With cameras the layers' offset has already brought the section to the board's origin, so only
  // half its size counts: 9 columns give 9 * 32 = 288 at scale 1.
  this->x(x - static_cast<float>(area->boundsX() - area->posX()) * 64 * 0.5f * s);
  this->y(y - static_cast<float>(area->boundsY() - area->posY()) * 64 * 0.5f * s);
}

// Fits the background to the stage although it is a child of the scaled board: the sizes and
// positions are divided by fieldScale to undo the board's own scaling. A scale of 0 would divide
// by zero and is turned away, as is a texture without size.
void FieldWrapper::resizeBack(float stageWidth, float stageHeight, float fieldScale) {
  if (!_backgroundLayer || fieldScale == 0) return;
  const auto texture = _backgroundLayer->texture();
  const float tw = texture ? static_cast<float>(texture->width()) : 0.f;
  const float th = texture ? static_cast<float>(texture->height()) : 0.f;
  if (tw <= 0 || th <= 0) return;
  // The larger ratio covers the stage both ways. A 500 by 500 texture on a 1000 by 800 stage with
  // fieldScale 2 gives max(2, 1.6) / 2 = 1.
  const float k = std::max(stageWidth / tw, stageHeight / th) / fieldScale;
  _backgroundLayer->scaleX(k);
  _backgroundLayer->scaleY(k);
  // How far the background reaches past the stage, in the board's units: in the example above 0
  // across and 500 - 400 = 100 down. The alignment decides which side that excess falls on, and
  // the term with x() or y() cancels the board's own position.
  const float ex = k * tw - stageWidth / fieldScale;
  const float ey = k * th - stageHeight / fieldScale;
  const std::string h = backHAlign();
  if (h == "center")
    _backgroundLayer->x(-ex * 0.5f - x() / fieldScale);
  else if (h == "left")
    _backgroundLayer->x(-x() / fieldScale);
  else if (h == "right")
    _backgroundLayer->x(-x() / fieldScale - ex);
  else
    throw foundation::errors::Error("Wrong bach HAlign");
  // The scale and the horizontal position are already set when an unknown vertical name throws.
  const std::string v = backVAlign();
  if (v == "bottom")
    _backgroundLayer->y(-y() / fieldScale - ey);
  else if (v == "center")
    _backgroundLayer->y(-ey * 0.5f - y() / fieldScale);
  else if (v == "top")
    _backgroundLayer->y(-y() / fieldScale);
  else
    throw foundation::errors::Error("Wrong bach VAlign");
}

bool FieldWrapper::needLevelPreview() const { return _cameraController && _cameraController->needLevelPreview(); }

// Puts the board where the preview begins, so that startLevelPreview, whose first stop is the same
// camera, starts without a jump. The deactivation queued here has its counterpart in
// finishLevelPreview. Hiding the helpers brings out the full background for the trip.
void FieldWrapper::centerFieldOnLastCamera() {
  if (_gameTimeline)
    _gameTimeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("CAMERA"), 0);
  if (_cameraController)
    if (auto camera = _cameraController->getLastPreviewCamera()) {
      const foundation::geom::Point at = getCoordsForCamera(*camera);
      fieldAnimationX(at.x);
      fieldAnimationY(at.y);
    }
  toogleVisibilityOfHelpersLayers(false);
}

void FieldWrapper::startLevelPreview() {
  // The flare rests for the whole preview; finishLevelPreview starts its timer again.
  if (_flare) _flare->stopTimer();
  if (_ed) {
    M3GameEvent start(M3GameEvent::CAMERA_MOVE_ANIMATION_START);
    _ed->dispatchEvent(start);
  }
  std::vector<foundation::geom::Point> stops;
  if (_cameraController) {
    const int n = _cameraController->getPreviewCamerasCount();
    std::shared_ptr<game::camera::CameraItem> last = _cameraController->getLastPreviewCamera();
    if (last) stops.push_back(getCoordsForCamera(*last));
    // The last camera is already a stop, so with 3 preview cameras the loop adds numbers 1 and 0.
    // The trip runs backwards through the list.
    if (n >= 2)
      for (int i = n - 2; i >= 0; --i)
        if (auto camera = _cameraController->getPreviewCamera(i)) {
          stops.push_back(getCoordsForCamera(*camera));
          last = camera;
        }
    const auto& current = _field ? _field->currentCamera() : nullptr;
    // The trip ends at the camera the level is played from. It is added only if it differs from
    // the stop reached last, which is what the loop keeps in last.
    if (current && (!last || !_cameraController->isCamerasEqual(last.get(), current.get())))
      stops.push_back(getCoordsForCamera(*current));
  }
  // The legs in time at the preview's speed; stops a unit apart or closer add nothing.
  _previewLegs.clear();
  float total = 0;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // A leg from (-128, 0) to (0, 0) is 128 units long and lasts 128 / PIXES_PER_SECOND. The
    // running total is the start time of the next leg, so the legs join without gaps.
    const float d = std::hypot(stops[i].x - stops[i - 1].x, stops[i].y - stops[i - 1].y);
    if (d <= 1) continue;
    _previewLegs.push_back({stops[i - 1], stops[i], total, d / PIXES_PER_SECOND});
    total += d / PIXES_PER_SECOND;
  }
  _previewDuration = total;
  // The tween reads its starting value through the getter; a 1 left by an earlier preview would
  // leave it no distance to cover.
  _previewProgress = 0;
  // One tween over the whole preview, so that the ease spans all its legs.
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("previewProgress", 1).ease(tween::easing::Power1::easeInOut).setDelay(PREVIEW_DELAY);
  std::weak_ptr<FieldWrapper> self = sharedFromThis<FieldWrapper>();
  // finishLevelPreview is reached through this callback, so the tween is made even when there are
  // no legs and total is 0.
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    if (auto wrapper = self.lock()) wrapper->finishLevelPreview();
  }));
  // Kept so that dispose can tell that a preview is running and kill it.
  _previewTween = tween::Tween::to(sharedFromThis<FieldWrapper>(), total, vars);
}

// Turns the eased progress into a time and the time into a place on a leg. With legs of 1 and 3
// seconds, 0.5 gives t = 2: the first leg is over, and the board is (2 - 1) / 3, a third of the
// way, along the second.
void FieldWrapper::previewProgress(float value) {
  _previewProgress = value;
  if (_previewLegs.empty()) return;
  const float t = value * _previewDuration;
  // At the end t is not below the end of any leg, so the last one stands as the default and the
  // board stops exactly at its end.
  const PreviewLeg* leg = &_previewLegs.back();
  for (const PreviewLeg& candidate : _previewLegs)
    if (t < candidate.start + candidate.duration) {
      leg = &candidate;
      break;
    }
  const float f = leg->duration > 0 ? std::clamp((t - leg->start) / leg->duration, 0.f, 1.f) : 1.f;
  const foundation::geom::Point at(leg->from.x + (leg->to.x - leg->from.x) * f,
                                   leg->from.y + (leg->to.y - leg->from.y) * f);
  // Has to come before the two setters, since it compares the new place with the current offset.
  // With the flags set this way, a step that changes one or both axes runs a single visibility
  // check.
  onMoveFieldNextStepStarring(at);
  fieldAnimationX(at.x);
  fieldAnimationY(at.y);
}

// The listeners hear of the end of the camera move before the helper layers come back, and of the
// end of the preview only after the field's activation has been put on the timeline.
void FieldWrapper::finishLevelPreview() {
  _previewTween.reset();
  updateMask();
  if (_ed) {
    M3GameEvent complete(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE);
    _ed->dispatchEvent(complete);
  }
  if (_flare) _flare->startTimer();
  toogleVisibilityOfHelpersLayers(true);
  if (_gameTimeline)
    _gameTimeline->addAction(std::make_shared<game::timeline::actions::view::ActivateFieldAction>("FORCE_ALL"), 0);
  if (_ed) {
    M3GameEvent finish(M3GameEvent::LEVEL_PREVIEW_FINISH);
    _ed->dispatchEvent(finish);
  }
}

int FieldWrapper::avgCombinations() const {
  const int moves = _levelCounter ? _levelCounter->getValue(game::LevelCounter::MOVES_MADE) : 0;
  // Nothing to average before the first move.
  if (moves == 0) return 0;
  // The cast keeps the fraction for the rounding, and halves go up: 7 combinations in 3 moves give
  // 2, 5 in 2 moves give 3.
  return static_cast<int>(std::lround(static_cast<double>(_combinationsCount) / moves));
}

void FieldWrapper::initBack() {
  if (!_backgroundLayer) return;
  _backgroundLayer->initBackground(BACKGROUND_PREFIX + std::to_string(backgroundId));
  // The helpers follow the mask: if it is visible the background is hidden. Without a mask layer
  // they are switched off and the background itself is shown.
  toogleVisibilityOfHelpersLayers(_maskLayer ? _maskLayer->getMaskVisible() : false);
}

// The flag is set even when there is no glow layer or populate finds nothing to build on, so it
// tells that a glow is wanted, not that particles are running.
void FieldWrapper::showGlow() {
  glowShown = true;
  if (_fieldGlow) _fieldGlow->populate();
}

void FieldWrapper::hideGlow() {
  glowShown = false;
  if (_fieldGlow) _fieldGlow->hideGlow();
}

// A new collaborator needs two entries under the same name, one in this description and one in the
// field bindings below. All of them are marked optional, which is why the methods above test the
// pointers before use.
INJECT_CLASS(FieldWrapper, "com.tramlo.vantrel.graphics.FieldWrapper", nullptr,
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"inject.Injector"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_backgroundLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.BackgroundLayer"},)"
             R"({"name":"_cellsBackLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsBackLayer"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_maskLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.MaskLayer"},)"
             R"({"name":"_clipMaskLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ClipMaskLayer"},)"
             R"({"name":"_platformsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PlatformsLayer"},)"
             R"({"name":"_iceLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.IceLayer"},)"
             R"({"name":"_inkLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.InkLayer"},)"
             R"({"name":"_puddleLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PuddleLayer"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
             R"({"name":"_fieldBorder","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.FieldBorder"},)"
             R"({"name":"_postersLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PostersLayer"},)"
             R"({"name":"_columnLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ColumnLayer"},)"
             R"({"name":"_specialDropLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.SpecialDropLayer"},)"
             R"({"name":"_dropArrowLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.DropArrowLayer"},)"
             R"({"name":"_runeEscapeLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.RuneEscapeLayer"},)"
             R"({"name":"_climbOutLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ClimbOutLayer"},)"
             R"({"name":"_teleportsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.TeleportsLayer"},)"
             // Motion lines, conveyors, swap blocks.
             R"({"name":"_motionLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.MotionLayer"},)"
             R"({"name":"_motionRoadLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.MotionRoadLayer"},)"
             R"({"name":"_conveyorLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.conveyor.ConveyorLayer"},)"
             R"({"name":"_conveyorWaveLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.wave.ConveyorWaveLayer"},)"
             R"({"name":"_swapblockLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.SwapblockLayer"},)"
             R"({"name":"_effects","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.EffectsLayer"},)"
             R"({"name":"_flare","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.FlareLayer"},)"
             R"({"name":"_selectedLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.SelectedLayer"},)"
             R"({"name":"_platformGlowLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PlatformGlowLayer"},)"
             R"({"name":"_fieldGlow","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldGlow"},)"
             R"({"name":"_friendHelp","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.FriendHelpLayer"},)"
             R"({"name":"_hints","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"},)"
             R"({"name":"_scores","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ScoreLayer"},)"
             R"({"name":"_lollipopLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.BonusLollipopLayer"},)"
             R"({"name":"_stonesVisibilityController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldItemsVisibilityController"},)"
             R"({"name":"_cameraController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
             R"({"name":"_levelCounter","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"prepareStates","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &FieldWrapper::_injector)
    .field("_field", &FieldWrapper::_field)
    .field("_table", &FieldWrapper::_table)
    .field("_backgroundLayer", &FieldWrapper::_backgroundLayer)
    .field("_cellsBackLayer", &FieldWrapper::_cellsBackLayer)
    .field("_cellsLayer", &FieldWrapper::_cellsLayer)
    .field("_maskLayer", &FieldWrapper::_maskLayer)
    .field("_clipMaskLayer", &FieldWrapper::_clipMaskLayer)
    .field("_platformsLayer", &FieldWrapper::_platformsLayer)
    .field("_iceLayer", &FieldWrapper::_iceLayer)
    .field("_inkLayer", &FieldWrapper::_inkLayer)
    .field("_puddleLayer", &FieldWrapper::_puddleLayer)
    .field("_stoneLayer", &FieldWrapper::_stoneLayer)
    .field("_fieldBorder", &FieldWrapper::_fieldBorder)
    .field("_postersLayer", &FieldWrapper::_postersLayer)
    .field("_columnLayer", &FieldWrapper::_columnLayer)
    .field("_specialDropLayer", &FieldWrapper::_specialDropLayer)
    .field("_dropArrowLayer", &FieldWrapper::_dropArrowLayer)
    .field("_runeEscapeLayer", &FieldWrapper::_runeEscapeLayer)
    .field("_climbOutLayer", &FieldWrapper::_climbOutLayer)
    .field("_teleportsLayer", &FieldWrapper::_teleportsLayer)
    // Motion lines, conveyors, swap blocks.
    .field("_motionLayer", &FieldWrapper::_motionLayer)
    .field("_motionRoadLayer", &FieldWrapper::_motionRoadLayer)
    .field("_conveyorLayer", &FieldWrapper::_conveyorLayer)
    .field("_conveyorWaveLayer", &FieldWrapper::_conveyorWaveLayer)
    .field("_swapblockLayer", &FieldWrapper::_swapblockLayer)
    .field("_effects", &FieldWrapper::_effects)
    .field("_flare", &FieldWrapper::_flare)
    .field("_selectedLayer", &FieldWrapper::_selectedLayer)
    .field("_platformGlowLayer", &FieldWrapper::_platformGlowLayer)
    .field("_fieldGlow", &FieldWrapper::_fieldGlow)
    .field("_friendHelp", &FieldWrapper::_friendHelp)
    .field("_hints", &FieldWrapper::_hints)
    .field("_scores", &FieldWrapper::_scores)
    .field("_lollipopLayer", &FieldWrapper::_lollipopLayer)
    .field("_stonesVisibilityController", &FieldWrapper::_stonesVisibilityController)
    .field("_cameraController", &FieldWrapper::_cameraController)
    .field("_levelCounter", &FieldWrapper::_levelCounter)
    .field("_gameTimeline", &FieldWrapper::_gameTimeline)
    .field("_ed", &FieldWrapper::_ed)
    .method("prepareStates", &FieldWrapper::prepareStates);

// moveFieldToVars and startLevelPreview refer to these properties by text, so a rename has to be
// made in both places; the compiler does not notice a mismatch. The getter supplies the value a
// tween starts from, the setter does the moving.
TWEEN_PROPERTIES(FieldWrapper)
    .prop("fieldAnimationX", [](FieldWrapper& w) { return w.fieldAnimationX(); },
          [](FieldWrapper& w, float v) { w.fieldAnimationX(v); })
    .prop("fieldAnimationY", [](FieldWrapper& w) { return w.fieldAnimationY(); },
          [](FieldWrapper& w, float v) { w.fieldAnimationY(v); })
    .prop("previewProgress", [](FieldWrapper& w) { return w.previewProgress(); },
          [](FieldWrapper& w, float v) { w.previewProgress(v); });

}  // namespace vantrel::graphics
