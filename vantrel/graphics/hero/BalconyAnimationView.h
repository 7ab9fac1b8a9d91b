#pragma once
#include <string>

#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::graphics::hero {

// A balcony scene clip that holds a hero in its "conteiner" slot and can
// switch its lights. Nothing in the game builds one yet.
class BalconyAnimationView : public loader::RigAnimationClip {
 public:
  static constexpr const char* HERO_CONTAINER_NAME = "conteiner";

  BalconyAnimationView();
  ~BalconyAnimationView() override;

  bool initialize(std::shared_ptr<rig::factory::BaseFactory> factory, const std::string& skeletonName,
                  const foundation::Value& additionalArguments = foundation::Value(),
                  const std::vector<std::string>* animationsList = nullptr, bool isMesh = false) override;
  virtual bool isProtagonist() const;
  virtual bool isAntagonist() const;
  virtual lumen::display::Sprite* getHeroContainer();
  // "on" or "off", once.
  virtual void toggleLights(bool on);

 private:
  std::string _heroClassName;
};

}  // namespace vantrel::graphics::hero
