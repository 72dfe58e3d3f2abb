// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo.h"

#include "text.h"

#include <QVBoxLayout>

namespace tk {

// Keeps a list of byte strings as the text that callers read, and mirrors it one way into a
// plain-text editor built at the first show event. Lines set earlier wait in the vector until the
// editor appears. Nothing here copies text typed in the editor back to the vector.
Memo::Memo(QWidget* parent, Component* owner, std::string name)
    : QWidget(parent), Control(*this, owner, std::move(name), true)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Memo::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    // The document shows the lines; the vector is what the program reads.
    if (editor_)
        editor_->setPlainText(linesText().join(QLatin1Char('\n')));
}

void Memo::showEvent(QShowEvent* event)
{
    // Show events come again after each hide, so the null test keeps the editor and its layout
    // from being made twice.
    if (!editor_) {
        editor_ = new QPlainTextEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor_);
        setFocusProxy(editor_);
        editor_->setPlainText(linesText().join(QLatin1Char('\n')));
    }
    QWidget::showEvent(event);
}

QStringList Memo::linesText() const
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_)
        result.append(fromWindows1252(line));
    return result;
}

void Memo::setLinesText(const QStringList& lines)
{
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        converted.push_back(toWindows1252(line));
    setLines(std::move(converted));
}

} // namespace tk
