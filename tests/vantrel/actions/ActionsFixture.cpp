// Nothing to build: the fixture's generators register from ActionsFixture.h.
// Kept only while other test groups still include this file; drop those
// includes, then this file.
#include "vantrel/actions/ActionsFixture.h"
