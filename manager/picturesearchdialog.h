// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Find a Picture": the emoji named like the word, to pick one as the word's picture.

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QListWidget;

namespace manager {

class PictureSearchDialog : public QDialog {
    Q_OBJECT
public:
    PictureSearchDialog(const QString& word, const QString& language, QWidget* parent = nullptr);

    // Whether pictures can be found here, and why not.
    static bool available();
    static QString unavailableReason();

    QLineEdit* searchField() const { return search_; }
    QListWidget* results() const { return results_; }
    // Picks the result in `row` as the picture.
    void choose(int row);

    // The size a found picture is drawn at: that of a photo saved for the game.
    static QSize pictureSize();

signals:
    void chosen(const QImage& picture);

private:
    void search();

    QString language_;
    QLineEdit* search_;
    QListWidget* results_;
    QLabel* none_;
};

} // namespace manager
