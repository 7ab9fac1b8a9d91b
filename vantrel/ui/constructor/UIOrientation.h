#pragma once
#include <memory>

#include "vantrel/ui/constructor/UIConstructor.h"

namespace foundation::events {
class Event;
}

namespace vantrel::ui::constructor {

// A screen that picks the template variant fitting the stage's shape, scales
// it to fit and does both again on every "game_resize".
class UIOrientation : public UIConstructor {
 public:
  INJECT_DECLARE();
  static constexpr double SQUARE_RATIO = 0.74;

  UIOrientation();
  ~UIOrientation() override;

  void dispose() override;
  virtual std::shared_ptr<TemplateData> selectTemplate(int width, int height);
  // Also called with null to build the screen the first time.
  virtual void onResize(foundation::events::Event* event);
  virtual void updateScale(const TemplateData& data);
  virtual bool isPortrait() const;
  virtual bool isPortraitTemplate();
  virtual void onPreResize() {}
  virtual void onPostResize(int /*width*/, int /*height*/) {}
  virtual void maxScale(double value);
  virtual void autoScale(bool value);
  virtual std::shared_ptr<TemplateData> selectMobileTemplate(int width, int height);
  virtual std::shared_ptr<TemplateData> selectSocialTemplate(int width, int height);
  // Throws "Must be overrided": every screen has at least this variant.
  virtual std::shared_ptr<TemplateData> getTemplateSocialLandscape();
  virtual std::shared_ptr<TemplateData> getTemplateSocialPortrait() { return getTemplateSocialLandscape(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobileLandscape() { return getTemplateSocialLandscape(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobileLandscape4x3() { return getTemplateMobileLandscape(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobileLandscape16x10() { return getTemplateMobileLandscape(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobilePortrait() { return getTemplateSocialPortrait(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobilePortrait3x4() { return getTemplateMobilePortrait(); }
  virtual std::shared_ptr<TemplateData> getTemplateMobilePortrait10x16() { return getTemplateMobilePortrait(); }

  double maxScale() const { return _maxScale; }
  bool autoScale() const { return _autoScale; }

 protected:
  void onResizeEvent(foundation::events::Event& event);

  bool _autoScale = false;
  double _maxScale = 2139095039.0;

 private:
  std::weak_ptr<foundation::events::EventDispatcher> _resizer;
};

}  // namespace vantrel::ui::constructor
