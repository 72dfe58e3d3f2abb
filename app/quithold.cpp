// SPDX-License-Identifier: GPL-3.0-or-later
#include "quithold.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace app {

namespace {

constexpr int kRingWidth = 8;
const QColor kRingColor(0x1a, 0x5f, 0xb4);

bool isActivation(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

HoldRing::HoldRing(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void HoldRing::showAround(const QWidget& button, double progress)
{
    progress_ = progress;
    const QRect around(button.mapTo(parentWidget(), QPoint(0, 0)), button.size());
    const int side = std::max(around.width(), around.height()) + 4 * kRingWidth;
    QRect square(0, 0, side, side);
    square.moveCenter(around.center());
    setGeometry(square);
    raise();
    show();
    update();
}

void HoldRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    // The track, in grey and dashed, so that the filled part reads without colour too.
    QPen track(QColor(0x80, 0x80, 0x80), kRingWidth / 2.0, Qt::DashLine);
    painter.setPen(track);
    painter.drawEllipse(circle);
    QPen filled(kRingColor, kRingWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(filled);
    painter.drawArc(circle, 90 * 16, -static_cast<int>(progress_ * 360 * 16));
}

QuitHold::QuitHold(QWidget& window, QWidget& button)
    : QObject(&window), window_(window), button_(button), ring_(new HoldRing(&window))
{
    ticks_.setInterval(16);
    connect(&ticks_, &QTimer::timeout, this, &QuitHold::tick);
    button_.installEventFilter(this);
    window_.installEventFilter(this);
}

void QuitHold::begin()
{
    if (holding_)
        return;
    holding_ = true;
    held_.start();
    ring_->showAround(button_, 0);
    ticks_.start();
}

void QuitHold::cancel()
{
    holding_ = false;
    ticks_.stop();
    ring_->hide();
}

void QuitHold::tick()
{
    const double progress = std::min(1.0, static_cast<double>(held_.elapsed()) / kHoldMilliseconds);
    ring_->showAround(button_, progress);
    if (progress < 1.0)
        return;
    cancel();
    closing_ = true;
    window_.close();
    closing_ = false;
}

bool QuitHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        if (event->type() == QEvent::Close && !closing_) {
            event->ignore();
            // Where the way out is: the empty ring, for a moment.
            if (!holding_) {
                ring_->showAround(button_, 0);
                QTimer::singleShot(800, ring_, [this] {
                    if (!holding_)
                        ring_->hide();
                });
            }
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        begin();
        return true;
    case QEvent::MouseButtonRelease:
        cancel();
        return true;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!isActivation(key))
            return false;
        if (!key.isAutoRepeat())
            begin();
        return true;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!isActivation(key))
            return false;
        if (!key.isAutoRepeat())
            cancel();
        return true;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        cancel();
        return false;
    default:
        return false;
    }
}

} // namespace app
