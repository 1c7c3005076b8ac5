// Received chat frames (command 19): typed lines into the chat history and
// the system-message box, quick phrases as speech bubbles with the sender's
// voice, emoticons over the sender's seat, and the props plug-in's frames.
//   16-215  text (GBK); a lead byte at 215 takes byte 216 as its trail byte
//   217-232 sender's account name, one byte a character
//   236-239 plug-in mark, big-endian: 272 or 260 for the props plug-in
#include "app/client.h"
#include "connection/commands.h"
#include "panels/speech_bubbles.h"
#include "platform/gbk.h"
#include "platform/text_lines.h"

namespace {

constexpr int TEXT_FROM = 16, TEXT_END = 216;
constexpr int NAME_FROM = 217, NAME_END = 233;
constexpr int PLUGIN_MARK = 236;
constexpr uint32_t PLUGIN_CHAT = 272, PLUGIN_CHAT_OTHER = 260;
// Received lines are wrapped at 50 columns and cut at 50 characters in the box.
constexpr int CHAT_COLUMNS = 50;
// The bubble's peak opacity, fade steps and hold.
constexpr int16_t BUBBLE_PEAK = 210, BUBBLE_FADE_IN = 8, BUBBLE_FADE_OUT = 4, BUBBLE_HOLD = 2000;

// The line before the first zero character. A character cut by a zero trail
// byte is not shown. Other control bytes, trail bytes too, show as blanks: a
// line break would split the line in the history and the message box.
std::string ChatText(const Frame& msg) {
    std::string text;
    for (int i = TEXT_FROM; i < TEXT_END && msg[i] != 0;) {
        const int size = msg[i] >= 0x80 ? 2 : 1;
        if (size == 2 && msg[i + 1] == 0) break;
        for (int k = i; k < i + size; ++k) text.push_back(msg[k] < ' ' ? ' ' : static_cast<char>(msg[k]));
        i += size;
    }
    return text;
}

struct ChatFrame {
    int16_t kind;
    int16_t number;
    std::string text;
    std::string sender;
    // The sender's screen position by the seat byte, and by the name.
    int16_t seat_pos;
    int16_t name_pos;
};

// Shows one chat frame the way its kind and the local seat ask.
class ChatShow {
public:
    ChatShow(Client& client, ChatFrame frame) : client_(client), f_(std::move(frame)) {}

    void Run() {
        const bool seated = client_.table.custom[0].seat != 0;
        if (!seated && f_.seat_pos != 0) return Line();
        // Seated, the seat byte places the sender; before that, the name.
        const int16_t at = seated ? f_.seat_pos : f_.name_pos;
        switch (f_.kind) {
        case CHAT_KIND_PHRASE1:
        case CHAT_KIND_PHRASE2: Phrase(at, !seated); return Line();
        case CHAT_KIND_EMOTICON: return Emoticon(at, seated);
        default: return Line();
        }
    }

private:
    void Line() {
        ChatPanel& chat = client_.panels.chat;
        std::string text = f_.text;
        if (!text.starts_with(gbk::FromUtf8("系统提示")))
            text = gbk::Replace(text, client_.dispatch.Detail[0].username, gbk::FromUtf8("你"));
        text = chat.FilterChatText(text);
        chat.AddChatHistory(WrapText(text, CHAT_COLUMNS));
        client_.media.PushSysLine(gbk::Left(text, CHAT_COLUMNS));
        Blink();
    }

    void Phrase(int16_t at, bool focus_chat) {
        Panels& panels = client_.panels;
        const std::string phrase = panels.words.QuickPhrase(f_.kind, f_.number);
        if (phrase.empty() || client_.mainForm.State() != Form::Normal || !client_.dispatch.g_seats_assigned) return;
        if (focus_chat && panels.chat.Chat) panels.chat.Chat->SetFocus();
        panels.bubbles->ShowSpeakBox(at);
        if (SpeakBoxForm* bubble = panels.bubbles->Find(std::to_string(at) + "speak")) {
            bubble->showMe(at, phrase, BUBBLE_PEAK, BUBBLE_FADE_IN, BUBBLE_FADE_OUT, BUBBLE_HOLD);
            bubble->SetVisible(true);
        }
        if (client_.media.g_sound_on == -1) client_.media.PlayPhraseVoice(at, f_.kind, f_.number);
    }

    // The coin line goes to the sender alone, known by the account name.
    void Emoticon(int16_t at, bool seated) {
        const std::string& own = client_.table.custom[0].name;
        if (!own.empty() && f_.sender == own) client_.media.ShowSysMsg(gbk::FromUtf8("您使用动态表情，消耗50金币!"));
        if (!seated && at == 0) return;
        client_.panels.words.PlayEmoticon(at, f_.number);
        Blink();
    }

    void Blink() {
        if (f_.seat_pos != 0) client_.panels.chat.StartChatFlash();
    }

    Client& client_;
    ChatFrame f_;
};

ChatFrame ReadChatFrame(Client& client, const MsgInfo& info, const FrameReader& frame) {
    const auto& custom = client.table.custom;
    ChatFrame f{info.Value[0], info.Value[3], ChatText(frame.Bytes()), frame.Text(NAME_FROM, NAME_END), 0, 0};
    f.seat_pos = client.table.PositionOfSeat(info.seat);
    for (int16_t k = 0; k < 4; ++k) {
        if (custom[k].name != f.sender) continue;
        f.name_pos = k;
        break;
    }
    return f;
}

}  // namespace

void ChatPanel::ReceiveChatFrame(const MsgInfo& info, const FrameReader& frame) {
    const uint32_t mark = frame.U32BigEndian(PLUGIN_MARK);
    if (mark == PLUGIN_CHAT || mark == PLUGIN_CHAT_OTHER) {
        if (client.props.Prop_GameDllState > 0)
            client.props.Rec_MSG(frame);
        else
            client.LogUnknown("frame", CMD_CHAT);
        return;
    }
    ChatShow(client, ReadChatFrame(client, info, frame)).Run();
}
