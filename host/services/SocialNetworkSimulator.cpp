/*
 * Requests and posts are recorded first, then pass through answer(), which either runs the
 * callback before returning or queues it for answerHeld(). Both kinds share one queue, so held
 * answers are released in the order they came in. The answer is picked when the call is made;
 * changing a setting later doesn't release what is held.
 */
#include "host/services/SocialNetworkSimulator.h"

#include <utility>

namespace host::services {

SocialNetworkSimulator& SocialNetworkSimulator::instance() {
  // Never destroyed: a request answered while the program exits still finds it.
  static auto* simulator = new SocialNetworkSimulator();
  return *simulator;
}

void SocialNetworkSimulator::reset() { *this = SocialNetworkSimulator(); }

// The pointer goes into the friends list, so don't keep it across setFriends() or reset().
const SocialNetworkSimulator::Friend* SocialNetworkSimulator::findFriend(const std::string& id) const {
  for (const Friend& entry : _friends)
    if (entry.id == id) return &entry;
  return nullptr;
}

void SocialNetworkSimulator::sendRequest(Request request, Done done) {
  Answer chosen = _requestAnswer;
  if (!request.to.empty()) {
    auto it = _requestAnswerTo.find(request.to.front());
    if (it != _requestAnswerTo.end()) chosen = it->second;
  }
  _requests.push_back(std::move(request));
  answer(chosen, std::move(done));
}

void SocialNetworkSimulator::post(Post post, Done done) {
  _posts.push_back(std::move(post));
  answer(_postAnswer, std::move(done));
}

void SocialNetworkSimulator::answer(Answer answer, Done done) {
  if (answer == Answer::Hold) {
    _held.push_back(std::move(done));
    return;
  }
  if (done) done(answer == Answer::Accept);
}

bool SocialNetworkSimulator::answerHeld(bool accepted) {
  if (_held.empty()) return false;
  // Off the queue before it runs, so the callback may itself call answerHeld() or send a request
  // that is held.
  Done done = std::move(_held.front());
  _held.pop_front();
  if (done) done(accepted);
  return true;
}

void SocialNetworkSimulator::openFriendsList(std::vector<std::string> preselected) {
  ++_friendsListOpened;
  _lastPreselected = std::move(preselected);
}

}  // namespace host::services
