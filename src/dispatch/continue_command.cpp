// Command 16: continue, leave and next-hand notices.
#include "dispatch/dispatch.h"

void Dispatch::ReceiveContinue(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
