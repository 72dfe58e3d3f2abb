// SPDX-License-Identifier: GPL-3.0-or-later
#include "worddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {

namespace {

constexpr int kPreviewSide = 256;

QLabel* previewLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The tile as the board shows it: white bold capitals on the board's navy.
QLabel* tileLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; font-weight: bold;"
                                        " padding: 4px 10px; border: 2px outset #6060c0; }"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

WordDialog::WordDialog(const QString& title, const QImage& picture, const QString& word,
                       std::function<bool(const QString&)> isTaken, QWidget* parent)
    : QDialog(parent), isTaken_(std::move(isTaken)), word_(new QLineEdit(word, this)), tile_(tileLabel(this)),
      solved_(previewLabel(this)), hint_(previewLabel(this)), fileName_(previewLabel(this)),
      message_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(title);
    auto* pictureView = new QLabel(this);
    pictureView->setFixedSize(kPreviewSide, kPreviewSide);
    pictureView->setAlignment(Qt::AlignCenter);
    pictureView->setFrameShape(QFrame::StyledPanel);
    if (picture.isNull())
        pictureView->setText(tr("No preview"));
    else
        pictureView->setPixmap(QPixmap::fromImage(
            picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    pictureView->setAccessibleName(tr("Picture"));

    word_->setPlaceholderText(tr("far-fal-la"));
    word_->setClearButtonEnabled(true);
    QFont big = solved_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    solved_->setFont(big);
    tile_->setFont(big);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #b01c1c;"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Word, in syllables:"), word_);
    form->addRow(new QLabel(tr("Type the syllables with hyphens or spaces between them."), this));
    form->addRow(tr("Tile:"), tile_);
    form->addRow(tr("Solved word:"), solved_);
    form->addRow(tr("Hint:"), hint_);
    form->addRow(tr("File name:"), fileName_);
    form->addRow(message_);

    auto* columns = new QHBoxLayout;
    columns->addWidget(pictureView, 0, Qt::AlignTop);
    columns->addLayout(form, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons_);

    connect(word_, &QLineEdit::textChanged, this, &WordDialog::showPreview);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showPreview();
    resize(sizeHint().expandedTo(QSize(640, 0)));
}

QString WordDialog::refusal(const WordName& name)
{
    switch (name.error) {
    case WordName::Error::None:
        return {};
    case WordName::Error::Empty:
        return tr("Type the word, its syllables separated by hyphens: far-fal-la.");
    case WordName::Error::EmptySyllable:
        return tr("A syllable is empty: there is a hyphen too many.");
    case WordName::Error::ForbiddenCharacter:
        return tr("A word cannot hold \"%1\": brackets, digits, dots and slashes belong to the file name.")
            .arg(name.offending);
    case WordName::Error::NotWindows1252:
        return tr("The game cannot show \"%1\". Use the letters of Western European languages.")
            .arg(name.offending);
    case WordName::Error::TooManySyllables:
        return tr("At most nine syllables: this word has %1.").arg(name.syllables.size());
    case WordName::Error::TooLong:
        return tr("The word is too long for a file name.");
    }
    return {};
}

void WordDialog::showPreview()
{
    name_ = pictureNameForWord(word_->text());
    QString problem = refusal(name_);
    if (problem.isEmpty() && isTaken_ && isTaken_(name_.fileName))
        problem = tr("A picture named %1 is in the folder already.").arg(name_.fileName);
    const GameTexts texts = name_.ok() ? gameTextsOf(name_.pictureName) : GameTexts{};
    tile_->setText(texts.tile);
    tile_->setVisible(name_.ok());
    solved_->setText(texts.word);
    hint_->setText(texts.hint);
    fileName_->setText(name_.ok() ? name_.fileName : QString());
    message_->setText(word_->text().trimmed().isEmpty() ? QString() : problem);
    buttons_->button(QDialogButtonBox::Save)->setEnabled(problem.isEmpty());
}

} // namespace manager
