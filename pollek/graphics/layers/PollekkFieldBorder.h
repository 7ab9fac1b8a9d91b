#pragma once
#include <string>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/FieldBorder.h"

namespace pollek::graphics::layers {

// The title's board frame: its five pieces (edge line, inner and outer
// corner, and the line and outer corner of cells of border type 1), and
// platforms counted as empty so that the frame closes around them.
class PollekkFieldBorder : public vantrel::graphics::layers::FieldBorder {
 public:
  static constexpr const char* LINE_REGION = "border/line";
  static constexpr const char* CORNER_IN_REGION = "border/corner_in";
  static constexpr const char* CORNER_OUT_REGION = "border/corner_out";
  static constexpr const char* LINE_SECOND_REGION = "line_second";
  static constexpr const char* CORNER_OUT_SECOND_REGION = "corner_out_second";

  PollekkFieldBorder();
  ~PollekkFieldBorder() override;

  // A piece whose picture the board atlas lacks is not configured (the
  // picture loader logs the region).
  void initElementsConfigs() override;
  bool getNeedCheckCorner(int x, int y) override;
  char getKeyNeighbourCorner(int x, int y) override;

  // The board atlas regions the frame draws.
  static const std::vector<std::string>& regionIds();

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::graphics::layers
