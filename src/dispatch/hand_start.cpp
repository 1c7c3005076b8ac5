// Command 4: the dealer, the dice and the wall of a new hand.
#include "dispatch/dispatch.h"

void Dispatch::ReceiveHandStart(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
