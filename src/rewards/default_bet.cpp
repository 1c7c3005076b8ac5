// The default bet of each account that played here, in "userinfo.ini" in the
// program folder: section "user", `num` rows of `username<i>` and `chip<i>`.
// Rows are only added at the end.
#include "rewards/bet_strip.h"

#include "app/client.h"
#include "media/ini_file.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "table/shop_numbers.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

constexpr char SECTION[] = "user";
// Rows read at most: a damaged or hostile count never runs the search for
// long, and a new row then goes after the last one read.
constexpr int64_t MAX_ROWS = 1000;

std::string UserKey(int64_t row) { return "username" + std::to_string(row); }
std::string ChipKey(int64_t row) { return "chip" + std::to_string(row); }

int64_t RowCount(const profile::File& file) {
    return std::clamp<int64_t>(shop::WholeValueOf(file.Get(SECTION, "num", "")), 0, MAX_ROWS);
}

// The first row holding the account, compared exactly.
std::optional<int64_t> AccountRow(const profile::File& file, const std::string& account) {
    const int64_t rows = RowCount(file);
    for (int64_t row = 1; row <= rows; ++row)
        if (file.Get(SECTION, UserKey(row), "") == account) return row;
    return std::nullopt;
}

}  // namespace

std::string BetStrip::DefaultBetFile() const {
    return client.platform.process.ProgramFolder() + "/userinfo.ini";
}

int32_t BetStrip::LoadDefaultBet() {
    const std::string path = DefaultBetFile();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return 1;
    const profile::File file(path);
    const auto row = AccountRow(file, client.table.custom[0].name);
    if (!row) return 1;
    const int64_t chip = shop::WholeValueOf(file.Get(SECTION, ChipKey(*row), ""));
    return chip > 0 ? shop::ToInt32(chip) : 1;
}

// A failed write is not shown to the player, who simply keeps no default;
// the event log names the file, as for the client's other files.
int32_t BetStrip::SaveDefaultBet(int64_t bet) {
    const std::string path = DefaultBetFile();
    classIniFile ini;
    ini.INIFileName = path;
    ini.log = &client.platform.log;
    const std::string& account = client.table.custom[0].name;
    const profile::File file(path);
    const std::string chip = std::to_string(shop::ToInt32(bet));
    if (const auto row = AccountRow(file, account)) {
        ini.WriteIniKey(SECTION, ChipKey(*row), chip);
        return shop::ToInt32(bet);
    }
    const int64_t row = RowCount(file) + 1;
    ini.WriteIniKeys(SECTION, {{"num", std::to_string(row)}, {UserKey(row), account}, {ChipKey(row), chip}});
    return 0;
}
