#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "display/events/Event.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace dialogtest {

// Hears what the manager plays.
class RecordingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played->push_back("sound " + id); }
  std::vector<std::string>* played = nullptr;
};

// The display list, the application's layers over the test stage, the bus
// the dialog events go out on, and one journal for the events, the sounds and
// the stage's wheel switches in the order they happen.
struct DialogTest : uitest::UiTest {
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  std::shared_ptr<lumen::display::Sprite> wheelListener = std::make_shared<lumen::display::Sprite>();
  std::vector<std::string> journal;

  void SetUp() override {
    // The tween clock starts afresh on this test's display list.
    tween::Tween::destroy();
    UiTest::SetUp();
    bus = std::make_shared<foundation::events::EventDispatcher>();
    wheelListener = std::make_shared<lumen::display::Sprite>();
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
    layers->uiLayer->addChild(wheelListener);
    sounds->played = &journal;
    for (const char* type : {"scroll_disable", "scroll_enable"})
      wheelListener->addEventListener(type, lumen::events::EventListener::lambda([this](lumen::events::Event* e) {
                                        journal.push_back(e->type());
                                      }));
    using vantrel::windows::dialogManager::DialogEvent;
    for (const char* type : {DialogEvent::CREATE_DIALOG, DialogEvent::OPEN_DIALOG, DialogEvent::CLOSE_DIALOG})
      bus->addEventListener(type, foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                              auto& event = static_cast<DialogEvent&>(e);
                              journal.push_back(e.type() + " " + event.queueNode->windowName);
                            }));
  }
  void TearDown() override {
    if (layers) layers->removeFromParent();
    layers.reset();
    UiTest::TearDown();
    tween::Tween::destroy();
  }
  void wire(vantrel::windows::dialogManager::DialogManager& manager) {
    manager.ed = bus.get();
    manager.soundManager = sounds.get();
  }
  // Frames for that many seconds of the tween clock.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) scene.frame(1.0 / 60);
  }
  std::string journalText() const {
    std::string out;
    for (const auto& line : journal) out += (out.empty() ? "" : " | ") + line;
    return out;
  }
};

}  // namespace dialogtest
