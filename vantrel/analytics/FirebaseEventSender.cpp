/*
 * Records each event as a name and one text parameter. The public methods only format their
 * arguments; send then logs the pair and appends it to the list that sent returns.
 */
#include "vantrel/analytics/FirebaseEventSender.h"

#include "foundation/Cc.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"

namespace vantrel::analytics {

namespace {
void send(const std::string& event, const std::string& param) {
  Cc::logch("Analytics", "Firebase event: " + event + " " + param);
  FirebaseEventSender::sent().push_back({event, param});
}
}  // namespace

std::vector<FirebaseEventSender::Sent>& FirebaseEventSender::sent() {
  // The list is created on first use and lives until the program ends. It is returned by
  // reference, so a caller can also empty it; nothing here trims it.
  static std::vector<Sent> list;
  return list;
}

void FirebaseEventSender::eventStart(const std::string& actionType) { send("event_start", actionType); }
void FirebaseEventSender::gamechangeClick(int level) { send("gamechange_click", std::to_string(level)); }
void FirebaseEventSender::promoClick() { send("promo_click", std::string()); }
void FirebaseEventSender::tutorialBegin(int level) { send("tutorial_begin", std::to_string(level)); }
void FirebaseEventSender::tutorialSkip(int level) { send("tutorial_skip", std::to_string(level)); }
void FirebaseEventSender::tutorialComplete(int level) { send("tutorial_complete", std::to_string(level)); }
void FirebaseEventSender::firstLose(int level) { send("first_lose", std::to_string(level)); }
void FirebaseEventSender::firstDie(int level) { send("first_die", std::to_string(level)); }
void FirebaseEventSender::livesBought(const std::string& item) {
  // Without a repository or a user the level is reported as 0, so the event is still sent.
  auto* repository = domain::M3Repository::getInstance();
  const auto* user = repository ? repository->user() : nullptr;
  send("lives_bought", item + " " + std::to_string(user ? user->lastPlayLevel() : 0));
}
void FirebaseEventSender::openBonusLocation(int location) {
  send("select_content", "bonus_location " + std::to_string(location));
}
void FirebaseEventSender::postScore(int level, const std::string& character, int score) {
  // Level 7, "cat" and 250 give "7 cat 250"; a score of 0 gives "7 cat".
  send("post_score", std::to_string(level) + " " + character + (score > 0 ? " " + std::to_string(score) : std::string()));
}

}  // namespace vantrel::analytics
