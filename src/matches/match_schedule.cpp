// Commands 82 and 83: the schedule and a match's next run.
#include "app/client.h"

void Matches::ReceiveSchedule(const FrameReader&) {}  // NOT BUILT: matches
void Matches::ReceiveNextRun(const FrameReader&) {}  // NOT BUILT: matches
