#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"

namespace lumen::display {
class Image;
}
namespace vantrel::game {
class Direction;
}

namespace vantrel::graphics::gfx {

// The view of one board position in the cells layer: the cell's colour,
// mirror and rune-escape marks, placed at the cell's centre. A plain cell
// has no children and draws nothing; the checkerboard under it is the cell
// back's.
class Cell : public lumen::display::Sprite {
 public:
  Cell(int posX, int posY);
  ~Cell() override;

  int posX() const { return _posX; }
  int posY() const { return _posY; }
  void setPosX(int value) { _posX = value; }
  void setPosY(int value) { _posY = value; }

  // A colour name (e.g. "colorCell1") or none.
  virtual void setCellColor(const std::optional<std::string>& name);
  virtual void setMirrorVisible(bool value);
  virtual void setRuneEscapeVisible(bool value, const game::Direction* direction);
  virtual void setClinchVisible(int id, bool value);
  // The mirror clip, or null when the cell shows none.
  virtual lumen::display::DisplayObject* getMirror() const;
  // Shows a mirror like the given clip (null: none).
  virtual void copyMirror(lumen::display::DisplayObject* clip);

  bool runeEscapeVisible() const;
  bool clinchVisible(int id) const;

  int borderType = 0;
  bool platform = false;
  std::optional<std::string> cellColor;

 private:
  void show(std::shared_ptr<lumen::display::Image>& slot, const std::string& region, bool visible);

  int _posX;
  int _posY;
  std::shared_ptr<lumen::display::Image> _color;
  std::shared_ptr<lumen::display::Image> _mirror;
  std::shared_ptr<lumen::display::Image> _runeEscape;
  std::map<int, bool> _clinches;
};

}  // namespace vantrel::graphics::gfx
