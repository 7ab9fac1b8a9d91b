#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"
#include "vantrel/graphics/layers/EffectData.h"

namespace vantrel::game {
class FieldTable;
class GameCell;
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

// The base of every per-cell layer of the board: the board view redraws a
// cell through it, and the platform and conveyor animators find, copy and
// carry its views through it.
class BaseCellLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  using DisplayObjectPtr = std::shared_ptr<lumen::display::DisplayObject>;
  using EffectList = std::vector<EffectData>;

  explicit BaseCellLayer(const std::string& layerName);
  ~BaseCellLayer() override;

  virtual void updateCellGraphics(game::GameCell* cell);
  // Throws "BaseLayer getView must be overwritten".
  virtual lumen::display::DisplayObject* getView(int posX, int posY);
  virtual const EffectList* getListView(game::GameCell* cell);
  virtual DisplayObjectPtr getClone(lumen::display::DisplayObject* view);
  virtual int isLayerId();
  virtual bool getRevert();
  virtual bool getRotate();
  virtual bool changeVisible();

  game::FieldTable* table() const { return _table; }
  // Injected.
  game::FieldTable* _table = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
