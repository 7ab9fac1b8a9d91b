#pragma once
#include <string>

#include "display/display/Sprite.h"

namespace lumen::display {

// A sprite that owns one engine sorting layer and numbers its subtree.
class BaseLayer : public Sprite {
 public:
  explicit BaseLayer(const std::string& layerName = std::string());

  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void parentChanged() override;
  void redraw() override;
  void invalidateZOrder() override;

  void forceUpdateSortingLayer(int layerId);
};

}  // namespace lumen::display
