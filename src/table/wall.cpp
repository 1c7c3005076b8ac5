// Clearing the table between hands, laying out the 136-tile wall and showing
// it face down when a hand starts.
#include "app/client.h"
#include "media/ani_gif.h"
#include "connection/hall_messages.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "table/placement.h"
#include "table/tile_code.h"

namespace {

// Wall tile size of each side, design pixels.
constexpr double kTileWidths[] = {36, 48, 30, 48};
constexpr double kTileHeights[] = {50, 35, 36, 35};
// Upper tile of stack 0 of each side, and how far below it the lower tile lies.
constexpr double kStackZero[4][2] = {{809, 476}, {164, 476}, {236, 192}, {748, 192}};
constexpr double kLowerDrop[] = {22, 20, 16, 20};
constexpr double kHandOrigins[4][2] = {{50, 574}, {150, 170}, {820, 120}, {945, 530}};
constexpr double kDiscardOrigins[4][2] = {{358, 438}, {287, 238}, {635, 238}, {758, 438}};
// Images of the first stacks in the order the wall is turned face down.
constexpr int kFirstStackImages[] = {1, 0, 35, 34, 69, 68, 102, 103};

int UpperTile(int side, int stack) { return 34 * side + 2 * stack; }

// Stacks run clockwise: leftwards along the bottom, up the left, rightwards
// along the top, down the right. Each follows from where the last one stands.
void PlaceAfter(Image& upper, const Image& before, int side, const Scale& s) {
    double left = before.Left(), top = before.Top();
    switch (side) {
    case 0: left -= before.Width(); break;
    case 1: left += s.X(4), top -= s.Y(15); break;
    case 2: left += before.Width(); break;
    default: left += s.X(4), top += s.Y(15); break;
    }
    upper.Move(left, top, upper.Width(), upper.Height());
}

void PlaceLower(Image& lower, const Image& upper, int side, const Scale& s) {
    lower.Move(upper.Left(), upper.Top() + s.Y(kLowerDrop[side]), lower.Width(), lower.Height());
}

}  // namespace

void Table::SetTileSize(int position, double width, double height) {
    const Scale s = TableScale(client);
    g_tile_w.at(position) = RoundToInteger(s.X(width));
    g_tile_h.at(position) = RoundToInteger(s.Y(height));
}

void Table::SetWallTileSizes() {
    for (int side = 0; side < 4; ++side) SetTileSize(side, kTileWidths[side], kTileHeights[side]);
}

void Table::ClearTable() {
    client.play.ClearDiscardMarks();
    client.play.ForgetBlinkedTile();
    SetWallTileSizes();
    for (auto& tile : MJ_Image) tile->SetVisible(false);
    for (auto& button : Operation) {
        button->SetEnabled(false);
        button->SetVisible(false);
    }
    client.connection.ClearSeatNames();
    VR_Image->SetVisible(false);
    for (auto& pi : imgPiZi) pi->SetVisible(false);
    if (!client.session.IsWatching()) Zhuang->SetCaption("");
}

void Table::ResetTableForNewHand() {
    for (auto& tile : MJ_Image) tile->SetVisible(false);
    Time_Img->SetVisible(false);
    Number->SetVisible(false);
    for (auto& button : Operation) button->SetVisible(false);
    ZhiNan->SetVisible(false);
    Host->SetVisible(false);
    Zhuang->SetVisible(false);
    // All six choice pictures of each kind, kongs included.
    for (auto* choices : {&Chi, &Gang})
        for (auto& choice : *choices) choice->SetVisible(false);
    client.panels.chat.Talk->Hide();

    SetWallTileSizes();
    for (int i = 0; i < 136; ++i) {
        Image& tile = *MJ_Image[i];
        tile.Move(tile.Left(), tile.Top(), g_tile_w[i / 34], g_tile_h[i / 34]);
    }
    LayOutWall();
    WriteSeatOrigins();

    const Scale s = TableScale(client);
    bombPlayer->SetAnimatedGIF({});
    PlaceByDesign(*bombPlayer, s);
    Img_bg->SetVisible(false);
    PlaceByDesign(*Img_bg, s);
    client.props.ClearPropShow();
    Bank->SetVisible(true);
    Bank->ZOrder(0);
    lblDifen->SetCaption("1");
    lblDifen->SetVisible(false);
    for (auto& die : imgsezi) die->SetVisible(false);
    imgBeishu->SetVisible(false);
    for (auto& caption : lbfont) caption->SetVisible(false);
    if (client.dispatch.g_wealth_mult == 0) {
        lbwealth->SetCaption("1");
        lbwealth->SetVisible(false);
        Imgwealth->SetVisible(false);
    }
}

