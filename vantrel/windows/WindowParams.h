#pragma once
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

using dialogManager::dialogWindowParams::ErrorDialogWindowParams;
using dialogManager::dialogWindowParams::FriendsInviteWindowParams;
using dialogManager::dialogWindowParams::GameChangeWindowParams;
using dialogManager::dialogWindowParams::GameUpdateParams;
using dialogManager::dialogWindowParams::ShopCoinsWindowParams;

}  // namespace vantrel::windows
