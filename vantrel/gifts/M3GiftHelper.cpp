/*
 * Registers M3GiftHelper under its full name, with GiftHelper named as its base, so it can be
 * created by name.
 */
#include "vantrel/gifts/M3GiftHelper.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::gifts {

M3GiftHelper::M3GiftHelper() = default;
M3GiftHelper::~M3GiftHelper() = default;

INJECT_CLASS(M3GiftHelper, "com.tramlo.vantrel.gifts.M3GiftHelper", "com.tramlo.vantrel.gifts.GiftHelper", nullptr)
    .ctor<>();

}  // namespace vantrel::gifts
