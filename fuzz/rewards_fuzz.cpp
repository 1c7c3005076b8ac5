// The rewards at a table: any frames from the server (a hand played to its
// end, the activity notices of command 95 with the jackpot, the server's
// messages, banner texts, a hand's lottery prize and jade reward and the
// wealth text), the time running on through the hand-end sequence, and the
// player's pointer on the rewards' controls: the jade exchange button and the
// prize exchange window it opens, the start button, the betting strip with
// its rules and buy panels, the membership badges and panel, the prize
// ranking and the jade tasks. The client's folder holds the site's settings,
// so that the site links are made and opened (in the tests' shell, which
// only records them).
//
// Each input first logs in, then plays its records.
// Input: records of a 4-byte header and, with bit 7, a frame:
//   byte 0     bit 7: a frame of 272 bytes follows the header, from the
//              server through the receive ring and the dispatcher; bit 6:
//              after it the pointer acts on a control, bits 0-1 saying what
//              it does (PointAt)
//   byte 1     seconds that pass after the frame, a main tick each
//   byte 2     the pointer's group of controls (RewardGroups), modulo their
//              number
//   byte 3     the control among the group's controls shown, modulo their
//              number
// Uses one loaded client, returned to idle between inputs.
#include "fuzz_client.h"
#include "play/button_indices.h"
#include "platform/profile.h"
#include "platform/site_settings.h"

#include <QWidget>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t kRecordHeader = 4, kFrameBytes = FRAME_SIZE;
constexpr uint8_t kFrame = 0x80, kPointer = 0x40;

// The site's settings in the client's folder.
void KeepSiteSettings(TestClient& t) {
    profile::WriteKeys(t.Path(SiteSettings::FILE_NAME), "site", {{"address", "https://site.example"}, {"salt", "salt"}});
}

// The reward controls a player can point at, by group, in this order: the
// jade exchange button, the exchange window, the start button, the betting
// strip, the hover area around its cigarette icon, the rules panel, the buy
// panel, the membership badges, the membership panel, the prize ranking, the
// jade tasks. A control not made yet is left out.
std::vector<std::vector<Control*>> RewardGroups(Client& c) {
    Table& t = c.table;
    Rewards& r = c.rewards;
    return {
        {t.ImgJadeExch.get()},
        {r.exchangeWindow.exchangeFrm.get()},
        {t.AnNiu[TOOL_START].get()},
        {r.betStrip.Pic_prize.get()},
        {r.betStrip.Label1.get()},
        {r.betStrip.Pic_chipinfo.get()},
        {r.buyPanel.Pic_buy.get()},
        {t.img_vip[0].get(), t.img_vip[1].get(), t.img_vip[2].get(), t.img_vip[3].get()},
        {t.img_vipshow.get(), t.img_buyvip.get(), t.img_vipclose.get()},
        {r.prizeRanking.Pic_prizesort.get()},
        {r.jadeTasks.Pic_Jadetask.get()},
    };
}

// The controls shown of group `choice` (modulo their number): the group's
// roots in their order, the controls on each by name and place.
std::vector<QWidget*> GroupControls(Client& c, uint8_t choice) {
    const auto groups = RewardGroups(c);
    std::vector<QWidget*> shown;
    for (Control* root : groups[choice % groups.size()]) {
        if (!root) continue;
        const auto found = ControlsToPointAt(root->Widget(), AnyControl);
        shown.insert(shown.end(), found.begin(), found.end());
    }
    return shown;
}

// The player's client, whose hall key holds bytes that the signed
// membership link must escape.
ReusedClient& KeyedClient() {
    static ReusedClient* client = new ReusedClient(FuzzHallLine(false, {}, R"(K&z=1#2% +<'">)"));
    return *client;
}

void Run(TestClient& t, const uint8_t* data, size_t size) {
    // The pages opened are only recorded: forgotten from input to input.
    t.shell.opened.clear();
    KeepSiteSettings(t);
    ServerFeed feed(t);
    feed.AcceptLogin();
    for (size_t at = 0; at + kRecordHeader <= size;) {
        const uint8_t flags = data[at], seconds = data[at + 1], group = data[at + 2], control = data[at + 3];
        at += kRecordHeader;
        if (flags & kFrame) {
            if (size - at < kFrameBytes) return;
            feed.Feed(data + at, kFrameBytes, {kFrameBytes, kFrameBytes}, false);
            at += kFrameBytes;
        }
        for (int s = 0; s < seconds; ++s) feed.TickAfter(1);
        if (flags & kPointer) PointAt(GroupControls(*t.client, group), control, flags & 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeyedClient().Run([data, size](TestClient& t) { Run(t, data, size); });
    return 0;
}
