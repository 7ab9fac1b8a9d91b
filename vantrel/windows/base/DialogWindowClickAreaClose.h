#pragma once
#include <memory>
#include "vantrel/windows/base/DialogWindowLumen.h"

namespace lumen::display {
class Stage;
}
namespace lumen::events {
class Event;
}

namespace vantrel::windows::base {

// Closes on the first touch that begins anywhere once it has opened.
class DialogWindowClickAreaClose : public DialogWindowLumen {
 public:
  INJECT_DECLARE();
  DialogWindowClickAreaClose();
  ~DialogWindowClickAreaClose() override;

  void close() override;
  void completeTweenOpen() override;
  virtual void onCloseClick(lumen::events::Event* event);

 protected:
  lumen::display::Stage* _stage = nullptr;
  // The stage may go before a window still open at the end of a run.
  std::weak_ptr<lumen::display::DisplayObject> _stageAlive;
  bool _stageShared = false;
  bool _listening = false;
};

}  // namespace vantrel::windows::base
