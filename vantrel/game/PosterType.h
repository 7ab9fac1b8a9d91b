#pragma once
#include <string>
#include <string_view>

#include "vantrel/game/data/Size.h"

namespace vantrel::game {

// The poster sizes level data can name. Static instances compared by address.
class PosterType {
 public:
  static const PosterType* const POSTER1x2;
  static const PosterType* const POSTER2x3;
  static const PosterType* const POSTER2x4;
  static const PosterType* const POSTER3x5;
  static const PosterType* const POSTER3x6;
  static const PosterType* const POSTER2x1;
  static const PosterType* const POSTER3x2;
  static const PosterType* const POSTER4x2;
  static const PosterType* const POSTER5x3;
  static const PosterType* const POSTER6x3;

  PosterType(std::string name, const data::Size& size);
  PosterType(const PosterType&) = delete;
  PosterType& operator=(const PosterType&) = delete;
  virtual ~PosterType() = default;

  virtual const std::string& name() const { return _name; }
  virtual const data::Size& size() const { return _size; }

  // Null for any other name.
  static const PosterType* getPosterType(std::string_view name);
  // Writes -1 x -1 into `size`, then the type's size when the name is one.
  static void setSizeByItemName(std::string_view name, data::Size& size);

 private:
  std::string _name;
  data::Size _size;
};

}  // namespace vantrel::game
