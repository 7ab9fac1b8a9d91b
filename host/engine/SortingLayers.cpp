#include "host/engine/SortingLayers.h"

namespace host::engine {

namespace {
// Ids are not positions (as in an engine project whose layers were
// reordered), so that code mixing the two shows up.
constexpr int FIRST_ID = 1000;

struct Table {
  std::vector<int> ids;
  std::vector<std::string> names;
  Table() {
    for (int i = 0; i < SortingLayers::COUNT; ++i) {
      ids.push_back(i == 0 ? 0 : FIRST_ID + i);
      names.push_back(i == 0 ? std::string("Default") : "Layer " + std::to_string(i));
    }
  }
};

const Table& table() {
  static const Table* t = new Table;  // never destroyed
  return *t;
}
}  // namespace

const std::vector<int>& SortingLayers::ids() { return table().ids; }

int SortingLayers::idAt(int index) {
  if (index < 0 || index >= COUNT) {
    throw SortingLayerError("Sorting layer " + std::to_string(index) + " asked for, but the project has only " +
                            std::to_string(COUNT) + " sorting layers: too many layers on the stage");
  }
  return table().ids[index];
}

int SortingLayers::indexOf(int id) {
  if (id == 0) return 0;
  const int index = id - FIRST_ID;
  return index > 0 && index < COUNT ? index : -1;
}

const std::string& SortingLayers::nameAt(int index) { return table().names.at(index); }

}  // namespace host::engine
