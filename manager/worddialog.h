// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog in which a teacher types a picture's word in syllables and sees, while
// typing, the tile, the solved word and the hint the game will show.

#include "wordname.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace manager {

class WordDialog : public QDialog {
    Q_OBJECT
public:
    // `isTaken` says whether a file name is in use already (the name being renamed
    // is not).
    WordDialog(const QString& title, const QImage& picture, const QString& word,
               std::function<bool(const QString& fileName)> isTaken, QWidget* parent = nullptr);

    const WordName& wordName() const { return name_; }
    QLineEdit* wordField() const { return word_; }

    // Why `name` cannot be saved, in plain words; empty when it can.
    static QString refusal(const WordName& name);

private:
    void showPreview();

    std::function<bool(const QString&)> isTaken_;
    WordName name_;
    QLineEdit* word_;
    QLabel* tile_;
    QLabel* solved_;
    QLabel* hint_;
    QLabel* fileName_;
    QLabel* message_;
    QDialogButtonBox* buttons_;
};

} // namespace manager
