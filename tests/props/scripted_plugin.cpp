// A props plug-in for tests and the demo, built from the plug-in header
// alone. Its answers, message queue and score information come from the JSON
// file named by MJPROPS_SCRIPT (read again at each load); each call appends a
// line to the file named by MJPROPS_LOG. The script format is in
// include/mjtable/README.md.
#include "mjtable/props_plugin.h"
#include "portraits.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

// Converts between two encodings with iconv. If the converter cannot be opened, the input comes
// back unchanged. When iconv stops on an error, one input byte is skipped and the conversion goes
// on. It stops only when the input is used up or fewer than 4 bytes of output room remain.
std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    // iconv takes non-const pointers, so the input is copied. The output has four bytes of room
    // per input byte plus four: 3 input bytes give 16 bytes of room.
    std::string in = text, out(text.size() * 4 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = in.size(), room = out.size();
    // iconv answers -1 on an error and leaves src and left at the failing byte. A full success
    // ends the loop with left at 0.
    while (left > 0 && iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1)) {
        if (room < 4) break;
        ++src, --left;  // a byte that does not convert is dropped
    }
    iconv_close(cd);
    // Whatever room is left unused is trimmed, so the string holds only the bytes written.
    out.resize(out.size() - room);
    return out;
}

std::string ToGbk(const QString& text) { return Convert(text.toStdString(), "GBK", "UTF-8"); }
// A null pointer or a length of zero or less answers an empty string without calling iconv.
std::string ToUtf8(const char* bytes, int32_t length) {
    if (!bytes || length <= 0) return {};
    return Convert(std::string(bytes, length), "UTF-8", "GBK");
}

// A text as the script gives it: a string, or {"text": ..., "length": n} to
// hand out another length than the text's own.
struct ScriptText {
    // Holds the GBK bytes. Out() points into them, so a ScriptText must outlive any pointer it
    // handed out.
    std::string bytes;
    // This length is the one handed out. It may differ from bytes.size(): {"text": "ab", "length":
    // 5} hands out 2 bytes with length 5.
    int32_t length = 0;
    // When set, Out() hands out a null pointer together with the length.
    bool null = false;

    // A value that is neither an object nor a string reads as an empty string, giving length 0.
    static ScriptText From(const QJsonValue& value) {
        ScriptText t;
        if (value.isObject()) {
            const QJsonObject o = value.toObject();
            t.bytes = ToGbk(o["text"].toString());
            t.length = o.contains("length") ? o["length"].toInt() : static_cast<int32_t>(t.bytes.size());
            t.null = o["null"].toBool();
        } else {
            t.bytes = ToGbk(value.toString());
            t.length = static_cast<int32_t>(t.bytes.size());
        }
        return t;
    }
    mjtable_props_text Out() const { return {null ? nullptr : bytes.data(), length}; }
};

// One queued outgoing message. The bytes come from a hex string, geometry and style from number
// lists, and picture holds the contents of the named file.
struct Message {
    int32_t type = 0;
    ScriptText text;
    std::vector<uint8_t> bytes;
    std::vector<int32_t> geometry;
    std::vector<int32_t> style;
    std::string picture;
};

struct Script {
    QJsonObject root;
    // Filled from the script's "queue" at each load. CheckSendBuff appends seat messages to it,
    // and GetSendBuff takes from its front.
    std::deque<Message> queue;
    // Counts GetScoreInfo calls since its last full answer, for the "pending" rule.
    int score_polls = 0;
};

Script g_script;
Portraits g_portraits;
// What was handed out last: valid until the next call.
ScriptText g_texts[12];
// Keeps the message GetSendBuff last popped, because the caller gets pointers into it.
Message g_message;
// Slot 0 keeps the box picture and slot 1 the prize picture for GetBaoInfo's pointers.
std::string g_pictures[2];

