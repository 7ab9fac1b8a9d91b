/*
 * Draws one stretched picture per poster and keeps a table from cell to poster, so a cell's view
 * is found in two steps: the table gives the poster, then an index gives its picture.
 * createdPostersView builds table, pictures and index from the controller's posters and subscribes
 * to removals. A removed poster loses its picture while its entry stays, so its cells then yield a
 * null view. The index holds positions in the picture list, so the two must change together, and
 * dispose empties both along with the table.
 */
#include "vantrel/graphics/layers/PostersLayer.h"

#include <cstdio>
#include <cstdlib>

#include <numbers>

#include "display/display/Image.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/events/PosterEvent.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/PosterFlyAction.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace vantrel::graphics::layers {

using game::data::Poster;

PostersLayer::PostersLayer() : BaseCellLayer("layer_field_posters"), _onRemove(this, &PostersLayer::onRemovePoster) {}

// dispose clears the flag, so a disposed layer does not unsubscribe a second time here.
PostersLayer::~PostersLayer() {
  if (_ed && _listening) _ed->removeEventListener(game::events::PosterEvent::REMOVE_POSTER, _onRemove);
}

void PostersLayer::createdPostersView() {
  const int width = _fieldTable ? _fieldTable->width() : 0, height = _fieldTable ? _fieldTable->height() : 0;
  _posterTable = std::make_unique<vantrel::matrix::Table<PosterPtr>>(width, height);
  _tableBare = true;
  _posterImages.clear();
  _imageIndex.clear();
  if (_controller)
    for (const PosterPtr& poster : _controller->allPosters()) {
      if (!poster) continue;
      ImagePtr image = drawPoster(*poster);
      // Taken before the append, so size() is the position the new entry will get: 2 for the third
      // poster.
      _imageIndex[poster.get()] = _posterImages.size();
      _posterImages.emplace_back(poster, image);
      putPosterImageIntoMatrix(poster);
    }
  _hasAnyPoster = !_posterImages.empty();
  // The flag keeps a second call from subscribing twice.
  if (_ed && !_listening) {
    _ed->addEventListener(game::events::PosterEvent::REMOVE_POSTER, _onRemove);
    _listening = true;
  }
}

float PostersLayer::getOffsetForPoster(int area) {
  if (area == 6) return 14;
  if (area == 15) return 16;
  return 0;
}

PostersLayer::ImagePtr PostersLayer::drawPoster(Poster& poster) {
  const int w = poster.size().width, h = poster.size().height;
  const game::GameCell* topLeft = poster.cellTopLeft();
  const int left = topLeft ? topLeft->posX() : 0, top = topLeft ? topLeft->posY() : 0;
  const float m = getOffsetForPoster(w * h);
  ImagePtr image;
  if (StoneAssets* assets = StoneAssets::getInstance())
    image = assets->getImageFromAtlas(POSTER_REGION);
  else if (auto texture = GraphicsFactory::getTextureByName(POSTER_REGION))
    image = std::make_shared<lumen::display::Image>(std::move(texture));
  // Without the board atlas (headless play) the poster has no picture.
  if (!image) return nullptr;
  // Width and height are set for the upright picture, so a wide poster swaps its sides. With w = 3
  // and h = 2 the area is 6 and m is 14: the picture is 2 * 64 - 28 = 100 wide and 192 high, and
  // after the turn it covers 192 across and 100 down.
  if (h < w) {
    // A wide poster: the upright picture turned a quarter anticlockwise.
    image->width(static_cast<float>(h) * 64 - 2 * m);
    image->height(static_cast<float>(w) * 64);
    image->rotation(-std::numbers::pi_v<float> / 2);
  } else {
    image->width(static_cast<float>(w) * 64 - 2 * m);
    image->height(static_cast<float>(h) * 64);
  }
  // With the pivot in the middle, the turn leaves the picture centred on its cells, and x and y
  // below name that middle.
  image->alignPivot("center", "center");
  // A poster 3 cells wide starting at column 2 has its centre at (2 + 1.5) * 64 = 224.
  image->x((static_cast<float>(left) + static_cast<float>(w) * 0.5f) * 64);
  image->y((static_cast<float>(top) + static_cast<float>(h) * 0.5f) * 64);
  addChild(image);
  return image;
}

// Both corner cells are included: corners (1, 1) and (2, 3) fill 2 * 3 = 6 slots. A poster lacking
// either corner is left out of the table.
void PostersLayer::putPosterImageIntoMatrix(const PosterPtr& poster) {
  if (!_posterTable || !poster || !poster->cellTopLeft() || !poster->cellBottomRight()) return;
  for (int y = poster->cellTopLeft()->posY(); y <= poster->cellBottomRight()->posY(); ++y)
    for (int x = poster->cellTopLeft()->posX(); x <= poster->cellBottomRight()->posX(); ++x) {
      _posterTable->putItem(x, y, poster);
      _tableBare = false;
    }
}

// The clear has to come before the refill, or a poster whose cells changed would still be found at
// its old ones.
void PostersLayer::synkPosterTable() {
  if (!_posterTable) return;
  // Most slots are empty (a board without posters has all of them so):
  // only the held ones are let go, and none when none was put.
  for (int y = 0; !_tableBare && y < _posterTable->height(); ++y)
    for (int x = 0; x < _posterTable->width(); ++x)
      if (_posterTable->getItemFast(x, y)) _posterTable->putItem(x, y, nullptr);
  _tableBare = true;
#ifdef M3_PLATFORM_VIEW_CHECK
  // Checks that _tableBare told the truth: if it were true while a slot was held, the clear above
  // would have been skipped and a stale poster left behind.
  for (int y = 0; y < _posterTable->height(); ++y)
    for (int x = 0; x < _posterTable->width(); ++x)
      if (_posterTable->getItem(x, y)) {
        std::fprintf(stderr, "poster table: slot %d,%d still held after the clear\n", x, y);
        std::abort();
      }
#endif
  // Posters without a picture, such as collected ones, are not put back, so posterAt gives null
  // for cells only they covered.
  for (const auto& [poster, image] : _posterImages)
    if (image) putPosterImageIntoMatrix(poster);
}

