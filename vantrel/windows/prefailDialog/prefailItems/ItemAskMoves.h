#pragma once
#include <memory>

#include "vantrel/windows/prefailDialog/prefailItems/IFriendRequests.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"

namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace vantrel::windows::prefailDialog::prefailItems {

// The lot a friend pays for: a press asks one random friend for moves behind
// the wait screen; a refusal gives the press back, and a request that never
// answers is given up after STUCK_REQUEST_DELAY seconds.
class ItemAskMoves : public ItemBonusMoves {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME = "MovesFreeBlock.json";
  static constexpr float STUCK_REQUEST_DELAY = 30;
  static constexpr const char* REQUEST_REFERENCE = "moves";
  static constexpr const char* REQUEST_MESSAGE = "mail_Request_Boost";

  ItemAskMoves();
  ~ItemAskMoves() override;

  void dispose() override;
  void onButtonClick() override;
  void setData() override;
  std::string getTemplateName() const override { return TEMPLATE_NAME; }
  virtual void fixStuckedRequest();
  virtual void friendRequestCallback(const FriendRequestAnswer& answer);

  // The dialog hands the block its requests before use.
  void giftHelper(std::shared_ptr<IFriendRequests> value) { _giftHelper = std::move(value); }

 protected:
  void dropPendingRequests();

  std::shared_ptr<IFriendRequests> _giftHelper;
  dialogManager::DialogManager* _dialogManager = nullptr;
  bool _requestRunning = false;
};

}  // namespace vantrel::windows::prefailDialog::prefailItems
