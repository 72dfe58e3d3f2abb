// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "component.h"
#include "toolkit/errors.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tk {

// The root of the name tree: it owns the program's windows, carries the application
// title and shows the error report.
class Application : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString Title READ title WRITE setTitle)
public:
    // Shows one error report; tests replace it to collect the reports.
    using ErrorSink = std::function<void(const QString& title, const QString& text)>;

    Application();
    ~Application() override;

    static Application* current();

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    void setErrorSink(ErrorSink sink) { sink_ = std::move(sink); }
    // The error report: a message box with an error icon and OK, titled with the title.
    void reportError(const QString& message);

    // The text of a report (tk::reportText, errors.h).
    static QString reportText(const QString& message) { return tk::reportText(message); }

private:
    QString title_;
    ErrorSink sink_;
};

// A message box of the given icon whose text is plain text: a message that names a
// file must not be taken for HTML, which would load what an <img> in the name points
// at (a FIFO would hang the window).
std::unique_ptr<QMessageBox> plainMessageBox(QMessageBox::Icon icon, const QString& title,
                                             const QString& text, QWidget* parent = nullptr);

// A tooltip that shows `text` as it is: Qt takes a tooltip that looks like HTML for
// HTML, so the text is escaped into a paragraph (line breaks kept).
QString plainToolTip(const QString& text);

// Runs an event handler; what it throws goes to the error report, never further.
void runHandler(const std::function<void()>& handler);

} // namespace tk
