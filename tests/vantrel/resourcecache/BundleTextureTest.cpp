/*
 * Checks how a texture is picked from a bundle by its base name and what comes back when that
 * fails. Small zips are built in memory, loaded through the texture helper, and the winner is told
 * by its size or by being the shared placeholder. A second group writes a pack to the test's data
 * folder and reads it through the table that maps public file names to stored ones. The pack
 * folder is static state, so it has to be set before the wrapper reads and reset afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Png.h"
#include "host/engine/Texture.h"
#include "host/system/BuiltinResources.h"
#include "host/system/FileLayer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/EmbedAssetWrapper.h"
#include "vantrel/loader/NativeAssetWrapper.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"

using foundation::Value;
using lumen::textures::LumenTexture;
using vantrel::EmbedManager;
using vantrel::loader::EmbedAssetWrapper;
using vantrel::loader::IAssetWrapper;
using vantrel::loader::TextureLoadHelper;
using vantrel::loader::ZipAssetWrapper;

namespace {

// Every byte is 200, so the pictures differ in size alone; the tests give competing files
// different sizes to see which one was used.
std::string png(int width, int height) {
  host::engine::Png::Image image{width, height, std::vector<std::uint8_t>(width * height * 4, 200)};
  const auto bytes = host::engine::Png::encode(image);
  return std::string(bytes.begin(), bytes.end());
}

// The callback must run exactly once and before loadTexture returns: it writes to locals by
// reference, and the count is checked straight after the call.
std::shared_ptr<LumenTexture> load(const IAssetWrapper& wrapper, const std::string& base) {
  std::shared_ptr<LumenTexture> got;
  int calls = 0;
  TextureLoadHelper::loadTexture(wrapper, base, [&](std::shared_ptr<LumenTexture> t) {
    got = std::move(t);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  return got;
}

// A 4 x 4 DXT5 ATF file of one solid red block.
std::string atf4x4() {
  std::string f{'A', 'T', 'F', 0, 0, 0, '\xff', 3, 0, 0, 0, 0, 5, 2, 2, 1, 0, 0, 0, 16};
  const char block[16] = {'\xff', '\xff', 0, 0, 0, 0, 0, 0, 0, '\xf8', 0, '\xf8', 0, 0, 0, 0};
  // The length is given because the block holds zero bytes, at which a plain C string would end.
  return f + std::string(block, 16);
}

ZipAssetWrapper zipOf(std::initializer_list<std::pair<const char*, std::string>> entries) {
  vantrel::location::LevelBundleWriter writer("salt");
  for (const auto& [name, body] : entries) writer.addEntry(name, body);
  return ZipAssetWrapper(writer.bytes());
}

TEST(BundleTextureTest, TexturesAreChosenByBaseNameWithThePlaceholderForTheRest) {
  // Later checks compare pointers, so a failed load must hand out this very object and not an
  // equal copy.
  const auto placeholder = EmbedManager::getMissingTexture();
  ASSERT_NE(placeholder, nullptr);
  {
    // Without a device that takes DXT5 the ATF form is decoded in software,
    // and still wins over the PNG.
    ZipAssetWrapper zip = zipOf({{"tex.atf", atf4x4()}, {"tex.png", png(3, 2)}});
    auto t = load(zip, "tex");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, placeholder);
    EXPECT_EQ(t->width(), 4);
  }
  {
    // The PNG before the JPEG.
    ZipAssetWrapper zip = zipOf({{"tex.jpg", png(5, 5)}, {"tex.png", png(3, 2)}});
    // The JPEG entry comes first in the zip and is 5 wide, so a width of 3 shows that the form
    // decides and not the order of entries.
    auto t = load(zip, "tex");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_TRUE(TextureLoadHelper::hasTexture(zip, "tex"));
  }
  {
    // The ATF form wins over the PNG even when it cannot be decoded: the
    // fallback is the placeholder, never the other file.
    ZipAssetWrapper zip = zipOf({{"tex.atf", "ATF garbage"}, {"tex.png", png(3, 2)}});
    EXPECT_EQ(load(zip, "tex"), placeholder);
  }
  {
    ZipAssetWrapper zip = zipOf({{"broken.png", "not a png"}, {"other.png", png(1, 1)}});
    EXPECT_EQ(load(zip, "broken"), placeholder);
    EXPECT_EQ(load(zip, "absent"), placeholder);
    EXPECT_FALSE(TextureLoadHelper::hasTexture(zip, "absent"));
    // The helper takes a base name and adds the extension itself, so a full file name finds
    // nothing.
    EXPECT_FALSE(TextureLoadHelper::hasTexture(zip, "other.png"));
  }
  // Four bytes of zip signature with nothing behind them: building the wrapper must not throw, and
  // loading from it falls back as for a missing file.
  ZipAssetWrapper notAZip(std::string("PK\x03\x04", 4));
  EXPECT_EQ(load(notAZip, "tex"), placeholder);
  vantrel::loader::NativeAssetWrapper none;
  EXPECT_EQ(load(none, "tex"), placeholder);
}

class EmbedBundleTest : public testsupport::DataFolderTest {
 protected:
  void TearDown() override {
    // Reset before the base class tears down, so that no later test reads built-in files from this
    // pack.
    host::system::BuiltinResources::setFolder("");
    DataFolderTest::TearDown();
  }
};

TEST_F(EmbedBundleTest, BuiltInPacksReadTheirFilesByTableWithTheAlphaImage) {
  using host::system::FileLayer;
  const std::string pack = folder + "/pack";
  FileLayer::ensureFolder(pack + "/Ui");
  FileLayer::replace(pack + "/Ui/atlas_xml", "<atlas/>", pack + "/t");
  FileLayer::replace(pack + "/Ui/tex", png(4, 4), pack + "/t");
  // The table does not list this file. It is found from the stored name tex with _a added, while
  // solo has no such partner and gets no alpha image.
  FileLayer::replace(pack + "/Ui/tex_a", png(4, 4), pack + "/t");
  FileLayer::replace(pack + "/Ui/solo", png(2, 2), pack + "/t");
  host::system::BuiltinResources::setFolder(pack);
  EmbedAssetWrapper wrapper(Value::map({{"resource_path", "Ui/"},
                                        {"files", Value::map({{"atlas.xml", "atlas_xml"},
                                                              {"tex.png", "tex"},
                                                              {"solo.png", "solo"},
                                                              {"gone.png", "gone"}})}}));
  EXPECT_EQ(wrapper.getText("atlas.xml"), "<atlas/>");
  EXPECT_TRUE(wrapper.hasFile("tex.png"));
  // Lookups go by the public name on the left of the table; the stored name on the right is not a
  // file of the bundle.
  EXPECT_FALSE(wrapper.hasFile("atlas_xml"));
  EXPECT_EQ(wrapper.getText("absent.xml"), "");
  // A listed file that is missing on disk reads as empty text, just like an unlisted one.
  EXPECT_EQ(wrapper.getText("gone.png"), "");
  // The list comes from the table, so gone.png counts although no such file was written.
  EXPECT_EQ(wrapper.getFileList().size(), 4u);

  auto withAlpha = wrapper.getBitmapDataTemp("tex.png");
  ASSERT_NE(withAlpha, nullptr);
  EXPECT_NE(withAlpha->alphaTex(), nullptr);
  auto solo = wrapper.getBitmapDataTemp("solo.png");
  ASSERT_NE(solo, nullptr);
  EXPECT_EQ(solo->alphaTex(), nullptr);
  EXPECT_EQ(wrapper.getBitmapDataTemp("gone.png"), nullptr);
  auto t = load(wrapper, "tex");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 4);

  wrapper.dispose();
  EXPECT_FALSE(wrapper.hasFile("tex.png"));
}

}  // namespace