// Joins the fields with tabs into one line and appends it. The file is opened and closed on each
// call, and nothing is written when MJPROPS_LOG is unset or empty.
void Log(std::initializer_list<std::string> fields) {
    const char* path = std::getenv("MJPROPS_LOG");
    if (!path || !*path) return;
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// A call logged; a member the script's "throw" lists throws, as a faulty
// plug-in would.
void Enter(std::initializer_list<std::string> fields) {
    // The call is logged before the throw check, so a scripted failure still shows in the log. The
    // first field is the member name matched against the list.
    Log(fields);
    for (const QJsonValue& member : g_script.root["throw"].toArray())
        if (member.toString().toStdString() == *fields.begin()) throw std::runtime_error("scripted failure");
}

std::string Text(const mjtable_props_text& text) { return ToUtf8(text.bytes, text.length); }
std::string Num(long long value) { return std::to_string(value); }

// Writes two lowercase hex digits per byte, high nibble first, so byte 0x3A gives "3a". A null
// pointer gives an empty string.
std::string Hex(const uint8_t* bytes, int32_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int32_t k = 0; bytes && k < length; ++k) {
        out += digits[bytes[k] >> 4];
        out += digits[bytes[k] & 15];
    }
    return out;
}

std::vector<uint8_t> FromHex(const QString& hex) {
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    return {raw.begin(), raw.end()};
}

std::vector<int32_t> Numbers(const QJsonValue& value) {
    std::vector<int32_t> out;
    for (const QJsonValue& v : value.toArray()) out.push_back(static_cast<int32_t>(v.toDouble()));
    return out;
}

// An empty path or a file that cannot be opened gives empty contents.
std::string FileBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

// An answer of the script: its number or truth value, else the default.
int32_t Answer(const char* member, int32_t fallback) {
    const QJsonValue v = g_script.root[member];
    if (v.isBool()) return v.toBool() ? 1 : 0;
    // A number is truncated toward zero, so 2.7 answers 2. A missing member, or one of another
    // type, answers the fallback.
    if (v.isDouble()) return static_cast<int32_t>(static_cast<long long>(v.toDouble()));
    return fallback;
}

void LoadScript() {
    // Resets first, so a missing or unreadable script leaves an empty root: every answer falls
    // back to its default and the queue is empty.
    g_script = Script{};
    const char* path = std::getenv("MJPROPS_SCRIPT");
    if (!path || !*path) return;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return;
    // Text that is not a JSON object parses to an empty object, with the same result as no script.
    g_script.root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& v : g_script.root["queue"].toArray()) {
        const QJsonObject o = v.toObject();
        Message m;
        m.type = o["type"].toInt();
        m.text = ScriptText::From(o["text"]);
        m.bytes = FromHex(o["bytes"].toString());
        m.geometry = Numbers(o["geometry"]);
        m.style = Numbers(o["style"]);
        m.picture = FileBytes(o["picture"].toString());
        g_script.queue.push_back(std::move(m));
    }
}

void Pair(int32_t (&out)[2], const QJsonValue& value) {
    const std::vector<int32_t> n = Numbers(value);
    // Copies at most two numbers. Elements the script does not give keep the caller's values.
    for (size_t k = 0; k < 2 && k < n.size(); ++k) out[k] = n[k];
}

mjtable_props_picture Picture(int slot, const QJsonValue& path) {
    // The slot keeps the file's bytes alive after the return. A missing file hands out length 0.
    g_pictures[slot] = FileBytes(path.toString());
    return {reinterpret_cast<const uint8_t*>(g_pictures[slot].data()), static_cast<int32_t>(g_pictures[slot].size())};
}

int32_t Initdll(const mjtable_props_init* init) {
    // Only whether the window handle is nonzero is logged, not its value.
    Enter({"Initdll", Text(init->user), Text(init->key), Text(init->kind), Num(init->window != 0), Text(init->name),
         Num(init->screen_class), Num(init->launch_parameter)});
    g_portraits.Start(g_script.root["portraits"].toObject(), init->window, init->screen_class);
    // Answers 1 unless the script sets "Initdll".
    return Answer("Initdll", 1);
}

