// Commands 6 and 7: the turn prompt and a seat's claim.
#include "dispatch/dispatch.h"

void Dispatch::ReceivePrompt(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
void Dispatch::ReceiveClaim(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
