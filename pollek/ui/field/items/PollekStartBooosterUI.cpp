/*
 * Registers the start booster tile by its string name, which the retry dialog's bindings give as
 * the type of their three booster buttons.
 */
#include "pollek/ui/field/items/PollekStartBooosterUI.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::ui::field::items {

PollekStartBoosterTile::PollekStartBoosterTile() = default;

INJECT_CLASS(PollekStartBoosterTile, "com.tramlo.pollek.ui.field.items.PollekStartBoosterTile",
             "com.tramlo.vantrel.ui.field.lumenImp.items.StartBoosterTile", "{}")
    .ctor<>();

}  // namespace pollek::ui::field::items
