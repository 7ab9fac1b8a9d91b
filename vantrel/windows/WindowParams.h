#pragma once
#include <functional>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::windows {

// What the error dialog shows; its button runs the callback.
class ErrorDialogWindowParams : public foundation::Object {
 public:
  std::function<void()> callback;
  std::string title;
  std::string message;
  foundation::Value error;
  std::string place;
};

// What the update popup shows.
class GameUpdateParams : public foundation::Object {
 public:
  std::string title;
  std::string message;
  std::string buttonText;
  std::string type;
  bool forced = false;
};

// What the coin shop calls with the bought item when it closes.
class ShopCoinsWindowParams : public foundation::Object {
 public:
  std::function<void(const foundation::Value& item)> onClose;
};

}  // namespace vantrel::windows
