#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace host::services {

// The store's push messaging service: a token and incoming messages reach
// the subscribers through its two events. Simulated: tests and the desktop
// build decide what it hands out.
class MessagingService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from)>;

  // Throws std::runtime_error when the simulation says the service fails.
  static int subscribe(TokenHandler onToken, MessageHandler onMessage);
  static void unsubscribe(int id);
  static int subscribers();

  // --- Simulation.
  // A token handed to every new subscriber at once (none: no token).
  static void setToken(std::optional<std::string> token);
  static void deliverToken(const std::string& token);
  static void deliverMessage(const std::string& from);
  static void failWith(std::optional<std::string> message);
  static void reset();
};

// The second store's device messaging: a registration that answers at once
// or later; later answers are asked for again (`getRegistrationId`).
class DeviceMessagingRegistrar {
 public:
  // The id, or empty while it is not known yet. Throws std::runtime_error
  // when the simulation says the service fails.
  static std::string registerDevice();
  static std::string getRegistrationId();

  // --- Simulation: the answer of the registration, then the answers of
  // the polls in order (the last one repeats).
  static void simulate(std::string immediate, std::deque<std::string> polls, bool fail = false);
  static int polls();
  static void reset();
};

}  // namespace host::services
