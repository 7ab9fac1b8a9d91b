// Reads arbitrary bytes as the game server's reply to a batch of queued
// calls, on a mobile or a web build (first byte; its other bits add the
// login, a level's end, the shop and receipt check, and the mail calls). Processing never throws or
// crashes, the connector is idle afterwards, and a reply that is not a JSON
// object leaves no saved reply behind.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/Cc.h"
#include "host/net/HttpClient.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/net/methods/BillingMethods.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/net/methods/MailMethods.h"
#include "vantrel/net/methods/UserMethods.h"
#include "vantrel/services/CoroutineScheduler.h"

using vantrel::domain::LocalDataHelper;
using vantrel::domain::LocalDataProcessor;
using namespace vantrel::net;

namespace {

std::string g_body;

// A transfer that is over at once with the fuzzed body.
class CannedRequest : public host::net::HttpRequest {
 public:
  explicit CannedRequest(host::net::HttpRequestSpec spec) : HttpRequest(std::move(spec), NoTransfer{}) {
    finish(200, "", g_body, {});
  }
};

void once() {
  static bool done = [] {
    char pattern[] = "/tmp/m3-fuzz-reply-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    host::system::DataFolder::setInternalPath(pattern);
    LocalDataHelper::resetPath();
    LocalDataProcessor::enabled = true;
    Cc::setMuted(true);
    host::net::HttpClient::setTransport(
        [](host::net::HttpRequestSpec spec) { return std::make_shared<CannedRequest>(std::move(spec)); });
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  once();
  if (size == 0) return 0;
  const bool mobile = data[0] & 1;
  g_body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  vantrel::PlatformInfo::setGameRunType(mobile ? "mobile" : "canvas");
  LocalDataProcessor::resetCache();
  host::system::FileLayer::removeTree(LocalDataHelper::PATH());

  ApiConnector* connector = ApiConnector::getInstance();
  connector->configure(std::string("fuzz-token"), std::string("https://fuzz.invalid/m3api/"), mobile);
  connector->setup();
  int answered = 0;
  const auto count = [&answered](const ServerResponse&) { ++answered; };
  connector->call(std::make_shared<methods::MethodConfigGame>(), count);
  if (data[0] & 2) connector->call(std::make_shared<methods::MethodUserSetLanguage>("de"), count);
  connector->call(std::make_shared<methods::MethodUserSetSoundSettings>(true, false), count);
  if (data[0] & 4) connector->call(std::make_shared<methods::MethodMobileLogin>(), count);
  if (data[0] & 8) {
    // A level's end against a local player whose level 2 waits: the reply
    // check reads "ended" and may open the next level.
    auto* store = vantrel::domain::M3LocalUserDataProcessor::getInstance();
    store->loadFromResponse(vantrel::misc::JsonCodec::jsonDecode(
                                R"({"response":{"lives":{"lives":3,"maxLives":5},"boosters":{"wand":1},"currency":{"coins":5},
                                    "locations":[{"location":1}],"levels":[{"level":2,"completed":0}]}})"),
                            false);
    connector->call(std::make_shared<methods::MethodLevelEnd>(2, 100, 1, false, 0), count);
    connector->call(std::make_shared<methods::MethodLocationCatShowed>(1), count);
  }
  if (data[0] & 16) {
    vantrel::PlatformInfo::setSocialPlatform("GP");
    connector->call(std::make_shared<methods::MethodBillingGetMobileShopData>("FB", 1), count);
    connector->call(std::make_shared<methods::MethodBillingVerificatePurchase>(
                        "gems", "receipt", host::system::StoreProductMeta{1.5, "EUR"}),
                    count);
  }
  if (data[0] & 32) {
    connector->call(std::make_shared<methods::MethodMailCheck>(false), count);
    connector->call(std::make_shared<methods::MethodMailSendGift>("FB", "f", "Life", 1), count);
    connector->call(std::make_shared<methods::MethodClaimDailyBonusReward>(), count);
  }
  connector->flush();
  // The request leaves through a network item that the frame's routines
  // advance; each frame here is a quarter second of game time so that the
  // retries' waits run out within the loop.
  auto& routines = vantrel::services::CoroutineScheduler::instance();
  double time = routines.currentTime();
  std::int64_t frame = routines.currentFrame();
  for (int step = 0; step < 400 && connector->isWaiting(); ++step) {
    connector->advanceTime(0.25f);
    time += 0.25;
    routines.update(++frame, time);
  }
  if (connector->isWaiting()) std::abort();

  bool object = false;
  try {
    object = vantrel::misc::JsonCodec::jsonDecode(g_body).isMap() && vantrel::misc::JsonCodec::lastDecodeSuccessful();
  } catch (const std::exception&) {
  }
  if (!object && LocalDataHelper::savedFileExists("config.game", LocalDataProcessor::DOMAIN_COMMANDS)) std::abort();

  connector->destroy();
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  return 0;
}
