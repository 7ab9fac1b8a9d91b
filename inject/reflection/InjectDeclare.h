#pragma once

// In the body of a class that registers for injection (see ClassBuilder.h):
// the registration is a static member, so it may name private fields and
// methods. Needs no other include.
#define INJECT_DECLARE() static const bool injectRegistered_
