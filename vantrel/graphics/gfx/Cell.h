#pragma once
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"

namespace vantrel::game {
class Direction;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::gfx {

// The view of one board position in the cells layer, placed at the cell's
// centre: the cell's colour and mirror mark (looping clips of the effects
// pool, stopped until an idle animation plays them) and its picture items,
// the rune exit and the clinch links. A plain cell has no children and
// draws nothing; the checkerboard under it is the cell back's.
class Cell : public lumen::display::Sprite {
 public:
  static constexpr const char* MIRROR_CELL = "mirrorCell";
  static constexpr const char* RUNE_ESCAPE = "runeEscape";
  static constexpr const char* CLINCH = "clinch_";

  Cell(int posX, int posY);
  ~Cell() override;

  virtual void setPosX(int value) { _posX = value; }
  virtual void setPosY(int value) { _posY = value; }
  // The mirror clip, or null when the cell shows none.
  virtual pools::EffectAnimation* getMirror() const { return _mirror.get(); }
  // A colour clip id ("colorCell1") or none.
  virtual void setCellColor(const std::optional<std::string>& value);
  virtual void setMirrorVisible(bool value);
  virtual void setRuneEscapeVisible(bool value, const game::Direction* direction);
  virtual void setClinchVisible(int id, bool value);
  // The picture `id` of the stone atlas, added once and named `id`; turned
  // to the direction when one is given.
  virtual void setVisibleItem(const std::string& id, bool value, const game::Direction* direction = nullptr);
  // Play the held clip; its total time, 0 without one.
  virtual float playColor();
  virtual float playMirror();
  virtual void setVisibleColor(const std::optional<std::string>& id);
  virtual void showMirror();
  virtual void hideMirror();
  // Shows a mirror running in step with the source clip (null: nothing).
  virtual void copyMirror(lumen::display::DisplayObject* source);

  int getPosX() const { return _posX; }
  int getPosY() const { return _posY; }
  int posX() const { return _posX; }
  int posY() const { return _posY; }
  pools::EffectAnimation* colorClip() const { return _color.get(); }
  bool runeEscapeVisible() const;
  bool clinchVisible(int id) const;

  void dispose() override;

  int borderType = 0;
  bool platform = false;
  std::optional<std::string> cellColor;

 private:
  int _posX;
  int _posY;
  std::shared_ptr<pools::EffectAnimation> _color;
  std::shared_ptr<pools::EffectAnimation> _mirror;
};

}  // namespace vantrel::graphics::gfx