// The stacking makes every upper tile cover the top of its lower tile and,
// on the two upright sides, nearer stacks cover farther ones.
void Table::LayOutWall() {
    const Scale s = TableScale(client);
    auto tile = [this](int index) -> Image& { return *MJ_Image[index]; };
    for (int side = 0; side < 4; ++side) {
        Image& upper = tile(UpperTile(side, 0));
        upper.Move(s.X(kStackZero[side][0]), s.Y(kStackZero[side][1]), upper.Width(), upper.Height());
        PlaceLower(tile(UpperTile(side, 0) + 1), upper, side, s);
    }
    tile(102).ZOrder(0);
    for (int k = 1; k < 17; ++k)
        for (int side = 0; side < 4; ++side) {
            Image& upper = tile(UpperTile(side, k));
            Image& lower = tile(UpperTile(side, k) + 1);
            PlaceAfter(upper, tile(UpperTile(side, k - 1)), side, s);
            PlaceLower(lower, upper, side, s);
            if (side == 0 || side == 2) {
                upper.ZOrder(0);
                lower.ZOrder(1);
            } else if (side == 3) {
                lower.ZOrder(0);
                upper.ZOrder(0);
            }
        }
    tile(0).ZOrder(0);
    tile(2).ZOrder(0);
    for (int k = 0; k < 17; ++k) {
        tile(67 - 2 * k).ZOrder(0);
        tile(66 - 2 * k).ZOrder(0);
    }
    tile(69).ZOrder(1);
    tile(71).ZOrder(1);
}

void Table::WriteSeatOrigins() {
    const Scale s = TableScale(client);
    for (int p = 0; p < 4; ++p) {
        SeatRecord& seat = custom[p];
        seat.hand_x = RoundToInteger(s.X(kHandOrigins[p][0]));
        seat.hand_y = RoundToInteger(s.Y(kHandOrigins[p][1]));
        seat.discard_x = seat.next_discard_x = RoundToInteger(s.X(kDiscardOrigins[p][0]));
        seat.discard_y = seat.next_discard_y = RoundToInteger(s.Y(kDiscardOrigins[p][1]));
    }
}

// The first stack of each side loads the lying back; the other stacks copy
// it, one stack of every side each 0.01 s.
void Table::ShowWall() {
    client.connection.hall.PostToHall(WM_GAME_HAND_START);
    try {
        Media& media = client.media;
        if (media.g_sound_on == -1) media.PlaySoundFile(media.SoundPath(SOUND_SHUFFLE), 0);
        for (int image : kFirstStackImages)
            ShowTileImage(static_cast<int16_t>(image),
                          static_cast<int16_t>(TileBackEntry(image / 34, TILE_BACK_LYING)));
        for (int k = 1; k < 17; ++k) {
            for (int first : kFirstStackImages) {
                const Image& source = *MJ_Image[first];
                Image& tile = *MJ_Image[first + 2 * k];
                tile.SetPicture(source.Picture(), source.PictureImage());
                tile.SetVisible(true);
            }
            for (auto& prop : ImgProp) prop->ZOrder(0);
            client.platform.clock.WaitSeconds(0.01);
        }
        client.play.ClearConcealedKongs();
        client.dispatch.ClearTailTiles();
        ImgJadeExch->ZOrder(0);
    } catch (const RuntimeError& error) {
        client.connection.hall.EndOnError(error);
    }
}

void Table::HideBombAnimation() {
    bombPlayer->SetVisible(false);
    Img_bg->SetVisible(false);
}
