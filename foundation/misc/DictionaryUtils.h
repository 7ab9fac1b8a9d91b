#pragma once

namespace vantrel::misc {

class DictionaryUtils {
 public:
  // Removes every entry of the map.
  template <class Map>
  static void clear(Map& map) {
    map.clear();
  }
};

}  // namespace vantrel::misc
