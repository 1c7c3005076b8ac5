// Commands 1, 5 and 2: the deal, a draw and a discard.
#include "dispatch/dispatch.h"

void Dispatch::TurnReset() {}  // NOT BUILT: dispatch
void Dispatch::ReceiveDeal(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
void Dispatch::ReceiveDraw(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
void Dispatch::ReceiveDiscard(MsgInfo& info) { (void)info; }  // NOT BUILT: dispatch
