// The headless twin of the window's cell probe: one frame of a demo level's
// board recorded on the headless back-end, and for every cell the drawn
// quads of the stone view standing there show the body picture of the kind
// the model holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "animation/textures/LumenTextureAtlas.h"
#include "display/textures/TextureAtlas.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/SceneObject.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/support/DemoBoardScene.h"

namespace boardviewtest {
namespace {

using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

// The stone atlas picture of a kind's body; empty for kinds not checked here.
std::string bodyOf(const GameStone& stone) {
  // Regular colours build the picture name from the type's name, with the prefix k_ when the
  // effect is one of three marks. Other kinds are looked up in the table below.
  const StoneType* type = stone.stoneType();
  const std::string kind(type->name());
  if (type->regular) {
    const StoneEffect* effect = stone.effect();
    // The mechanic marks sit on the colour's plain body of the other kinds.
    const bool marked = effect == StoneEffect::KEY || effect == StoneEffect::ENERGY || effect == StoneEffect::CLIMB;
    return (marked ? "k_" : "") + kind + "_body";
  }
  static const std::pair<const char*, const char*> bodies[] = {
      {"super", "k_super_body"}, {"swipe", "k_swipe_body"}, {"chest", "k_chest_box"}, {"ghost", "k_ghost_body"},
      {"glass", "k_glass_pane"}, {"plate", "k_plate_rim"}, {"horn", "k_horn_body"}, {"lock", "k_lock_body"}};
  for (const auto& [name, body] : bodies)
    if (kind == name) return body;
  // An empty name tells the test to skip the cell, so a kind without a row in the table goes
  // unchecked rather than failing.
  return {};
}

// Climbs from the transform to the root comparing addresses, so a transform counts as being under
// itself and a renderer directly on the view's own object is found too.
bool under(const host::engine::Transform* transform, const host::engine::Transform& ancestor) {
  for (; transform; transform = transform->parent())
    if (transform == &ancestor) return true;
  return false;
}

// Whether a quad of the frame's drawn renderers under the view maps the
// region's picture.
bool drawsRegion(const host::engine::RenderQueue& queue, const vantrel::graphics::StoneWrapper& view,
                 const lumen::textures::LumenTexture::UVs& region) {
  // The box starts inside out, low ends at 1 and high ends at 0, so the first coordinate pair sets
  // both. This relies on atlas coordinates lying in 0..1.
  float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (const auto& uv : region) {
    u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x);
    v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
  }
  for (const host::engine::MeshRenderer* renderer : queue.renderers()) {
    if (!under(&renderer->sceneObject().transform(), view.sceneObject().transform())) continue;
    const host::engine::Mesh* mesh = renderer->meshFilter() ? renderer->meshFilter()->mesh() : nullptr;
    if (!mesh) continue;
    const auto& uvs = mesh->uvs();
    const auto& triangles = mesh->triangles();
    // The middle of a triangle is tested because corners may lie on an edge shared with a
    // neighbouring picture. For a region 0.25..0.5 by 0..0.5, the corners (0.25, 0), (0.5, 0) and
    // (0.25, 0.5) have their middle near (0.33, 0.17), inside; a triangle of a neighbour starting
    // at u = 0.5 has its middle beyond 0.5. The loop bound leaves out an incomplete last triple.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      float u = 0, v = 0;
      for (std::size_t k = 0; k < 3; ++k) {
        u += uvs[static_cast<std::size_t>(triangles[t + k])].x / 3;
        v += uvs[static_cast<std::size_t>(triangles[t + k])].y / 3;
      }
      if (u > u0 && u < u1 && v > v0 && v < v1) return true;
    }
  }
  return false;
}

struct Case {
  int level, seed;
  // Kinds given to cells of the start board before the frame, for the
  // visuals no demo level starts with.
  std::vector<std::pair<int, const StoneType*>> dressed;
};

class BoardCellsDrawn : public ::testing::TestWithParam<Case> {};

TEST_P(BoardCellsDrawn, EveryCellDrawsTheBodyOfTheStoneTheModelHoldsThere) {
  const Case& c = GetParam();
  demoboard::Level level{c.level, c.seed};
  auto board = level.get<vantrel::graphics::FieldWrapper>();
  auto stones = level.get<vantrel::graphics::layers::StoneLayer>();
  vantrel::game::GameField& field = *level.game->field;
  // The pairs hold a column and a type, and the stones changed are those of row 0. The model
  // changes first, then the view is told, both before the engine step that records the frame;
  // otherwise the quads would still show the start board.
  for (const auto& [x, type] : c.dressed) {
    const auto& stone = field.getStone(x, 0);
    ASSERT_NE(stone, nullptr);
    stone->stoneType(type);
    board->updateStone(stone.get());
  }
  level.graphics.engine.step();
  auto* atlas = dynamic_cast<lumen::textures::TextureAtlas*>(
      vantrel::graphics::GraphicsFactory::factory()->getTextureAtlas("stones").get());
  ASSERT_NE(atlas, nullptr);

  int checked = 0;
  std::vector<std::string> kinds;
  for (int y = 0; y < field.height(); ++y)
    for (int x = 0; x < field.width(); ++x) {
      const auto& stone = field.getStone(x, y);
      if (!stone) continue;
      const std::string body = bodyOf(*stone);
      if (body.empty()) continue;
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " " + std::string(stone->stoneType()->name()));
      const vantrel::graphics::StoneWrapper* view = stones->getStoneWrapper(stone.get());
      ASSERT_NE(view, nullptr);
      // The view must also stand on its cell; without this check the right picture in the wrong
      // place would pass.
      const auto at = board->_cellsLayer->getPoint(x, y);
      EXPECT_FLOAT_EQ(view->x(), at.x);
      EXPECT_FLOAT_EQ(view->y(), at.y);
      auto picture = atlas->getTexture(body);
      ASSERT_NE(picture, nullptr) << body;
      EXPECT_TRUE(drawsRegion(level.graphics.engine.renderQueue(), *view, picture->getUVs())) << body;
      ++checked;
      if (std::find(kinds.begin(), kinds.end(), body) == kinds.end()) kinds.push_back(body);
    }
  // Guards against passing by skipping: at least half the cells, rounded down (40 on a 9 x 9
  // board), must hold a kind that bodyOf knows.
  EXPECT_GE(checked, field.width() * field.height() / 2);
  for (const auto& [x, type] : c.dressed) {
    // A stone built from the type alone supplies the body name to look for, which must have turned
    // up among the cells checked above.
    GameStone probe(type, 0, 0);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), bodyOf(probe)), kinds.end()) << std::string(type->name());
  }
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, BoardCellsDrawn,
                         ::testing::Values(Case{4, 1, {{0, StoneType::PINK}, {1, StoneType::SUPER}, {2, StoneType::SWIPE}}},
                                           Case{12, 1, {}}, Case{28, 1, {}}, Case{69, 1, {}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // The name is made from the level alone, and GoogleTest needs unique
                           // names within a suite, so a second case for the same level would need
                           // its seed in the name too.
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace boardviewtest
