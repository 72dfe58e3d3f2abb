// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/rules.h"
#include "toolkit/panel.h"
#include "toolkit/picturebox.h"

#include <QString>
#include <string>

namespace game {

// Loads a picture of the bank into `picture` and decides by the fit rule, against
// the outer size of `frame`, whether it is stretched or centred. A failure to open
// or decode leaves the picture and its flags as they were and is thrown on.
void ShowPicture(tk::PictureBox& picture, const tk::Panel& frame, const QString& programFolder,
                 const std::string& pictureName);

} // namespace game
