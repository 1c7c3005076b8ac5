// Command 13: the countdown animation.
#include "dispatch/dispatch.h"

void Dispatch::ReceiveCountdownAnimation(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
