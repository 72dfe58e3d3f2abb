// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include "accessibility.h"
#include "errors.h"
#include "jpegdecoder.h"

#include "filepath.h"
#include "filereader.h"

#include <QPainter>

namespace tk {

PictureBox::PictureBox(QWidget* parent, Component* owner, std::string name)
    : QWidget(parent), Control(*this, owner, std::move(name), false)
{
    setFocusPolicy(Qt::NoFocus);
    // Pointer events belong to the frame around the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    installAccessibleRoles();
}

void PictureBox::loadFile(const QString& path)
{
    std::string data = readPictureFile(path);
    // The same bytes decode to the same picture: a row previewed again and again (at
    // every pointer movement) costs a read and a comparison, not a decode.
    if (data == shownBytes_)
        return;
    QImage decoded = data.empty() ? QImage() : decodeJpeg(std::string_view(data));
    picture_ = std::move(decoded);
    shownBytes_ = std::move(data);
    invalidate();
}

void PictureBox::clear()
{
    picture_ = QImage();
    shownBytes_.clear();
    invalidate();
}

void PictureBox::setStretch(bool on)
{
    if (std::exchange(stretch_, on) != on)
        invalidate();
}

void PictureBox::setCenter(bool on)
{
    if (std::exchange(center_, on) != on)
        invalidate();
}

QRect PictureBox::pictureRect() const
{
    if (stretch_)
        return rect();
    const QSize size = picture_.size();
    if (center_)
        // Integer division truncates toward zero, also for a picture larger than the area.
        return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
    return {QPoint(0, 0), size};
}

void PictureBox::invalidate()
{
    drawn_ = QPixmap();
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    if (stretch_)
        drawn_ = QPixmap();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const QRect target = pictureRect();
    if (drawn_.isNull())
        drawn_ = QPixmap::fromImage(
            target.size() == picture_.size()
                ? picture_
                : picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), drawn_);
}

} // namespace tk
