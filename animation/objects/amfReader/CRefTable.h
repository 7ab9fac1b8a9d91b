#pragma once
#include <deque>
#include <string>
#include <vector>

#include "animation/objects/amfReader/CObjTraits.h"

namespace rig::objects::amfReader {

class IAmfReaderProcessor;

// The reference tables of one stream. Deques, so that entries handed out by
// reference stay put while the tables grow.
class CRefTable {
 public:
  std::deque<std::string> str;
  std::vector<IAmfReaderProcessor*> obj;  // stand-ins for objects read
  std::deque<CObjTraits> ot;
};

}  // namespace rig::objects::amfReader
