/*
 * Turns on one flag of the base helper at construction and leaves the rest of its behaviour alone.
 */
#include "pollek/game/PollekGiftHelper.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::game {

PollekGiftHelper::PollekGiftHelper() { _giftRequestFriendList = true; }
PollekGiftHelper::~PollekGiftHelper() = default;

INJECT_CLASS(PollekGiftHelper, "com.tramlo.pollek.game.PollekGiftHelper", "com.tramlo.vantrel.gifts.M3GiftHelper",
             nullptr)
    .ctor<>();

}  // namespace pollek::game
