/*
 * Drives the resource catalogue through a game start and checks which of three sources (built-in
 * copies, device cache, network) each library is queued on. A test calls configure() first, then
 * makes a catalogue, then queues work through step(), which starts a loader, waits for it and
 * reports what was added to the queues. runStart() chains these steps, and startLibraries() holds
 * the lists they are compared with. makePack() lays out the folder that serves as both the
 * server's root and the built-in resources. The remaining tests look at address templates,
 * failures, repeated requests, decoders, friends' photos and the single catalogue instance.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "LoopbackServer.h"
#include "display/errors/AbstractMethodError.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/JsonResourceDecoder.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LocationPartData.h"
#include "vantrel/ui/UITemplateManager.h"

#ifndef M3_TEST_CONTENT_DIR
#error "the demo pack's folder is given by the build"
#endif

namespace {

using catalogtest::LoopbackServer;
using catalogtest::queued;
using vantrel::loader::CoreLoader;
using vantrel::loader::CoreLoaderBase;
using vantrel::loader::CoreResourceLoader;

const std::string PACK = M3_TEST_CONTENT_DIR;

// One step of the start: what it queued on which source, and what reached
// the resource server meanwhile.
struct Step {
  // The three queues are kept in queueing order, so tests may compare them directly with an
  // expected list.
  std::vector<std::string> embed, local, network;
  // Filled together with versions: hits[k] and versions[k] come from the same request, so sorting
  // one of them alone breaks the pairing.
  std::vector<std::string> hits;
  std::vector<std::string> versions;
};

class CoreLoaderTest : public catalogtest::CatalogTest {
 protected:
  // Read from the current configuration, so call it after configure(); a list built earlier would
  // carry the suffix of the previous setup.
  std::string suffix() const { return vantrel::ApplicationConfig::isMobile() ? "" : "_dxt"; }

  // Queues with `queue`, starts `loader` (the main one unless the step
  // returns its own) and waits for its "complete".
  Step step(const std::function<CoreResourceLoader*()>& queue) {
    // The main loader's queues are read as growing lists: their sizes are noted before the step
    // and what lies beyond them afterwards is the step's own work. With 1 built-in entry before
    // and 8 after, the step queued the last 7.
    auto* main = catalogue->loader();
    const auto embed0 = queued(main->embedLoader()).size();
    const auto local0 = queued(main->localLoader()).size();
    const auto network0 = queued(main->networkLoader()).size();
    // Forgets the requests of earlier steps, so that the hits read below belong to this one.
    if (server) server->clearHits();
    CoreResourceLoader* loader = queue();
    if (!loader) loader = main;
    // The sizes noted above are the main loader's. A step that returns its own loader, such as the
    // field effects, is read from the start of that loader's queues instead.
    const bool same = loader == main;
    EXPECT_TRUE(startAndWait(loader));
    Step out;
    auto tail = [](std::vector<std::string> all, std::size_t from) {
      // The minimum keeps the offset inside the list: should a queue be shorter than before, the
      // tail is empty and no iterator runs past the end.
      return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
    };
    out.embed = tail(queued(loader->embedLoader()), same ? embed0 : 0);
    out.local = tail(queued(loader->localLoader()), same ? local0 : 0);
    out.network = tail(queued(loader->networkLoader()), same ? network0 : 0);
    if (server)
      for (const auto& hit : server->hits()) {
        out.hits.push_back(hit.path);
        out.versions.push_back(hit.version);
      }
    return out;
  }

  // The libraries the start loads, step by step, in its order.
  std::vector<std::vector<std::string>> startLibraries() const {
    // Positions matter to the callers: 0 is the manifest, 1 the language, 2 the common data, 3 the
    // field effects, 4 the sounds and 5 the first location. The offline test drops entry 0, and
    // the desktop test picks entry 2.
    const std::string s = suffix();
    return {
        {"static_files.json"},
        {"locale/en.zip"},
        {"lumenLibs/fonts.zip", "lumenLibs/uiAtlas" + s + ".zip", "lumenLibs/dialogAtlas" + s + ".zip",
         "lumenLibs/allDialogLumen.zip", "lumenLibs/gameFieldUI.zip", "lumenLibs/common" + s + ".zip",
         "sound/common_data_sounds.zip"},
        {"libs/Gfx" + s + ".zip", "misc/particles/particle_horizontal.pex", "misc/particles/particle_vertical.pex"},
        {"sound/map_core_sounds.zip", "sound/field_core_sounds.zip"},
        {"locations_zip/location_1.zip"},
    };
  }

  // Runs the start's steps; the version manifest only when online.
  std::vector<Step> runStart(bool withVersions) {
    // Returns six steps with the manifest and five without, so the caller has to line up its
    // expected list accordingly. The checks between steps pin down the state before a load: the
    // language is still needed and the common data are not ready yet.
    std::vector<Step> steps;
    if (withVersions)
      steps.push_back(step([&] {
        catalogue->loadVersions();
        return nullptr;
      }));
    EXPECT_TRUE(catalogue->isNeedLoadLanguage());
    steps.push_back(step([&] {
      catalogue->loadLanguage();
      return nullptr;
    }));
    EXPECT_FALSE(catalogue->commonCoreReady());
    steps.push_back(step([&] {
      catalogue->loadCommonData();
      return nullptr;
    }));
    // This step hands back the loader that loadFieldGfxCore() returns, so step() starts and reads
    // that one and not the main loader.
    steps.push_back(step([&] { return catalogue->loadFieldGfxCore(); }));
    steps.push_back(step([&] {
      catalogue->loadMapSound();
      catalogue->loadFieldSound();
      return nullptr;
    }));
    // The return value tells whether anything was queued; on a fresh catalogue location 1 is still
    // absent, so it has to be true.
    steps.push_back(step([&] {
      EXPECT_TRUE(catalogue->loadLocationLevels(1));
      return nullptr;
    }));
    return steps;
  }

  // Everything the start loads is registered under its name.
  void expectStartLoaded() {
    using vantrel::loader::AssetManager;
    EXPECT_EQ(vantrel::resources::T::currentLang(), std::optional<std::string>("en"));
    EXPECT_FALSE(catalogue->isNeedLoadLanguage());
    EXPECT_TRUE(catalogue->commonCoreReady());
    for (const char* lib : {"UI_ATLAS", "DIALOG_ATLAS", "COMMON", "GFX"}) {
      auto library = AssetManager::getByName(lib);
      EXPECT_TRUE(library && library->isReady()) << lib;
    }
    for (const char* lib : {CoreLoaderBase::DIALOGS, CoreLoaderBase::UI})
      EXPECT_TRUE(vantrel::ui::UITemplateManager::getInstance()->hasLib(lib)) << lib;
    EXPECT_TRUE(AssetManager::getObject(CoreLoader::PARTICLE_CONFIG_HORIZONTAL).isString());
    EXPECT_TRUE(AssetManager::getSound("click")) << "a warm-up sound of the common pack";
    EXPECT_TRUE(catalogue->mapSoundReady());
    EXPECT_TRUE(catalogue->levelSoundReady());
    EXPECT_TRUE(AssetManager::getAssetByName("locations_zip/location_1.zip"));
    // A load that fails for good would have raised an offer to retry, so an empty list shows that
    // the start got through without one.
    EXPECT_TRUE(vantrel::services::ConnectDialog::offers().empty());
  }

  // The manifest's version of a library, as the server lists it.
  std::string listedVersion(const std::string& lib) const {
    // Reads the file makePack() wrote, so it gives a useful answer only after that call.
    return vantrel::misc::JsonCodec::jsonDecode(readText(folder + "/pack/static_files.json"))[lib].toString();
  }

  // The demo pack as the device and the server of a test see it: the built
  // pack, plus a small stand-in for each library no generator writes (as a
  // zip for the server and as a built-in copy). With soundsOnly only the
  // sound packs are built in (zip bundles carry no sounds, so those always
  // are), and everything else has to come from the server or the cache.
  std::string makePack(bool soundsOnly) {
    namespace fs = std::filesystem;
    using foundation::Value;
    using vantrel::misc::JsonCodec;
    const fs::path pack(PACK);
    const fs::path out = folder + "/pack";
    // Links the children of a folder and does not copy them, leaving out the given names. The
    // names left out are those written anew below: opening a linked file for writing would change
    // the shared built pack itself. Linking a name that already exists throws, so the target has
    // to be fresh.
    auto linkChildren = [](const fs::path& from, const fs::path& to, std::initializer_list<const char*> except) {
      fs::create_directories(to);
      for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(except.begin(), except.end(), name) == except.end()) fs::create_symlink(entry.path(), to / name);
      }
    };
    // Embed and lumenLibs are left out here and made as real folders by the next two calls, so
    // that new files can be placed in them without touching the built pack.
    linkChildren(pack, out, {"Embed", "lumenLibs", "static_files.json"});
    linkChildren(pack / "lumenLibs", out / "lumenLibs", {});
    linkChildren(pack / "Embed", out / "Embed", {"embed_resources", "static_files"});

    Value builtIn = JsonCodec::jsonDecode(readText(pack / "Embed" / "embed_resources"));
    Value builtInVersions = JsonCodec::jsonDecode(readText(pack / "Embed" / "static_files"));
    Value manifest = JsonCodec::jsonDecode(readText(pack / "static_files.json"));
    for (const char* lib : {CoreLoaderBase::DIALOGS, CoreLoaderBase::UI}) {
      // A library the pack does have is already linked and listed, so it keeps its own file and
      // version.
      if (fs::exists(pack / lib)) continue;
      const std::string stem = fs::path(lib).stem().string();
      const std::string body = "<templates name=\"" + stem + "\"/>";
      // The server's copy is a zip with one template file. A library called lumenLibs/x.zip has
      // the stem x and holds x.xml, whose templates element is also named x.
      vantrel::location::LevelBundleWriter zip("");
      zip.addEntry(stem + ".xml", body);
      EXPECT_TRUE(zip.save((out / lib).string()));
      const std::string prefix = "Embed/testTemplates/" + stem + "/";
      fs::create_directories(out / prefix);
      std::ofstream(out / (prefix + stem + ".xml"), std::ios::binary) << body;
      // The built-in copy is described as a folder plus a table of its files. The folder string
      // ends with a slash because the file name is appended straight to it when the file is
      // written above.
      builtIn.set(lib, Value::map({{"resource_path", Value(prefix)},
                                   {"files", Value::map({{(stem + ".xml").c_str(), Value(stem + ".xml")}})}}));
      // Both version tables get the same value, so the built-in copy and the server's copy count
      // as the same version.
      builtInVersions.set(lib, "t1");
      manifest.set(lib, "t1");
    }
    // Filters the resources and their versions together, so that a sound pack that stays keeps its
    // version and a dropped library leaves no entry in either table.
    if (soundsOnly) {
      Value kept = Value::map();
      Value keptVersions = Value::map();
      for (const auto& [lib, value] : builtIn.asMap())
        if (isSoundPack(lib)) {
          kept.set(lib, value);
          keptVersions.set(lib, builtInVersions[lib]);
        }
      builtIn = kept;
      builtInVersions = keptVersions;
    }
    // These three names were left out of the linking, so the writes create new files. The streams
    // are temporaries that close at the end of their statement, which means the files are complete
    // before the folder is returned. A table that can't be encoded is written as an empty object.
    std::ofstream(out / "Embed" / "embed_resources") << JsonCodec::jsonEncode(builtIn).value_or("{}");
    std::ofstream(out / "Embed" / "static_files") << JsonCodec::jsonEncode(builtInVersions).value_or("{}");
    std::ofstream(out / "static_files.json") << JsonCodec::jsonEncode(manifest).value_or("{}");
    return out.string();
  }
  // A file that can't be opened reads as an empty string; no error is raised here.
  static std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Searching backwards from position 0 can match only at the very beginning, so this is a prefix
  // test: sound/map.mp3 passes, while a path with sound/ further inside does not.
  static bool isSoundPack(const std::string& lib) { return lib.rfind("sound/", 0) == 0; }
  // The libraries of a list that the built-in sound packs (do not) hold.
  static std::vector<std::string> only(const std::vector<std::string>& libs, bool sounds) {
    std::vector<std::string> out;
    for (const std::string& lib : libs)
      if (isSoundPack(lib) == sounds) out.push_back(lib);
    return out;
  }

  // Null in the tests that run without a network, which is why step() checks it. As a member it is
  // destroyed after TearDown(), so it still answers while the fixture cleans up.
  std::unique_ptr<LoopbackServer> server;
};

TEST_F(CoreLoaderTest, AddressTemplatesLoseTheirFormatOnMobileAndTakeDxtElsewhere) {
  struct Case {
    bool mobile;
    std::string suffix;
  };
  for (const Case& c : {Case{true, ""}, Case{false, "_dxt"}}) {
    SCOPED_TRACE(c.mobile ? "mobile" : "desktop");
    configure(c.mobile, false, "https://res.test/");
    catalogue = catalogtest::TestCatalogue::make();
    EXPECT_EQ(catalogue->getLibraryUrl("UI_ATLAS"), "lumenLibs/uiAtlas" + c.suffix + ".zip");
    EXPECT_EQ(catalogue->getLibraryUrl("DIALOG_ATLAS"), "lumenLibs/dialogAtlas" + c.suffix + ".zip");
    EXPECT_EQ(catalogue->getLibraryUrl("COMMON"), "lumenLibs/common" + c.suffix + ".zip");
    EXPECT_EQ(catalogue->getLibraryUrl("GFX"), "libs/Gfx" + c.suffix + ".zip");
    for (const char* same : {CoreLoaderBase::FONTS, CoreLoaderBase::DIALOGS, CoreLoaderBase::UI, "STATE_LOADER"})
      EXPECT_EQ(catalogue->getLibraryUrl(same), same);
    // Three placeholders in one string show that every occurrence is replaced, not just the first:
    // on mobile the result is a/b, elsewhere a_dxt/b_dxt_dxt.
    EXPECT_EQ(catalogue->processUrlTemplate("a{gpu_format}/b{gpu_format}{gpu_format}"),
              "a" + c.suffix + "/b" + c.suffix + c.suffix);
    EXPECT_EQ(catalogue->getFullPath("lumenLibs/uiAtlas{gpu_format}.zip"),
              "https://res.test/lumenLibs/uiAtlas" + c.suffix + ".zip?v=1");
    // The catalogue registers itself as the one instance, so it is destroyed before the next round
    // makes another under a different configuration.
    catalogue->destroy();
    catalogue.reset();
  }
  EXPECT_EQ(CoreLoaderBase::getRelativeMusicPath("map"), "sound/map.mp3");
  EXPECT_EQ(CoreLoaderBase::getRelativeJinglePath("win"), "sound/jingles/win.mp3");
  EXPECT_EQ(CoreLoaderBase::getRelativeEffectPath("click"), "sound/effects/click.mp3");
}

TEST_F(CoreLoaderTest, OfflineTheStartReadsEveryLibraryFromTheBuiltInCopiesInItsOrder) {
  configure(true, false, "", makePack(false));
  catalogue = catalogtest::TestCatalogue::make();
  const auto steps = runStart(false);
  auto expected = startLibraries();
  // No manifest is loaded offline, so its entry goes and expected[0] becomes the language,
  // matching steps[0].
  expected.erase(expected.begin());
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].embed, expected[i]) << "step " << i;
    EXPECT_TRUE(steps[i].local.empty() && steps[i].network.empty()) << "step " << i;
  }
  expectStartLoaded();
}

TEST_F(CoreLoaderTest, OnlineTheStartDownloadsWithManifestVersionsAndASecondStartReadsTheCache) {
  // Only the sound packs are built in, so everything else has to be downloaded by the first start
  // and come from the cache in the second.
  const std::string pack = makePack(true);
  server = std::make_unique<LoopbackServer>(pack);
  configure(true, true, server->base(), pack);
  catalogue = catalogtest::TestCatalogue::make();
  auto steps = runStart(true);
  const auto expected = startLibraries();
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(steps[i].network, only(expected[i], false));
    EXPECT_EQ(steps[i].embed, only(expected[i], true));
    auto hits = steps[i].hits;
    auto want = only(expected[i], false);
    // Downloads may reach the server in any order, so both sides are sorted. Comparing whole lists
    // also catches a file that was fetched twice.
    std::sort(hits.begin(), hits.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(hits, want) << "one download each";
    // Uses the step's unsorted hits, since versions[k] belongs to hits[k] in arrival order. Step 0
    // is skipped because the manifest's own request carries a different version, checked after the
    // loop.
    for (std::size_t k = 0; i > 0 && k < steps[i].hits.size(); ++k)
      EXPECT_EQ(steps[i].versions[k], listedVersion(steps[i].hits[k])) << steps[i].hits[k];
  }
  EXPECT_EQ(steps[0].versions, std::vector<std::string>{"7"}) << "the manifest carries the static version";
  expectStartLoaded();

  // The game starts again: a new catalogue over the same device.
  catalogue->destroy();
  catalogue.reset();
  // Clears what the process still remembers: singletons, registered assets, language and
  // templates. Without this the second start would find its libraries present and have nothing to
  // queue. The pack and the server stay as they are.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  vantrel::loader::AssetManager::reset();
  vantrel::resources::T::clear();
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  configure(true, true, server->base(), pack);
  catalogue = catalogtest::TestCatalogue::make();
  steps = runStart(true);
  // The manifest is requested from the server again even on a second start, while the libraries
  // after it cause no request.
  EXPECT_EQ(steps[0].hits, std::vector<std::string>{"static_files.json"});
  for (std::size_t i = 1; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(steps[i].local, only(expected[i], false));
    EXPECT_TRUE(steps[i].hits.empty()) << steps[i].hits.size() << " downloads";
  }
  expectStartLoaded();
}

TEST_F(CoreLoaderTest, ADesktopBuildAsksForDxtBundlesAndKeepsNoCopy) {
  const std::string pack = makePack(true);
  server = std::make_unique<LoopbackServer>(pack);
  configure(false, true, server->base(), pack);
  catalogue = catalogtest::TestCatalogue::make();
  // The common data can be loaded on their own, without the manifest or the language steps before
  // them.
  const Step common = step([&] {
    catalogue->loadCommonData();
    return nullptr;
  });
  EXPECT_EQ(common.network, only(startLibraries()[2], false));
  for (const char* lib : {"lumenLibs/uiAtlas_dxt.zip", "lumenLibs/dialogAtlas_dxt.zip", "lumenLibs/common_dxt.zip"})
    EXPECT_EQ(server->count(lib), 1) << lib;
  // The bundle was downloaded a moment ago, yet the device holds no file of that name, in contrast
  // to the mobile start above, whose second run reads its bundles locally.
  EXPECT_FALSE(vantrel::loader::nativeLoaders::LocalResourceManager::hasFile("lumenLibs/uiAtlas_dxt.zip"));
  EXPECT_TRUE(catalogue->commonCoreReady());
}

TEST_F(CoreLoaderTest, NoLoadFailureReachesTheErrorListener) {
  server = std::make_unique<LoopbackServer>();  // knows no file
  // One built-in copy whose resource is gone: the fatal path of damaged
  // resources.
  std::filesystem::create_directories(folder + "/damaged/Embed");
  // The table names a resource path with no file behind it, so the built-in source accepts the
  // item and then fails to read it.
  std::ofstream(folder + "/damaged/Embed/embed_resources")
      << R"({"map/broken.json": {"type": "file", "resource_path": "gone/broken"}})";
  configure(true, true, server->base(), folder + "/damaged");
  catalogue = catalogtest::TestCatalogue::make();
  auto* loader = catalogue->loader();
  bool cancelled = false;
  // Kept in a variable because the same listener has to be handed to removeEventListener() below;
  // it refers to a local flag that ends with this test.
  auto onCancel = foundation::events::EventListener::lambda([&](foundation::events::Event&) { cancelled = true; });
  loader->addEventListener(foundation::events::Event::CANCEL, onCancel);

  // Music and photos are skipped; the common data wait for the player.
  auto broken = std::make_shared<vantrel::location::LocationPartData>();
  broken->id = broken->path = "map/broken.json";
  catalogue->loadMapDetails(broken);
  catalogue->addMusicSound("theme");
  vantrel::loader::AvatarCacheLoader::getInstance()->loadImage(server->base() + "photos/none.png", nullptr);
  catalogue->loadCommonData();
  // Started by hand, as step() waits for a completion, while here the run stops at the offer to
  // retry.
  loader->start();
  ASSERT_TRUE(pump([] { return !vantrel::services::ConnectDialog::offers().empty(); }));
  EXPECT_FALSE(catalogue->commonCoreReady());
  // The count matches the seven common libraries. The sound pack is among them, because the
  // damaged folder has no built-in copy of it.
  EXPECT_EQ(loader->errorItemCount(), 7u) << "the music file and the photo are not offered for retry";
  // Declining the retry sends the cancel event during the call itself, so the flag can be checked
  // right after it.
  EXPECT_TRUE(vantrel::services::ConnectDialog::answer(false));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(logged("Critical ! Can't load embed item map/broken.json"));
  EXPECT_FALSE(loggedOn("CoreLoader"));
  loader->removeEventListener(foundation::events::Event::CANCEL, onCancel);

  // Such an event is still not swallowed.
  foundation::events::ErrorEvent error(foundation::events::ErrorEvent::ERROR, false, false, "broken");
  // Proves that the listener is attached: an error sent directly does throw and does log, so the
  // missing log entry above means that no load failure got there.
  EXPECT_THROW(loader->dispatchEvent(error), foundation::errors::Error);
  EXPECT_TRUE(loggedOn("CoreLoader"));
}

TEST_F(CoreLoaderTest, WhatIsAlreadyThereIsNotQueuedAgain) {
  configure(true, false, "", PACK);
  catalogue = catalogtest::TestCatalogue::make();
  auto* loader = catalogue->loader();

  EXPECT_EQ(step([&] {
              EXPECT_TRUE(catalogue->loadLocationLevels(2));
              return nullptr;
            }).embed,
            std::vector<std::string>{"locations_zip/location_2.zip"});
  // Once loaded, the location is reported as not needed, and a second request returns false and
  // queues nothing.
  EXPECT_FALSE(catalogue->needLoadLocationLevels(2));
  EXPECT_FALSE(catalogue->loadLocationLevels(2));

  // With a registered beforehand, the request for a and b leaves one item, for b.
  vantrel::loader::AssetManager::addLibrary("a", std::make_shared<vantrel::loader::AssetsLibrary>());
  catalogue->loadBossAnimations({"a", "b"});
  // Reads the waiting items without starting the loader, so nothing is fetched for this check.
  auto items = dynamic_cast<vantrel::loader::nativeLoaders::NativeLoaderBase*>(loader->networkLoader())->items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->requestData()->localUrl, "lumenLibs/bossFight/b");
  EXPECT_EQ(items[0]->requestData()->libData->libId, "b");

  // The effects loader is found again under its name; a second call returns the same pointer and
  // not another loader.
  CoreResourceLoader* gfx = catalogue->loadFieldGfxCore();
  EXPECT_EQ(gfx->name(), CoreLoader::FIELD_GFX_CORE_LOADER);
  EXPECT_EQ(catalogue->loadFieldGfxCore(), gfx) << "the effects loader is reused while it lives";
}

TEST_F(CoreLoaderTest, MapPartsTakeTheirDecoderByTypeAndNothingWithoutAPart) {
  configure(true, false, "", PACK);
  catalogue = catalogtest::TestCatalogue::make();
  // Builds a part whose path follows from its id and type: forest with zip gives map/forest.zip,
  // roads with json gives map/roads.json.
  auto part = [](std::string id, std::string type) {
    auto p = std::make_shared<vantrel::location::LocationPartData>();
    p->id = id;
    p->path = "map/" + id + (type == "zip" ? ".zip" : ".json");
    p->type = type;
    return p;
  };
  // A null part is ignored, so three calls leave two items in the queue.
  catalogue->loadMapDetails(nullptr);
  catalogue->loadMapDetails(part("forest", "zip"));
  catalogue->loadMapDetails(part("roads", "json"));
  auto items =
      dynamic_cast<vantrel::loader::nativeLoaders::NativeLoaderBase*>(catalogue->loader()->networkLoader())->items();
  ASSERT_EQ(items.size(), 2u);
  // Looks at the first decoder of an item. The raw pointer is borrowed for the type check and
  // stays owned by the item.
  auto decoderOf = [](const auto& item) { return item->requestData()->libData->decoders->front().get(); };
  EXPECT_EQ(items[0]->requestData()->libData->libId, "forest");
  EXPECT_TRUE(dynamic_cast<vantrel::loader::resourceDecoders::GraphicsFactoryDecoder*>(decoderOf(items[0])));
  EXPECT_TRUE(dynamic_cast<vantrel::loader::resourceDecoders::JsonResourceDecoder*>(decoderOf(items[1])));
}

// A network that lists the friends it is asked for.
class Friends : public vantrel::social::OfflineSocialApi {
 public:
  explicit Friends(std::string base) : _base(std::move(base)) {}
  // Notes the requested number before answering, so a test can see both whether it was asked and
  // for how many. It returns at most three addresses: a request for 2 gives friend0.png and
  // friend1.png.
  std::optional<std::vector<std::string>> getFriendsUrls(int max) override {
    asked.push_back(max);
    std::vector<std::string> urls;
    for (int i = 0; i < std::min(max, 3); ++i) urls.push_back(_base + "friend" + std::to_string(i) + ".png");
    return urls;
  }
  void coreLoaderCompleted() override { ++languageNotices; }
  std::vector<int> asked;
  int languageNotices = 0;

 private:
  std::string _base;
};

TEST_F(CoreLoaderTest, FriendsPhotosTopTheAvatarCacheUpToTen) {
  server = std::make_unique<LoopbackServer>();
  configure(true, true, server->base());
  catalogue = catalogtest::TestCatalogue::make();
  auto friends = std::make_shared<Friends>(server->base());
  vantrel::social::SocialApi::setInstance(friends);
  auto* avatars = vantrel::loader::AvatarCacheLoader::getInstance();
  // Eight photos are in the cache, so 10 - 8 = 2 are missing and the network is asked for exactly
  // two.
  for (int i = 0; i < 8; ++i) catalogtest::arrivePhoto("http://cached.test/" + std::to_string(i));
  catalogue->loadFriendsPhoto();
  EXPECT_EQ(friends->asked, std::vector<int>{2});
  EXPECT_TRUE(avatars->isPending(server->base() + "friend0.png"));
  EXPECT_TRUE(avatars->isPending(server->base() + "friend1.png"));

  // Two more arrivals fill the cache to ten. The list of requests still holds the single 2 from
  // before, so the second call did not ask at all.
  for (int i = 8; i < 10; ++i) catalogtest::arrivePhoto("http://cached.test/" + std::to_string(i));
  catalogue->loadFriendsPhoto();
  EXPECT_EQ(friends->asked, std::vector<int>{2}) << "a full cache asks the network for nothing";
}

TEST_F(CoreLoaderTest, TheCatalogueIsOneInstanceWithATitleHookAndReadyFlags) {
  configure(true, false, "", PACK);
  {
    // A plain base catalogue is not handed out as a CoreLoader. It is destroyed inside this block
    // to free the single instance for the catalogue made next.
    CoreLoaderBase plain;
    EXPECT_EQ(CoreLoader::getInstance(), nullptr);
    plain.destroy();
  }
  catalogue = catalogtest::TestCatalogue::make();
  EXPECT_EQ(CoreLoaderBase::getInstance(), catalogue.get());
  EXPECT_EQ(CoreLoader::getInstance(), catalogue.get());
  EXPECT_EQ(CoreResourceLoader::getLoader("CORE_LOADER"), catalogue->loader());
  EXPECT_THROW(catalogue->processFriendPhoto(nullptr), lumen::errors::AbstractMethodError);
  EXPECT_TRUE(catalogue->mapCoreReady());
  EXPECT_TRUE(catalogue->levelCoreReady());
  EXPECT_FALSE(catalogue->treeStateReady());
  EXPECT_FALSE(catalogue->previewMechanicReady());
  // Uses count() because this pack has no entry in the warm-up list, and at() would throw for a
  // missing key.
  EXPECT_EQ(CoreLoader::warmUpList.count(CoreLoader::SOUNDS_MAP_CORE), 0u);
  EXPECT_EQ(CoreLoader::warmUpList.at(CoreLoader::SOUNDS_COMMON_DATA),
            (std::vector<std::string>{"click", "window_appears", "win"}));
  EXPECT_EQ(CoreLoader::warmUpList.at(CoreLoader::SOUNDS_FIELD_CORE).size(), 17u);

  auto friends = std::make_shared<Friends>("http://x.test/");
  // Set before the language load, because the notice counted below goes to the network that is
  // installed when that load completes.
  vantrel::social::SocialApi::setInstance(friends);
  ASSERT_TRUE(step([&] {
                catalogue->loadLanguage();
                return nullptr;
              }).embed.size() == 1);
  EXPECT_EQ(friends->languageNotices, 1);

  // Destroying the catalogue takes it out of both registries, the single instance and the loader
  // name, although the test still holds the object.
  catalogue->destroy();
  EXPECT_EQ(CoreLoaderBase::getInstance(), nullptr);
  EXPECT_EQ(CoreResourceLoader::getLoader("CORE_LOADER"), nullptr);
}

}  // namespace
