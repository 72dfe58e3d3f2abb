// SPDX-License-Identifier: GPL-3.0-or-later
#include "celebration.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <random>

namespace app {

namespace {

// Draws falling stars and confetti as a function of elapsed time alone: the constructor fixes the
// pieces once, start() sets the clock, the timer and an application-wide event filter going, and a
// timer tick asks for a repaint that computes the positions from the clock. A late tick therefore
// costs frames but does not slow the fall. The run ends in stop(), by time or by a press or key,
// which undoes what start() set up and emits finished().
constexpr int kPieces = 90;
constexpr int kFrameMilliseconds = 33;

const std::array<QColor, 6> kColours = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0xc0, 0x2d),
                                        QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5),
                                        QColor(0x8e, 0x24, 0xaa), QColor(0xff, 0x70, 0x43)};

// Ten points, 36 degrees apart, alternate between the radius and 0.45 of it. The first lies at -90
// degrees, which is upwards because y grows downwards.
QPainterPath starPath(qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

Celebration::Celebration(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The same pieces every time: a frame can be compared and timed.
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Braced initialisers are evaluated left to right, so the draws reach the fields in a fixed
    // order. The delay stays within 0.45 of the 2500 ms, so the last piece starts by 1125 ms; i %
    // 3 makes 30 of the 90 stars.
    for (int i = 0; i < kPieces; ++i)
        pieces_.push_back({unit(random), unit(random) * 0.45, 0.45 + unit(random) * 0.5,
                           0.02 + unit(random) * 0.05, 0.5 + unit(random) * 1.5,
                           static_cast<int>(unit(random) * kColours.size()) % 6, i % 3 == 0});
    timer_.setInterval(kFrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (clock_.elapsed() >= kMilliseconds)
            stop();
        else
            update();
    });
}

Celebration::~Celebration()
{
    qApp->removeEventFilter(this);
}

void Celebration::start()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    clock_.start();
    timer_.start();
    show();
    raise();
    qApp->installEventFilter(this);
}

void Celebration::stop()
{
    // A call before start(), or a second one after the end, must not emit finished() again.
    if (!running() && isHidden())
        return;
    timer_.stop();
    qApp->removeEventFilter(this);
    hide();
    emit finished();
}

bool Celebration::eventFilter(QObject*, QEvent* event)
{
    // A press or a key anywhere ends it, and goes on to where it was meant.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        stop();
        break;
    default:
        break;
    }
    return false;
}

void Celebration::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter, size(), static_cast<int>(clock_.elapsed()));
}

void Celebration::paintFrame(QPainter& painter, QSize size, int elapsed) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double time = elapsed / 1000.0;
    const double total = kMilliseconds / 1000.0;
    const double side = std::max(6.0, size.height() / 40.0);
    const QPainterPath star = starPath(side);
    for (const Piece& piece : pieces_) {
        // On a board 800 high, side is 20. A piece with delay 0.4 and speed 0.5 starts at 1.0 s;
        // at 2.0 s it has fallen 0.5, so y is -20 + 0.5 * 840 = 400.
        const double start = piece.delay * total;
        if (time < start)
            continue;
        const double fallen = (time - start) * piece.speed;
        const double y = -side + fallen * (size.height() + 2 * side);
        if (y > size.height() + side)
            continue;
        const double x = (piece.x + piece.drift * std::sin((time - start) * 4 + piece.x * 10)) * size.width();
        painter.save();
        painter.translate(x, y);
        painter.rotate((time - start) * piece.spin * 360);
        const QColor colour = kColours[static_cast<std::size_t>(piece.colour)];
        if (piece.star) {
            painter.setPen(QPen(colour.darker(150), 1));
            painter.setBrush(colour);
            painter.drawPath(star);
        } else {
            painter.fillRect(QRectF(-side / 2, -side / 4, side, side / 2), colour);
        }
        painter.restore();
    }
}

} // namespace app
