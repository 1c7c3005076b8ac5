#pragma once
// The match list's fetch: where the server says the list lies and its MD5,
// the copy kept in <program folder>/matchlist/, the download when the copy
// differs, and how far the list got; the list read into the match book and
// the shop. Owned by `Matches` as `list_fetch`; the matches lay out their
// features and show the list's page through the two steps they hand it.
#include "matches/match_list_state.h"
#include "platform/xml_scan.h"

#include <functional>
#include <memory>
#include <string>

class Client;
class HttpGet;
class MatchBook;

class MatchListFetch {
public:
    MatchListFetch(Client& client, MatchBook& book);
    ~MatchListFetch();

    // The match features laid out and emptied before every list is read.
    std::function<void()> PrepareForList;
    // A downloaded list was read: its page shown once the registrations are
    // in. False when the page could not be built.
    std::function<bool()> ShowDownloadedList;

    // No list named, none read, no registrations.
    void Reset();
    // The list copies and the download live in <program folder>/matchlist/.
    std::string MatchListPath(const std::string& name) const;
    // The list g_match_list_url names with Md5_Server: the copy kept is read
    // when its MD5 matches, otherwise the download starts.
    void LoadMatchList();
    // A transfer the new list location replaces ends here, unreported.
    void CancelMatchListDownload();
    // Reads matchlist/<MatchFileName> into the book's match types and the
    // shop's item table and room caps; false when it yields no match types
    // (match_list_file.cpp).
    bool GetAllMatch();

    // Where the list lies, and how far it got.
    std::string g_match_list_url;
    std::string MatchFileName;
    std::string Md5_Server;
    MatchListState list_state;
    std::unique_ptr<HttpGet> Inet1;  // made at the first download

private:
    // The features made ready, then the list read.
    bool ReadList();
    // MatchFileName from the last segment of the list's URL: anything but a
    // plain file name fails the list.
    bool GetMatchFileName();
    // The copy in matchlist/ exists and its MD5 is Md5_Server's.
    bool checkMd5();
    // The download's end: 11 failed, 12 answered.
    void Inet1_StateChanged(int state);
    // The list cannot be used: its state off, the transfer and its file
    // dropped, the copy kept as it was. `what` and `detail` say why in the
    // event log.
    void FailMatchList(const std::string& what, int64_t detail);

    Client& client;
    MatchBook& book;
    // Kept from one read of the list to the next, with its buffers.
    XmlScan list_scan;
};
