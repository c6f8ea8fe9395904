// What a page file held when this program last read or wrote it, so that a change by another program, such as a
// sync tool, is found before the page is written over it. A page keeps one beside its file handle. Safe on a worker.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QFileInfo;

namespace pavilune {

class FileIdentity {
public:
    /// Known to be no file: what a page that has never been read or written expects.
    FileIdentity() = default;

    /// Of the file at `path`, which holds `bytes`, as just read or written.
    static FileIdentity Of(const QString& path, QByteArrayView bytes);
    /// Of a file that held `bytes` when they were read, after its time was taken: a version that came in between has
    /// another time, and tells by its bytes.
    static FileIdentity Of(QByteArrayView bytes, const QDateTime& modified);

    bool IsFile() const { return _size >= 0; }
    /// Whether the file at `path` is still this one. Its bytes are read only when its size or time have changed, so
    /// a file that was merely touched or copied back counts as the same.
    bool Matches(const QString& path) const;
    /// Whether another version stands at `path`. A file that is gone or empty is none: a sync tool may be only halfway.
    bool IsReplacedAt(const QString& path) const;
    /// Whether IsReplacedAt may be true, from the file's size and time alone, without reading it.
    bool MayBeReplacedAt(const QString& path) const;
    bool operator==(const FileIdentity& other) const = default;

private:
    static QByteArray HashOf(QByteArrayView bytes);
    bool HasSizeAndTimeOf(const QFileInfo& info) const;

    qint64 _size = -1;
    QDateTime _modified;
    QByteArray _hash;
};

} // namespace pavilune
