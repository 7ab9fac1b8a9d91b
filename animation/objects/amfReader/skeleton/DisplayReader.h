#pragma once
#include <memory>

#include "animation/objects/RigTransform.h"
#include "animation/objects/amfReader/BaseAmfReader.h"
#include "foundation/geom/Point.h"

namespace rig::objects {
class DisplayData;
}

namespace rig::objects::amfReader::skeleton {

class DisplayReader : public BaseAmfReader {
 public:
  explicit DisplayReader(AmfReader* reader) : BaseAmfReader(reader) {}

  void startRead();
  void onKeyFound(const std::string& key) override;
  void onArrayFound(std::int32_t length) override;
  // Builds the display's matrix from what its transform held, and gives it
  // a pivot of its own when the pivot read is not (0, 0).
  std::shared_ptr<DisplayData> getDisplayData() const;

  static RigTransform tempTransform;
  static foundation::geom::Point tempPoint;

 private:
  std::shared_ptr<DisplayData> _data;
};

}  // namespace rig::objects::amfReader::skeleton
