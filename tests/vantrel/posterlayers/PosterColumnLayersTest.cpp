// Posters and columns stand on their cells: the poster pictures and the
// column tiles the layers make, where they stand, and how they follow the
// cells that moving parts of the board carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/m3/HeadlessGame.h"
#include "display/animation/Juggler.h"
#include "display/display/Image.h"
#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/events/PosterEvent.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/ColumnTile.h"
#include "vantrel/graphics/layers/PostersLayer.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/support/BoardAtlasFixture.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using vantrel::game::Direction;
using vantrel::game::GameCell;
using vantrel::game::data::Poster;
using vantrel::game::stonesComponents::ColumnData;
using vantrel::graphics::layers::ColumnLayer;
using vantrel::graphics::layers::ColumnTile;
using vantrel::graphics::layers::PostersLayer;

std::shared_ptr<vantrel::DataSources> demoLevel(int number) {
  const std::filesystem::path root = std::filesystem::path(M3_SOURCE_DIR) / "content" / "levels";
  for (const auto& location : std::filesystem::directory_iterator(root)) {
    const auto file = location.path() / ("level_" + std::to_string(number) + ".json");
    if (!std::filesystem::exists(file)) continue;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto level = std::make_shared<vantrel::DataSources>();
    level->parseData(text.str());
    m3::HeadlessGame::prepare(*level);
    return level;
  }
  return nullptr;
}

// The level's posters, as a test sets them.
class ListedPosters : public vantrel::game::controllers::PosterController {
 public:
  const PosterList& allPosters() const override { return list; }
  PosterList list;
};

class LayersTest : public graphicstest::BoardAtlasTest {
 protected:
  // The picture's area on the board: centre and size.
  static std::string area(lumen::display::DisplayObject& view, lumen::display::DisplayObject& layer) {
    foundation::geom::Rectangle r;
    view.getBounds(&layer, r);
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return n(r.x + r.width / 2) + "," + n(r.y + r.height / 2) + " " + n(r.width) + "x" + n(r.height);
  }
};

// A posters layer over an 8 x 8 board with the given posters (left, top,
// width, height).
struct Posters {
  explicit Posters(std::initializer_list<std::array<int, 4>> rects)
      : table(fixture::board({"________", "________", "________", "________", "________", "________", "________",
                              "________"})) {
    for (const auto& [x, y, w, h] : rects)
      controller->list.push_back(std::make_shared<Poster>(table->getCell(x, y), table->getCell(x + w - 1, y + h - 1)));
    layer->_table = layer->_fieldTable = table.get();
    layer->_controller = controller.get();
    layer->_ed = dispatcher.get();
    layer->createdPostersView();
  }
  ~Posters() { layer->dispose(); }

  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<ListedPosters> controller = std::make_shared<ListedPosters>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<PostersLayer> layer = std::make_shared<PostersLayer>();
};

TEST_F(LayersTest, EachPosterIsStretchedOverItsCellsLessItsMargin) {
  // Left, top, width, height, and the area its picture covers on the board.
  const struct {
    std::array<int, 4> rect;
    const char* covers;
  } cases[] = {
      {{0, 0, 2, 3}, "64,96 100x192"},    // area 6: 14 off each long edge, upright
      {{0, 0, 3, 2}, "96,64 192x100"},    // the same picture turned a quarter
      {{1, 1, 3, 5}, "160,224 160x320"},  // area 15: 16 off each long edge
      {{0, 0, 3, 6}, "96,192 192x384"},   // area 18: nothing off
      {{4, 4, 2, 2}, "320,320 128x128"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.covers);
    Posters posters({c.rect});
    Poster* poster = posters.controller->list[0].get();
    lumen::display::Image* image = posters.layer->imageOf(poster);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(area(*image, *posters.layer), c.covers);
    // Every covered cell, and only those, yields the picture.
    const auto [x, y, w, h] = c.rect;
    for (int cy = 0; cy < 8; ++cy)
      for (int cx = 0; cx < 8; ++cx) {
        const bool inside = cx >= x && cx < x + w && cy >= y && cy < y + h;
        EXPECT_EQ(posters.layer->getView(cx, cy), inside ? image : nullptr) << cx << "," << cy;
      }
  }
}

