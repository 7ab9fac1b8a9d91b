#include "vantrel/graphics/FieldWrapper.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/CellsBackLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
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

namespace vantrel::graphics {

FieldWrapper::FieldWrapper() { name("FieldWrapper"); }
FieldWrapper::~FieldWrapper() { disposeStates(); }

const inject::reflection::ClassInfo* FieldWrapper::bonusStateClass() const {
  return inject::reflection::classOf<states::BonusState>();
}

states::IFieldWrapperState* FieldWrapper::getState(const std::string& name) {
  auto found = _states.find(name);
  if (found == _states.end()) {
    if (!_injector) return nullptr;
    const inject::reflection::ClassInfo* type = nullptr;
    if (name == states::PlayState::NAME) type = inject::reflection::classOf<states::PlayState>();
    if (name == states::BonusState::NAME) type = bonusStateClass();
    if (!type) return nullptr;
    found = _states.emplace(name, _injector->instantiateUnmapped(type)).first;
  }
  return dynamic_cast<states::IFieldWrapperState*>(found->second.get());
}

void FieldWrapper::setState(const std::string& name) {
  if (_current) _current->stop();
  _current = getState(name);
  if (_current) _current->start();
}

void FieldWrapper::disposeStates() {
  for (auto& [name, state] : _states)
    if (auto* s = dynamic_cast<states::IFieldWrapperState*>(state.get())) s->dispose();
  _states.clear();
  _current = nullptr;
}

void FieldWrapper::dispose() {
  disposeStates();
  if (_disposed) return;
  _disposed = true;
  if (_fieldBorder) _fieldBorder->dispose();
  // The layers belong to the level's context, which disposes them; the stack only lets go.
  for (lumen::display::DisplayObject* layer : _layerStack)
    if (layer->parent() == this) removeChild(layer);
  _layerStack.clear();
  _cellLayers.clear();
  lumen::display::Sprite::dispose();
}

const game::selector::Area* FieldWrapper::activeArea() const {
  if (_table) return _table->activeArea().get();
  return _field ? _field->activeArea().get() : nullptr;
}

void FieldWrapper::pushLayer(lumen::display::DisplayObject* layer) {
  if (!layer) return;
  addChild(layer->sharedFromThis<lumen::display::DisplayObject>());
  _layerStack.push_back(layer);
}

void FieldWrapper::initLayers() {
  if (_layersBuilt) return;
  _layersBuilt = true;
  pushLayer(_backgroundLayer);
  if (_maskLayer) {
    _maskLayer->initialize();
    pushLayer(_maskLayer->layerBack.get());
  }
  pushLayer(_cellsBackLayer);
  if (_fieldBorder) pushLayer(_fieldBorder->layerBack.get());
  pushLayer(_platformsLayer);
  // Conveyor belts under the cells.
  pushLayer(_conveyorLayer);
  pushLayer(_conveyorWaveLayer);
  pushLayer(_cellsLayer);
  pushLayer(_inkLayer);
  pushLayer(_postersLayer);
  pushLayer(_iceLayer);
  pushLayer(_puddleLayer);
  pushLayer(_columnLayer);
  if (_teleportsLayer) pushLayer(_teleportsLayer->bottomLayer());
  // Motion roads under the stones.
  pushLayer(_motionRoadLayer);
  initStoneLayers();
  pushLayer(_runeEscapeLayer);
  pushLayer(_climbOutLayer);
  // Effects drawn over the stones (the swipe's selection), when the level has
  // an effects layer.
  if (_injector && _injector->hasMapping<layers::EffectsLayer>())
    if (auto effects = _injector->getInstance<layers::EffectsLayer>()) pushLayer(effects->stoneEffects());
  if (_maskLayer) pushLayer(_maskLayer->layerFront.get());
  pushLayer(_dropArrowLayer);
  // Motion views stand under the clip while the camera moves, above it otherwise.
  if (_motionLayer) pushLayer(_motionLayer->bottom());
  pushLayer(_clipMaskLayer);
  if (_motionLayer) pushLayer(_motionLayer->top());
  if (_teleportsLayer) pushLayer(_teleportsLayer->topLayer());
  // Swap-block walls, then the conveyors' portals, above the clip.
  pushLayer(_swapblockLayer);
  if (_conveyorLayer) pushLayer(_conveyorLayer->portals());
  if (_fieldBorder) pushLayer(_fieldBorder->layerFront.get());
  // The redraw order of the cell layers.
  for (layers::BaseCellLayer* layer : std::initializer_list<layers::BaseCellLayer*>{
           _specialDropLayer, _cellsLayer, _dropArrowLayer, _platformsLayer, _iceLayer, _inkLayer, _puddleLayer,
           _runeEscapeLayer, _climbOutLayer, _teleportsLayer ? _teleportsLayer->bottomLayer() : nullptr,
           _teleportsLayer ? _teleportsLayer->topLayer() : nullptr})
    if (layer) _cellLayers.push_back(layer);
  // Posters and columns: carried by platform moves.
  for (layers::BaseCellLayer* layer : std::initializer_list<layers::BaseCellLayer*>{_postersLayer, _columnLayer})
    if (layer) _cellLayers.push_back(layer);
  // Swap blocks, motion roads and motion views.
  for (layers::BaseCellLayer* layer : std::initializer_list<layers::BaseCellLayer*>{
           _swapblockLayer, _motionRoadLayer, _motionLayer ? _motionLayer->bottom() : nullptr,
           _motionLayer ? _motionLayer->top() : nullptr})
    if (layer) _cellLayers.push_back(layer);
}

void FieldWrapper::initStoneLayers() {
  if (!_stoneLayer) return;
  pushLayer(_stoneLayer->mainLayer());
  // In the board's layer order (LayersSortOrder).
  for (const auto& layer : {_stoneLayer->leverLayer(), _stoneLayer->motionLayer()}) pushLayer(layer.get());
  // The special drop views stand below the ghosts.
  if (_specialDropLayer) {
    pushLayer(_specialDropLayer->layerForBigViews.get());
    pushLayer(_specialDropLayer->layerForSmallViews.get());
  }
  for (const auto& layer : {_stoneLayer->ghostLayer(), _stoneLayer->topLayer(), _stoneLayer->shuffleLayer()})
    pushLayer(layer.get());
}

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

void FieldWrapper::initialize() {
  if (_specialDropLayer) _specialDropLayer->initializeCells();
  if (_cellsLayer) _cellsLayer->create();
  initLayers();
  updateField();
  if (_teleportsLayer) _teleportsLayer->createTeleportViews();
  if (_cellsLayer && _table && _table->activeArea()) _fieldRect = _cellsLayer->getFieldRect();
  createBorder();
  initBack();
  resize();
}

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

void FieldWrapper::udateFieldView() {
  if (_table)
    for (int x = 0; x < _table->width(); ++x)
      for (int y = 0; y < _table->height(); ++y)
        if (game::GameCell* cell = _table->getCell(x, y)) updateCell(cell);
  if (_cellsBackLayer) _cellsBackLayer->drawBack();
  if (_postersLayer) _postersLayer->synkPosterTable();
  resize();
}

void FieldWrapper::resize() {
  if (_clipMaskLayer) _clipMaskLayer->updateTexture(_backgroundLayer);
  if (_backgroundLayer) _backgroundLayer->updateParticalBackgound();
  if (_maskLayer) _maskLayer->updateTexture(_backgroundLayer);
  updateMask();
}

void FieldWrapper::createBorder() {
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

bool FieldWrapper::hasVerticalScroll() const {
  const game::selector::Area* area = activeArea();
  if (!_field || !area || !_field->currentCamera()) return false;
  return area->boundsY() - area->posY() < _field->height();
}

void FieldWrapper::toogleVisibilityOfHelpersLayers(bool visible) {
  if (_maskLayer) _maskLayer->changeVisible(visible);
  if (_backgroundLayer) _backgroundLayer->visible(!visible);
  updateMask();
}

void FieldWrapper::initBack() {
  if (!_backgroundLayer) return;
  _backgroundLayer->initBackground(BACKGROUND_PREFIX + std::to_string(backgroundId));
  toogleVisibilityOfHelpersLayers(_maskLayer ? _maskLayer->getMaskVisible() : false);
}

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
             R"({"name":"_swapblockLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.SwapblockLayer"}]})")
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
    .field("_swapblockLayer", &FieldWrapper::_swapblockLayer);

}  // namespace vantrel::graphics
