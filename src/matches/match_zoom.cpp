// A match panel zooms open from the button pressed.
#include "app/client.h"

void Matches::ZoomShowPicture(Control&, float, float, float, float, float, float) {}  // NOT BUILT: matches
