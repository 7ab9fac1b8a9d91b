#pragma once
#include <string>
#include <unordered_map>

#include "display/display/BaseLayer.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::game {
class FieldTable;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

// A stone sub-layer whose stone views fade at the camera's edge.
class AlphaClipStoneLayer : private DisplayBackEnd, public lumen::display::BaseLayer, public clipping::IAlphaClipLayer {
 public:
  // Which stone a child shows, or null when the child is no stone view. The
  // stone views install theirs.
  using StoneOf = game::GameStone* (*)(const lumen::display::DisplayObject&);

  explicit AlphaClipStoneLayer(const std::string& layerName);
  ~AlphaClipStoneLayer() override;

  lumen::display::DisplayObject* addChild(const DisplayObjectPtr& child) override;
  DisplayObjectPtr removeChild(lumen::display::DisplayObject* child, bool dispose = false) override;

  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return _count > 0; }
  virtual void setup(game::FieldTable* fieldTable) { _fieldTable = fieldTable; }

  static void setStoneOf(StoneOf stoneOf);
  int count() const { return _count; }

 private:
  game::FieldTable* _fieldTable = nullptr;
  // Looked up by stone only, never walked.
  std::unordered_map<const game::GameStone*, lumen::display::DisplayObject*> _items;
  int _count = 0;
};

}  // namespace vantrel::graphics::layers
