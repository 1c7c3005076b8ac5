// Command 20: a player's record.
#include "dispatch/dispatch.h"

void Dispatch::ReceivePlayerInfo(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
