// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouttable.h"

#include "game/showpicture.h"

namespace app {

namespace {

// Builds the main window's controls as one table: the colours and the row geometry feed small
// helpers for the repeated entries, build() pushes them in order, and layoutTable() builds the
// table once and hands out that same one. A parent is given by name, so its entry has to stand
// before those of its children: TPrincipale::createControl looks it up while making the child.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
const QColor kPaleBlue(0xF0, 0xFB, 0xFF);
const QColor kPeach(0xF0, 0xCA, 0xA6);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

constexpr int kRowTop = 11;
constexpr int kRowPitch = 40;

// k counts from 1: the first member lies at 11, the tenth at 11 + 40 * 9 = 371. Members are 38
// high, which leaves 2 pixels between neighbours.
int familyTop(int k)
{
    return kRowTop + kRowPitch * (k - 1);
}

std::string panelName(int number)
{
    return "Panel" + std::to_string(number);
}

// A member of one of the three families of ten: tiles, rows and keys.
LayoutEntry familyMember(int number, int left, int width, int k)
{
    // Made disabled, so a member takes no press and no focus until it is enabled elsewhere.
    return {.name = panelName(number),
            .kind = ControlKind::Panel,
            .parent = "PannelloPrincipale",
            .bounds = QRect(left, familyTop(k), width, 38),
            .color = kMoneyGreen,
            .fontPixels = 16,
            .enabled = false};
}

std::vector<LayoutEntry> build()
{
    const std::string board = "PannelloPrincipale";
    std::vector<LayoutEntry> t;
    t.push_back({.name = board,
                 .kind = ControlKind::ResizerPanel,
                 .bounds = QRect(QPoint(0, 0), kBoardDesignSize),
                 .color = kMoneyGreen});
    const QColor stripes[] = {kGreen, kWhite, kRed};
    // The stripes are 12 wide but the second starts only 11 after the first, so the white one,
    // made later, covers the last column of the green one at x = 370.
    const int stripeLefts[] = {359, 370, 382};
    for (int i = 0; i < 3; ++i)
        t.push_back({.name = "RichiamaLingua" + std::to_string(i + 1),
                     .kind = ControlKind::Shape,
                     .parent = board,
                     .bounds = QRect(stripeLefts[i], 424, 12, 28),
                     .color = stripes[i]});
    // The first tile is made before the picture frame, the other nine after it; the loop further
    // down therefore starts at 2.
    t.push_back(familyMember(1, 6, 171, 1));
    t.push_back({.name = "ImmagineContenitore",
                 .kind = ControlKind::Panel,
                 .parent = board,
                 .bounds = QRect(QPoint(408, 11), game::kPictureFrameDesignSize),
                 .color = kWhite});
    // Relative to its parent, the frame: (1, 1) here is (409, 12) on the board.
    t.push_back({.name = "Immagine",
                 .kind = ControlKind::PictureBox,
                 .parent = "ImmagineContenitore",
                 .bounds = QRect(QPoint(1, 1), game::kPictureAreaDesignSize)});
    for (int k = 2; k <= 10; ++k)
        t.push_back(familyMember(k, 6, 171, k));
    // Rows become Panel11 to Panel20 and keys Panel21 to Panel30. TPrincipale finds them by the
    // same offsets of 10 and 20, so a change here needs one there.
    for (int k = 1; k <= 10; ++k)
        t.push_back(familyMember(10 + k, 232, 169, k));
    for (int k = 1; k <= 10; ++k) {
        LayoutEntry key = familyMember(20 + k, 200, 33, k);
        key.visible = false;
        key.leftAligned = true;
        t.push_back(key);
    }
    const auto caption = [&](int number, QRect bounds, QColor color, int font, std::string text) {
        t.push_back({.name = panelName(number),
                     .kind = ControlKind::Panel,
                     .parent = board,
                     .bounds = bounds,
                     .color = color,
                     .fontPixels = font,
                     .text = std::move(text)});
    };
    caption(31, QRect(408, 331, 321, 38), kSilver, 21, "");
    caption(32, QRect(6, 419, 171, 38), kPaleBlue, 19, "HAI TROVATO");
    // The three captions share their edge columns: Panel32 covers x 6 to 176, Panel33 176 to 208
    // and Panel34 208 to 344. They form one strip with the count in the middle.
    caption(33, QRect(176, 419, 33, 38), kPaleBlue, 19, "");
    caption(34, QRect(208, 419, 137, 38), kPaleBlue, 19, "PAROLE");
    caption(35, QRect(408, 418, 233, 39), kPeach, 27, "GIOCA");
    // Stays hidden because it serves as a store: FormCreate() fills it with the list of pictures,
    // and the game gets it as Board::pictureList.
    t.push_back({.name = "Memo1",
                 .kind = ControlKind::Memo,
                 .parent = board,
                 .bounds = QRect(208, 264, 505, 41),
                 .visible = false});
    t.push_back({.name = "Esci",
                 .kind = ControlKind::Panel,
                 .parent = board,
                 .bounds = QRect(648, 418, 81, 39),
                 .color = kPeach,
                 .fontPixels = 27,
                 .text = "ESCI"});
    t.push_back({.name = "SceltaLingua",
                 .kind = ControlKind::DropDown,
                 .parent = board,
                 .bounds = QRect(416, 256, 275, 39),
                 .color = kNavy,
                 .fontPixels = 27,
                 .textColor = kWhite,
                 .text = "italiano",
                 .visible = false,
                 .itemHeight = 31});
    t.push_back({.name = "MaiuscoloMinuscolo",
                 .kind = ControlKind::CheckBox,
                 .parent = board,
                 .bounds = QRect(632, 384, 97, 17),
                 .color = kMoneyGreen,
                 .text = "a --> A"});
    t.push_back({.name = "ComboBox1",
                 .kind = ControlKind::ComboBox,
                 .parent = board,
                 .bounds = QRect(400, 8, 297, 24),
                 .visible = false,
                 .itemHeight = 16});
    // Needs no parent, bounds or colour: createControl returns it before the steps for geometry
    // and font.
    t.push_back({.name = "Language1", .kind = ControlKind::Language});
    return t;
}

} // namespace

const std::vector<LayoutEntry>& layoutTable()
{
    // Built on the first call, not during static initialisation, so a call from main() on finds
    // the colour constants ready. The reference stays valid until the program ends.
    static const std::vector<LayoutEntry> table = build();
    return table;
}

} // namespace app
