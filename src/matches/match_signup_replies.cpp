// Commands 72 to 74: sign-up and cancel replies, the player's registrations.
#include "app/client.h"

void Matches::ReceiveSignUpReply(const FrameReader&) {}  // NOT BUILT: matches
void Matches::ReceiveCancelReply(const FrameReader&) {}  // NOT BUILT: matches
void Matches::ReceiveOwnRegistrations(const FrameReader&) {}  // NOT BUILT: matches
int16_t Matches::FindShownRow(const std::string&, const std::string&) const { return 0; }  // NOT BUILT: matches
void Matches::RefreshShownDetail(int32_t) {}  // NOT BUILT: matches
void Matches::RedrawMatchList(int32_t) {}  // NOT BUILT: matches
