#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::windows::dialogManager {

// One dialog request: the name, the parameter record (a DialogWindowParams
// or none) and whether it goes to the front and may open over other windows.
class DialogQueueNode : public foundation::Object {
 public:
  DialogQueueNode(std::string windowName_, std::shared_ptr<foundation::Object> windowParam_, bool top_)
      : windowName(std::move(windowName_)), windowParam(std::move(windowParam_)), top(top_) {}

  std::string windowName;
  std::shared_ptr<foundation::Object> windowParam;
  bool top = false;
};

using DialogQueueNodePtr = std::shared_ptr<DialogQueueNode>;

}  // namespace vantrel::windows::dialogManager
