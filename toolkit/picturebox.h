// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"
#include "toolkit/filereader.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

namespace tk {

// Shows a JPEG picture, decoded to 8 bits with its palette, stretched over its area
// (nearest pixel) or at its natural size, centred or at the top-left corner.
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, Component* owner, std::string name);

    // Reads the whole file at `path` and shows it in place of the current picture.
    // A file of zero bytes empties the picture. Throws EFOpenError when the file
    // cannot be opened or read or is too large and EJPEGException when it cannot be
    // decoded; the current picture then stays. A file whose bytes equal those of the
    // picture on display is not decoded again.
    void loadFile(const QString& path);
    // Shows no picture, as before the first load.
    void clear();

    const QImage& picture() const { return picture_; }
    int pictureWidth() const { return picture_.width(); }
    int pictureHeight() const { return picture_.height(); }

    bool stretch() const { return stretch_; }
    bool center() const { return center_; }
    void setStretch(bool on);
    void setCenter(bool on);

    // Where the picture is drawn inside the control's area.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void invalidate();

    QImage picture_;
    std::string shownBytes_; // the file that `picture_` was decoded from
    QPixmap drawn_;          // the picture as drawn at the current size, made at the first paint
    bool stretch_ = false;
    bool center_ = false;
};

} // namespace tk
