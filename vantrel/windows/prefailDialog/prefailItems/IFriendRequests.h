#pragma once
#include <string>

#include "foundation/Callback.h"

namespace vantrel::windows::prefailDialog::prefailItems {

// The answer to one request to a friend.
struct FriendRequestAnswer {
  static constexpr const char* SUCCESS = "success";
  std::string result;
  bool success() const { return result == SUCCESS; }
};

// Stands in for the gift helper's requests to friends: the ask block sends
// one to a random friend and may drop its callback from the pending ones.
class IFriendRequests {
 public:
  using RequestCallback = foundation::Callback<void(const FriendRequestAnswer&)>;
  virtual ~IFriendRequests() = default;
  // May never answer (offline, a dialog in the way).
  virtual void randomRequest(const std::string& reference, const std::string& message, RequestCallback callback) = 0;
  // Every pending request with that callback drops it.
  virtual void removeCallback(const RequestCallback& callback) = 0;
};

}  // namespace vantrel::windows::prefailDialog::prefailItems
