#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host::services {

// The social network of a build without one: a fixed list of friends with
// their photo addresses, requests to friends and wall posts, each answered
// as a run or a test set it, at once or when it releases the answer. Nothing
// here is random: the same settings give the same answers.
class SocialNetworkSimulator {
 public:
  struct Friend {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string photo;
    bool inGame = true;
  };
  // How the network answers: accepted, refused (the player closed the
  // request box) or not at all until answerHeld().
  enum class Answer { Accept, Refuse, Hold };
  using Done = std::function<void(bool accepted)>;

  struct Request {
    std::vector<std::string> to;
    std::string message;
    std::string key;
    std::string reference;
    bool forceBox = false;
  };
  struct Post {
    std::string text;
    std::string attachment;
  };

  static SocialNetworkSimulator& instance();

  // No friends, no player, everything accepted, nothing kept.
  void reset();

  void setPlayer(Friend player) { _player = std::move(player); }
  const Friend& player() const { return _player; }
  void setFriends(std::vector<Friend> friends) { _friends = std::move(friends); }
  const std::vector<Friend>& friends() const { return _friends; }
  // The friend of the id; null when there is none.
  const Friend* findFriend(const std::string& id) const;

  // How requests are answered: by default, or for one addressee.
  void answerRequests(Answer answer) { _requestAnswer = answer; }
  void answerRequestsTo(const std::string& friendId, Answer answer) { _requestAnswerTo[friendId] = answer; }
  void answerPosts(Answer answer) { _postAnswer = answer; }

  // Sends a request; answered as set (a request to several friends takes
  // the answer set for its first one).
  void sendRequest(Request request, Done done);
  void post(Post post, Done done);
  // Answers the oldest held request or post; false when none waits.
  bool answerHeld(bool accepted);
  std::size_t held() const { return _held.size(); }

  const std::vector<Request>& requests() const { return _requests; }
  const std::vector<Post>& posts() const { return _posts; }
  // Times the network's friends list dialog was opened, with the ids preselected last.
  int friendsListOpened() const { return _friendsListOpened; }
  const std::vector<std::string>& lastPreselected() const { return _lastPreselected; }
  void openFriendsList(std::vector<std::string> preselected);

 private:
  void answer(Answer answer, Done done);

  Friend _player;
  std::vector<Friend> _friends;
  Answer _requestAnswer = Answer::Accept;
  Answer _postAnswer = Answer::Accept;
  std::map<std::string, Answer> _requestAnswerTo;
  std::vector<Request> _requests;
  std::vector<Post> _posts;
  std::deque<Done> _held;
  int _friendsListOpened = 0;
  std::vector<std::string> _lastPreselected;
};

}  // namespace host::services