Poster* PostersLayer::posterAt(int x, int y) const { return _posterTable ? _posterTable->getItem(x, y).get() : nullptr; }

// The index stores positions, which is why entries are not erased one by one: erasing entry 0 of
// three would leave the stored 1 and 2 pointing one place too far.
lumen::display::Image* PostersLayer::imageOf(const Poster* poster) const {
  auto found = _imageIndex.find(poster);
  return found == _imageIndex.end() ? nullptr : _posterImages[found->second].second.get();
}

lumen::display::DisplayObject* PostersLayer::getView(int x, int y) { return imageOf(posterAt(x, y)); }

// The new image knows only the texture, so stretch, turn and pivot are copied too; without the
// rotation a wide poster's copy would stand upright. The copy is not added to a parent here, and a
// view that is no image or has no texture gives null.
BaseCellLayer::DisplayObjectPtr PostersLayer::getClone(lumen::display::DisplayObject* view) {
  auto* image = dynamic_cast<lumen::display::Image*>(view);
  if (!image || !image->texturePtr()) return nullptr;
  auto copy = std::make_shared<lumen::display::Image>(image->texturePtr());
  copy->pivotX(image->pivotX());
  copy->pivotY(image->pivotY());
  copy->rotation(image->rotation());
  copy->scaleX(image->scaleX());
  copy->scaleY(image->scaleY());
  copy->x(image->x());
  copy->y(image->y());
  return copy;
}

// This only ever switches a picture on. A poster spans several cells, so one cell reported as not
// visible leaves the whole picture showing; hiding is left to hideAllPosters.
void PostersLayer::updateVisibility(int posX, int posY, bool visible, float) {
  lumen::display::Image* image = imageOf(posterAt(posX, posY));
  if (image && !image->visible()) image->visible(visible);
}

bool PostersLayer::hasAnyClipVisibleItem() { return _controller && !_controller->allPosters().empty(); }

// x2 and y2 are exclusive: 0 to 9 covers columns 0 to 8. One cell inside the range is enough to
// hide the whole poster.
void PostersLayer::hideAllPosters(int x1, int y1, int x2, int y2) {
  if (_posterImages.empty()) return;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (lumen::display::Image* image = imageOf(posterAt(x, y))) image->visible(false);
}

void PostersLayer::onRemovePoster(foundation::events::Event& event) {
  auto* posterEvent = dynamic_cast<game::events::PosterEvent*>(&event);
  if (!posterEvent || !posterEvent->poster()) return;
  const PosterPtr poster = posterEvent->poster();
  if (_scoreController && _score && _grid)
    _score->showScore(_grid->getPosterCenterPoint(*poster), _scoreController->getScorePoster(*poster));
  // Only the picture is dropped. The entry keeps its place so that the positions held in
  // _imageIndex stay right for the other posters.
  auto found = _imageIndex.find(poster.get());
  if (found != _imageIndex.end()) {
    ImagePtr& image = _posterImages[found->second].second;
    if (image) removeChild(image.get(), false);
    image.reset();
  }
  // Its cells now yield no view: the poster has no picture.
  putPosterImageIntoMatrix(poster);
  if (_gameTimeline) _gameTimeline->addAction(createFlyPosterAction(poster), 0);
}

std::shared_ptr<game::timeline::BaseAction> PostersLayer::createFlyPosterAction(const PosterPtr& poster) {
  return std::make_shared<game::timeline::actions::view::PosterFlyAction>(poster);
}

// The listener goes first, so no removal event reaches the emptied layer. The table object itself
// stays, with empty slots, and posterAt can still be asked.
void PostersLayer::dispose() {
  if (_ed && _listening) {
    _ed->removeEventListener(game::events::PosterEvent::REMOVE_POSTER, _onRemove);
    _listening = false;
  }
  _posterImages.clear();
  _imageIndex.clear();
  if (_posterTable)
    for (int y = 0; y < _posterTable->height(); ++y)
      for (int x = 0; x < _posterTable->width(); ++x) _posterTable->putItem(x, y, nullptr);
  BaseCellLayer::dispose();
}

// A variable named in the JSON has a field of the same name registered below, so a new injected
// member needs both. Only _score is marked optional.
INJECT_CLASS(PostersLayer, "com.tramlo.vantrel.graphics.layers.PostersLayer", "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"vars":[{"name":"_controller","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
             R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
             R"({"name":"_score","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ScoreLayer"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_grid","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}],)"
             R"("methods":[{"name":"createdPostersView","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_controller", &PostersLayer::_controller)
    .field("_scoreController", &PostersLayer::_scoreController)
    .field("_score", &PostersLayer::_score)
    .field("_fieldTable", &PostersLayer::_fieldTable)
    .field("_ed", &PostersLayer::_ed)
    .field("_grid", &PostersLayer::_grid)
    .field("_gameTimeline", &PostersLayer::_gameTimeline)
    .method("createdPostersView", &PostersLayer::createdPostersView);

}  // namespace vantrel::graphics::layers
