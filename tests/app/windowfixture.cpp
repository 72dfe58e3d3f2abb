// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

// Drives the real main window as a user would, turning widgets into window positions and sending
// pointer events there, so open() must run before the pointer helpers.
WindowTest::WindowTest()
{
    application.setTitle("Tessellino 1.0");
}

WindowTest::~WindowTest()
{
    // A test that never called open() has no window to release the button on.
    if (window_)
        // QTest remembers pressed buttons across tests.
        QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
}

void WindowTest::open(QSize clientSize)
{
    window_ = std::make_unique<TPrincipale>(application, folder.path(), random);
    window_->resize(clientSize);
    window_->show();
    // Pointer events need a window that is on screen; a failure here ends open() but not the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

QPoint WindowTest::at(const QWidget& widget) const
{
    return widget.mapTo(window_.get(), widget.rect().center());
}

void WindowTest::click(const QWidget& widget)
{
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at(widget));
}

void WindowTest::drag(const QWidget& from, const QWidget& to)
{
    QWindow* handle = window_->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, at(from));
    // The halfway point gives the drag a real movement before it reaches its target.
    QTest::mouseMove(handle, (at(from) + at(to)) / 2);
    QTest::mouseMove(handle, at(to));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(to));
}

void WindowTest::hover(const QWidget& widget)
{
    // Starting one pixel aside makes the second move a change of position even if the pointer was
    // already there.
    QTest::mouseMove(window_->windowHandle(), at(widget) + QPoint(1, 0));
    QTest::mouseMove(window_->windowHandle(), at(widget));
}

std::vector<std::string> WindowTest::captions(int first, int last)
{
    std::vector<std::string> result;
    for (int n = first; n <= last; ++n)
        result.push_back(panel(n).caption());
    return result;
}
