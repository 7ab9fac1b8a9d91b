#pragma once
#include <memory>

namespace vantrel::utils {

// Hook for rounding a friend's photo; pictures are shown as they come here.
class PhotoUtil {
 public:
  template <class Picture>
  static std::shared_ptr<Picture> roundPhoto(std::shared_ptr<Picture> picture, int /*size*/,
                                             double /*radius*/, bool /*shadow*/) {
    return picture;
  }
};

}  // namespace vantrel::utils
