/*
 * Checks images that stretch while their borders keep their size, along with the grid that cuts a
 * texture into nine regions. The image tests lay a grid over a 30 by 30 texture, set a size or
 * scale and read the quads back from the mesh, once the pending redraw has run. The last test
 * follows the regions into an atlas, including one stored turned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display/Scale9Image.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/Scale9FakeTexture.h"
#include "display/textures/Scale9Textures.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Mesh.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"

using foundation::geom::Rectangle;
using lumen::display::Scale9Image;
using lumen::textures::LumenTexture;
using lumen::textures::Scale9Textures;

namespace {

std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// The rectangle is the stretching centre in texture pixels; what is left around it forms the
// borders. The constructor throws when it does not fit.
std::shared_ptr<Scale9Textures> grid(const std::shared_ptr<LumenTexture>& t, float x, float y, float w, float h) {
  return std::make_shared<Scale9Textures>(t, std::make_shared<Rectangle>(x, y, w, h));
}

// Each piece of the batch as (x, y, width, height) in display coordinates.
std::vector<Rectangle> pieces(Scale9Image& image) {
  image.getBounds(&image);  // runs the pending redraw
  std::vector<Rectangle> out;
  const auto& v = image.mesh().vertices();
  // Vertex 0 of a quad is the lower left corner, 1 the lower right and 2 the upper left, with mesh
  // y pointing up. Upper y -10 and lower y -40 thus give y = 10 and height -10 - (-40) = 30.
  for (std::size_t q = 0; q + 3 < v.size(); q += 4)
    out.emplace_back(v[q].x, -v[q + 2].y, v[q + 1].x - v[q].x, v[q + 2].y - v[q].y);
  return out;
}

void expectPieces(const std::vector<Rectangle>& got, const std::vector<Rectangle>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(got[i].x, want[i].x);
    EXPECT_FLOAT_EQ(got[i].y, want[i].y);
    EXPECT_FLOAT_EQ(got[i].width, want[i].width);
    EXPECT_FLOAT_EQ(got[i].height, want[i].height);
  }
}

}  // namespace

TEST(Scale9Image, LaysOutNinePiecesThatKeepTheirBorders) {
  displaytest::LumenScene scene;
  auto texture = pixels(30, 30);
  auto image = scene.add<Scale9Image>(*scene.root, grid(texture, 10, 10, 10, 10));
  EXPECT_EQ(image->width(), 30);
  image->width(100);
  image->height(50);
  // Borders of 10 leave 100 - 20 = 80 across and 50 - 20 = 30 down for the middle. Pieces come row
  // by row, which makes the centre index 4, starting at vertex 16.
  expectPieces(pieces(*image), {{0, 0, 10, 10}, {10, 0, 80, 10}, {90, 0, 10, 10},
                                {0, 10, 10, 30}, {10, 10, 80, 30}, {90, 10, 10, 30},
                                {0, 40, 10, 10}, {10, 40, 80, 10}, {90, 40, 10, 10}});
  // The centre piece shows the centre third of the texture.
  const auto& uv = image->mesh().uvs();
  EXPECT_NEAR(uv[16].x, 1.0f / 3, 1e-6);
  EXPECT_NEAR(uv[16 + 3].x, 2.0f / 3, 1e-6);
  EXPECT_NEAR(uv[16].y, 1.0f / 3, 1e-6);
  EXPECT_NEAR(uv[16 + 3].y, 2.0f / 3, 1e-6);

  scene.frame();
  ASSERT_EQ(scene.draws().size(), 1u);  // one mesh, one material
  EXPECT_EQ(scene.draws()[0].indexCount, 9 * 6);
  texture->dispose();
}

TEST(Scale9Image, NarrowSizesSqueezeTheBordersAndDropTheMiddle) {
  displaytest::LumenScene scene;
  auto texture = pixels(30, 30);
  struct Case {
    const char* name;
    Rectangle grid;
    float w, h;
    // At width 15 the borders of 10 + 10 are scaled by 15 / 20 to 7.5 each, and the middle column
    // is left out. With no left border, the right one keeps 30 - 20 = 10 and the middle takes 40 -
    // 10 = 30. Empty columns give no quads, so six pieces remain.
    std::vector<Rectangle> pieces;
  } cases[] = {
      {"narrower than both borders", {10, 10, 10, 10}, 15, 30,
       {{0, 0, 7.5f, 10}, {7.5f, 0, 7.5f, 10}, {0, 10, 7.5f, 10}, {7.5f, 10, 7.5f, 10}, {0, 20, 7.5f, 10},
        {7.5f, 20, 7.5f, 10}}},
      {"no left column", {0, 10, 20, 10}, 40, 30,
       {{0, 0, 30, 10}, {30, 0, 10, 10}, {0, 10, 30, 10}, {30, 10, 10, 10}, {0, 20, 30, 10}, {30, 20, 10, 10}}},
      {"no right column", {10, 10, 20, 10}, 40, 30,
       {{0, 0, 10, 10}, {10, 0, 30, 10}, {0, 10, 10, 10}, {10, 10, 30, 10}, {0, 20, 10, 10}, {10, 20, 30, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = scene.add<Scale9Image>(*scene.root,
                                        grid(texture, c.grid.x, c.grid.y, c.grid.width, c.grid.height));
    image->width(c.w);
    image->height(c.h);
    expectPieces(pieces(*image), c.pieces);
    image->removeFromParent(true);
  }
  texture->dispose();
}

TEST(Scale9Image, TextureScaleScalesBordersNotSize) {
  displaytest::LumenScene scene;
  auto texture = pixels(30, 30);
  auto image = scene.add<Scale9Image>(*scene.root, grid(texture, 10, 10, 10, 10), 2.0f);
  EXPECT_EQ(image->width(), 60);
  EXPECT_EQ(image->frameWidth(), 30);
  auto p = pieces(*image);
  ASSERT_EQ(p.size(), 9u);
  // Scale 2 makes the borders 20 and the starting width 60, leaving 60 - 40 = 20 in the middle.
  // Going back to 1 keeps the width, so the middle grows to 60 - 20 = 40.
  EXPECT_FLOAT_EQ(p[0].width, 20);
  EXPECT_FLOAT_EQ(p[4].width, 20);
  image->textureScale(1);
  EXPECT_EQ(image->width(), 60);
  EXPECT_FLOAT_EQ(pieces(*image)[4].width, 40);
  texture->dispose();
}

TEST(Scale9Textures, RefusesGridsThatDoNotFit) {
  displaytest::LumenScene scene;
  auto texture = pixels(30, 30);
  const char* x = "The sum of the x and width properties of the scale9Grid must be less than or equal to the width of the texture.";
  const char* y = "The sum of the y and height properties of the scale9Grid must be less than or equal to the height of the texture.";
  const struct {
    Rectangle grid;
    // The last case is the limit that still fits: 10 + 20 = 30 equals the texture size, while 10 +
    // 25 and 10 + 21 exceed it.
    std::string error;
  } cases[] = {{{10, 10, 0, 10}, "The width of the scale9Grid must be greater than zero."},
               {{10, 10, 10, -1}, "The height of the scale9Grid must be greater than zero."},
               {{10, 10, 25, 10}, x},
               {{10, 10, 10, 21}, y},
               {{10, 10, 20, 20}, "(nothing thrown)"}};
  for (const auto& c : cases)
    EXPECT_EQ(testsupport::errorText([&] { grid(texture, c.grid.x, c.grid.y, c.grid.width, c.grid.height); }),
              c.error);
  EXPECT_EQ(testsupport::errorText([&] { Scale9Image image(nullptr); }), "Scale9Image textures cannot be null.");
  texture->dispose();
}

TEST(Scale9Textures, RegionsShareOneFakeTextureAndFollowRotatedAtlasRegions) {
  displaytest::LumenScene scene;
  auto atlas = pixels(100, 100);
  Rectangle upright(20, 10, 30, 40);
  auto plain = LumenTexture::fromTexture(atlas, &upright);
  auto textures = grid(plain, 10, 10, 10, 20);
  // This call and topRight return the same object, refilled each time, so a region has to be read
  // before the next one is asked for.
  auto* topLeft = textures->topLeft();
  EXPECT_EQ(topLeft->region()->x, 20);
  EXPECT_EQ(topLeft->region()->y, 10);
  EXPECT_FALSE(topLeft->rotated());
  auto* topRight = textures->topRight();
  EXPECT_EQ(topRight, topLeft);
  EXPECT_EQ(topRight->region()->x, 40);
  EXPECT_EQ(topRight->width(), 10);
  EXPECT_EQ(topRight->height(), 10);

  // Stored turned clockwise: an upright 30 × 40 image held as 40 × 30.
  const Rectangle stored(20, 10, 40, 30);
  auto rotated = std::make_shared<lumen::textures::SubTexture>(atlas, &stored, false, nullptr, true);
  EXPECT_EQ(rotated->width(), 30);
  auto turned = grid(rotated, 10, 10, 10, 20);
  auto* tr = turned->topRight();  // upright (20, 0, 10, 10)
  EXPECT_TRUE(tr->rotated());
  // An upright region (x, y, w, h) starts at stored x = 40 - h - y and stored y = x, added to the
  // atlas corner (20, 10). Top right (20, 0, 10, 10) gives (50, 30); bottom left (0, 30, 10, 10)
  // gives (20, 10).
  EXPECT_EQ(tr->region()->x, 20 + 40 - 10 - 0);
  EXPECT_EQ(tr->region()->y, 10 + 20);
  EXPECT_EQ(tr->width(), 10);
  EXPECT_EQ(tr->height(), 10);
  auto* bl = turned->bottomLeft();  // upright (0, 30, 10, 10)
  EXPECT_EQ(bl->region()->x, 20 + 40 - 10 - 30);
  EXPECT_EQ(bl->region()->y, 10 + 0);
  atlas->dispose();
}
