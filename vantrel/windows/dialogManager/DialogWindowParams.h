#pragma once
#include <functional>
#include <string>

#include "foundation/Object.h"

namespace vantrel::windows::dialogManager {

// The base of every dialog's parameter record: plain data that callers
// build, the manager carries unread and the window reads when it fills
// itself.
class DialogWindowParams : public foundation::Object {
 public:
  DialogWindowParams() = default;
  ~DialogWindowParams() override = default;

  // What the window calls when it has done its job (usually on closing).
  std::function<void()> callback;
  std::string title;
  std::string message;
};

}  // namespace vantrel::windows::dialogManager
