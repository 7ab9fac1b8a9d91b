#pragma once
#include <string>

#include "vantrel/windows/dialogItems/RequirementCount.h"

namespace vantrel::windows::prefailDialog::prefailItems {

// What is left of a nearly met goal: a plain count whose icon pulses until
// the count is disposed.
class AnimatedRequirementCount : public dialogItems::RequirementCount {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "TargetItem.json";
  static constexpr float PULSE_DURATION = 0.7f;
  static constexpr double PULSE_SCALE = 0.1;

  AnimatedRequirementCount();
  ~AnimatedRequirementCount() override;

  void dispose() override;
  // The type is ignored: the count is always plain.
  void setContent(int count, const std::string& iconName, const std::string& type = "") override;
  std::string getTemplateName() const override { return TEMPLATE_NAME; }
  virtual void playAnimation();
  virtual void scaleDownAnimation();

 protected:
  explicit AnimatedRequirementCount(Deferred d) : RequirementCount(d) {}
  void stopPulse();
  void startPulse();

  double _iconStartScaleX = 1;
  double _iconStartScaleY = 1;
};

// A boss goal's count: what is left as a percentage.
class BossAnimatedRequirementCount : public AnimatedRequirementCount {
 public:
  INJECT_DECLARE();
  BossAnimatedRequirementCount();
  void setContent(int count, const std::string& iconName, const std::string& type = "") override;
};

}  // namespace vantrel::windows::prefailDialog::prefailItems
