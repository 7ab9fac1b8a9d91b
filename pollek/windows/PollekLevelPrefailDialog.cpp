#include "pollek/windows/PollekLevelPrefailDialog.h"

#include "display/text/TextField.h"
#include "vantrel/domain/BillingItemManager.h"

namespace pollek::windows {

PollekLevelPrefailDialog::PollekLevelPrefailDialog() : LevelPrefailDialog(TEMPLATE_LANDSCAPE, TEMPLATE_PORTRAIT) {}

void PollekLevelPrefailDialog::setupOldPrice(const ItemPtr& item) {
  LevelPrefailDialog::setupOldPrice(item);
  if (auto* old = getTextField("PopupCanvas.SaleBlock.SaleBuyBlock.tfOldPrice"); old && item)
    old->text(item->oldPriceTextWithoutCurrecy());
}

}  // namespace pollek::windows
