// The two word buttons below the table and what the windows they open share:
// their loading, the hover picture, and the opening over the table.
#include "panels/floating_windows.h"

#include "app/client.h"
#include "media/ani_gif.h"
#include "panels/emoticon_picker.h"
#include "panels/quick_phrases.h"
#include "platform/mouse_events.h"

namespace {
constexpr int FLOATING_OPACITY = 200;
}  // namespace

// The returned function keeps a reference to media, so Media must outlive every window that uses
// it. The window name is captured by value.
DesignPictures PanelPictures(Media& media, const std::string& window) {
    return [&media, window](const std::string& picture) {
        return media.pictures.FormPicture(picture == kCursorPicture ? "MainForm" : window, picture);
    };
}

void LoadFloatingWindow(Form& window, const DesignRow& design, const DesignPictures& pictures) {
    window.SetFrameless(true);
    window.SetShowInTaskbar(false);
    ApplyWindowDesign(window, design, pictures);
    window.SetOpacity(FLOATING_OPACITY);
}

WordButtons::WordButtons(Client& client) : client(client) { WireWordButtons(); }

WordButtons::~WordButtons() = default;

void WordButtons::WireWordButtons() {
    Table& table = client.table;
    word_buttons_.push_back(std::make_unique<MouseEvents>(
        *table.imgword1, [this](bool over) { if (over) imgword1_MouseMove(); }, [this] { imgword1_Click(); }));
    word_buttons_.push_back(std::make_unique<MouseEvents>(
        *table.imgword2, [this](bool over) { if (over) imgword2_MouseMove(); }, [this] { imgword2_Click(); }));
}

void WordButtons::HoverPicture(Image& button, int picture) {
    // Tag "0" marks the normal picture and "1" the hover picture. Further moves over a hovered or
    // disabled button therefore load nothing.
    if (!button.Enabled() || button.Tag != "0") return;
    button.Tag = "1";
    client.media.LoadResPicture(button, picture);
}

// The chat history and the other word window are hidden first. If the window is already open
// showing this page, it closes and returns false. If it is open on another page, that page is
// swapped in without moving the window, and it still returns false. Only a real opening returns
// true, which callers use for first-opening changes.
bool WordButtons::ToggleWordWindow(Form& window, Form& other, const Control& page, const FloatingPlace& place,
                                   const std::function<void()>& show_page) {
    TalkForm& talk = *client.panels.chat.Talk;
    if (talk.Visible()) talk.Hide();
    if (other.Visible()) other.Hide();
    const bool opening = !window.Visible();
    if (!opening && page.Visible()) {
        window.Hide();
        return false;
    }
    if (opening) OpenOverTable(window, place);
    show_page();
    return opening;
}

// In the small layout the place is measured by the table window, otherwise by the table picture.
// For example, top 0.62 on a 500-pixel table picture puts the window 310 pixels below the
// picture's top.
void WordButtons::OpenOverTable(Form& window, const FloatingPlace& place) {
    window.Show();
    window.SetTopmost(true);
    const MainForm& form = client.mainForm;
    const PictureBox& table = form.Pic1;
    const bool small = client.session.IsSmallLayout();
    const Control& measure = small ? static_cast<const Control&>(form) : table;
    window.SetTop(form.Top() + table.Top() + (small ? place.small_top : place.top) * measure.Height());
    window.SetLeft(form.Left() + table.Left() + (small ? place.small_left : place.left) * measure.Width());
}
