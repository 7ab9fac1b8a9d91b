#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <vector>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject

namespace tween {
class TweenVars;
}

namespace foundation {
class Value;
namespace events {
class IEventDispatcher;
}
}  // namespace foundation

namespace vantrel::game {
namespace timeline {
class GameTimeline;
}
class FieldTable;
class GameStone;
class LevelCounter;
namespace camera {
class CameraController;
class CameraItem;
}  // namespace camera
class GameCell;
class GameField;
namespace selector {
class Area;
}
}  // namespace vantrel::game

namespace vantrel::graphics {

class FieldGlow;
class FieldItemsVisibilityController;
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
// Overlays over the board.
class BonusLollipopLayer;
class EffectsLayer;
class FlareLayer;
class FriendHelpLayer;
class HintsLayer;
class PlatformGlowLayer;
class ScoreLayer;
class SelectedLayer;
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
// their fixed stack of 47 (layers a level lacks are left out, empty ones
// draw nothing), the layers that move with the camera, those that redraw a
// cell and those that travel with conveyors; and its view states:
// "playState" and "bonusState" (of `bonusStateClass`, which a title may
// replace), made by the level's injector when first needed. Every layer
// shares the board frame (a cell is 64 units square). Camera moves shift the
// moving layers, not the board view, so the background, the masks, the clip
// and the scores stay where they are.
class FieldWrapper : private layers::DisplayBackEnd, public lumen::display::Sprite {
 public:
  static constexpr const char* BACKGROUND_PREFIX = "misc/level_backgrounds/back_";
  static constexpr float DELAY_BEFORE_FALL_STONES = 0.05f;
  // Seconds before the preview camera moves, and its speed in board units a second.
  static constexpr float PREVIEW_DELAY = 1;
  static constexpr float PIXES_PER_SECOND = 400;

  FieldWrapper();
  ~FieldWrapper() override;

  // Stops the current state and starts the named one; an unknown name stops
  // the current state only.
  virtual void setState(const std::string& name);
  virtual states::IFieldWrapperState* currentState() const { return _current; }
  virtual states::IFieldWrapperState* getState(const std::string& name);
  virtual const inject::reflection::ClassInfo* bonusStateClass() const;
  // Run once the level's injector has filled the view: the states' classes
  // are described and the play-out's lists given room now, so that the
  // level's end makes its state without reading either for the first time.
  void prepareStates();
  // The board glow follows the flag.
  virtual void showGlow();
  virtual void hideGlow();
  virtual bool glowShowed() const { return glowShown; }
  layers::PlatformGlowLayer* platformGlowLayer() const { return _platformGlowLayer; }
  FieldGlow* fieldGlow() const { return _fieldGlow; }
  layers::StoneLayer* stoneLayer() const { return _stoneLayer; }
  // The cell layer, whose points the tutorial's holes and anchors follow.
  layers::CellsLayer* cells() const { return _cellsLayer; }
  layers::FlareLayer* flareLayer() const { return _flare; }
  // The floating scores and praise banners.
  layers::ScoreLayer* scoreLayer() const { return _scores; }
  void dispose() override;

