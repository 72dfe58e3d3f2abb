// SPDX-License-Identifier: GPL-3.0-or-later
#include "worddialog.h"

#include "game/rules.h"
#include "game/showpicture.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {

namespace {

constexpr int kPreviewWidth = 256;

// The picture as the game's picture area shows it at the design size, made smaller:
// stretched over the area when it is larger than the frame, else centred at its size.
QPixmap asTheGameShowsIt(const QImage& picture)
{
    const QSize area = game::kPictureAreaDesignSize;
    const QSize frame = game::kPictureFrameDesignSize;
    const double scale = double(kPreviewWidth) / area.width();
    QImage shown((QSizeF(area) * scale).toSize(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const game::Fit fit = game::fitRule(picture.width(), picture.height(), frame.width(), frame.height());
    const QRectF target = fit.stretch ? QRectF(shown.rect())
                                      : QRectF((area.width() - picture.width()) / 2 * scale,
                                               (area.height() - picture.height()) / 2 * scale,
                                               picture.width() * scale, picture.height() * scale);
    painter.drawImage(target, picture);
    return QPixmap::fromImage(shown);
}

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
    pictureView->setAlignment(Qt::AlignCenter);
    pictureView->setFrameShape(QFrame::Box);
    pictureView->setLineWidth(1);
    if (picture.isNull()) {
        pictureView->setFixedSize(kPreviewWidth, kPreviewWidth);
        pictureView->setText(tr("No preview"));
    } else {
        pictureView->setPixmap(asTheGameShowsIt(picture));
        pictureView->setFixedSize(pictureView->sizeHint());
    }
    pictureView->setToolTip(tr("As the game shows it"));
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
