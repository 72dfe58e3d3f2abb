// SPDX-License-Identifier: GPL-3.0-or-later
#include "themedicon.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace manager {

namespace {

// Stands for the icon named `name` and finds it at the first question only the icon
// itself can answer; its name and that it is no null icon are known before.
class ThemedIconEngine : public QIconEngine {
public:
    explicit ThemedIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("manager::ThemedIconEngine"); }
    QIconEngine* clone() const override { return new ThemedIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_)
            icon_ = QIcon::fromTheme(name_, QIcon(QStringLiteral(":/icons/%1.svg").arg(name_)));
        return *icon_;
    }

    QString name_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon themedIcon(const QString& name)
{
    return QIcon(new ThemedIconEngine(name));
}

} // namespace manager
