// Reading a bundle into an asset library: atlases, loose textures, files,
// the skeleton factory, and when the library becomes ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BundleFixture.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/events/Event.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/ui/AtlasArray.h"

using assettest::atlasXml;
using assettest::Entries;
using assettest::png;
using assettest::TestBundle;
using vantrel::loader::AssetManager;
using vantrel::loader::AssetsLibrary;

namespace {

// Counts calls without looking at the event, so the number means completions only because the test
// registers it for COMPLETE. The listener is given the object's address, so an instance has to
// outlive the dispatching.
class Completions {
 public:
  void on(foundation::events::Event&) { ++count; }
  int count = 0;
};

// The RegistryTest base is built before engine and torn down after it, so the registry is empty
// and the log captured for the engine's whole life.
class AssetsLibraryTest : public ::testing::Test, public assettest::RegistryTest {
 protected:
  // Goes through AssetManager, so the library is also registered under the name and a second read
  // of the same name meets the first one.
  std::shared_ptr<AssetsLibrary> read(const std::string& name, std::shared_ptr<TestBundle> bundle) {
    return AssetManager::addAssetsFromAsset(name, std::move(bundle));
  }
  host::headless::HeadlessEngine engine;
};

// Opened as binary so the bytes arrive untranslated. A file that cannot be opened gives an empty
// string, not an error, so callers check for that.
std::string demoFile(const std::string& name) {
  std::ifstream in(std::string(M3_TEST_CONTENT_DIR) + "/skeletons/" + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names of every atlas region the library found, in atlas order.
std::vector<std::string> regions(const AssetsLibrary& library) {
  std::vector<std::string> out;
  // A library without atlases returns null here and yields an empty list, the same as atlases
  // without regions; the tests check getAtlas() separately to tell them apart.
  if (auto atlases = library.getAtlas())
    for (const auto& atlas : atlases->atlases())
      for (const auto& name : atlas->getNames()) out.push_back(name);
  return out;
}

}  // namespace

TEST_F(AssetsLibraryTest, AtlasesAreNumberedFromOneUntilAGapOrElseTheSingleOne) {
  struct Case {
    const char* what;
    Entries bundle;
    std::vector<std::string> regions;
  };
  // Each region is named after its atlas file, so the list shows which files were read. In the gap
  // case atlas1 is found and atlas2 is not, so atlas3 is never reached and only "one" remains.
  const Case cases[] = {
      {"numbered atlases win over the single one",
       {{"atlas.xml", atlasXml({"single"})},
        {"atlas.png", png()},
        {"atlas1.xml", atlasXml({"one"})},
        {"atlas1.png", png()},
        {"atlas2.xml", atlasXml({"two"})},
        {"atlas2.png", png()}},
       {"one", "two"}},
      {"the single atlas alone", {{"atlas.xml", atlasXml({"single"})}, {"atlas.png", png()}}, {"single"}},
      {"a gap ends the series",
       {{"atlas1.xml", atlasXml({"one"})},
        {"atlas1.png", png()},
        {"atlas3.xml", atlasXml({"three"})},
        {"atlas3.png", png()}},
       {"one"}},
      {"without atlas1 a numbered one is ignored", {{"atlas2.xml", atlasXml({"two"})}, {"atlas2.png", png()}}, {}},
  };
  for (const Case& c : cases) {
    auto library = read("GFX", std::make_shared<TestBundle>(c.bundle));
    EXPECT_TRUE(library->isReady()) << c.what;
    EXPECT_EQ(regions(*library), c.regions) << c.what;
    // Null exactly when no region is expected: a lone atlas2 must leave no atlas array at all, not
    // an empty one.
    EXPECT_EQ(library->getAtlas() == nullptr, c.regions.empty()) << c.what;
    // Atlas files never become loose textures or files.
    EXPECT_TRUE(library->getFileNames().empty()) << c.what;
    // Frees the name for the next case, which reads its own bundle as GFX again.
    AssetManager::removeAssetLibrary("GFX");
  }
}

TEST_F(AssetsLibraryTest, FilesAreSortedByTheTextAfterTheFirstDot) {
  // For "b.c.png" the text after the first dot is "c.png", which is not an image type, so it stays
  // a file although it ends in .png. "noext" has no dot and is a file too, while "texture_a.atf"
  // counts as an image even though its bytes are not one.
  auto bundle = std::make_shared<TestBundle>(Entries{{"dialog.json", "{}"},
                                                     {"icon.png", png(3, 2)},
                                                     {"b.c.png", "a text"},
                                                     {"noext", "plain"},
                                                     {"texture_a.atf", "not an atf"}});
  auto library = read("UI", bundle);
  ASSERT_TRUE(library->isReady());
  // The library closes the bundle itself, exactly once, when it has taken everything out.
  EXPECT_EQ(bundle->disposals, 1);
  EXPECT_EQ(library->getFileNames(), (std::vector<std::string>{"b.c.png", "dialog.json", "noext"}));
  EXPECT_EQ(library->getFile("b.c.png").asString(), "a text");
  EXPECT_TRUE(library->getFile("icon.png").isNone());
  EXPECT_EQ(library->getTexture("icon")->width(), 3);
  // An image that does not decode is the placeholder, under its base name.
  const auto placeholder = vantrel::EmbedManager::getMissingTexture();
  // Without this check a null placeholder would equal a null texture and the comparisons below
  // would pass for nothing.
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(library->getTexture("texture_a"), placeholder);
  // Emptied so that the message looked for below can only come from the lookup of "absent".
  log.lines.clear();
  EXPECT_EQ(library->getTexture("absent"), placeholder);
  EXPECT_TRUE(log.has("Texture absent not found"));
}

TEST_F(AssetsLibraryTest, BrokenPartsAreLoggedAndTheLibraryStillBecomesReady) {
  // The two images named b differ in size, 2 x 2 and 5 x 5, so the width read at the end tells
  // which one was kept.
  auto bundle = std::make_shared<TestBundle>(Entries{
      {"atlas1.xml", "<TextureAtlas><SubTexture name=\"a\" x=\"wide\"/></TextureAtlas>"},
      {"atlas1.png", png()},
      {"atlas2.xml", atlasXml({"two"})},
      {"atlas2.png", png()},
      {"broken.png", "not a png"},
      {"b.png", png(2, 2)},
      {"b.jpg", png(5, 5)},
  });
  auto library = read("GFX", bundle);
  ASSERT_TRUE(library->isReady());
  // The description that does not read costs its own atlas only.
  EXPECT_EQ(regions(*library), std::vector<std::string>{"two"});
  EXPECT_TRUE(log.has("Atlas atlas1 of GFX refused"));
  EXPECT_EQ(library->getTexture("broken"), vantrel::EmbedManager::getMissingTexture());
  // A second image of one base name is skipped, not loaded over the first.
  EXPECT_TRUE(log.has("Texture b of GFX is already registered"));
  EXPECT_EQ(library->getTexture("b")->width(), 2);
}

TEST_F(AssetsLibraryTest, ReadyOnlyWhenTheLastLateTextureHasArrived) {
  // Of the four entries only atlas1.png and icon.png are images, hence the two pending deliveries
  // below; the texts are not held back.
  auto bundle = std::make_shared<TestBundle>(
      Entries{{"atlas1.xml", atlasXml({"one"})}, {"atlas1.png", png()}, {"icon.png", png()}, {"about.txt", "x"}},
      /*deferred=*/true);
  Completions heard;
  auto library = std::make_shared<AssetsLibrary>("GFX");
  // Registered before initializeWithAsset, because a bundle that answers at once could complete
  // inside that call. This is why the library is built by hand here and not through read().
  library->addEventListener(foundation::events::Event::COMPLETE,
                            foundation::events::EventListener(&heard, &Completions::on));
  library->initializeWithAsset(bundle);
  EXPECT_FALSE(library->isReady());
  EXPECT_EQ(bundle->pending(), 2u);
  // The bundle has to stay open while images are outstanding, since release() still reads them
  // from it.
  EXPECT_EQ(bundle->disposals, 0);
  bundle->release();
  EXPECT_TRUE(library->isReady());
  EXPECT_EQ(heard.count, 1);
  EXPECT_EQ(bundle->disposals, 1);
  EXPECT_EQ(regions(*library), std::vector<std::string>{"one"});
  library->destroy();

  // Destroyed while its images are still on their way: they find nothing.
  auto late = std::make_shared<TestBundle>(
      Entries{{"atlas1.xml", atlasXml({"one"})}, {"atlas1.png", png()}, {"icon.png", png()}},
      /*deferred=*/true);
  auto gone = AssetManager::addAssetsFromAsset("LATE", late);
  gone->destroy();
  EXPECT_EQ(AssetManager::getByName("LATE"), nullptr);
  // Drops the test's own reference, so the callbacks run by release() below must cope with a
  // library that is gone. The test keeps the bundle itself alive through "late".
  gone.reset();
  late->release();
  // Counts over both destroy() and the late delivery: together they close the bundle once, not
  // twice.
  EXPECT_EQ(late->disposals, 1);
}

TEST_F(AssetsLibraryTest, TheDemoSkeletonBecomesTheLibrarysFactory) {
  const std::string ske = demoFile("HelperHand.ske");
  const std::string atlas = demoFile("HelperHand.atlas");
  const std::string picture = demoFile("HelperHand.png");
  // Stops here on a missing demo file, before its empty content turns up as a refused skeleton.
  ASSERT_FALSE(ske.empty());
  ASSERT_FALSE(atlas.empty());

  auto library = read("GFX", std::make_shared<TestBundle>(
                                 Entries{{"skeleton.amf3", ske}, {"texture.amf3", atlas}, {"texture.png", picture}}));
  ASSERT_TRUE(library->isReady());
  ASSERT_NE(library->getFactory(), nullptr);
  EXPECT_NE(library->getFactory()->getSkeletonData("HelperHand"), nullptr);
  EXPECT_NE(library->getRigTextureAtlas("HelperHand"), nullptr);
  // The three skeleton entries are used up by the factory and must not show up as plain files.
  EXPECT_TRUE(library->getFileNames().empty());

  // The clip class is the caller's choice; it gets the library's factory.
  struct Clip : vantrel::loader::RigAnimationClip {
    // The result decides what createRigAnimationClip returns: true for "HelperHand" hands out the
    // clip, false for "Other" turns into null.
    bool initialize(std::shared_ptr<rig::factory::BaseFactory> factory, const std::string& name,
                    const foundation::Value&, const std::vector<std::string>*, bool) override {
      return factory != nullptr && name == "HelperHand";
    }
  };
  auto make = [] { return std::make_shared<Clip>(); };
  EXPECT_NE(library->createRigAnimationClip("HelperHand", make), nullptr);
  EXPECT_EQ(library->createRigAnimationClip("Other", make), nullptr);

  // Without its atlas image, or with data that does not read, no factory,
  // and the library is still ready.
  const Entries partial[] = {
      {{"skeleton.amf3", ske}, {"texture.amf3", atlas}},
      {{"skeleton.amf3", "not zlib"}, {"texture.amf3", atlas}, {"texture.png", picture}},
  };
  for (const Entries& entries : partial) {
    auto other = read("OTHER", std::make_shared<TestBundle>(entries));
    EXPECT_TRUE(other->isReady());
    EXPECT_EQ(other->getFactory(), nullptr);
    EXPECT_EQ(other->createRigAnimationClip("HelperHand", make), nullptr);
  }
  EXPECT_TRUE(log.has("Skeleton data of OTHER refused"));
}

TEST_F(AssetsLibraryTest, AReplacedLibraryDestroyedLaterLeavesItsSuccessorRegistered) {
  auto first = read("GFX", std::make_shared<TestBundle>(Entries{{"a.txt", "1"}}));
  auto second = read("GFX", std::make_shared<TestBundle>(Entries{{"a.txt", "2"}}));
  // The clash is logged, yet the newer library still takes the name.
  EXPECT_TRUE(log.has("addAssetsFromZip error, the name GFX is already used"));
  EXPECT_EQ(AssetManager::getByName("GFX"), second);
  // Removal has to compare the library and not just the name, or destroying the first would
  // unregister the second.
  first->destroy();
  EXPECT_EQ(AssetManager::getByName("GFX"), second);
  second->dispose();
  EXPECT_EQ(AssetManager::getByName("GFX"), nullptr);
  EXPECT_TRUE(second->getFile("a.txt").isNone());
}
