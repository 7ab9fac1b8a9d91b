#pragma once
// The board's frame on the headless engine: the demo pack's board atlas, a
// board drawn as text with its cells layer, and the title's frame wired to
// them as the level's context wires it.
//
// Legend: '.' a cell, '#' a null cell (no part of the board), 'p' a
// platform cell, '1' a cell of border type 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/display/BaseLayer.h"
#include "display/display/QuadBatch.h"
#include "display/support/LumenScene.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/border/BorderElementConfig.h"
#include "vantrel/graphics/layers/border/DrawBorderElementData.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/support/BoardAtlasFixture.h"
#include "vantrel/support/BoardFixture.h"

namespace bordertest {

using vantrel::graphics::layers::CellsLayer;
using vantrel::graphics::layers::FieldBorder;
using vantrel::graphics::layers::border::DrawBorderElementData;

// One quad of a batch in board units (y down).
struct Box {
  float left, top, right, bottom;
  float u0, u1;
};

inline std::vector<Box> quadsOf(const lumen::display::QuadBatch& batch) {
  std::vector<Box> out;
  const auto& v = batch.vertices();
  const auto& uv = batch.uvs();
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, -1e9f};
    for (std::size_t k = i; k < i + 4; ++k) {
      b.left = std::min(b.left, v[k].x);
      b.right = std::max(b.right, v[k].x);
      b.top = std::min(b.top, -v[k].y);
      b.bottom = std::max(b.bottom, -v[k].y);
      if (k < uv.size()) {
        b.u0 = std::min(b.u0, uv[k].x);
        b.u1 = std::max(b.u1, uv[k].x);
      }
    }
    out.push_back(b);
  }
  return out;
}

inline std::string round1(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::fabs(v) < 0.05f ? 0.0f : v);
  std::string s(text);
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// "key posX,posY @x,y" and, for a line, its shortened area " [left,top wxh]".
inline std::string describe(const DrawBorderElementData& piece) {
  std::string out = piece.key + " " + std::to_string(piece.posX) + "," + std::to_string(piece.posY) + " @" +
                    round1(piece.x) + "," + round1(piece.y);
  if (piece.needClip) {
    const auto& r = piece.clippedDrawRect;
    out += " [" + round1(r.x) + "," + round1(r.y) + " " + round1(r.width) + "x" + round1(r.height) + "]";
  }
  return out;
}

inline std::string describe(const Box& b) {
  return round1(b.left) + "," + round1(b.top) + " " + round1(b.right - b.left) + "x" + round1(b.bottom - b.top);
}

// A board with its cells layer and frame; `Border` may be any subclass.
template <class Border = pollek::graphics::layers::PollekkFieldBorder>
struct Frame {
  explicit Frame(std::initializer_list<std::string> rows) {
    std::vector<std::string> drawn;
    for (std::string row : rows) {
      for (char& c : row) c = c == '#' ? '#' : '_';
      drawn.push_back(row);
    }
    table = std::make_shared<vantrel::game::FieldTable>();
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.begin()->size());
    table->resize(width, height);
    int y = 0;
    for (const std::string& row : rows) {
      for (int x = 0; x < width; ++x) {
        vantrel::game::GameCell& cell = *table->getCell(x, y);
        const char c = row[static_cast<std::size_t>(x)];
        cell.isNull = c == '#';
        cell.platformUnion = c == 'p';
        cell.borderType = c == '1' ? 1 : 0;
      }
      ++y;
    }
    table->setActiveSize(width, height);
    cells->_table = table.get();
    cells->initialise();
    cells->create();
    redraw();
    border->_table = table.get();
    border->_cells = cells.get();
    border->_ed = dispatcher.get();
    border->init();
  }
  ~Frame() { border->dispose(); }

  // The cells layer takes the model cells' present state.
  void redraw() {
    for (int y = 0; y < table->height(); ++y)
      for (int x = 0; x < table->width(); ++x) cells->updateCellGraphics(table->getCell(x, y));
  }

  std::vector<std::string> pieces() const {
    std::vector<std::string> out;
    for (const auto& piece : border->drawConfig()) out.push_back(describe(*piece));
    return out;
  }
  std::vector<std::string> front() const {
    std::vector<std::string> out;
    for (const Box& b : quadsOf(*border->frontBatch())) out.push_back(describe(b));
    return out;
  }
  std::vector<std::string> back() const {
    std::vector<std::string> out;
    for (const Box& b : quadsOf(*border->backBatch())) out.push_back(describe(b));
    return out;
  }

  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<CellsLayer> cells = std::make_shared<CellsLayer>();
  std::shared_ptr<foundation::events::EventDispatcher> dispatcher =
      std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<Border> border = std::make_shared<Border>();
};

class BorderTest : public graphicstest::BoardAtlasTest {};

}  // namespace bordertest
