#include "picturebox.h"

#include "errors.h"
#include "jpegdecoder.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
} // namespace

std::vector<unsigned char> readWholeFile(const QString& path)
{
    const auto cannotOpen = [&] { return EFOpenError(QStringLiteral("Cannot open file %1").arg(path)); };
    const QByteArray native = QFile::encodeName(path);
    const FileDescriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw cannotOpen();
    // Read straight into a buffer of the file's size; a file that grows meanwhile is
    // read to its end all the same.
    std::vector<unsigned char> data(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        if (filled == data.size())
            data.resize(std::max<std::size_t>(data.size() * 2, 65536));
        const ssize_t got = ::read(file.get(), data.data() + filled, data.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw cannotOpen();
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    data.resize(filled);
    return data;
}

PictureBox::PictureBox(QWidget* parent, Component* owner, std::string name)
    : QWidget(parent), Control(*this, owner, std::move(name), false)
{
    setFocusPolicy(Qt::NoFocus);
    // Pointer events belong to the frame around the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::loadFile(const QString& path)
{
    const std::vector<unsigned char> data = readWholeFile(path);
    QImage decoded = data.empty() ? QImage() : decodeJpeg(data);
    fileName_ = path;
    picture_ = std::move(decoded);
    invalidate();
}

void PictureBox::setStretch(bool on)
{
    if (std::exchange(stretch_, on) != on)
        invalidate();
}

void PictureBox::setCenter(bool on)
{
    if (std::exchange(center_, on) != on)
        invalidate();
}

QRect PictureBox::pictureRect() const
{
    if (stretch_)
        return rect();
    const QSize size = picture_.size();
    if (center_)
        // Integer division truncates toward zero, also for a picture larger than the area.
        return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
    return {QPoint(0, 0), size};
}

void PictureBox::invalidate()
{
    drawn_ = QPixmap();
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    if (stretch_)
        drawn_ = QPixmap();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    const QRect target = pictureRect();
    if (drawn_.isNull())
        drawn_ = QPixmap::fromImage(
            target.size() == picture_.size()
                ? picture_
                : picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), drawn_);
}

} // namespace tk
