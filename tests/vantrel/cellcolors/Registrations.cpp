// The level fixture's generators register there; this executable needs them too.
#include "vantrel/actions/ActionsFixture.cpp"
