/*
 * Runs the background downloader against a loopback resource server and checks which location
 * bundles it requests, stores and logs. The fixture fills the static location table, and a test
 * then sets the version list, picks a factory that decides how locations are grouped, and visits
 * the map of location 1. Visiting starts the silent download and pumps frames until the
 * downloader's loader is done. The results are read from the server's request list, the local file
 * cache and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/misc/JsonCodec.h"
#include "support/LoopbackServer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/loader/LoaderFixture.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/location/LocationDownloader.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/location/LocationPartData.h"
#include "vantrel/location/factory/LocationFactory.h"

using vantrel::loader::nativeLoaders::LocalResourceManager;
using vantrel::location::LocationDownloader;
using vantrel::location::LocationManager;
using vantrel::location::factory::LocationFactory;

namespace {

// Gives for 1 "lumenLocations/location1/location1.zip". The same string serves as key in the
// version list and in the cache, and with a leading slash as the request path.
std::string bundle(int id) {
  return "lumenLocations/location" + std::to_string(id) + "/location" + std::to_string(id) + ".zip";
}

// Shows every location alone, with one extra resource for location 1.
class DemoFactory : public LocationFactory {
 public:
  void addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                            const foundation::Value&) override {
    if (group.front()->location == 1) configuration->locationResources = {"story/avatar1.png", ""};
  }
};

// Shows locations in pairs: 1+2, 3+4, ...
class PairFactory : public DemoFactory {
 public:
  // Both members of a pair lead to the same group: 3 and 4 each give 3+4. For 1001 the partner is
  // 1002, which has no record in the table.
  LocationGroup getLocationGroupForLocationId(std::int32_t id) override {
    const std::int32_t first = id % 2 == 1 ? id : id - 1;
    return {LocationManager::getLocationById(first), LocationManager::getLocationById(first + 1)};
  }
};

// Locations 1 to 5 and the bonus location 1001 of location 1; a resource
// server on loopback that answers every file with its own path, except the
// files the test makes fail.
class LocationDownloads : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    LocationManager::parseLocations(vantrel::misc::JsonCodec::jsonDecode(R"([
      {"location":1,"levelBegin":1,"levelEnd":8,"exist":true,"bonusLocation":1001},
      {"location":2,"levelBegin":9,"levelEnd":12,"exist":true},
      {"location":3,"levelBegin":13,"levelEnd":20,"exist":true},
      {"location":4,"levelBegin":21,"levelEnd":28,"exist":true},
      {"location":5,"levelBegin":29,"levelEnd":36,"exist":true},
      {"location":1001,"levelBegin":100001,"levelEnd":100003,"exist":true,"isBonus":true}])"));
    // The handler answers on a server thread while the test thread pumps frames, so it takes the
    // mutex before it reads the failing set. The captured path has no leading slash and therefore
    // compares directly with the names made by bundle().
    server.onMatch("/(.*)", [this](const httplib::Request&, httplib::Response& res, const std::smatch& path) {
      std::lock_guard lock(mutex);
      if (failing.count(path[1])) {
        res.status = 404;
        return;
      }
      res.set_content("bytes of " + std::string(path[1]), "application/zip");
    });
    configure(true, server.url("/"));
  }
  void TearDown() override {
    // The location table is static and would otherwise carry these records into the next test.
    LocationManager::setLocations({});
    LoaderTest::TearDown();
  }
  // Lists the given paths under version "3". A path left out of the list is not downloaded, which
  // the tests use to rule bundles out.
  void versions(const std::vector<std::string>& paths) {
    std::map<std::string, std::string> list;
    for (const auto& path : paths) list[path] = "3";
    vantrel::ApplicationConfig::getInstance()->versionsFactory().setVersions(list);
  }
  // Returns the request paths with their leading slash, gathered since the server started, so a
  // second visit adds to the first.
  std::vector<std::string> fetched() const {
    std::vector<std::string> out;
    for (const auto& request : server.requests()) out.push_back(request.path);
    return out;
  }
  // Starts the downloads for the map of location 1 and waits until the
  // downloader's loader has emptied itself.
  void visitMap(LocationDownloader& downloader, LocationFactory& factory) {
    // The listener is attached before the download starts, so that an early completion is counted.
    loadertest::LoaderEvents events(downloader.loader());
    downloader.checkSilentDownload(factory.getLocationGroupForLocationId(1));
    // When nothing was queued no completion is to be expected, and waiting for one would fail the
    // test.
    if (downloader.loader().isFinished()) return;
    // A fatal assertion leaves just this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(framesUntil([&] { return events.completes > 0; }));
  }

  testsupport::LoopbackServer server;
  std::mutex mutex;
  std::set<std::string> failing;
};

TEST_F(LocationDownloads, TheNextBundlesInTheVersionListAreFetchedOnceIntoTheCache) {
  // The map of 1 looks at 1, 2, 3 and the bonus location 1001: 2 is cached
  // already, 3 not in the version list, the story picture built in; 5 lies
  // beyond the offsets.
  versions({bundle(1), bundle(2), bundle(5), bundle(1001), "story/avatar1.png"});
  // The cached copy has the version from the list, so it counts as current. Its content differs
  // from what the server would send, which would reveal an overwrite.
  LocalResourceManager::saveOrUpdateFile(bundle(2), "cached", "3");
  builtIn({{"story/avatar1.png", "3"}});
  auto factory = std::make_shared<DemoFactory>();
  LocationDownloader downloader;
  downloader.setLocationFactory(factory);
  visitMap(downloader, *factory);

  // The order of the requests is not part of the contract, so it is not compared.
  EXPECT_THAT(fetched(), ::testing::UnorderedElementsAre("/" + bundle(1), "/" + bundle(1001)));
  resetLists();
  for (const std::string& path : {bundle(1), bundle(1001)}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(LocalResourceManager::hasFile(path));
    // The server builds its answer from the path, so this also shows that the two files were not
    // mixed up.
    EXPECT_EQ(LocalResourceManager::getFile(path), "bytes of " + path);
  }
  EXPECT_EQ(LocalResourceManager::getFile(bundle(2)), "cached");
  EXPECT_THAT(allLog(), ::testing::HasSubstr("[LocationDownloader]Downloading location " + bundle(1) + " in background"));
  // Nothing else was even queued.
  for (const std::string& path : {bundle(2), bundle(3), bundle(5)})
    EXPECT_THAT(allLog(), ::testing::Not(::testing::HasSubstr("Downloading location " + path + " ")));
  EXPECT_THAT(allLog(), ::testing::Not(::testing::HasSubstr("Downloading location's resource")));
  EXPECT_TRUE(downloader.loader().isFinished());

  // The next visit finds everything in the cache.
  visitMap(downloader, *factory);
  // Still the two requests of the first visit, since the server's list is never emptied.
  EXPECT_EQ(fetched().size(), 2u);
}

TEST_F(LocationDownloads, AGroupsOwnResourcesAreFetchedTooAndEmptyOnesSkipped) {
  // No bundle is in the version list, so the picture is the sole request even though the map also
  // looks at locations 1, 2, 3 and 1001.
  versions({"story/avatar1.png"});
  auto factory = std::make_shared<DemoFactory>();
  LocationDownloader downloader;
  downloader.setLocationFactory(factory);
  visitMap(downloader, *factory);
  EXPECT_THAT(fetched(), ::testing::ElementsAre("/story/avatar1.png"));
  EXPECT_THAT(allLog(), ::testing::HasSubstr("Downloading location's resource story/avatar1.png in background"));
}

TEST_F(LocationDownloads, AGroupReachedThroughSeveralOffsetsIsFetchedOnce) {
  // A pair is fetched under the bundle name of its first location, so 1, 3 and 1001 stand for the
  // three groups.
  versions({bundle(1), bundle(3), bundle(5), bundle(1001)});
  auto factory = std::make_shared<PairFactory>();
  LocationDownloader downloader;
  downloader.setLocationFactory(factory);
  visitMap(downloader, *factory);
  // Group 1+2 (offsets 0 and 1 of 1, 0 of 2), group 3+4 (offset 2 of 1, 1 and
  // 2 of 2), the bonus group 1001+1002; 5 lies beyond.
  EXPECT_THAT(fetched(), ::testing::UnorderedElementsAre("/" + bundle(1), "/" + bundle(3), "/" + bundle(1001)));
}

TEST_F(LocationDownloads, AFailedDownloadIsIgnoredAndTheMapLoadsTheBundleItself) {
  versions({bundle(1), bundle(2), bundle(1001)});
  failing = {bundle(2)};
  auto factory = std::make_shared<DemoFactory>();
  LocationDownloader downloader;
  downloader.setLocationFactory(factory);
  visitMap(downloader, *factory);
  EXPECT_THAT(fetched(), ::testing::Contains("/" + bundle(2)));
  // A failure in the background must not bother the player with a connection dialog; it is just
  // logged.
  EXPECT_TRUE(vantrel::services::ConnectDialog::offers().empty());
  EXPECT_THAT(allLog(), ::testing::HasSubstr("Can't load network item " + bundle(2)));
  resetLists();
  EXPECT_FALSE(LocalResourceManager::hasFile(bundle(2)));
  EXPECT_TRUE(LocalResourceManager::hasFile(bundle(1)));
  // Still not registered: the map asks for it when it opens location 2.
  const auto part = factory->getLocationZipInfo(factory->getLocationGroupForLocationId(2));
  // A part is returned as long as the bundle's library is not registered, so the failed download
  // does not stop the map from loading it later.
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->path, bundle(2));
}

TEST_F(LocationDownloads, ABuildThatIsNotMobileFetchesNothing) {
  // Replaces the mobile configuration made in SetUp, while the version list would still allow four
  // bundles.
  configure(false, server.url("/"));
  versions({bundle(1), bundle(2), bundle(3), bundle(1001)});
  auto factory = std::make_shared<DemoFactory>();
  LocationDownloader downloader;
  downloader.setLocationFactory(factory);
  visitMap(downloader, *factory);
  // The visit returns at once because the loader is idle; the extra frames give a delayed request
  // the chance to show up.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_TRUE(fetched().empty());
  EXPECT_TRUE(downloader.loader().isFinished());
}

}  // namespace
