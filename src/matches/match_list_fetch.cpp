// The match list file: named by the last segment of the URL command 80 gives,
// kept in <program folder>/matchlist/, checked against the server's MD5 and
// fetched again only when the copy kept differs. A download replaces the
// copy only once its own MD5 matched; a list that cannot be fetched, checked
// or read leaves the match features off and is logged, never shown.
#include "matches/match_list_fetch.h"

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

}  // namespace

MatchListFetch::MatchListFetch(Client& client, MatchBook& book) : client(client), book(book) {}

MatchListFetch::~MatchListFetch() = default;

void MatchListFetch::Reset() {
    list_state.Reset();
    g_match_list_url.clear();
    MatchFileName.clear();
    Md5_Server.clear();
}

void MatchListFetch::FailMatchList(const std::string& what, int64_t detail) {
    list_state.SwitchOff();
    if (Inet1) Inet1->Cancel();
    std::error_code ignored;
    fs::remove(MatchListPath(DOWNLOAD_FILE), ignored);
    client.LogUnknown(what, detail);
}

std::string MatchListFetch::MatchListPath(const std::string& name) const {
    return client.platform.process.ProgramFolder() + "/" + LIST_FOLDER + "/" + name;
}

bool MatchListFetch::ReadList() {
    PrepareForList();
    return GetAllMatch();
}

bool MatchListFetch::GetMatchFileName() {
    const auto slash = g_match_list_url.rfind('/');
    MatchFileName = TrimSpaces(slash == std::string::npos ? g_match_list_url : g_match_list_url.substr(slash + 1));
    if (IsPlainFileName(MatchFileName)) return true;
    MatchFileName.clear();
    FailMatchList("list-name", 0);
    return false;
}

bool MatchListFetch::checkMd5() {
    std::error_code error;
    if (Md5_Server.empty() || MatchFileName.empty() || !fs::is_regular_file(MatchListPath(MatchFileName), error))
        return false;
    return Md5Matches(MatchListPath(MatchFileName), Md5_Server);
}

void MatchListFetch::LoadMatchList() {
    if (!IsWebAddress(g_match_list_url)) return FailMatchList("list-address", 0);
    if (!GetMatchFileName()) return;
    if (checkMd5()) {
        if (ReadList()) return list_state.ListRead();
        return FailMatchList("list-read", 0);
    }
    // Made at the first download: a client whose list is kept never needs it.
    if (!Inet1) Inet1 = std::make_unique<HttpGet>();
    Inet1->StateChanged = [this](int state) { Inet1_StateChanged(state); };
    list_state.StartDownload();
    if (!Inet1->Execute(g_match_list_url)) FailMatchList("list-address", 0);
}

// A transfer the new list location replaces ends here, unreported: its list
// is no longer the one named.
void MatchListFetch::CancelMatchListDownload() {
    if (!Inet1 || !Inet1->StillExecuting()) return;
    Inet1->Cancel();
    list_state.SwitchOff();
}

void MatchListFetch::Inet1_StateChanged(int state) {
    if (state != HttpGet::StateResponseCompleted) return FailMatchList("list-transfer", state);
    const int status = Inet1->StatusCode();
    if (status == STATUS_NOT_FOUND || Lower(Inet1->GetHeader()).find("404 not found") != std::string::npos)
        return FailMatchList("list-transfer", STATUS_NOT_FOUND);
    // A list that arrives while the player leaves the table is not used.
    if (client.matches.g_match_flags[0]) return FailMatchList("list-leaving", status);
    const std::string download = MatchListPath(DOWNLOAD_FILE);
    if (!SaveDownload(*Inet1, download)) return FailMatchList("list-file", status);
    Inet1->Cancel();
    if (!Md5Matches(download, Md5_Server)) return FailMatchList("list-md5", status);
    std::error_code error;
    fs::rename(download, MatchListPath(MatchFileName), error);
    if (error) return FailMatchList("list-file", status);
    if (!ReadList()) return FailMatchList("list-read", status);
    list_state.ListRead();
    if (!ShowDownloadedList()) FailMatchList("list-show", 0);
}
