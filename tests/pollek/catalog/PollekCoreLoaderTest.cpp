/*
 * Checks which archives and pictures the title's loader asks for, under which addresses and in
 * which order. A small subclass supplies the objects the loader needs, and the tests read the
 * requests back from the network queue, where they stay because no network answers. The device
 * settings have to be configured before the loader is made, and each loader is destroyed before
 * the next one or the base fixture's teardown.
 */
#include <memory>
#include <string>
#include <vector>

#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "pollek/loader/PollekCoreLoader.h"
#include "vantrel/catalog/CatalogFixture.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"

namespace {

using pollek::loader::PollekCoreLoader;

class TitleCatalogue : public PollekCoreLoader {
 public:
  // The levels manager and the event dispatcher are set by hand, in place of injection, and have
  // to be there before initialise() runs.
  static std::shared_ptr<TitleCatalogue> make() {
    auto catalogue = std::make_shared<TitleCatalogue>();
    catalogue->_levelsManager = std::make_shared<vantrel::location::LevelsManager>();
    catalogue->_eventDispatcher = std::make_shared<foundation::events::EventDispatcher>();
    catalogue->initialise();
    return catalogue;
  }
};

class PollekCoreLoaderTest : public catalogtest::CatalogTest {
 protected:
  void TearDown() override {
    // Null when a test has already destroyed its own loader, as the format loop does.
    if (title) title->destroy();
    title.reset();
    CatalogTest::TearDown();
  }
  // Nothing is built in and the device is offline: every request waits on
  // the network source, in the order it was made.
  std::vector<std::string> queue() const { return catalogtest::queued(title->loader()->networkLoader()); }

  std::shared_ptr<TitleCatalogue> title;
};

TEST_F(PollekCoreLoaderTest, TheLoadingViewsLibraryComesFirstAndTakesTheFormatSuffix) {
  for (bool mobile : {true, false}) {
    configure(mobile, false);
    title = TitleCatalogue::make();
    // Mobile takes the plain archive names, the other setting the "_dxt" ones. Fonts and sounds
    // carry no suffix in either case.
    const std::string s = mobile ? "" : "_dxt";
    EXPECT_EQ(title->getLibraryUrl(PollekCoreLoader::STATE_LOADER), "lumenLibs/stateLoader" + s + ".zip");
    EXPECT_EQ(title->getLibraryUrl("COMMON"), "lumenLibs/common" + s + ".zip") << "the engine's addresses stay";
    title->loadCommonData();
    const auto items = queue();
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0], "lumenLibs/stateLoader" + s + ".zip");
    EXPECT_EQ(items[1], "lumenLibs/fonts.zip");
    EXPECT_EQ(items[7], "sound/common_data_sounds.zip");
    title->destroy();
    title.reset();
  }
}

TEST_F(PollekCoreLoaderTest, GrannyRoomDishIconsAndFriendsPhotos) {
  configure(true, false);
  title = TitleCatalogue::make();
  title->loadGrannyStateResources();
  title->loadDishIcons("3");
  title->loadFieldBackground(2);
  // Comparing the whole list also pins the order and rules out extra requests.
  EXPECT_EQ(queue(), (std::vector<std::string>{"lumenLibs/grannyRoom.zip", "locations/dishs/dish_3.png",
                                               "misc/level_backgrounds/back_2.jpg"}));
  auto* base = dynamic_cast<vantrel::loader::nativeLoaders::NativeLoaderBase*>(title->loader()->networkLoader());
  // The library id is the address without its extension.
  EXPECT_EQ(base->items()[1]->requestData()->libData->libId, "locations/dishs/dish_3");
  EXPECT_EQ(base->items()[2]->requestData()->libData->libId, "misc/level_backgrounds/back_2");

  const std::vector<std::uint8_t> rgba = {1, 2, 3, 255};
  std::shared_ptr<lumen::textures::LumenTexture> photo =
      lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
          host::engine::Texture::fromPixels(1, 1, rgba, host::engine::Texture::RowOrder::TopRowFirst)));
  // The same object comes back, so the photo is passed through rather than copied.
  EXPECT_EQ(title->processFriendPhoto(photo), photo);
  EXPECT_EQ(vantrel::loader::CoreLoader::getInstance(), title.get());
}

}  // namespace