  // Builds the board: the cells, the layer stack, every cell drawn, the
  // background and its masks.
  virtual void initialize();
  // Play starts and stops: the flare layer's timer.
  virtual void start();
  virtual void stop();
  // Stacks the layers in their fixed order (once).
  virtual void initLayers();
  // Child-order changes inside the layers stop at them, except in the three
  // layers whose children's order matters (ice, friend help, conveyors).
  virtual void optimizeLayers();
  virtual void turnOffSorting(lumen::display::DisplayObjectContainer* container);
  // Refreshes one stone's view.
  virtual void updateStone(const game::GameStone* stone);
  // The interactive stone layer's selection and booster mode.
  virtual void unselectStones();
  virtual void enableBoosterMode();
  virtual void disableBoosterMode();
  // The name of the current view state, empty before the first.
  virtual std::string currentStateName() const;
  // Stones, every cell, then the cell back.
  virtual void updateField();
  // Redraws one cell in every cell layer, in the cell-layer order.
  virtual void updateCell(game::GameCell* cell);
  // Every cell, the cell back, the clip layer, the partial background and the masks.
  virtual void udateFieldView();
  // The stone blocker layers re-read the stones' places: ink element, sand, net, amber.
  virtual void syncBlockersTables();
  // The background's bounds in the application layers' coordinates (the
  // stage's without them); empty without a background.
  virtual foundation::geom::Rectangle backBounds();
  // A star flight between two global points inside parent, at the speed
  // given; the callback runs when it lands. The flight converts the points
  // into parent itself, so they go to it as given.
  virtual void addStarEffect(const foundation::geom::Point& point1Global, const foundation::geom::Point& point2Global,
                             float speed, const std::function<void(const foundation::Value&)>& callback,
                             lumen::display::DisplayObjectContainer* parent);
  // The clip layer, the partial background and the masks.
  virtual void resize();
  // Scales the board view, puts the board's centre at (x, y) of its parent
  // and lays the background over the stage (its width and height given).
  virtual void resize(float x, float y, float scale, float stageWidth, float stageHeight);
  virtual void centerWrapper(float x, float y);
  // The background covers the stage and is placed by backHAlign and
  // backVAlign; another alignment throws "Wrong bach HAlign" / "Wrong bach VAlign".
  virtual void resizeBack(float stageWidth, float stageHeight, float fieldScale);
  virtual std::string backHAlign() const { return "center"; }
  virtual std::string backVAlign() const { return "center"; }
  // Whether the level opens with a camera preview: two cameras or more and
  // the level asks for it.
  virtual bool needLevelPreview() const;
  // The board on the last preview camera, input locked under "CAMERA" and the helpers hidden.
  virtual void centerFieldOnLastCamera();
  // Glides from the last preview camera through the others to the current
  // one at PIXES_PER_SECOND after PREVIEW_DELAY, eased in and out as a whole.
  virtual void startLevelPreview();
  virtual void finishLevelPreview();
  // The preview's seconds, 0 before it starts or without legs.
  float previewDuration() const { return _previewDuration; }
  // The preview's eased share (0..1), which its tween drives.
  float previewProgress() const { return _previewProgress; }
  void previewProgress(float value);
  // 0 once disposed, else the cell back's change state.
  virtual int redrawBackIfChanged();
  virtual bool hasVerticalScroll() const;
  // Shows the masks and the camera clipping and hides the plain background,
  // or the reverse.
  virtual void toogleVisibilityOfHelpersLayers(bool visible, bool skipFlowerCreate = false);
  // Whether the board has cameras: showing the helpers then also updates the crate flowers.
  bool withCameras() const;
  virtual bool hasHorisontalScroll() const;
  // Vertical clip margins: 14 and 0 on a scrolling board, else 64 and 64.
  virtual float yClipTop() const { return hasVerticalScroll() ? 14.f : 64.f; }
  virtual float yClipBottom() const { return hasVerticalScroll() ? 0.f : 64.f; }

  // The offset of the moving layers: read from the first, written to all,
  // then told to the camera clipping.
  virtual float fieldAnimationX() const;
  virtual void fieldAnimationX(float value);
  virtual float fieldAnimationY() const;
  virtual void fieldAnimationY(float value);
  // The layers' offset that shows the camera's section.
  virtual foundation::geom::Point getCoordsForCamera(const game::camera::CameraItem& camera) const;
  // The shuffle rectangle of the active area, and the layers on the current camera.
  virtual void centerField();
  // Tween settings of one camera step to (x, y): linear, and on start it
  // tells the clipping which coordinates move.
  virtual std::shared_ptr<tween::TweenVars> moveFieldToVars(float x, float y);
  virtual void onMoveFieldNextStepStarring(const foundation::geom::Point& destination);
  // The flower crates for the camera's area (none yet: no flower views).
  // The flowers of the shown area open (unless forced visible, as a camera
  // move shows them as they stand).
  virtual void updateClipArea(bool forceVisible);
  // The combinations per move made, rounded; 0 before the first move.
  virtual int avgCombinations() const;
  int combinationsCount() const { return _combinationsCount; }
  void combinationsCount(int value) { _combinationsCount = value; }
  virtual void initBack();
  // The board's frame: set up once, then analysed again on every refresh.
  virtual void createBorder();
  virtual void updateMask();
  // Every stone on the board gets its view, brought up to date.
  virtual void updateStones();
  virtual const foundation::geom::Rectangle& fieldRect() const { return _fieldRect; }
  virtual const foundation::geom::Rectangle& shuffleRect() const { return _shuffleRect; }
  const game::selector::Area* activeArea() const;

