/*
 * Checks sprites that batch several small displays into one mesh, and the recording and playback
 * of such meshes. The displays share one atlas; in a sprite each keeps its own block of four
 * vertices, while the triangle list decides the drawing order. Changes to a display are read from
 * the mesh after updateMesh, or from the next snapshot a generator takes. A player then shows
 * snapshots without displays of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/MeshDisplay.h"
#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSprite.h"
#include "display/display/MeshSpriteGenerator.h"
#include "display/display/MeshSpritePlayer.h"
#include "display/display/Sprite.h"
#include "display/support/LumenScene.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "host/engine/Color.h"
#include "host/engine/MaterialPropertyBlock.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"
#include "support/ErrorText.h"

using lumen::display::MeshDisplay;
using lumen::display::MeshSnapshot;
using lumen::display::MeshSprite;
using lumen::display::MeshSpriteGenerator;
using lumen::display::MeshSpritePlayer;

namespace {

// An atlas with three 10 × 20 regions side by side.
struct MeshScene : displaytest::LumenScene {
  std::shared_ptr<lumen::textures::SubTexture> atlas = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255))));
  std::vector<std::shared_ptr<MeshDisplay>> displays;
  MeshScene() {
    for (int i = 0; i < 3; ++i) {
      foundation::geom::Rectangle region(10.0f * i, 0, 10, 20);
      // Region i starts at x = 10i, and the pivot (5, 10) is the middle of its 10 by 20 area.
      displays.push_back(std::make_shared<MeshDisplay>(lumen::textures::LumenTexture::fromTexture(atlas, &region), 5, 10));
    }
  }
  ~MeshScene() { atlas->dispose(); }
  template <class T>
  std::shared_ptr<T> filled() {
    auto sprite = add<T>(*root);
    // Room is set before the first add. The displays start hidden, so they give no triangles until
    // a test activates them.
    sprite->initMesh(3);
    for (auto& d : displays) sprite->add(d);
    return sprite;
  }
};

// Turns the index of each display into a list by position. All three must have been added: a stray
// display's index of -1 would become a huge subscript.
std::vector<MeshDisplay*> order(const std::vector<std::shared_ptr<MeshDisplay>>& d, const MeshSprite& s) {
  std::vector<MeshDisplay*> out(3);
  for (auto& display : d) out[static_cast<std::size_t>(s.getDisplayIndex(*display))] = display.get();
  return out;
}

}  // namespace

TEST(MeshSprite, ReordersDrawingWithoutMovingVertexBlocks) {
  MeshScene scene;
  auto sprite = scene.filled<MeshSprite>();
  auto& d = scene.displays;
  const struct {
    int display, index;
    // From 0, 1, 2: index -1 sends display 0 to the end, giving 1, 2, 0; moving 1 to index 1 takes
    // it out first, leaving 2, 0, and gives 2, 1, 0. An index past the end, such as 7, also means
    // the end.
    std::vector<int> order;
  } steps[] = {{0, -1, {1, 2, 0}}, {1, 1, {2, 1, 0}}, {2, 7, {1, 0, 2}}, {2, 0, {2, 1, 0}}};
  for (const auto& s : steps) {
    sprite->setDisplayIndex(*d[static_cast<std::size_t>(s.display)], s.index);
    const auto got = order(d, *sprite);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], d[static_cast<std::size_t>(s.order[i])].get());
  }
  EXPECT_EQ(d[0]->offset, 0);
  EXPECT_EQ(d[2]->offset, 2);

  // Two of three shown: 12 indices in drawing order, every display's UVs written.
  d[0]->active(true);
  d[2]->active(true);
  sprite->updateMesh();
  const auto& mesh = sprite->getMesh();
  // The order is 2, 1, 0 with 1 hidden, so display 2 comes first with its vertices 8 to 11, then
  // display 0 with 0 to 3.
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{10, 9, 8, 10, 11, 9, 2, 1, 0, 2, 3, 1}));
  ASSERT_EQ(mesh.uvs().size(), 12u);
  EXPECT_FLOAT_EQ(mesh.uvs()[4].x, 10.0f / 64);  // the hidden display's block

  // The pivot is the quad's origin; a matrix moves it in display coordinates.
  foundation::geom::Matrix m;
  m.setTo(1, 0, 0, 1, 100, 50);
  // The quad starts at 100 - 5 = 95 across and runs from 50 - 10 = 40 to 50 + 10 = 60 down. Mesh y
  // is negated, and vertex 4 is a lower corner, hence -60.
  d[1]->SetMatrix(m);
  sprite->updateMesh();
  EXPECT_FLOAT_EQ(mesh.vertices()[4].x, 95);
  EXPECT_FLOAT_EQ(mesh.vertices()[4].y, -60);
  EXPECT_FLOAT_EQ(mesh.vertices()[7].y, -40);

  scene.frame();
  EXPECT_EQ(scene.draws().size(), 1u);
}

TEST(MeshSprite, RefusesMoreDisplaysThanItsRoomAndIgnoresRepeats) {
  MeshScene scene;
  auto sprite = scene.add<MeshSprite>(*scene.root);
  sprite->initMesh(2);
  sprite->add(scene.displays[0]);
  sprite->add(scene.displays[0]);  // already added: ignored
  sprite->add(scene.displays[1]);
  EXPECT_EQ(sprite->numDisplays(), 2);
  EXPECT_EQ(testsupport::errorText([&] { sprite->add(scene.displays[2]); }),
            "MeshSprite holds 2 displays (initMesh); cannot add another");
  EXPECT_EQ(scene.displays[2]->parent, nullptr);
  MeshDisplay stray(scene.atlas);
  sprite->setDisplayIndex(stray, 0);  // never added: ignored
  EXPECT_EQ(sprite->getDisplayIndex(stray), -1);
}

TEST(MeshSprite, AlphaGoesIntoVertexColours) {
  MeshScene scene;
  auto parent = scene.add<lumen::display::Sprite>(*scene.root);
  auto sprite = std::make_shared<MeshSprite>();
  parent->addChild(sprite);
  sprite->initMesh(3);
  for (auto& d : scene.displays) sprite->add(d);
  parent->alpha(0.5f);
  scene.displays[0]->setColor(1, 1, 1, 0.5f);
  sprite->updateMesh();
  // Parent 0.5 times display 0.5 is 0.25, and 0.25 × 255 = 63.75 is cut to 63.
  EXPECT_EQ(sprite->getMesh().colors()[0].a, 63);
  parent->alpha(0.0f);
  EXPECT_FALSE(sprite->renderer().enabled());
}

TEST(MeshSpritePlayer, AlphaGoesIntoTheColourProperty) {
  MeshScene scene;
  auto player = scene.add<MeshSpritePlayer>(*scene.root);
  player->alpha(0.5f);
  host::engine::Color c;
  ASSERT_TRUE(player->renderer().propertyBlock().getColor(host::engine::ShaderProperty::id("_Color"), c));
  EXPECT_FLOAT_EQ(c.a, 0.25f);
  // So close to 1 counts as opaque, and the colour set before has to be taken out of the block
  // again.
  player->alpha(0.995f);
  EXPECT_TRUE(player->renderer().propertyBlock().isEmpty());
}

TEST(MeshSnapshots, RecordShareUnchangedArraysAndPlayOnlyWhatDiffers) {
  MeshScene scene;
  auto generator = scene.filled<MeshSpriteGenerator>();
  for (auto& d : scene.displays) d->active(true);
  auto first = generator->getMeshSnapshot();
  ASSERT_EQ(first->triangles->size(), 18u);
  EXPECT_EQ(std::vector<int>(first->triangles->begin(), first->triangles->begin() + 6),
            (std::vector<int>{2, 1, 0, 2, 3, 1}));

  scene.displays[1]->setColor(1, 0, 0, 1);
  auto colours = generator->getMeshSnapshot();
  // Arrays are compared by pointer: a colour change makes a new colour array and shares the other
  // three with the snapshot before.
  EXPECT_NE(colours->colors32, first->colors32);
  EXPECT_EQ(colours->vertices, first->vertices);
  EXPECT_EQ(colours->triangles, first->triangles);
  EXPECT_EQ(colours->uv, first->uv);

  scene.displays[2]->active(false);
  auto fewer = generator->getMeshSnapshot();
  EXPECT_NE(fewer->triangles, colours->triangles);
  EXPECT_NE(fewer->vertices, colours->vertices);
  EXPECT_NE(fewer->uv, colours->uv);
  // A hidden display is left out altogether here, leaving two blocks of four, whereas the plain
  // sprite above keeps the hidden display's vertices.
  EXPECT_EQ(fewer->vertices->size(), 8u);

  // Same vertex array, new triangles: no clearing, only the triangles written.
  auto player = scene.add<MeshSpritePlayer>(*scene.root);
  player->setMeshSnapshot(first);
  const auto& mesh = player->getMesh();
  // The copy shares the arrays of the first snapshot, so the player meets the same vertex pointer
  // with only the triangles new.
  auto retriangulated = std::make_shared<MeshSnapshot>(*first);
  retriangulated->triangles = std::make_shared<std::vector<int>>(std::vector<int>{0, 1, 2});
  player->setMeshSnapshot(retriangulated);
  EXPECT_EQ(mesh.vertexCount(), 12u);
  EXPECT_EQ(mesh.triangles().size(), 3u);
  EXPECT_EQ(mesh.uvs().size(), 12u);
  player->setMeshSnapshot(fewer);  // both differ: cleared, then all four
  EXPECT_EQ(mesh.vertexCount(), 8u);
  EXPECT_EQ(mesh.triangles().size(), 12u);
  EXPECT_EQ(mesh.colors().size(), 8u);
}
