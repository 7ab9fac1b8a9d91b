#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "foundation/Object.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::animation {
class Juggler;
}
namespace lumen::display {
class BaseLayer;
class QuadBatch;
}  // namespace lumen::display
namespace vantrel::game {
class Direction;
class FieldTable;
class GameCell;
}  // namespace vantrel::game
namespace vantrel::graphics::gfx {
class Cell;
}

namespace vantrel::graphics::layers {

class CellsLayer;
namespace border {
class BorderElementConfig;
class BorderRenderer;
class DrawBorderElementData;
}  // namespace border

// The frame around the board's playable cells: edge lines where a visible
// cell meets an empty, hidden or platform position, outer corner pieces
// where two such edges of a cell meet and inner ones where the outline turns
// inwards. The analysis turns the cells into an ordered list of pieces; the
// renderer draws them, cut to the camera's view, into a back batch (under
// the cells) and a front batch (above the stones). A title supplies the
// pictures by overriding initElementsConfigs.
class FieldBorder : private DisplayBackEnd, public foundation::Object, public lumen::animation::IAnimatable {
 public:
  using ConfigPtr = std::shared_ptr<border::BorderElementConfig>;
  using PiecePtr = std::shared_ptr<border::DrawBorderElementData>;

  static constexpr const char* IN = "++";
  static constexpr const char* OUT = "--";
  static constexpr const char* OUT_SECOND = "--s";
  static constexpr const char* LINE = "l";
  static constexpr const char* LINE_SECOND = "ls";
  static constexpr const char* CHANNEL = "FieldBorder";

  FieldBorder();
  ~FieldBorder() override;

  // While the camera moves: the pieces redrawn against the moving view.
  void advanceTime(float time) override;
  // Throws "Override me".
  virtual void initElementsConfigs();
  virtual void initDrawFlags();
  virtual void init();
  virtual void onCameraMoveStart(foundation::events::Event& event);
  virtual void onCameraMoveEnd(foundation::events::Event& event);
  virtual void drawAllInnerAtBack(bool drawAtBack, bool updateNow);
  // The pieces made again from the cells, then drawn.
  virtual void analizeField();
  virtual void analizeCorners();
  // The line configuration of the view's edge in the direction, or null
  // (no border due there unless skipCheck, or none configured).
  virtual border::BorderElementConfig* getConfigForCellAndDirection(gfx::Cell* view, const game::Direction* direction,
                                                                    bool skipCheck);
  virtual void analizeLines();
  virtual void populate();
  // The corner key of the view's diagonal, or null when no piece stands there.
  virtual const char* getKey(gfx::Cell* view, const game::Direction* diagonal);
  virtual bool needDrawAtBack(gfx::Cell* neighbour);
  virtual bool isVisible(gfx::Cell* view);
  virtual bool isNull(game::GameCell* cell);
  virtual bool curLineForCorners() { return true; }
  virtual bool isDrawTopOutlineBorder() { return true; }
  virtual bool isDrawBottomOutlineBorder() { return true; }
  virtual bool isDrawLeftOutlineBorder() { return true; }
  virtual bool isDrawRightOutlineBorder() { return true; }
  virtual bool isDrawTopBorder() { return true; }
  virtual bool isDrawBottomBorder() { return true; }
  virtual bool isDrawLeftBorder() { return true; }
  virtual bool isDrawRightBorder() { return true; }
  // The configuration under the key, or null.
  virtual border::BorderElementConfig* getImage(std::string_view key);
  virtual bool getNeedCheckCorner(int x, int y);
  // '-' empty, '+' a visible cell of border type 0, 'p' a platform.
  virtual char getKeyNeighbourCorner(int x, int y);
  virtual bool getNeedCheck(int x, int y);
  virtual bool getNeedCheckNeighbour(gfx::Cell* view);
  virtual void dispose();

  // Logs, once per key until the next init, that pieces of the key are
  // skipped for want of a configuration.
  void reportMissing(std::string_view key);
  gfx::Cell* viewAt(int x, int y) const;
  float rotationOf(const game::Direction* direction) const;

  border::BorderRenderer& renderer() const { return *_renderer; }
  const std::vector<PiecePtr>& drawConfig() const { return _drawConfig; }
  lumen::display::QuadBatch* frontBatch() const { return _borderBatch.get(); }
  lumen::display::QuadBatch* backBatch() const { return _borderBatchBack.get(); }
  bool cameraIsMoving() const { return _cameraIsMoving; }

  std::shared_ptr<lumen::display::BaseLayer> layerBack;
  std::shared_ptr<lumen::display::BaseLayer> layerFront;

  // Injected.
  game::FieldTable* _table = nullptr;
  CellsLayer* _cells = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

 protected:
  // Puts a configuration under its key (replacing any earlier one).
  void putConfig(const std::string& key, ConfigPtr config);

  std::map<std::string, ConfigPtr, std::less<>> _elementsConfigs;
  std::vector<PiecePtr> _drawConfig;
  // Per cell view, the corner pieces (by diagonal index) its lines end at.
  std::unordered_map<const gfx::Cell*, std::array<border::DrawBorderElementData*, 4>> _corners;
  std::map<const game::Direction*, float> _rotations;
  std::map<const game::Direction*, std::array<const game::Direction*, 2>> _dialonals;
  std::vector<const game::Direction*> _avaliableDirections;
  std::shared_ptr<lumen::display::QuadBatch> _borderBatchBack;
  std::shared_ptr<lumen::display::QuadBatch> _borderBatch;
  std::unique_ptr<border::BorderRenderer> _renderer;
  bool _drawEachFrame = false;
  bool _drawAllInnerAtBack = false;
  bool _cameraIsMoving = false;

 private:
  INJECT_DECLARE();

  std::set<std::string, std::less<>> _reported;
  foundation::events::EventListener _onStart;
  foundation::events::EventListener _onEnd;
  // The clock the border joined at init.
  lumen::animation::Juggler* _juggler = nullptr;
  bool _listening = false;
  bool _disposed = false;
};

}  // namespace vantrel::graphics::layers
