#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vantrel::app {

// Stands in for the device services and the analytics bridges the host
// component calls at start: simulated here, and set by tests.
class DeviceServices {
 public:
  // The device's rotation-lock answer, and what the engine was last told.
  static inline bool allowAutorotation = true;
  static inline bool autorotationApplied = false;
  static inline int autorotationUpdates = 0;
  static inline std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  static inline std::string knownAdvertisingId;
  static inline bool isIos = false;
  // The server version that network loads report.
  static inline std::string serverVersion;
  static inline bool analyticsBridgeReady = false;
  static inline bool consoleGesture = false;
  // Support logs sent, by kind.
  static inline std::vector<std::string> supportLogs;
  static inline int socialActivations = 0;

  static void requestAdvertisingIdentifier() { knownAdvertisingId = advertisingId; }
  static void updateAutorotation() {
    autorotationApplied = allowAutorotation;
    ++autorotationUpdates;
  }
  static void configureUncaughtErrors();
  // The bridge's key is never logged.
  static void initAnalyticsBridge(const std::string& id, const std::string& key) {
    analyticsBridgeReady = !id.empty() && !key.empty();
  }
  static void analyticsBridgePause(bool) {}
  static void registerConsoleGesture() { consoleGesture = true; }
  static void sendSupportLog(const std::string& kind) { supportLogs.push_back(kind); }
  static void socialActivateApp() { ++socialActivations; }
  // The engine's release of resources that nothing holds any more; done at
  // once here, as nothing is cached by the engine behind the game's back.
  static inline int unusedAssetsUnloads = 0;
  static void unloadUnusedAssets(const std::function<void()>& done) {
    ++unusedAssetsUnloads;
    if (done) done();
  }
  // The social network's answer that the game has started; no network here
  // answers at once.
  static inline int socialGameStarts = 0;
  static void socialGameStarted(const std::function<void()>& done) {
    ++socialGameStarts;
    if (done) done();
  }
  static void reset() {
    allowAutorotation = true;
    autorotationApplied = false;
    autorotationUpdates = 0;
    knownAdvertisingId.clear();
    serverVersion.clear();
    analyticsBridgeReady = false;
    consoleGesture = false;
    supportLogs.clear();
    socialActivations = 0;
    unusedAssetsUnloads = 0;
    socialGameStarts = 0;
  }
};

}  // namespace vantrel::app
