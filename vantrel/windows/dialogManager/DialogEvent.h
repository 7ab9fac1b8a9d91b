/*
 * Carries a dialog request to listeners at each announced step. DialogManager builds the event on
 * its stack around the shared queue node, so a listener that keeps the node keeps the request
 * alive.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"
#include "vantrel/windows/dialogManager/DialogQueueNode.h"

namespace vantrel::windows::dialogManager {

// A dialog's life-cycle step, with the request it is about.
class DialogEvent : public foundation::events::Event {
 public:
  static constexpr const char* CREATE_DIALOG = "createDialog";
  static constexpr const char* OPEN_DIALOG = "openDialog";
  static constexpr const char* CLOSE_DIALOG = "closeDialog";

  DialogEvent(std::string type, DialogQueueNodePtr node) : Event(std::move(type)), queueNode(std::move(node)) {}
  std::shared_ptr<foundation::events::Event> clone() const override {
    // The clone shares the node, so both events refer to one request.
    return std::make_shared<DialogEvent>(type(), queueNode);
  }

  DialogQueueNodePtr queueNode;
};

}  // namespace vantrel::windows::dialogManager
