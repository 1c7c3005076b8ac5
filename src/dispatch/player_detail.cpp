// The player record inside a command-20 frame.
//   16-47   username, GBK          152-155 logins     (u32 little-endian)
//   48-63   avatar code            156-159 drops
//   64      sex                    160-163 wins
//   72-79   location, GBK          164-167 losses
//   80-87   score   (u64 LE)       168-183 account
//   88-95   member                 184-207 title, GBK
//   96-103  ucoin                  209     vip
//   104-111 spare1                 210-217 voice_group
//   112-127 levelname, GBK         218-225 voice_set
//   128-135 spare2                 226-233 uid (u64 LE)
//   136-143 spare3
//   144-151 roominfo
// Every text ends at its first zero byte or at its field's end; a GBK text
// stays bytes, so a lead byte without its trail byte is left for the
// display's conversion. The voice texts are checked where they name a file.
#include "dispatch/player_detail.h"

namespace {

// Large numbers lose their lowest bits here, as the record keeps doubles.
double U64(const FrameReader& reader, int at) {
    return static_cast<double>(reader.U64LittleEndian(at));
}

}  // namespace

void ParsePlayerDetail(PlayerDetail& record, const FrameReader& reader) {
    record.account = reader.Text(168, 184);
    record.username = reader.Text(16, 48);
    record.avatar = reader.Text(48, 64);
    if (record.avatar.empty()) record.avatar = "m1";
    record.sex = reader.Byte(64);
    record.location = reader.Text(72, 80);
    record.score = U64(reader, 80);
    record.member = U64(reader, 88);
    record.ucoin = U64(reader, 96);
    record.spare1 = U64(reader, 104);
    record.spare2 = U64(reader, 128);
    record.spare3 = U64(reader, 136);
    record.roominfo = U64(reader, 144);
    record.levelname = reader.Text(112, 128);
    record.logins = reader.U32LittleEndian(152);
    record.drops = reader.U32LittleEndian(156);
    record.wins = reader.U32LittleEndian(160);
    record.losses = reader.U32LittleEndian(164);
    record.title = reader.Text(184, 208);
    record.voice_group = reader.Text(210, 218);
    record.voice_set = reader.Text(218, 226);
    record.uid = U64(reader, 226);
    record.vip = reader.Byte(209);
}
