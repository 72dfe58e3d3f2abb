// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo.h"

#include "text.h"

namespace tk {

Memo::Memo(QWidget* parent, Component* owner, std::string name)
    : QPlainTextEdit(parent), Control(*this, owner, std::move(name), true)
{
}

void Memo::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    // The document shows the lines; the vector is what the program reads.
    setPlainText(linesText().join(QLatin1Char('\n')));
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
