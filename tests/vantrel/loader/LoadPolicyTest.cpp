#include <gtest/gtest.h>

#include <array>
#include <string>

#include "LoaderFixture.h"

using foundation::Value;
using vantrel::loader::CoreResourceLoader;
using vantrel::loader::nativeLoaders::LocalResourceManager;
using vantrel::loader::nativeLoaders::ResourceLoadParams;
using vantrel::services::ConnectDialog;

namespace {

constexpr const char* LIB = "data/lib.json";

class LoadPolicyTest : public loadertest::LoaderTest {};

// The manifest lists the library at version "2"; a current copy carries "2",
// an outdated one "1". Each cell names who delivered the library: L the
// cache, E the built-in copy, N the download, F nobody (the failed list
// waits for the player). Offline, the transport fails as well.
// Cells run over the cached copy (current, outdated, absent), and within it
// over the built-in copy (current, outdated, absent).
struct Row {
  const char* policy;
  bool online;
  const char* cells;
};
const Row ROWS[] = {
    {"AUTO", true, "LLL EEN EEN"},
    {"AUTO", false, "LLL ELL EEF"},
    {"FORCE_NETWORK", true, "NNN NNN NNN"},
    {"FORCE_NETWORK", false, "LLL ELL EEF"},
    {"NETWORK_CHECK_VERSION", true, "ELL ENN ENN"},
    {"NETWORK_CHECK_VERSION", false, "LLL ELL EEF"},
    {"FORCE_EMBED", true, "EEL EEN EEN"},
    {"FORCE_EMBED", false, "EEL EEL EEF"},
    // A request for a cache that holds nothing is answered by the next copy.
    {"FORCE_LOCAL", true, "LLL LLL EEN"},
    {"FORCE_LOCAL", false, "LLL LLL EEF"},
};

TEST_F(LoadPolicyTest, PolicyConnectionAndCopiesChooseTheSource) {
  const std::array<const char*, 3> copies = {"2", "1", nullptr};
  int downloads = 0;
  bool online = true;
  host::net::HttpClient::setTransport([&](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    ++downloads;
    if (!online) return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 0, "Could not connect", "");
    return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 200, "", "net");
  });
  for (const Row& row : ROWS) {
    std::string cells = row.cells;
    std::erase(cells, ' ');
    for (int cached = 0; cached < 3; ++cached)
      for (int embedded = 0; embedded < 3; ++embedded) {
        SCOPED_TRACE(std::string(row.policy) + (row.online ? " online" : " offline") + " cached " +
                     (copies[cached] ? copies[cached] : "absent") + " built-in " +
                     (copies[embedded] ? copies[embedded] : "absent"));
        host::system::FileLayer::removeTree(folder + "/resources");
        resetLists();
        if (copies[cached]) LocalResourceManager::saveOrUpdateFile(LIB, "cache", copies[cached]);
        if (copies[embedded])
          builtIn({{LIB, copies[embedded]}});
        else
          builtIn({});
        online = row.online;
        vantrel::app::InternetExtension::setConnectionAvaliable(row.online);
        ConnectDialog::offers().clear();
        downloads = 0;

        CoreResourceLoader loader("policy");
        loadertest::LoaderEvents events(loader);
        auto decoder = std::make_shared<loadertest::RecordingDecoder>();
        auto params = std::make_shared<ResourceLoadParams>();
        params->libId = "lib";
        params->flag = row.policy;
        params->addDecoder(decoder);
        loader.addLibWithParams(LIB, params);
        loader.start();
        ASSERT_TRUE(framesUntil([&] { return loader.isFinished() && (events.completes > 0 || !ConnectDialog::offers().empty()); })) << allLog() << hostLog();

        const char expected = cells[cached * 3 + embedded];
        const std::string got = decoder->decoded.empty() ? "F" : decoder->decoded.back() == "cache" ? "L"
                                                             : decoder->decoded.back() == "embed"  ? "E"
                                                                                                   : "N";
        EXPECT_EQ(got, std::string(1, expected));
        if (expected == 'F') {
          EXPECT_EQ(events.completes, 0);
          EXPECT_EQ(ConnectDialog::offers().size(), 1u);
          EXPECT_EQ(loader.errorItemCount(), 1u);
        } else {
          EXPECT_EQ(events.completes, 1);
          EXPECT_TRUE(ConnectDialog::offers().empty());
          EXPECT_EQ(decoder->decoded.size(), 1u);
        }
        if (expected != 'N' && row.online) { EXPECT_EQ(downloads, 0); }
        // A mobile build keeps what it downloaded, under the manifest's version.
        resetLists();
        if (expected == 'N') {
          EXPECT_EQ(LocalResourceManager::getFile(LIB), "net");
          EXPECT_EQ(LocalResourceManager::getVersion(LIB), "2");
        } else if (copies[cached]) {
          EXPECT_EQ(LocalResourceManager::getVersion(LIB), copies[cached]);
        }
        // Offline, a policy that needs the network falls back to the automatic one for good.
        if (!row.online && (std::string(row.policy) == "FORCE_NETWORK" || std::string(row.policy) == "NETWORK_CHECK_VERSION")) {
          EXPECT_EQ(params->flag, "AUTO");
        }
        vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
      }
  }
}

}  // namespace
