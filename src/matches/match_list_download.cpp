// The match list file: named by the last segment of the URL command 80 gives,
// kept in <program folder>/matchlist/, checked against the server's MD5 and
// fetched again only when the copy kept differs. A download replaces the
// copy only once its own MD5 matched; a list that cannot be fetched, checked
// or read leaves the match features off and is logged, never shown.
#include "app/client.h"
#include "media/md5.h"
#include "platform/http_get.h"
#include "platform/process.h"
#include "platform/spaces.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const char* const LIST_FOLDER = "matchlist";
// The download's own name: no list name starts with a dot.
const char* const DOWNLOAD_FILE = ".tmp.xml";
constexpr size_t MAX_FILE_NAME = 64;
constexpr int FIRST_CHUNK = 10240;
constexpr int NEXT_CHUNK = 4096;
constexpr int STATUS_NOT_FOUND = 404;

// 1 to 64 ASCII letters, digits, ".", "_" and "-", not starting with ".":
// never a path, never a hidden or special file.
bool IsPlainFileName(const std::string& name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    };
    return !name.empty() && name.size() <= MAX_FILE_NAME && name[0] != '.' && std::all_of(name.begin(), name.end(), plain);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Md5Matches(const std::string& path, const std::string& md5) {
    return Lower(Md5OfFile(path)) == Lower(md5);
}

// The list cannot be used: its state off, the transfer and its file dropped,
// the copy kept as it was. `what` and `detail` say why in the event log.
void FailMatchList(Matches& m, const std::string& what, int64_t detail) {
    m.list_state.SwitchOff();
    if (m.Inet1) m.Inet1->Cancel();
    std::error_code ignored;
    fs::remove(m.MatchListPath(DOWNLOAD_FILE), ignored);
    m.client.LogUnknown(what, detail);
}

// The answer's body into the download file; false when it could not be
// written whole.
bool SaveDownload(HttpGet& get, const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (auto chunk = get.GetChunk(FIRST_CHUNK); file && !chunk.empty(); chunk = get.GetChunk(NEXT_CHUNK))
        file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    file.close();
    return !error && !file.fail();
}

// The last run the player takes part in that is under way, for the ranking
// button.
const MatchRecord* RunningMatchOfPlayer(const Matches& m) {
    const MatchRecord* running = nullptr;
    for (int16_t i = 1; i <= m.book.CurMatchNum && i < static_cast<int16_t>(m.book.CurMatch.size()); ++i) {
        const MatchRecord& match = m.book.CurMatch[i];
        if (!match.StratTime.empty() && match.CMstate == 1 && match.SignFlg == 1) running = &match;
    }
    return running;
}

}  // namespace

std::string Matches::MatchListPath(const std::string& name) const {
    return client.platform.process.ProgramFolder() + "/" + LIST_FOLDER + "/" + name;
}

bool Matches::GetMatchFileName() {
    const auto slash = g_match_list_url.rfind('/');
    MatchFileName = TrimSpaces(slash == std::string::npos ? g_match_list_url : g_match_list_url.substr(slash + 1));
    if (IsPlainFileName(MatchFileName)) return true;
    MatchFileName.clear();
    FailMatchList(*this, "list-name", 0);
    return false;
}

bool Matches::checkMd5() {
    std::error_code error;
    if (Md5_Server.empty() || MatchFileName.empty() || !fs::is_regular_file(MatchListPath(MatchFileName), error))
        return false;
    return Md5Matches(MatchListPath(MatchFileName), Md5_Server);
}

void Matches::LoadMatchList() {
    if (!IsWebAddress(g_match_list_url)) return FailMatchList(*this, "list-address", 0);
    if (!GetMatchFileName()) return;
    if (checkMd5()) {
        initMatchUI();
        if (GetAllMatch()) return list_state.ListRead();
        return FailMatchList(*this, "list-read", 0);
    }
    // Made at the first download: a client whose list is kept never needs it.
    if (!Inet1) Inet1 = std::make_unique<HttpGet>();
    Inet1->StateChanged = [this](int state) { Inet1_StateChanged(state); };
    list_state.StartDownload();
    if (!Inet1->Execute(g_match_list_url)) FailMatchList(*this, "list-address", 0);
}

// A transfer the new list location replaces ends here, unreported: its list
// is no longer the one named.
void Matches::CancelMatchListDownload() {
    if (!Inet1 || !Inet1->StillExecuting()) return;
    Inet1->Cancel();
    list_state.SwitchOff();
}

void Matches::Inet1_StateChanged(int state) {
    if (state != HttpGet::StateResponseCompleted) return FailMatchList(*this, "list-transfer", state);
    const int status = Inet1->StatusCode();
    if (status == STATUS_NOT_FOUND || Lower(Inet1->GetHeader()).find("404 not found") != std::string::npos)
        return FailMatchList(*this, "list-transfer", STATUS_NOT_FOUND);
    // A list that arrives while the player leaves the table is not used.
    if (g_match_flags[0]) return FailMatchList(*this, "list-leaving", status);
    const std::string download = MatchListPath(DOWNLOAD_FILE);
    if (!SaveDownload(*Inet1, download)) return FailMatchList(*this, "list-file", status);
    Inet1->Cancel();
    if (!Md5Matches(download, Md5_Server)) return FailMatchList(*this, "list-md5", status);
    std::error_code error;
    fs::rename(download, MatchListPath(MatchFileName), error);
    if (error) return FailMatchList(*this, "list-file", status);
    initMatchUI();
    if (!GetAllMatch()) return FailMatchList(*this, "list-read", status);
    list_state.ListRead();
    // The downloaded list goes on the table when the registrations came
    // meanwhile.
    switch (ShowListWhenComplete()) {
    case PageShowing::Waiting: return;
    case PageShowing::Failed: return FailMatchList(*this, "list-show", 0);
    case PageShowing::Shown: break;
    }
    if (const MatchRecord* running = RunningMatchOfPlayer(*this)) buttons.ShowRankingButton(running->CId);
    listPanel.ShowMatchDetail(book.SlotRow(0));
}

Matches::PageShowing Matches::ShowListWhenComplete() {
    if (!list_state.ReadAndRegistered()) return PageShowing::Waiting;
    book.splitMatchInfo();
    int16_t page = 1;
    if (!listPanel.InitCurMatchShow(page)) {
        list_state.SwitchOff();
        return PageShowing::Failed;
    }
    list_state.ShowPage();
    buttons.ShowMatchButtons();
    return PageShowing::Shown;
}
