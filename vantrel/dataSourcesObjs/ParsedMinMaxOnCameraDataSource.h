#pragma once

#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {

// A per-camera override of a balance entry's minimum and on-field numbers.
class ParsedMinMaxOnCameraDataSource : public foundation::Object {
 public:
  // True when every field of obj1 equals the same field of obj2.
  static bool compare(const ParsedMinMaxOnCameraDataSource& obj1, const ParsedMinMaxOnCameraDataSource& obj2) {
    return obj1.minimum == obj2.minimum && obj1.onField == obj2.onField && obj1.cameraPosX == obj2.cameraPosX &&
           obj1.cameraPosY == obj2.cameraPosY;
  }

  int minimum = 0;
  int onField = 0;
  int cameraPosX = 0;
  int cameraPosY = 0;
};

}  // namespace vantrel::dataSourcesObjs