// Only the entries the script gives are written; the rest of *boxes keeps what the caller put
// there. Answers 0 unless the script sets "GetBaoInfo".
int32_t GetBaoInfo(mjtable_props_boxes* boxes) {
    Enter({"GetBaoInfo"});
    const QJsonObject o = g_script.root["boxes"].toObject();
    const QJsonArray pos = o["box_pos"].toArray();
    for (int k = 0; k < MJTABLE_PROPS_BOXES && k < pos.size(); ++k) Pair(boxes->box_pos[k], pos[k]);
    Pair(boxes->box_centre, o["box_centre"]);
    const QJsonArray targets = o["prize_target"].toArray();
    for (int k = 0; k < MJTABLE_PROPS_POSITIONS && k < targets.size(); ++k) Pair(boxes->prize_target[k], targets[k]);
    Pair(boxes->box_label_pos, o["box_label_pos"]);
    Pair(boxes->box_timer, o["box_timer"]);
    Pair(boxes->box_size, o["box_size"]);
    Pair(boxes->prize_size, o["prize_size"]);
    boxes->box_picture = Picture(0, o["box_picture"]);
    boxes->prize_picture = Picture(1, o["prize_picture"]);
    return Answer("GetBaoInfo", 0);
}

// The seat pictures' clicks and hovers join the queue first.
int32_t CheckSendBuff() {
    Enter({"CheckSendBuff"});
    for (const SeatMessage& seat : g_portraits.Messages()) {
        Message m;
        m.type = seat.type;
        // Each seat click or hover becomes a message of the seat's type, with the position as its
        // decimal text.
        m.text = ScriptText::From(QString::number(seat.position));
        g_script.queue.push_back(std::move(m));
    }
    // By default the answer is the queue length, seat messages included.
    return Answer("CheckSendBuff", static_cast<int32_t>(g_script.queue.size()));
}

void GetSendBuff(mjtable_props_message* out) {
    // out->type is logged before it is overwritten. An empty queue leaves *out untouched.
    Enter({"GetSendBuff", Num(out->type)});
    if (g_script.queue.empty()) return;
    // The pointers handed out below point into g_message, so they stay valid until the next
    // GetSendBuff.
    g_message = std::move(g_script.queue.front());
    g_script.queue.pop_front();
    out->type = g_message.type;
    out->text = g_message.text.Out();
    out->picture = {reinterpret_cast<const uint8_t*>(g_message.picture.data()),
                    static_cast<int32_t>(g_message.picture.size())};
    out->bytes = g_message.bytes.data();
    out->byte_count = static_cast<int32_t>(g_message.bytes.size());
    out->geometry = g_message.geometry.data();
    out->geometry_count = static_cast<int32_t>(g_message.geometry.size());
    out->style = g_message.style.data();
    out->style_count = static_cast<int32_t>(g_message.style.size());
}

// Answers 0 for the script's "pending" polls, then its "answer" (1 unless
// set) with the names, scores and texts.
int32_t GetScoreInfo(mjtable_props_scores* out) {
    Enter({"GetScoreInfo"});
    const QJsonObject o = g_script.root["scores"].toObject();
    // The counter is incremented after the comparison. With "pending": 2, the first two calls
    // answer 0 and the third fills in the scores.
    if (g_script.score_polls++ < o["pending"].toInt()) return 0;
    const QJsonArray names = o["names"].toArray();
    const QJsonArray scores = o["scores"].toArray();
    const QJsonArray texts = o["texts"].toArray();
    for (int k = 0; k < MJTABLE_PROPS_POSITIONS; ++k) {
        // An index past the end of the array reads as undefined, which gives an empty text.
        g_texts[k] = ScriptText::From(names.at(k));
        out->names[k] = g_texts[k].Out();
        out->scores[k] = scores.at(k).toDouble();
    }
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < MJTABLE_PROPS_POSITIONS; ++k) {
            // Row r, position k goes to slot 4 + 4r + k: row 1, position 2 lands in slot 10.
            ScriptText& kept = g_texts[4 + row * 4 + k] = ScriptText::From(texts.at(row).toArray().at(k));
            out->texts[row][k] = kept.Out();
        }
    // The count starts over, so the next poll waits out "pending" again.
    g_script.score_polls = 0;
    return o.contains("answer") ? static_cast<int32_t>(o["answer"].toDouble()) : 1;
}

