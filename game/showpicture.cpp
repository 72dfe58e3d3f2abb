// SPDX-License-Identifier: GPL-3.0-or-later
#include "showpicture.h"

#include "picturebank.h"
#include "rules.h"

namespace game {

// Loads a picture into its box, then sets the box's stretch and centre flags by comparing the
// picture's size with the frame's; the load comes first because the size is read from the box.
void ShowPicture(tk::PictureBox& picture, const tk::Panel& frame, const QString& programFolder,
                 const std::string& pictureName)
{
    picture.loadFile(picturePath(programFolder, pictureName));
    const Fit fit = fitRule(picture.pictureWidth(), picture.pictureHeight(), frame.width(), frame.height());
    picture.setStretch(fit.stretch);
    picture.setCenter(fit.center);
}

} // namespace game
