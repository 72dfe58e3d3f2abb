// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

namespace tk {

// A multi-line text box; the program uses it as a list of lines.
class Memo : public QPlainTextEdit, public Control {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ linesText WRITE setLinesText)
public:
    Memo(QWidget* parent, Component* owner, std::string name);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);

    QStringList linesText() const;
    void setLinesText(const QStringList& lines);

private:
    std::vector<std::string> lines_;
};

} // namespace tk
