/*
 * Publishes Box's properties by name, with casts that pick the getter and the setter from the
 * overloaded progress.
 */
#include "TweenFixture.h"
#include "display/tween/PropertyTable.h"

using tweentest::Box;

TWEEN_PROPERTIES(Box)
    .field<&Box::x>("x")
    .field<&Box::y>("y")
    .accessor<static_cast<float (Box::*)() const>(&Box::progress), static_cast<void (Box::*)(float)>(&Box::progress)>(
        "progress");
