// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game celebrated: stars and confetti falling over the board for a
// couple of seconds, drawn with QPainter. It takes no pointer events, so the board's
// buttons stay usable beneath it; any press or key ends it.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace app {

class Celebration : public QWidget {
    Q_OBJECT
public:
    explicit Celebration(QWidget* parent);
    ~Celebration() override;

    void start();
    void stop();
    bool running() const { return timer_.isActive(); }

    // One frame at `elapsed` milliseconds from the start, over a board of `size`.
    void paintFrame(QPainter& painter, QSize size, int elapsed) const;

    static constexpr int kMilliseconds = 2500;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Piece {
        double x;     // where it starts, as a fraction of the width
        double delay; // when it starts falling, as a fraction of the time
        double speed; // heights per second
        double drift; // sideways sway, as a fraction of the width
        double spin;  // turns per second
        int colour;
        bool star;
    };
    std::vector<Piece> pieces_;
    QTimer timer_;
    QElapsedTimer clock_;
};

} // namespace app