TEST_F(LayersTest, ACollectedPosterLeavesItsCellsEmptyAndItsPictureGoes) {
  Posters posters({{0, 0, 2, 3}, {4, 0, 2, 2}});
  const auto first = posters.controller->list[0];
  lumen::display::Image* image = posters.layer->imageOf(first.get());
  ASSERT_NE(image, nullptr);
  vantrel::game::events::PosterEvent event(vantrel::game::events::PosterEvent::REMOVE_POSTER, first);
  posters.dispatcher->dispatchEvent(event);
  EXPECT_EQ(posters.layer->imageOf(first.get()), nullptr);
  EXPECT_EQ(posters.layer->getView(0, 0), nullptr);
  EXPECT_EQ(posters.layer->getView(1, 2), nullptr);
  EXPECT_EQ(posters.layer->numChildren(), 1);
  // The other poster stays, and the layer still answers from the controller's list.
  EXPECT_NE(posters.layer->getView(4, 0), nullptr);
  EXPECT_TRUE(posters.layer->hasAnyClipVisibleItem());
  posters.layer->updateVisibility(0, 0, true, 1);
  EXPECT_EQ(posters.layer->numChildren(), 1);
}

TEST_F(LayersTest, APosterReachedByTheCameraInOneCellIsShown) {
  Posters posters({{2, 2, 2, 3}});
  lumen::display::Image* image = posters.layer->imageOf(posters.controller->list[0].get());
  // A full pass: all hidden over the area, then shown where a cell is visible.
  posters.layer->hideAllPosters(0, 0, 8, 8);
  EXPECT_FALSE(image->visible());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) posters.layer->updateVisibility(x, y, y >= 4, 1);
  EXPECT_TRUE(image->visible());
  // A shown poster is left alone by a cell out of view.
  posters.layer->updateVisibility(2, 2, false, 0);
  EXPECT_TRUE(image->visible());
}

TEST_F(LayersTest, ThePosterTableFollowsAPosterTheBoardMoved) {
  Posters posters({{1, 1, 2, 2}});
  const auto poster = posters.controller->list[0];
  lumen::display::Image* image = posters.layer->imageOf(poster.get());
  // A belt or platform carries the poster two cells right (the model moves its corners).
  poster->setPosition(posters.table->getCell(3, 1), posters.table->getCell(4, 2));
  posters.layer->synkPosterTable();
  EXPECT_EQ(posters.layer->getView(1, 1), nullptr);
  EXPECT_EQ(posters.layer->getView(3, 1), image);
  EXPECT_EQ(posters.layer->getView(4, 2), image);
  // After a platform move the picture stays where the move took it.
  EXPECT_FALSE(posters.layer->getRevert());
  // The copy shown at a belt's far portal looks the same.
  auto copy = posters.layer->getClone(image);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->x(), image->x());
  EXPECT_EQ(copy->scaleY(), image->scaleY());
}

TEST_F(LayersTest, TheDemoPosterLevelDrawsItsChosenPosters) {
  auto level = demoLevel(35);
  ASSERT_TRUE(level);
  m3::HeadlessGame game(*level, 35, 5);
  auto layer = game.injector->getInstance<PostersLayer>();
  auto controller = game.injector->getInstance<vantrel::game::controllers::PosterController>();
  ASSERT_EQ(controller->allPosters().size(), 2u);
  for (const auto& poster : controller->allPosters()) {
    lumen::display::Image* image = layer->imageOf(poster.get());
    ASSERT_NE(image, nullptr);
    // The middle of the poster's rectangle, 64 units per cell.
    const GameCell* topLeft = poster->cellTopLeft();
    EXPECT_FLOAT_EQ(image->x(), (topLeft->posX() + poster->size().width * 0.5f) * 64);
    EXPECT_FLOAT_EQ(image->y(), (topLeft->posY() + poster->size().height * 0.5f) * 64);
    EXPECT_EQ(layer->getView(topLeft->posX(), topLeft->posY()), image);
    EXPECT_EQ(layer->getView(poster->cellBottomRight()->posX(), poster->cellBottomRight()->posY()), image);
  }
}

