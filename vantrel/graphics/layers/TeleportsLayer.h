#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class FieldTable;
class GameCell;
}  // namespace vantrel::game
namespace vantrel::graphics::effects {
class EffectTeleportBase;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class TeleportBaseLayer;

// Both ends of every teleport: a back part under the stones and a front
// part above them, each in its own layer.
class TeleportsLayer : public foundation::Object {
 public:
  using EffectMaker = std::shared_ptr<effects::EffectTeleportBase> (*)();

  TeleportsLayer();
  ~TeleportsLayer() override;

  virtual void initialize();
  virtual void addTeleportIn(game::GameCell* cell);
  virtual void addTeleportOut(game::GameCell* cell);
  virtual void createEffect(game::GameCell* cell, TeleportBaseLayer* layer, EffectMaker effectClass);
  virtual void duplicateCells();
  virtual void swap(game::GameCell* cell1, game::GameCell* cell2);
  virtual void updateTable();
  virtual TeleportBaseLayer* bottomLayer() const { return _bottomLayer.get(); }
  virtual TeleportBaseLayer* topLayer() const { return _topLayer.get(); }
  // Every teleport entrance and exit of the board (the board view calls it
  // once its cells are drawn).
  void createTeleportViews();

  // Injected.
  CellsLayer* _grid = nullptr;
  game::FieldTable* _table = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<TeleportBaseLayer> _bottomLayer;
  std::shared_ptr<TeleportBaseLayer> _topLayer;
};

}  // namespace vantrel::graphics::layers
