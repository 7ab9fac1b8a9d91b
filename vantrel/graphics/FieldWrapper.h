#pragma once
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "display/display/Sprite.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject

namespace vantrel::game {
class FieldTable;
class GameCell;
class GameField;
namespace selector {
class Area;
}
}  // namespace vantrel::game

namespace vantrel::graphics {

namespace states {
class IFieldWrapperState;
}
namespace layers {
class BackgroundLayer;
class BaseCellLayer;
class CellsBackLayer;
class CellsLayer;
class ClipMaskLayer;
class ColumnLayer;
class FieldBorder;
class IceLayer;
class InkLayer;
class MaskLayer;
class PlatformsLayer;
class PostersLayer;
class PuddleLayer;
class StoneLayer;
// Special drops, drop arrows, exits and teleports.
class ClimbOutLayer;
class DropArrowLayer;
class RuneEscapeLayer;
class SpecialDropLayer;
class TeleportsLayer;
// Motion lines, conveyors, swap blocks.
class MotionLayer;
class MotionRoadLayer;
class SwapblockLayer;
namespace conveyor {
class ConveyorLayer;
}
namespace wave {
class ConveyorWaveLayer;
}
}  // namespace layers

// The board view, created with the level's graphics: the board's layers in
// their fixed stack, and its view states: "playState" and "bonusState" (of
// `bonusStateClass`, which a title may replace), made by the level's
// injector when first needed. Every layer shares the board frame (a cell is
// 64 units square).
class FieldWrapper : private layers::DisplayBackEnd, public lumen::display::Sprite {
 public:
  static constexpr const char* BACKGROUND_PREFIX = "misc/level_backgrounds/back_";

  FieldWrapper();
  ~FieldWrapper() override;

  // Stops the current state and starts the named one; an unknown name stops
  // the current state only.
  virtual void setState(const std::string& name);
  virtual states::IFieldWrapperState* currentState() const { return _current; }
  virtual states::IFieldWrapperState* getState(const std::string& name);
  virtual const inject::reflection::ClassInfo* bonusStateClass() const;
  virtual void showGlow() { glowShown = true; }
  virtual void hideGlow() { glowShown = false; }
  void dispose() override;

  // Builds the board: the cells, the layer stack, every cell drawn, the
  // background and its masks.
  virtual void initialize();
  // Stacks the layers in their fixed order (once).
  virtual void initLayers();
  // Stones, every cell, then the cell back.
  virtual void updateField();
  // Redraws one cell in every cell layer, in the cell-layer order.
  virtual void updateCell(game::GameCell* cell);
  // Every cell, the cell back, the clip layer, the partial background and the masks.
  virtual void udateFieldView();
  // The clip layer, the partial background and the masks.
  virtual void resize();
  // 0 once disposed, else the cell back's change state.
  virtual int redrawBackIfChanged();
  virtual bool hasVerticalScroll() const;
  // Shows the masks and hides the background layer, or the reverse.
  virtual void toogleVisibilityOfHelpersLayers(bool visible);
  virtual void initBack();
  // The board's frame: set up once, then analysed again on every refresh.
  virtual void createBorder();
  virtual void updateMask();
  // Every stone on the board gets its view, brought up to date.
  virtual void updateStones();
  virtual const foundation::geom::Rectangle& fieldRect() const { return _fieldRect; }
  virtual const foundation::geom::Rectangle& shuffleRect() const { return _fieldRect; }
  const game::selector::Area* activeArea() const;

  // The layers in stack order, and the cell layers in their redraw order.
  const std::vector<lumen::display::DisplayObject*>& layerStack() const { return _layerStack; }
  const std::vector<layers::BaseCellLayer*>& cellLayers() const { return _cellLayers; }

  bool glowShown = false;
  // The level's background picture id.
  int backgroundId = 0;
  // Optional: a board without an injector has no states.
  inject::Injector* _injector = nullptr;
  // Optional: a board view made outside a level has no layers.
  game::GameField* _field = nullptr;
  game::FieldTable* _table = nullptr;
  layers::BackgroundLayer* _backgroundLayer = nullptr;
  layers::CellsBackLayer* _cellsBackLayer = nullptr;
  layers::CellsLayer* _cellsLayer = nullptr;
  layers::MaskLayer* _maskLayer = nullptr;
  layers::ClipMaskLayer* _clipMaskLayer = nullptr;
  layers::PlatformsLayer* _platformsLayer = nullptr;
  layers::IceLayer* _iceLayer = nullptr;
  layers::InkLayer* _inkLayer = nullptr;
  layers::PuddleLayer* _puddleLayer = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;
  // The board's frame, the posters and the columns.
  layers::FieldBorder* _fieldBorder = nullptr;
  layers::PostersLayer* _postersLayer = nullptr;
  layers::ColumnLayer* _columnLayer = nullptr;
  // Special drops, drop arrows, exits and teleports.
  layers::SpecialDropLayer* _specialDropLayer = nullptr;
  layers::DropArrowLayer* _dropArrowLayer = nullptr;
  layers::RuneEscapeLayer* _runeEscapeLayer = nullptr;
  layers::ClimbOutLayer* _climbOutLayer = nullptr;
  layers::TeleportsLayer* _teleportsLayer = nullptr;
  // Motion lines, conveyors, swap blocks.
  layers::MotionLayer* _motionLayer = nullptr;
  layers::MotionRoadLayer* _motionRoadLayer = nullptr;
  layers::conveyor::ConveyorLayer* _conveyorLayer = nullptr;
  layers::wave::ConveyorWaveLayer* _conveyorWaveLayer = nullptr;
  layers::SwapblockLayer* _swapblockLayer = nullptr;

 protected:
  // Adds a layer on top of the stack.
  void pushLayer(lumen::display::DisplayObject* layer);
  // The stone layer's sub-layers go here, between the cell items and the
  // front mask.
  virtual void initStoneLayers();

 private:
  INJECT_DECLARE();

  void disposeStates();

  std::map<std::string, std::shared_ptr<foundation::Object>> _states;
  states::IFieldWrapperState* _current = nullptr;
  std::vector<lumen::display::DisplayObject*> _layerStack;
  std::vector<layers::BaseCellLayer*> _cellLayers;
  foundation::geom::Rectangle _fieldRect;
  bool _layersBuilt = false;
  bool _borderCreated = false;
  bool _disposed = false;
};

}  // namespace vantrel::graphics