  // The layers in stack order, the cell layers in their redraw order, the
  // layers that move with the camera and those whose cell items travel with
  // conveyors.
  const std::vector<lumen::display::DisplayObject*>& layerStack() const { return _layerStack; }
  const std::vector<layers::BaseCellLayer*>& cellLayers() const { return _cellLayers; }
  const std::vector<lumen::display::DisplayObject*>& layerToMove() const { return _layerToMove; }
  const std::vector<layers::BaseCellLayer*>& conveyorLayers() const { return _conveyorLayers; }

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
  // Overlays and the camera.
  layers::EffectsLayer* _effects = nullptr;
  layers::FlareLayer* _flare = nullptr;
  layers::SelectedLayer* _selectedLayer = nullptr;
  layers::PlatformGlowLayer* _platformGlowLayer = nullptr;
  FieldGlow* _fieldGlow = nullptr;
  layers::FriendHelpLayer* _friendHelp = nullptr;
  layers::HintsLayer* _hints = nullptr;
  layers::ScoreLayer* _scores = nullptr;
  layers::BonusLollipopLayer* _lollipopLayer = nullptr;
  FieldItemsVisibilityController* _stonesVisibilityController = nullptr;
  game::camera::CameraController* _cameraController = nullptr;
  game::LevelCounter* _levelCounter = nullptr;
  game::timeline::GameTimeline* _gameTimeline = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 protected:
  // Adds a layer on top of the stack.
  void pushLayer(lumen::display::DisplayObject* layer);
  // Puts a layer at a child index of the board view (below what stood
  // there), keeping the stack in draw order.
  void insertLayerAt(lumen::display::DisplayObject* layer, int index);
  // A layer that follows the board's animation offset and the camera clipping.
  void addLayerToMove(lumen::display::DisplayObject* layer);
  // The stones' main layer goes here, between the cell items and the front
  // mask; the other stone sub-layers have their own places in the stack.
  virtual void initStoneLayers();

 private:
  INJECT_DECLARE();

  void disposeStates();

  // The only two states a board has, each made when first needed: slots, so
  // that the win's first call files nothing.
  std::shared_ptr<foundation::Object> _bonusState;
  std::shared_ptr<foundation::Object> _playState;
  states::IFieldWrapperState* _current = nullptr;
  std::vector<lumen::display::DisplayObject*> _layerStack;
  std::vector<layers::BaseCellLayer*> _cellLayers;
  std::vector<lumen::display::DisplayObject*> _layerToMove;
  // The preview's stops and where its eased progress stands.
  struct PreviewLeg {
    foundation::geom::Point from, to;
    float start, duration;
  };
  std::vector<PreviewLeg> _previewLegs;
  float _previewDuration = 0;
  float _previewProgress = 0;
  std::shared_ptr<foundation::Object> _previewTween;
  std::vector<layers::BaseCellLayer*> _conveyorLayers;
  foundation::geom::Rectangle _fieldRect;
  foundation::geom::Rectangle _shuffleRect;
  int _combinationsCount = 0;
  bool _layersBuilt = false;
  bool _borderCreated = false;
  bool _disposed = false;
};

}  // namespace vantrel::graphics
