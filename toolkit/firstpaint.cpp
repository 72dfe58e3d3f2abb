// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tk {

namespace {

// Sees the window's first expose, which the widget paints as it handles it; the action
// follows as the next event.
class FirstExpose : public QObject {
public:
    FirstExpose(QWindow* window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    QWindow* window_;
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    window.winId(); // the native window, made now if it is not yet
    QWindow* native = window.windowHandle();
    if (native->isExposed()) {
        QTimer::singleShot(0, native, std::move(action));
        return;
    }
    native->installEventFilter(new FirstExpose(native, std::move(action)));
}

} // namespace tk
