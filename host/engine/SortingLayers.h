#pragma once
#include <string>
#include <vector>

#include "foundation/errors/Error.h"

namespace host::engine {

// Asking for more sorting layers than the project has, or for an id it does
// not have: drawing on would put layers in a wrong order.
class SortingLayerError : public foundation::errors::Error {
 public:
  using Error::Error;
};

// The project's list of sorting layers, drawn in list order: 128 layers, the
// first named "Default" with id 0. Ids are not positions: ask for both.
class SortingLayers {
 public:
  static constexpr int COUNT = 128;

  // Ids in drawing order.
  static const std::vector<int>& ids();
  // The id at a position; SortingLayerError past the last layer.
  static int idAt(int index);
  // The position of an id, or -1.
  static int indexOf(int id);
  static const std::string& nameAt(int index);
};

}  // namespace host::engine
