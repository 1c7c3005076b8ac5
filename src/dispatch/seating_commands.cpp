// Commands 3 and 23: a player sits down, a player is ready.
#include "dispatch/dispatch.h"

void Dispatch::ReceiveSeatPlayer(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
void Dispatch::ReceivePlayerReady(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
