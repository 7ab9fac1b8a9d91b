#pragma once
#include <string>

namespace vantrel::windows::dialogItems {

// A shown reward as a dialog reads it back to fly its icon to the panels.
class IItemCount {
 public:
  virtual ~IItemCount() = default;
  virtual const std::string& iconName() const = 0;
  virtual int count() const = 0;
};

}  // namespace vantrel::windows::dialogItems
