// Command 14: the wild and pi tiles of the hand.
#include "dispatch/dispatch.h"

void Dispatch::ReceiveWildTiles(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
