#pragma once
#include <string>
#include <vector>

namespace rig::objects::amfReader {

// The traits of an AMF3 object: dynamic, externalizable, class name and
// sealed member names in order.
class CObjTraits {
 public:
  bool dyn = false;
  bool ext = false;
  std::string name;
  std::vector<std::string> keys;
};

}  // namespace rig::objects::amfReader
