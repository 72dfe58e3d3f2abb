// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/panel.h"
#include "toolkit/picturebox.h"

#include <QSize>
#include <QString>
#include <string>

namespace game {

// The picture frame's outer size and the picture area inside its border, on a board of
// the design size: a picture larger than the frame is stretched over the area, so one
// of the area's proportions is drawn undistorted.
inline constexpr QSize kPictureFrameDesignSize{321, 318};
inline constexpr QSize kPictureAreaDesignSize{319, 316};

// Loads a picture of the bank into `picture` and decides by the fit rule, against
// the outer size of `frame`, whether it is stretched or centred. A failure to open
// or decode leaves the picture and its flags as they were and is thrown on.
void ShowPicture(tk::PictureBox& picture, const tk::Panel& frame, const QString& programFolder,
                 const std::string& pictureName);

} // namespace game
