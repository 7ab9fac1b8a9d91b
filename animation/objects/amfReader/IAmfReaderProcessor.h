#pragma once
#include <cstdint>
#include <string>

namespace rig::objects::amfReader {

// Receives the members and arrays of the node being read. onKeyFound must
// consume exactly the member's value; onArrayFound exactly n values.
class IAmfReaderProcessor {
 public:
  virtual ~IAmfReaderProcessor() = default;
  virtual void onKeyFound(const std::string& key) = 0;
  virtual void onArrayFound(std::int32_t length) = 0;
};

}  // namespace rig::objects::amfReader
