#include "vantrel/analytics/FirebaseEventSender.h"

#include "foundation/Cc.h"

namespace vantrel::analytics {

namespace {
void send(const std::string& event, const std::string& param) {
  Cc::logch("Analytics", "Firebase event: " + event + " " + param);
  FirebaseEventSender::sent().push_back({event, param});
}
}  // namespace

std::vector<FirebaseEventSender::Sent>& FirebaseEventSender::sent() {
  static std::vector<Sent> list;
  return list;
}

void FirebaseEventSender::eventStart(const std::string& actionType) { send("event_start", actionType); }
void FirebaseEventSender::gamechangeClick(int level) { send("gamechange_click", std::to_string(level)); }
void FirebaseEventSender::promoClick() { send("promo_click", std::string()); }
void FirebaseEventSender::tutorialBegin(int level) { send("tutorial_begin", std::to_string(level)); }
void FirebaseEventSender::tutorialSkip(int level) { send("tutorial_skip", std::to_string(level)); }
void FirebaseEventSender::tutorialComplete(int level) { send("tutorial_complete", std::to_string(level)); }

}  // namespace vantrel::analytics
