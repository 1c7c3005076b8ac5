// The match controls' layout and reset.
#include "app/client.h"

void Matches::initMatchUI() {}  // NOT BUILT: matches
