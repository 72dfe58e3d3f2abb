// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures on the play and exit buttons, for a child who cannot read the captions:
// drawn with QPainter at any size, so that they scale with the board.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace app {

// Play: a green triangle pointing right. As wide as it is tall, less a little.
void drawPlayPictogram(QPainter& painter, const QRectF& area);
constexpr qreal kPlayPictogramShape = 0.87;

// Leave: an open door, its leaf swung into the room, an exit's dark opening beside it.
void drawDoorPictogram(QPainter& painter, const QRectF& area);
constexpr qreal kDoorPictogramShape = 0.46;

// Their main colours (what the tests look for on the screen).
inline const QColor kPlayGreen{0x1f, 0xa3, 0x3d};
inline const QColor kDoorBrown{0x9a, 0x5b, 0x26};

} // namespace app
