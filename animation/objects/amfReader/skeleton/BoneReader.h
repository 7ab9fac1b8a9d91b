/*
 * Declares the reader for one bone element, reused by ArmatureReader for each bone of a list.
 */
#pragma once
#include <memory>

#include "animation/objects/amfReader/BaseAmfReader.h"

namespace rig::objects {
class BoneData;
}

namespace rig::objects::amfReader::skeleton {

class BoneReader : public BaseAmfReader {
 public:
  explicit BoneReader(AmfReader* reader) : BaseAmfReader(reader) {}

  // A fresh bone: inherits rotation and scale, length NaN.
  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // Valid after startRead; the next startRead replaces the object but leaves this one to its
  // holder.
  std::shared_ptr<BoneData> getBoneData() const { return _data; }

 private:
  std::shared_ptr<BoneData> _data;
};

}  // namespace rig::objects::amfReader::skeleton
