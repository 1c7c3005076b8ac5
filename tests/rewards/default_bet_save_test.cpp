// A default bet that the disk cannot take: userinfo.ini keeps what it held,
// the player is not told, and the event log says which file was not saved,
// as it does for the client's other files.
#include "file_size_limit.h"
#include "shop_table.h"

namespace {

class DefaultBetSave : public ShopTable {};

TEST_F(DefaultBetSave, AFailedSaveIsLoggedAndTheFileKept) {
    // Rows enough that the event log stays below the limit the save passes.
    constexpr int ROWS = 40;
    std::string before = "[user]\r\nnum=" + std::to_string(ROWS) + "\r\n";
    for (int k = 1; k <= ROWS; ++k) {
        const std::string row = std::to_string(k);
        before += "username" + row + "=" + (k == ROWS ? "alice" : "player" + row) + "\r\nchip" + row + "=7\r\n";
    }
    // alice changes her row; bob adds one.
    for (const char* account : {"alice", "bob"}) {
        SCOPED_TRACE(account);
        WriteFile("userinfo.ini", before);
        client().table.custom[0].name = account;
        const size_t logged = t.Logged("save-failed").size();
        {
            const FileSizeLimit limit(before.size() + 2);
            rewards().betStrip.SaveDefaultBet(12345);
        }
        EXPECT_EQ(ReadFile("userinfo.ini"), before);
        const auto failed = t.Logged("save-failed");
        ASSERT_EQ(failed.size(), logged + 1);
        EXPECT_EQ(failed.back().at(0), rewards().betStrip.DefaultBetFile());
    }
}

}  // namespace
