// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

namespace tk {

// A multi-line text box; the program uses it as a list of lines.
//
// The text editor that shows the lines is made when the box is first shown: making
// one costs a good part of a start-up (its document, its clipboard connection), and
// the game's list of pictures is never shown.
class Memo : public QWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QStringList Lines READ linesText WRITE setLinesText)
public:
    Memo(QWidget* parent, Component* owner, std::string name);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);

    QStringList linesText() const;
    void setLinesText(const QStringList& lines);

    // The editor, once the box has been shown; none before.
    QPlainTextEdit* editor() const { return editor_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<std::string> lines_;
    QPlainTextEdit* editor_ = nullptr;
};

} // namespace tk
