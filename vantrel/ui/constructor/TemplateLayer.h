#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/geom/Rectangle.h"

namespace vantrel::ui::constructor {

class TemplateTextFormat;

// One layer of a template: one display object with its placement, its
// type's data and its children.
class TemplateLayer : public foundation::Object {
 public:
  static constexpr const char* TYPE_SPRITE = "sprite";
  static constexpr const char* TYPE_BUTTON = "button";
  static constexpr const char* TYPE_CHECKBOX = "checkbox";
  static constexpr const char* TYPE_TEXT = "text";
  static constexpr const char* TYPE_IMAGE = "image";
  static constexpr const char* TYPE_SHAPE = "shape";
  static constexpr const char* TYPE_ANIMATION = "animation";
  static constexpr const char* ALIGN_TOP = "T";
  static constexpr const char* ALIGN_LEFT = "L";
  static constexpr const char* ALIGN_BOTTOM = "B";
  static constexpr const char* ALIGN_RIGNT = "R";
  static constexpr const char* ALIGN_CENTER = "C";
  static constexpr const char* TEXT_V_TOP = "_VT";
  static constexpr const char* TEXT_V_CENTER = "_VC";
  static constexpr const char* TEXT_V_BOTTOM = "_VB";
  static constexpr double ATLAS_SCALE = 1.0;
  static const std::vector<std::string>& ALIGN_TYPES();
  // Layers nested deeper than this refuse the template: a hostile file must
  // not exhaust the stack of the parse, the comparison or the build.
  static constexpr int MAX_DEPTH = 48;

  // path: the prefix the parent gives (its path and "."), none below a
  // nameless layer. depth: how deep this layer sits, 0 at the top.
  TemplateLayer(const foundation::Value& layer, const std::optional<std::string>& pathPrefix, int depth = 0);
  ~TemplateLayer() override;

  virtual void fromJsonObject(const foundation::ValueMap& layer, const std::optional<std::string>& pathPrefix);
  // The first alignment suffix of the list that occurs in the name, or "".
  virtual std::string getSubstring(const std::string& name) const;
  virtual void processSprite(const foundation::ValueMap& layer);
  virtual void processImage(const foundation::ValueMap& layer);
  virtual void processLabel(const foundation::ValueMap& layer);
  virtual void processShape(const foundation::ValueMap& layer);
  virtual void processAnimation(const foundation::ValueMap& layer);

  bool hasPath() const { return path.has_value(); }

  std::string type;
  std::string instanceName;
  std::optional<std::string> path;
  std::string animationName;
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  float alpha = 1;
  bool toggleVisiblity = false;
  bool visible = true;
  std::string hAlign = "left";
  std::string vAlign = "top";
  std::string textureName;
  bool scaling9Grid = false;
  foundation::geom::Rectangle scalingGridRect;
  double width = 0, height = 0;
  std::shared_ptr<TemplateTextFormat> textFormat;
  // Null for a layer without "layers".
  std::shared_ptr<std::vector<std::shared_ptr<TemplateLayer>>> layers;
  std::optional<std::string> customParams;
  // Tween scripts by animation name; none when the layer has none.
  foundation::Value tweenParams;

 private:
  int _depth = 0;
  std::optional<std::string> _vertAlignOverride;
};

using TemplateLayerList = std::vector<std::shared_ptr<TemplateLayer>>;

// Template value readers: a missing key or a JSON null gives the default; a
// value of another kind refuses the template.
double templateNumber(const foundation::ValueMap& map, const char* key, double fallback);
std::optional<std::string> templateText(const foundation::ValueMap& map, const char* key);

}  // namespace vantrel::ui::constructor
