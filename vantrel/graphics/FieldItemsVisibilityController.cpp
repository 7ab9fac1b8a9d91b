/*
 * Turns the pixel offset of the board's layers into a rectangle of cells and tells the clip layers
 * which cells lie inside it and how faded each one is. The offset comes in one axis at a time;
 * when the required axes have arrived, checkNewCameraCoordinates works out the section, joins it
 * with the previous one and has validateCurrentArea walk the union. toogleVisibility and
 * globalValidate start a walk without a new offset. The stored section is what visiblePosition
 * tests, so it has to be set before a walk.
 */
#include "vantrel/graphics/FieldItemsVisibilityController.h"

#include <algorithm>
#include <cmath>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace vantrel::graphics {

FieldItemsVisibilityController::FieldItemsVisibilityController() = default;
FieldItemsVisibilityController::~FieldItemsVisibilityController() = default;

// The layer is neither owned nor checked: it must not be null, must outlive its use here, and is
// told twice per cell if added twice.
void FieldItemsVisibilityController::addVisibilityClipLayer(layers::clipping::IVisibleClipLayer* layer) {
  _clipVisibleLayers.push_back(layer);
}

void FieldItemsVisibilityController::addAlphaClipLayer(layers::clipping::IAlphaClipLayer* layer) {
  _clipAlphaLayers.push_back(layer);
}

// Done anew for each walk, because layers gain and lose clipped items in between; empty layers
// then cost nothing per cell.
void FieldItemsVisibilityController::updateCurrentLayers() {
  _currentClipAlphaLayers.clear();
  _currentClipVisibleLayers.clear();
  for (auto* layer : _clipAlphaLayers)
    if (layer->hasAnyClipAlphaItem()) _currentClipAlphaLayers.push_back(layer);
  for (auto* layer : _clipVisibleLayers)
    if (layer->hasAnyClipVisibleItem()) _currentClipVisibleLayers.push_back(layer);
}

game::FieldTable* FieldItemsVisibilityController::table() const {
  if (_field && _field->table()) return _field->table();
  return _table;
}

// Gives the active area's size, or the whole board's when there is no active area, or 0 by 0
// without a board.
void FieldItemsVisibilityController::activeSize(int& w, int& h) const {
  w = h = 0;
  game::FieldTable* board = table();
  const game::selector::Area* area = board ? board->activeArea().get() : nullptr;
  if (!area) {
    boardSize(w, h);
    return;
  }
  w = area->boundsX() - area->posX();
  h = area->boundsY() - area->posY();
}

void FieldItemsVisibilityController::boardSize(int& w, int& h) const {
  game::FieldTable* board = table();
  w = board ? board->width() : 0;
  h = board ? board->height() : 0;
}

void FieldItemsVisibilityController::fieldAnimationX(float value) {
  _isPassedX = true;
  _fieldX = value;
  int w = 0, h = 0;
  activeSize(w, h);
  const float half = std::floor(static_cast<float>(w) * 0.5f);
  // In cells, the offset with its sign turned: with w = 9 and value = -96, half is 4 and the
  // result is (4 + 1.5) - 4 = 1.5.
  _currentCameraTopLeftX = (half - value / 64) - half;
  // Waiting for the other axis makes one camera step cost one check, and keeps that check from
  // pairing a new x with an old y.
  if ((requireX && !_isPassedX) || (requireY && !_isPassedY)) return;
  checkNewCameraCoordinates();
}

void FieldItemsVisibilityController::fieldAnimationY(float value) {
  _isPassedY = true;
  _fieldY = value;
  int w = 0, h = 0;
  activeSize(w, h);
  const float half = std::floor(static_cast<float>(h) * 0.5f);
  _currentCameraTopLeftY = (half - value / 64) - half;
  if ((requireX && !_isPassedX) || (requireY && !_isPassedY)) return;
  checkNewCameraCoordinates();
}

void FieldItemsVisibilityController::toogleVisibility(bool value) {
  if (value == _visibility) return;
  _visibility = value;
  checkNewCameraCoordinates();
}

