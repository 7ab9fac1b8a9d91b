#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/Ticker.h"

namespace vantrel::services {

using TokenCallback = std::function<void(const std::string& token)>;

// Registration through the store's push messaging service.
class FirebaseNotificationRegistration {
 public:
  ~FirebaseNotificationRegistration();
  void registerToken(TokenCallback callback);
  void removeCallback();
  bool waiting() const { return static_cast<bool>(_callback); }

 private:
  void onTokenReceived(const std::string& token);
  void onMessageReceived(const std::string& from);

  TokenCallback _callback;
  int _subscription = 0;
};

// Registration through the second store's device messaging. An id that is
// not known at once is asked for again once a frame until it comes.
class ADMNotificationRegistration {
 public:
  ~ADMNotificationRegistration();
  void RegisterToken(TokenCallback callback);
  void removeCallback();
  // One poll of the registration id.
  void poll();
  bool waiting() const { return static_cast<bool>(_callback); }

 private:
  void stopPolling();

  static TokenCallback _callback;
  Ticker::Callback _frame;
};

// Push registration and the game's local device notifications.
class Notifications {
 public:
  Notifications() = delete;
  static void registerForNotifications(TokenCallback callback);
  static void removeCallback();
  static void setNotification(int id, double delay, const std::string& title, const std::string& message);
  static void cancelNotifications(const std::vector<int>& ids);
  static void clearNotificationBadge() {}

  static FirebaseNotificationRegistration* firebase() { return _firebaseRegistator.get(); }
  static ADMNotificationRegistration* adm() { return _admRegistator.get(); }
  // Drops both registrations (a restart).
  static void reset();

  // The local notifications scheduled and cancelled, as the device services
  // were asked (seconds, whole).
  struct Scheduled {
    int id;
    int seconds;
    std::string title, message;
  };
  static std::vector<Scheduled>& scheduled();
  static std::vector<int>& cancelled();

 private:
  static std::unique_ptr<FirebaseNotificationRegistration> _firebaseRegistator;
  static std::unique_ptr<ADMNotificationRegistration> _admRegistator;
};

// The part of the notifications manager the start-up uses.
class NotificationsManager {
 public:
  static NotificationsManager* getInstance();
  static void destroyInstance();
  // The token, or empty when there is none, goes to `callback`.
  void registerForRemoteNotifications(TokenCallback callback);
  ~NotificationsManager();
};

}  // namespace vantrel::services
