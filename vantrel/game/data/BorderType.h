#pragma once

namespace vantrel::game::data {

// Values of a cell's border type: 0 the default border, any other the small one.
class BorderType {
 public:
  static constexpr int DEFAULT = 0;
  static constexpr int SMALL = 1;

  BorderType() = default;
};

}  // namespace vantrel::game::data
