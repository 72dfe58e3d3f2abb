// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's thumbnails, by file name: kept for the rows shown last, and made again
// on the examinations' threads when a row let go comes back into view.

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

class QThreadPool;

namespace manager {

class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    // `kept`: how many thumbnails are held; `side`: the longest side of one.
    ThumbnailCache(QThreadPool& pool, int side, int kept, QObject* parent = nullptr);

    const QPixmap* find(const QString& fileName) const { return thumbnails_.object(fileName); }
    void insert(const QString& fileName, const QImage& thumbnail);
    void remove(const QString& fileName) { thumbnails_.remove(fileName); }
    void rename(const QString& before, const QString& after);
    // Forgets every thumbnail, and those being made.
    void clear();
    // Makes the thumbnail of the picture at `path` again; made() tells when it is there.
    void make(const QString& fileName, const QString& path);

signals:
    void made(const QString& fileName);

private:
    QThreadPool& pool_;
    const int side_;
    QCache<QString, QPixmap> thumbnails_;
    QSet<QString> asked_;
    quint64 generation_ = 0; // counts clear(): a thumbnail asked before is not kept
};

} // namespace manager
