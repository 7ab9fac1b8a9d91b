#pragma once
#include <memory>
#include <vector>

#include "display/display/BaseLayer.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/Ticker.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

class CellsLayer;

// Every DELAY_SEC seconds of play MAX_FLARE random movable stones blink one
// after another, half a second apart. The board view starts and stops the
// timer (play start and stop, the level preview, shuffles, camera moves);
// it counts the whole seconds of the ticker. Which stones blink is drawn
// from the general random source, never the level's.
class FlareLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  using StonePtr = std::shared_ptr<game::GameStone>;
  static constexpr int DELAY_SEC = 3;
  static constexpr int MAX_FLARE = 3;
  static constexpr float STAGGER = 0.5f;
  static constexpr const char* CLIP = "effectStoneBlink";

  FlareLayer();
  ~FlareLayer() override;

  virtual void initilize();
  virtual void startTimer();
  // Also takes down what a series left on the layer.
  virtual void stopTimer();
  virtual void onTick(float milliseconds);
  virtual void resetTimer() { _spentSec = 0; }
  virtual void showHint();
  virtual void addHintDelayed(StonePtr stone);
  virtual void addHint(const foundation::geom::Point& point);
  virtual void clear();

  bool timerRunning() const { return _running; }
  int spentSec() const { return _spentSec; }
  // Series started since the layer was made, and blinks placed (for checks).
  int seriesShown() const { return _seriesShown; }
  int blinksShown() const { return _blinksShown; }

  INJECT_DECLARE();

 protected:
  CellsLayer* _grid = nullptr;
  game::GameField* _field = nullptr;

 private:
  Ticker::Callback _tick;
  std::vector<StonePtr> _stones;
  std::vector<StonePtr> _picked;
  int _spentSec = 0;
  int _seriesShown = 0;
  int _blinksShown = 0;
  bool _running = false;
};

}  // namespace vantrel::graphics::layers
