// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crop to the Frame: the photo with a frame of the game's picture area on it, as large
// as the photo allows, that the teacher moves (mouse or arrow keys) over the part to
// keep. A panorama thus keeps what matters instead of becoming a thin strip.

#include <QDialog>
#include <QImage>
#include <QRectF>

namespace manager {

// The photo and the frame on it; the frame moves, its size stays.
class CropFrameView : public QWidget {
    Q_OBJECT
public:
    explicit CropFrameView(const QImage& picture, QWidget* parent = nullptr);

    // The part kept, in fractions of the picture's width and height.
    QRectF kept() const;
    // Moves the frame by `step` picture pixels, within the picture.
    void moveFrame(QPointF step);

    QSize sizeHint() const override;
    QSize pictureSize() const { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF shownPicture() const; // where the picture is drawn, in the widget
    double scale() const;        // widget pixels per picture pixel

    QImage picture_;
    QRectF frame_; // in picture pixels
    QPointF grabbed_;
};

class CropDialog : public QDialog {
    Q_OBJECT
public:
    // `shownName` empty: a photo being added, not yet a file of the folder.
    CropDialog(const QString& shownName, const QImage& picture, QWidget* parent = nullptr);
    // The part kept, in pixels of the picture.
    QRect keptPixels() const;

    QRectF kept() const { return view_->kept(); }
    CropFrameView* view() const { return view_; }

private:
    CropFrameView* view_;
};

} // namespace manager
