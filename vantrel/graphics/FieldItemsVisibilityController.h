#pragma once
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class FieldTable;
class GameField;
}  // namespace vantrel::game

namespace vantrel::graphics {

namespace layers {
class PostersLayer;
namespace clipping {
class IAlphaClipLayer;
class IVisibleClipLayer;
}  // namespace clipping
}  // namespace layers

// Which board cells the camera's section shows, and how faded its edge
// cells are while the camera glides. The board view feeds it the layers'
// offset; it tells every registered layer that holds clipped items, per
// cell, visiting only the union of the last and the new section.
class FieldItemsVisibilityController : public foundation::Object {
 public:
  FieldItemsVisibilityController();
  ~FieldItemsVisibilityController() override;

  // Files each entry by the clipping interfaces it implements; others are skipped.
  template <class Layers>
  void addLayersFromList(const Layers& layers) {
    for (auto* layer : layers) addLayer(layer);
  }
  virtual void addVisibilityClipLayer(layers::clipping::IVisibleClipLayer* layer);
  virtual void addAlphaClipLayer(layers::clipping::IAlphaClipLayer* layer);
  virtual void updateCurrentLayers();
  virtual void checkNewCameraCoordinates();
  virtual void validateCurrentArea(int areaX1, int areaY1, int areaX2, int areaY2, bool onlyAlpha);
  // The whole board, every layer (after swap blocks or platforms moved).
  virtual void globalValidate();
  // Whether the cell lies in the section of the last check, half-open.
  virtual bool visiblePosition(int posX, int posY) const {
    return posX >= _lastProcessedCameraX1 && posX < _lastProcessedCameraX2 && posY >= _lastProcessedCameraY1 &&
           posY < _lastProcessedCameraY2;
  }
  virtual void toogleVisibility(bool value);
  virtual void fieldAnimationX(float value);
  virtual void fieldAnimationY(float value);

  // Sets the section of the last check directly (layers tested alone).
  void processedRect(int x1, int y1, int x2, int y2) {
    _lastProcessedCameraX1 = x1;
    _lastProcessedCameraY1 = y1;
    _lastProcessedCameraX2 = x2;
    _lastProcessedCameraY2 = y2;
  }
  const std::vector<layers::clipping::IAlphaClipLayer*>& clipAlphaLayers() const { return _clipAlphaLayers; }
  const std::vector<layers::clipping::IVisibleClipLayer*>& clipVisibleLayers() const { return _clipVisibleLayers; }
  // Cells visited by validations so far (benchmarks, tests).
  long visitedCells() const { return _visitedCells; }
  // Whether the last validation covered the whole board with every layer,
  // as globalValidate does: a caller that saw it run and changed nothing
  // since need not ask again.
  bool lastCoveredBoard() const;
  bool visibility() const { return _visibility; }

  // Whether a change of x (of y) must arrive before a check runs; the board
  // view sets them at each camera tween step.
  bool requireX = true;
  bool requireY = true;

  game::GameField* _field = nullptr;
  // The board's table, when no model board is at hand (layers tested alone).
  game::FieldTable* _table = nullptr;
  layers::PostersLayer* _posters = nullptr;

 private:
  INJECT_DECLARE();

  template <class T>
  void addLayer(T* layer);
  void activeSize(int& w, int& h) const;
  void boardSize(int& w, int& h) const;
  game::FieldTable* table() const;

  bool _visibility = true;
  bool _isPassedX = false;
  bool _isPassedY = false;
  float _fieldX = 0;
  float _fieldY = 0;
  float _currentCameraTopLeftX = 0;
  float _currentCameraTopLeftY = 0;
  int _lastProcessedCameraX1 = 0;
  int _lastProcessedCameraY1 = 0;
  int _lastProcessedCameraX2 = 0;
  int _lastProcessedCameraY2 = 0;
  bool _isModifiedRectInited = false;
  int _modifiedRectX1 = 0;
  int _modifiedRectY1 = 0;
  int _modifiedRectX2 = 0;
  int _modifiedRectY2 = 0;
  long _visitedCells = 0;
  int _lastAreaX1 = 0;
  int _lastAreaY1 = 0;
  int _lastAreaX2 = -1;
  int _lastAreaY2 = -1;
  bool _lastOnlyAlpha = true;
  std::vector<layers::clipping::IAlphaClipLayer*> _clipAlphaLayers;
  std::vector<layers::clipping::IVisibleClipLayer*> _clipVisibleLayers;
  std::vector<layers::clipping::IAlphaClipLayer*> _currentClipAlphaLayers;
  std::vector<layers::clipping::IVisibleClipLayer*> _currentClipVisibleLayers;
};

template <class T>
void FieldItemsVisibilityController::addLayer(T* layer) {
  if (!layer) return;
  if (auto* alpha = dynamic_cast<layers::clipping::IAlphaClipLayer*>(layer)) addAlphaClipLayer(alpha);
  if (auto* visible = dynamic_cast<layers::clipping::IVisibleClipLayer*>(layer)) addVisibilityClipLayer(visible);
}

}  // namespace vantrel::graphics
