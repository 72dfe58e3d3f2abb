// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one picture file once into the picture control, as the game's preview does,
// and says what happened;
// for measuring the peak memory of one picture with /usr/bin/time -v:
//   build/bench/showonce FILE.jpg
#include "toolkit/errors.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: showonce FILE.jpg\n");
        return 2;
    }
    tk::PictureBox picture(nullptr, nullptr, "Immagine");
    try {
        picture.loadFile(QString::fromLocal8Bit(argv[1]));
        std::printf("shown: %d x %d pixels\n", picture.pictureWidth(), picture.pictureHeight());
    } catch (const tk::Error& e) {
        std::printf("refused: %s\n", qPrintable(e.message()));
    }
    return 0;
}
