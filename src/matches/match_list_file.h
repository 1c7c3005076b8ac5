#pragma once
// The match list file read into its tables, without the client: the items,
// the room bet caps and the match types, as GetAllMatch takes them.
#include "matches/match_records.h"
#include "shop/shop_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XmlScan;

// What a list file gives, each table with its row 0. The reading stops at the
// first section that fails, so a table after it is missing too; a table the
// file does not have is missing and the one before stays.
struct MatchListTables {
    std::optional<std::vector<MatchItem>> items;
    std::optional<std::vector<RoomChip>> room_chips;
    // Missing when the file is not XML, has no match types or fails.
    std::optional<std::vector<MatchTypeRecord>> types;
};

// How the file's XML is taken: the one-pass scan, and the full parser where
// the scan does not vouch for the file; or the full parser alone. Both give
// the same tables.
enum class ListXml { Scan, FullParser };

// The list file at `path`. The north side takes the items' north prices; the
// entry fees name the file's items, or `items_before` (rows 1 to
// `item_count_before`) when the file has none.
MatchListTables ReadMatchListFile(const std::string& path, bool north, const std::vector<MatchItem>& items_before,
                                  int16_t item_count_before, ListXml xml = ListXml::Scan);
// The same, reading into the storage of the last read, so that a large list
// read again is not read into pages the C library gave back meanwhile: the
// scan keeps its buffers, and the match types are read over the rows of
// `types_storage`, a table no longer in use.
MatchListTables ReadMatchListFile(const std::string& path, bool north, const std::vector<MatchItem>& items_before,
                                  int16_t item_count_before, XmlScan& scan, std::vector<MatchTypeRecord> types_storage,
                                  ListXml xml = ListXml::Scan);
