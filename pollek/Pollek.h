#pragma once
#include <functional>
#include <memory>

#include "vantrel/app/AppBase.h"

namespace pollek {

// The title's application class: its game code, built-in resources,
// configuration, states and first state.
class Pollek : public vantrel::app::M3AppBase {
 public:
  static constexpr const char* GAME = "POLLEK";

  // The whole engine construction, then the game code.
  template <class T = Pollek>
  static std::shared_ptr<T> create() {
    auto app = AppBase::create<T>();
    setGameCode();
    return app;
  }
  // Registers Pollek under the preloader's main class name.
  static void registerMainClass();

  // The first state: "main_menu_state" on a mobile build without a social
  // login; else level 1 straight away when the last level is 1 and the
  // flag says so, else the map on the last opened location that exists,
  // walking down to 1.
  static FirstState chooseFirstState(bool loggedIn, bool isMobile, int lastLevel, bool autostart,
                                     int lastOpenedLocation, const std::function<bool(int)>& locationExists);

  void setupEmbedManager() override;
  const inject::reflection::ClassInfo* configuratorClass() const override;
  void startStateInternal() override;
  void populateGameStates() override;
  void populateTutorialStates() override;

 private:
  static void setGameCode();
};

}  // namespace pollek
