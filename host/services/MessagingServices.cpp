/*
 * Simulates two push messaging services in memory. MessagingService keeps numbered subscribers and
 * calls their handlers directly on the thread that delivers a token or message.
 * DeviceMessagingRegistrar plays back a scripted registration answer and then scripted poll
 * answers. Both keep their state in one process-wide object without a lock, so calls to each must
 * not overlap between threads.
 */
#include "host/services/MessagingServices.h"

#include <map>
#include <stdexcept>

namespace host::services {

namespace {
struct Subscriber {
  MessagingService::TokenHandler onToken;
  MessagingService::MessageHandler onMessage;
};
struct Messaging {
  std::map<int, Subscriber> subscribers;
  int next = 1;
  std::optional<std::string> token;
  std::optional<std::string> failure;
};
Messaging& messaging() {
  // Never destroyed: services may be asked while the program exits.
  static Messaging& state = *new Messaging;
  return state;
}

struct Registrar {
  std::string immediate;
  std::deque<std::string> answers;
  bool fail = false;
  int polls = 0;
};
Registrar& registrar() {
  // Never destroyed: services may be asked while the program exits.
  static Registrar& state = *new Registrar;
  return state;
}
}  // namespace

int MessagingService::subscribe(TokenHandler onToken, MessageHandler onMessage) {
  Messaging& m = messaging();
  if (m.failure) throw std::runtime_error(*m.failure);
  // Ids count up from 1 and are not reused after unsubscribe; reset() starts the count again.
  const int id = m.next++;
  m.subscribers[id] = {std::move(onToken), std::move(onMessage)};
  if (m.token) {
    // The handler may unsubscribe.
    const auto handler = m.subscribers[id].onToken;
    if (handler) handler(*m.token);
  }
  return id;
}

void MessagingService::unsubscribe(int id) { messaging().subscribers.erase(id); }
int MessagingService::subscribers() { return static_cast<int>(messaging().subscribers.size()); }
// Affects later subscribers only; deliverToken() reaches the present ones and does not store its
// token.
void MessagingService::setToken(std::optional<std::string> token) { messaging().token = std::move(token); }

void MessagingService::deliverToken(const std::string& token) {
  // Iterates over a copy, so handlers may subscribe or unsubscribe without breaking the loop. One
  // removed during the round is still called in it, and one added waits for the next delivery.
  std::map<int, Subscriber> now = messaging().subscribers;
  for (auto& [id, subscriber] : now)
    if (subscriber.onToken) subscriber.onToken(token);
}

void MessagingService::deliverMessage(const std::string& from) {
  std::map<int, Subscriber> now = messaging().subscribers;
  for (auto& [id, subscriber] : now)
    if (subscriber.onMessage) subscriber.onMessage(from);
}

void MessagingService::failWith(std::optional<std::string> message) { messaging().failure = std::move(message); }
void MessagingService::reset() { messaging() = Messaging(); }

std::string DeviceMessagingRegistrar::registerDevice() {
  if (registrar().fail) throw std::runtime_error("device messaging unavailable");
  return registrar().immediate;
}

std::string DeviceMessagingRegistrar::getRegistrationId() {
  Registrar& r = registrar();
  // Counted before the failure check, so failed polls show up in polls() as well.
  ++r.polls;
  if (r.fail) throw std::runtime_error("device messaging unavailable");
  if (r.answers.empty()) return {};
  std::string answer = r.answers.front();
  // The last answer stays in the queue: with "" and "id7" scripted, the first poll gives "" and
  // every later one "id7".
  if (r.answers.size() > 1) r.answers.pop_front();
  return answer;
}

void DeviceMessagingRegistrar::simulate(std::string immediate, std::deque<std::string> polls, bool fail) {
  // Replaces the whole script and sets the poll count back to zero.
  registrar() = Registrar{std::move(immediate), std::move(polls), fail, 0};
}
int DeviceMessagingRegistrar::polls() { return registrar().polls; }
void DeviceMessagingRegistrar::reset() { registrar() = Registrar(); }

}  // namespace host::services