void FieldItemsVisibilityController::checkNewCameraCoordinates() {
  // Cleared so that the next step waits for its own axes again.
  _isPassedX = _isPassedY = false;
  int w = 0, h = 0;
  activeSize(w, h);
  // Floor and ceil take in both partly shown edge columns: a left edge of 1.5 with w = 9 gives
  // columns 1 up to, but not including, 11.
  const int x1 = static_cast<int>(std::floor(_currentCameraTopLeftX));
  const int y1 = static_cast<int>(std::floor(_currentCameraTopLeftY));
  const int x2 = static_cast<int>(std::ceil(_currentCameraTopLeftX + static_cast<float>(w)));
  const int y2 = static_cast<int>(std::ceil(_currentCameraTopLeftY + static_cast<float>(h)));
  // The same cells with the visibility off differ only in their fading. This has to be worked out
  // before processedRect overwrites the section it compares with.
  const bool onlyAlpha = x1 == _lastProcessedCameraX1 && y1 == _lastProcessedCameraY1 &&
                         x2 == _lastProcessedCameraX2 && y2 == _lastProcessedCameraY2 && !_visibility;
  processedRect(x1, y1, x2, y2);
  // The first check covers the whole board, so that cells outside the section get their state as
  // well.
  if (!_isModifiedRectInited) {
    _isModifiedRectInited = true;
    _modifiedRectX1 = 0;
    _modifiedRectY1 = 0;
    boardSize(_modifiedRectX2, _modifiedRectY2);
  } else {
    // Cells that just left the section are hidden too.
    _modifiedRectX1 = std::min(_modifiedRectX1, x1);
    _modifiedRectY1 = std::min(_modifiedRectY1, y1);
    // The rectangle still holds the previous section: columns 0 to 9 followed by 1 to 10 are
    // walked as 0 to 10, and column 0 is reported hidden.
    _modifiedRectX2 = std::max(_modifiedRectX2, x2);
    _modifiedRectY2 = std::max(_modifiedRectY2, y2);
  }
  validateCurrentArea(_modifiedRectX1, _modifiedRectY1, _modifiedRectX2, _modifiedRectY2, onlyAlpha);
}

void FieldItemsVisibilityController::validateCurrentArea(int areaX1, int areaY1, int areaX2, int areaY2,
                                                         bool onlyAlpha) {
  updateCurrentLayers();
  if (!onlyAlpha && _posters) _posters->hideAllPosters(areaX1, areaY1, areaX2, areaY2);
  if (_currentClipAlphaLayers.empty() && _currentClipVisibleLayers.empty()) {
    // No layer holds a clipped item (a board without views, or one whose
    // layers are all empty): the cells are only counted.
    if (areaX2 > areaX1 && areaY2 > areaY1)
      _visitedCells += static_cast<long>(areaX2 - areaX1) * static_cast<long>(areaY2 - areaY1);
  } else {
    // Fading of the edge columns and rows. At _fieldX = -16 a quarter of the first column is gone,
    // so a = 0.75 and b = 0.25, cubed to about 0.42 and 0.016. At a whole cell a is 1, and b is
    // set to 1 too, since the last column is then fully shown.
    float a = 1 - std::fmod(-_fieldX, 64.f) / 64;
    float b = a == 1 ? 1 : 1 - a;
    float c = 1 - std::fmod(-_fieldY, 64.f) / 64;
    float d = c == 1 ? 1 : 1 - c;
    a = a * a * a;
    b = b * b * b;
    c = c * c * c;
    d = d * d * d;
    for (int x = areaX1; x < areaX2; ++x) {
      const float alphaX = x == areaX1 ? a : (x + 1 == areaX2 ? b : 1.f);
      for (int y = areaY1; y < areaY2; ++y) {
        ++_visitedCells;
        const bool visible = visiblePosition(x, y);
        const float alphaY = y == areaY1 ? c : (y + 1 == areaY2 ? d : 1.f);
        // A corner cell takes the stronger of its two fades.
        const float alpha = std::min(alphaX, alphaY);
        for (auto* layer : _currentClipAlphaLayers) layer->updateAlphaClipping(x, y, visible, alpha);
        for (auto* layer : _currentClipVisibleLayers)
          if (!onlyAlpha || layer->everyFrameUpdate()) layer->updateVisibility(x, y, visible, alpha);
      }
    }
  }
  // The section just processed becomes the starting point of the next union.
  _modifiedRectX1 = _lastProcessedCameraX1;
  _modifiedRectY1 = _lastProcessedCameraY1;
  _modifiedRectX2 = _lastProcessedCameraX2;
  _modifiedRectY2 = _lastProcessedCameraY2;
  _lastAreaX1 = areaX1;
  _lastAreaY1 = areaY1;
  _lastAreaX2 = areaX2;
  _lastAreaY2 = areaY2;
  _lastOnlyAlpha = onlyAlpha;
}

bool FieldItemsVisibilityController::lastCoveredBoard() const {
  int w = 0, h = 0;
  boardSize(w, h);
  return !_lastOnlyAlpha && _lastAreaX1 == 0 && _lastAreaY1 == 0 && _lastAreaX2 == w && _lastAreaY2 == h;
}

// visiblePosition still tests the last section, so cells outside the camera are reported hidden
// here too.
void FieldItemsVisibilityController::globalValidate() {
  int w = 0, h = 0;
  boardSize(w, h);
  validateCurrentArea(0, 0, w, h, false);
}

INJECT_CLASS(FieldItemsVisibilityController, "com.tramlo.vantrel.graphics.FieldItemsVisibilityController", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_posters","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.PostersLayer"}]})")
    .ctor<>()
    .field("_field", &FieldItemsVisibilityController::_field)
    .field("_table", &FieldItemsVisibilityController::_table)
    .field("_posters", &FieldItemsVisibilityController::_posters);

}  // namespace vantrel::graphics