// A column of the given cells (in order) and direction on a fresh board.
std::shared_ptr<ColumnData> column(vantrel::game::FieldTable& table, std::initializer_list<std::pair<int, int>> cells,
                                   const Direction* direction, const char* type = ColumnData::DEFAUT, int level = 3) {
  auto data = std::make_shared<ColumnData>();
  data->direction = direction;
  data->type = type;
  for (const auto& [x, y] : cells) {
    GameCell* cell = table.getCell(x, y);
    data->cellsArea.push_back(cell);
    data->setCellHealth(cell, level);
    cell->columnData = data;
  }
  return data;
}

TEST_F(LayersTest, EachColumnTileShowsItsPartAtItsLevel) {
  const struct {
    const Direction* direction;
    const char* type;
    int level;
    std::vector<std::string> ids;
  } cases[] = {
      {Direction::TOP, ColumnData::DEFAUT, 3, {"top_vertical3", "middle_vertical3", "bottom_vertical3"}},
      {Direction::BOTTOM, ColumnData::DEFAUT, 3, {"bottom_vertical3", "middle_vertical3", "top_vertical3"}},
      {Direction::TOP, ColumnData::PROGRESS, 0,
       {"top_vertical_progress_destroyed", "middle_vertical_progress_destroyed", "bottom_vertical_progress_destroyed"}},
      {Direction::LEFT, ColumnData::DEFAUT, 1, {"bottom_horizontal1", "middle_horizontal1", "top_horizontal1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ids[0]);
    auto table = fixture::board({"___", "___", "___"});
    auto data = column(*table, {{1, 0}, {1, 1}, {1, 2}}, c.direction, c.type, c.level);
    ColumnLayer layer;
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(layer.getGraphic(ColumnLayer::getPartId(*data, i), c.level));
    EXPECT_EQ(ids, c.ids);
  }
  // A one-cell column is its first part.
  auto table = fixture::board({"_"});
  EXPECT_EQ(ColumnLayer::getPartId(*column(*table, {{0, 0}}, Direction::BOTTOM), 0), "bottom_vertical");
}

TEST_F(LayersTest, ColumnTilesStandOnTheirCellsAndOnlyRightPointingOnesAreMirrored) {
  auto table = fixture::board({"____", "____", "____"});
  column(*table, {{0, 0}, {0, 1}, {0, 2}}, Direction::TOP);
  column(*table, {{2, 1}, {3, 1}}, Direction::RIGHT, ColumnData::PROGRESS, 2);
  column(*table, {{2, 2}, {3, 2}}, Direction::LEFT);
  auto layer = std::make_shared<ColumnLayer>();
  layer->_table = table.get();
  layer->createdView();
  ASSERT_EQ(layer->tiles().size(), 7u);
  for (const auto& [cell, tile] : layer->tiles()) {
    EXPECT_FLOAT_EQ(tile->x(), cell->posX() * 64 + 32.0f);
    EXPECT_FLOAT_EQ(tile->y(), cell->posY() * 64 + 32.0f);
    EXPECT_EQ(tile->scaleX(), cell->columnData->direction == Direction::RIGHT ? -1.0f : 1.0f);
  }
  EXPECT_EQ(layer->tileOf(table->getCell(2, 1))->animationId(), "bottom_horizontal_progress2");
  layer->dispose();
}

TEST_F(LayersTest, AReplacedTileLeavesOneTileOnItsCellAndAPendingShowDiesWithIt) {
  auto table = fixture::board({"__", "__"});
  column(*table, {{0, 0}, {0, 1}}, Direction::TOP);
  auto layer = std::make_shared<ColumnLayer>();
  layer->_table = table.get();
  layer->createdView();
  GameCell* cell = table->getCell(0, 0);
  table->getCell(0, 0)->columnData->setCellHealth(cell, 2);
  layer->removeView(cell);
  ColumnTile* next = layer->createView(cell);
  EXPECT_EQ(layer->tileOf(cell), next);
  EXPECT_EQ(next->animationId(), "top_vertical2");
  EXPECT_EQ(layer->numChildren(), 2);
  // The next tile appears late; a tile removed before then never shows again.
  next->delayedShow(0.2f);
  EXPECT_FALSE(next->visible());
  auto held = std::static_pointer_cast<ColumnTile>(next->sharedFromThis<lumen::display::DisplayObject>());
  layer->removeView(cell);
  for (int i = 0; i < 30; ++i) juggler.advanceTime(0.02f);
  EXPECT_FALSE(held->visible());
  EXPECT_EQ(layer->numChildren(), 1);
  // A tile left alone does show.
  ColumnTile* last = layer->createView(cell);
  last->delayedShow(0.2f);
  for (int i = 0; i < 30; ++i) juggler.advanceTime(0.02f);
  EXPECT_TRUE(last->visible());
  layer->dispose();
}

// What a platform move does to the table: two cells change places.
void swapCells(vantrel::game::FieldTable& table, int x1, int y1, int x2, int y2) {
  auto one = table.cells()->getItem(x1, y1);
  auto two = table.cells()->getItem(x2, y2);
  one->setPosition(x2, y2);
  two->setPosition(x1, y1);
  table.putCell(x2, y2, one);
  table.putCell(x1, y1, two);
}

TEST_F(LayersTest, APlatformMoveRebindsEachTileToItsTravellingCell) {
  auto table = fixture::board({"___", "___"});
  column(*table, {{0, 0}, {0, 1}}, Direction::TOP);
  auto layer = std::make_shared<ColumnLayer>();
  layer->_table = table.get();
  layer->createdView();
  GameCell* a = table->getCell(0, 0);
  GameCell* b = table->getCell(0, 1);
  ColumnTile* tileA = layer->tileOf(a);
  ColumnTile* tileB = layer->tileOf(b);
  EXPECT_EQ(layer->getView(0, 0), nullptr);  // no snapshot yet
  // The platform carries its column one cell right: snapshot, move, rebind.
  layer->duplicateCells();
  EXPECT_EQ(layer->getView(0, 0), tileA);
  swapCells(*table, 0, 0, 1, 0);
  swapCells(*table, 0, 1, 1, 1);
  layer->updateCells(a, table->getCell(0, 0));
  layer->updateCells(b, table->getCell(0, 1));
  EXPECT_EQ(layer->tileOf(a), tileA);
  EXPECT_EQ(tileA->posX, 1);
  EXPECT_EQ(tileB->posX, 1);
  EXPECT_EQ(tileB->cell, b);
  layer->duplicateCells();
  EXPECT_EQ(layer->getView(1, 0), tileA);
  EXPECT_EQ(layer->getView(1, 1), tileB);
  EXPECT_EQ(layer->getView(0, 0), nullptr);
  // A tile an effect removes is no longer handed out by the snapshot.
  layer->removeView(b);
  EXPECT_EQ(layer->getView(1, 1), nullptr);
  EXPECT_EQ(layer->getView(1, 0), tileA);
  layer->dispose();
}

TEST_F(LayersTest, TheDemoColumnLevelHasATileOnEveryColumnCell) {
  auto level = demoLevel(34);
  ASSERT_TRUE(level);
  m3::HeadlessGame game(*level, 34, 5);
  auto layer = game.injector->getInstance<ColumnLayer>();
  std::vector<std::string> seen;
  for (const auto& [cell, tile] : layer->tiles()) {
    EXPECT_EQ(tile->posX, cell->posX());
    EXPECT_FLOAT_EQ(tile->x(), cell->posX() * 64 + 32.0f);
    EXPECT_FLOAT_EQ(tile->y(), cell->posY() * 64 + 32.0f);
    seen.push_back(std::to_string(cell->posX()) + "," + std::to_string(cell->posY()) + " " + tile->animationId());
  }
  std::sort(seen.begin(), seen.end());
  // The plain column stands up from (3,2) to (3,4); the progress one lies on row 6.
  EXPECT_EQ(seen, (std::vector<std::string>{"3,2 top_vertical2", "3,3 middle_vertical2", "3,4 bottom_vertical2",
                                            "6,6 bottom_horizontal_progress2", "7,6 top_horizontal_progress2"}));
}

}  // namespace
