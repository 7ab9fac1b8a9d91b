#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/ui/constructor/TemplateLayer.h"

namespace vantrel::ui::constructor {

class TemplateDifferense;

// One template file of a library, parsed on first use and shared by every
// screen that builds from it.
class TemplateData : public foundation::Object {
 public:
  TemplateData(std::string libName, std::string templateName);
  ~TemplateData() override;

  // Parses once, taking the text from the template registry. A failure
  // throws and leaves the template unparsed.
  virtual void initilize();
  virtual void initilizeFromJson(const std::string& json);
  virtual void fromJsonObject(const foundation::ValueMap& root);
  // Fills the sets with what a switch from previous (null: nothing built) to
  // this template changes. The caller resets them first.
  virtual void difference(TemplateDifferense& result, const TemplateData* previous) const;
  virtual void nullDifference(TemplateDifferense& result, const TemplateLayerList* layers) const;
  virtual void calcDifference(TemplateDifferense& result, const TemplateLayerList* oldLayers,
                              const TemplateLayerList* newLayers) const;
  virtual const std::string& name() const { return _templateName; }

  const std::string& libName() const { return _libName; }
  bool initilized() const { return _initilized; }

  TemplateLayerList layers;
  float canvasWidth = 0, canvasHeight = 0;
  float mobileCanvasWidth = 0, mobileCanvasHeight = 0;

 private:
  std::string _libName;
  std::string _templateName;
  bool _initilized = false;
};

}  // namespace vantrel::ui::constructor
