#pragma once
// A laid-out table on a fake video device. With `forceOn` the video setting
// is switched on after the start-up cleared it, the own camera counts as
// started, and players "bob", "carol" and "dave" sit at positions 1 to 3.
#include "../table/table_client.h"
#include "fake_video_device.h"

#include <gtest/gtest.h>

struct VideoTable {
    explicit VideoTable(bool forceOn) {
        video.UseDevice(device);
        if (!forceOn) return;
        video.SetVideoOn(true);
        video.SetOwnCameraOk(true);
        Table& t = tc.table();
        const char* const names[] = {"alice", "bob", "carol", "dave"};
        for (int p = 0; p < 4; ++p) t.custom[p].name = names[p];
        device.peer_names = {"carol", "bob", "dave"};
        device.link_states = {15, 15, 15};
    }

    // The slot whose peer sits at position n.
    int16_t SlotOf(int n) const {
        for (int16_t s = 1; s <= 3; ++s)
            if (device.peer_names[s - 1] == tc_names[n]) return s;
        return 0;
    }

    // Declared first: it outlives the client that holds it.
    FakeVideoDevice device;
    TableClient tc;
    Video& video = tc.client().video;
    Table& table = tc.table();
    const char* const tc_names[4] = {"alice", "bob", "carol", "dave"};
};

// The colour at the middle of a control's picture.
inline QColor MiddleColour(const Control& control) {
    const QImage& picture = control.PictureImage();
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}
