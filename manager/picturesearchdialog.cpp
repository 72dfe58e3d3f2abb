// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesearchdialog.h"

#include "emojisearch.h"
#include "pictureexamination.h"

#include "game/showpicture.h"
#include "toolkit/application.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {

PictureSearchDialog::PictureSearchDialog(const QString& word, const QString& language, QWidget* parent)
    : QDialog(parent), language_(language), search_(new QLineEdit(word, this)),
      results_(new QListWidget(this)), none_(new QLabel(this))
{
    setWindowTitle(tr("Find a Picture"));
    search_->setPlaceholderText(tr("gatto"));
    search_->setClearButtonEnabled(true);
    results_->setViewMode(QListView::IconMode);
    results_->setIconSize(QSize(72, 72));
    results_->setGridSize(QSize(120, 110));
    results_->setResizeMode(QListView::Adjust);
    results_->setMovement(QListView::Static);
    results_->setWordWrap(true);
    none_->setTextFormat(Qt::PlainText); // the typed word
    none_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* use = buttons->addButton(tr("&Use This Picture"), QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(results_, 1);
    layout->addWidget(none_);
    layout->addWidget(buttons);
    connect(search_, &QLineEdit::textChanged, this, &PictureSearchDialog::search);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(results_->row(item)); });
    connect(use, &QPushButton::clicked, this, [this] { choose(results_->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    search();
    resize(640, 480);
}

bool PictureSearchDialog::available()
{
    return emojiFontInstalled();
}

QString PictureSearchDialog::unavailableReason()
{
    return emojiFontMissingReason();
}

QSize PictureSearchDialog::pictureSize()
{
    return game::kPictureAreaDesignSize.scaled(kLargestQuickPicture, kLargestQuickPicture,
                                               Qt::KeepAspectRatio);
}

void PictureSearchDialog::search()
{
    results_->clear();
    for (const EmojiMatch& match : findEmoji(search_->text(), language_)) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(renderEmoji(match.emoji, QSize(72, 72)))),
                                         match.name, results_);
        item->setData(Qt::UserRole, match.emoji);
        item->setToolTip(tk::plainToolTip(match.name));
    }
    if (results_->count() > 0)
        results_->setCurrentRow(0);
    none_->setText(
        results_->count() > 0 || search_->text().trimmed().isEmpty()
            ? QString()
            : tr("No picture is named \"%1\". Try another word, or add a photo.").arg(search_->text()));
    none_->setVisible(!none_->text().isEmpty());
}

void PictureSearchDialog::choose(int row)
{
    if (row < 0 || row >= results_->count())
        return;
    emit chosen(renderEmoji(results_->item(row)->data(Qt::UserRole).toString(), pictureSize()));
    accept();
}

} // namespace manager