void InitShowEnd() { Enter({"InitShowEnd"}); }
void InitShowNext(int32_t first_deal) { Enter({"InitShowNext", Num(first_deal)}); }
void ShowGif(int32_t kind, int32_t shown) { Enter({"ShowGif", Num(kind), Num(shown)}); }
// The frame is logged as hex text.
void Rec_MSG(const uint8_t* frame, int32_t length) { Enter({"Rec_MSG", Hex(frame, length)}); }

int32_t SetUserinfo(const mjtable_props_user* u) {
    Enter({"SetUserinfo", Text(u->nickname), Text(u->account), Num(u->seat), Num(u->position), Num(u->flag),
         Num(u->sex), Text(u->title), Text(u->avatar)});
    // The client has hidden the player's picture: the plug-in draws it.
    const QRect drawn = g_portraits.Show(u->position, Text(u->avatar));
    // An empty rectangle means nothing was drawn, and then no "portrait" line is logged.
    if (!drawn.isEmpty())
        Log({"portrait", Num(u->position), Num(drawn.x()), Num(drawn.y()), Num(drawn.width()), Num(drawn.height())});
    return Answer("SetUserinfo", 1);
}

int32_t ClearUser(int32_t position) {
    Enter({"ClearUser", Num(position)});
    g_portraits.Remove(position);
    return 1;
}

void rec_state(int32_t kind, int32_t flag, int32_t position) {
    Enter({"rec_state", Num(kind), Num(flag), Num(position)});
    // Only a seat state with a zero flag removes that position's portrait.
    if (kind == MJTABLE_PROPS_STATE_SEAT && !flag) g_portraits.Remove(position);
}

int32_t Ainit(mjtable_props_text file) {
    Enter({"Ainit", Text(file)});
    return 1;
}

void SetKeyDown(int32_t key) { Enter({"SetKeyDown", Num(key)}); }
void setbankstate(int32_t state) { Enter({"setbankstate", Num(state)}); }
void FixBuffPos() { Enter({"FixBuffPos"}); }

int32_t ShowVrVideo(int32_t position, int32_t shown, int32_t reserved) {
    Enter({"ShowVrVideo", Num(position), Num(shown), Num(reserved)});
    return Answer("ShowVrVideo", 0);
}

void UpdataMyProp(int32_t flag) { Enter({"UpdataMyProp", Num(flag)}); }
void InitExit(int32_t reason) {
    Enter({"InitExit", Num(reason)});
    // The portraits that Initdll started are stopped here.
    g_portraits.Stop();
}

// The members follow the header's table order. The version is overwritten at each entry call.
mjtable_props_api g_table = {MJTABLE_PROPS_VERSION, Initdll, GetBaoInfo, CheckSendBuff, GetSendBuff, GetScoreInfo,
                             InitShowEnd, InitShowNext, ShowGif, Rec_MSG, SetUserinfo, ClearUser, rec_state, Ainit,
                             SetKeyDown, setbankstate, FixBuffPos, ShowVrVideo, UpdataMyProp, InitExit};

}  // namespace

// The script's "version" is the version the table claims; "entry": false
// makes the entry answer NULL.
extern "C" const mjtable_props_api* mjtable_props_entry(int32_t version) {
    // The script is read anew at each entry call, so each load starts with a fresh queue and a
    // poll count of 0.
    LoadScript();
    Log({"entry", Num(version)});
    // A value that is not a boolean also reads as false here, so "entry": 1 also answers NULL.
    if (g_script.root.contains("entry") && !g_script.root["entry"].toBool()) return nullptr;
    // Without a "version" in the script, the table echoes the version it was asked for.
    g_table.version = Answer("version", version);
    return &g_table;
}
