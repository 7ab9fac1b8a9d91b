#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/system/SimulatedBilling.h"
#include "host/system/SimulatedRewardedVideo.h"

namespace vantrel::net {
class ApiNode;
}

namespace vantrel::services {

// Error texts that are known and harmless.
class NativeAppHelper {
 public:
  static bool isSkipError(const std::string& error) {
    return error.find("Char.MaxValue or less than Char.MinValue") != std::string::npos;
  }

  // --- Device facts the server connector and its calls read. Stand in for
  // the device services; tests set them.
  static bool& internetAvailable() {
    static bool value = true;
    return value;
  }
  static bool isInternetAvailable() { return internetAvailable(); }
  static std::string& deviceId() {
    static std::string value = "device";
    return value;
  }
  static std::string getDeviceId() { return deviceId(); }
  static std::string& deviceLang() {
    static std::string value = "en";
    return value;
  }
  static std::string getDeviceLang() { return deviceLang(); }
  // No push messaging in this build: the token is always empty.
  static std::string getPushToken() { return std::string(); }
  // The log archive kept from a run that crashed.
  static std::optional<std::string>& oldLog() {
    static std::optional<std::string> value;
    return value;
  }
  static bool hasOldLog() { return oldLog().has_value(); }
  static std::optional<std::string> getOldLog() { return oldLog(); }
  static void deleteOldErrorLog() { oldLog().reset(); }
  // The social network's access token, absent without a network login.
  static std::optional<std::string>& socialAccessToken() {
    static std::optional<std::string> value;
    return value;
  }
  // --- end of the connector's device facts.

  // No Ogg playback on this platform.
  static bool isSupportOgg() { return false; }
};

// Stands in for the support-log sender: records what it was asked to send.
class SupportUtil {
 public:
  struct Sent {
    std::string type;
    bool withScreenshot;
  };
  static void sendLog(const std::string& type, bool withScreenshot) { sent().push_back({type, withScreenshot}); }
  static std::vector<Sent>& sent() {
    static std::vector<Sent> list;
    return list;
  }
};

// Stands in for the connect dialog of the map menu: the player retries a
// failed call or gives it up.
class ConnectDialog {
 public:
  static void showOnWebError(const std::shared_ptr<net::ApiNode>& node) { shown().push_back(node); }
  static std::vector<std::shared_ptr<net::ApiNode>>& shown() {
    static std::vector<std::shared_ptr<net::ApiNode>> list;
    return list;
  }
  // Opens instead of what was asked while the server connector is offline.
  static bool showIfOffline() {
    if (!offline()) return false;
    ++offlineShown();
    return true;
  }
  static bool& offline() {
    static bool value = false;
    return value;
  }
  static int& offlineShown() {
    static int count = 0;
    return count;
  }

  // Asks the player to restore the connection: OK runs onOk, closing runs
  // onCancel. The stand-in keeps each offer until it is answered.
  struct Offer {
    std::function<void()> onOk;
    std::function<void()> onCancel;
  };
  static void show(std::function<void()> onOk, std::function<void()> onCancel) {
    offers().push_back({std::move(onOk), std::move(onCancel)});
  }
  static std::vector<Offer>& offers() {
    static std::vector<Offer> list;
    return list;
  }
  // The player answers the oldest offer; false when none is open.
  static bool answer(bool ok) {
    if (offers().empty()) return false;
    Offer offer = std::move(offers().front());
    offers().erase(offers().begin());
    if (ok && offer.onOk) offer.onOk();
    if (!ok && offer.onCancel) offer.onCancel();
    return true;
  }
};

// The rewarded-video adverts, over the build's one simulated provider.
class VideoAdManager {
 public:
  // Whether the provider has a video ready; tests set it.
  static bool& available() { return host::system::SimulatedRewardedVideo::instance().ready(); }
  bool isAvaliable() const { return available(); }
  // Shows a video: `done` learns whether it was watched to the end, the
  // provider's name and the transaction the server is asked to confirm.
  using Shown = std::function<void(bool completed, const std::string& provider, const std::string& transactionId)>;
  void showVideo(Shown done) const {
    auto& provider = host::system::SimulatedRewardedVideo::instance();
    const std::string name = provider.provider();
    provider.show([done = std::move(done), name](host::system::SimulatedRewardedVideo::Ending ending, const std::string& id) {
      if (done) done(ending == host::system::SimulatedRewardedVideo::Ending::Completed, name, id);
    });
  }
};

// Stands in for the social layer: whether its network sells coins and
// whether the player has friends there.
class SocialApi {
 public:
  static bool& billingSupported() {
    static bool value = false;
    return value;
  }
  static bool isBillingSupported() { return billingSupported(); }
  // The player has friends in the network.
  static bool& friends() {
    static bool value = false;
    return value;
  }
  static bool haveFriends() { return friends(); }
  // --- Billing start as the connection recovery and the shop windows ask
  // for it: the simulated store, which answers "complete" or "error" on
  // billingEvents().
  static bool& billingReady() {
    static bool value = false;
    return value;
  }
  static bool isBillingReady() { return billingReady(); }
  static int& billingStarts() {
    static int count = 0;
    return count;
  }
  static void initBilling() {
    ++billingStarts();
    auto& store = host::system::SimulatedBilling::instance();
    store.start();
    if (store.ready()) billingReady() = true;
  }
  static foundation::events::EventDispatcher& billingEvents() { return host::system::SimulatedBilling::instance(); }
  // --- end of billing start.
};

}  // namespace vantrel::services
