#pragma once
#include <string>

#include "foundation/display/DisplayObject.h"

namespace foundation::display {

// Keeps no children: adding and removing are harmless no-ops and every query
// answers as for an empty container.
class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  void addChild(DisplayObject*) {}
  void addChildAt(DisplayObject*, int) {}
  void removeChild(DisplayObject*) {}
  void removeChildAt(int) {}
  bool contains(const DisplayObject*) const { return false; }
  DisplayObject* getChildAt(int) const { return nullptr; }
  DisplayObject* getChildByName(const std::string&) const { return nullptr; }
  int getChildIndex(const DisplayObject*) const { return -1; }
  int numChildren() const { return 0; }
};

}  // namespace foundation::display
