#include "platform/imaging/thumbnail.h"

#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace pavilune {
namespace {

constexpr qsizetype MemoryBytes = 192 << 20;
/// So that a screen full of covers leaves workers free for saving.
constexpr int MaxRunning = 3;

/// A thumbnail, and the state of its file at the time. The picture is null when none could be made.
struct Entry {
    QByteArray stamp;
    QImage image;
};

struct Request {
    QString path;
    QList<QPointer<QWidget>> viewers;
    bool running = false;
};

QCache<QString, Entry> memory(MemoryBytes);
std::vector<Request> requests;

QByteArray StampOf(const QString& path)
{
    const QFileInfo file(path);
    // The second time changes when another file is renamed to this path, as when pages are reordered.
    return QByteArray::number(file.size()) + ' ' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + ' ' +
           QByteArray::number(file.metadataChangeTime().toMSecsSinceEpoch()) + '\n';
}

/// One file for each path, so that a page which is saved again and again does not fill the disk.
QString CachePathOf(const QString& path)
{
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
    return AppFolders::Cache().CreateFolder("thumbnails").File(hash.toHex()).Path();
}

/// A cache that is damaged or out of reach only costs time, so both of these keep quiet about failures.
QImage ReadCached(const QString& path, const QByteArray& stamp)
try {
    QFile cached(CachePathOf(path));
    return cached.open(QFile::ReadOnly) && cached.readLine() == stamp ? Imaging::Decode(cached.readAll()) : QImage();
} catch (const Error&) {
    return {};
}

void WriteCached(const QString& path, const Entry& entry)
try {
    QFile cached(CachePathOf(path));
    if (cached.open(QFile::WriteOnly))
        cached.write(entry.stamp + Imaging::EncodePng(entry.image));
} catch (const Error&) {
    return;
}

Entry Make(const QString& path)
{
    Entry entry{.stamp = StampOf(path)};
    entry.image = ReadCached(path, entry.stamp);
    if (!entry.image.isNull())
        return entry;
    try {
        entry.image = Imaging::DecodeFile(path, {Thumbnail::Side, Thumbnail::Side});
    } catch (const std::exception&) {
        return entry;
    }
    WriteCached(path, entry);
    return entry;
}

Task<> RememberAsync(QString path)
{
    const Entry entry = co_await RunOnWorker([path] { return Make(path); });
    memory.insert(path, new Entry(entry), entry.image.sizeInBytes() + qsizetype(sizeof(Entry)));
}

/// Serves the newest request first: after a fast scroll, that is what is in view.
Task<> ServeAsync()
{
    for (;;) {
        const auto next = std::ranges::find(requests.rbegin(), requests.rend(), false, &Request::running);
        if (next == requests.rend())
            co_return;
        next->running = true;
        const QString path = next->path;
        co_await RememberAsync(path);
        const auto served = std::ranges::find(requests, path, &Request::path);
        for (QWidget* viewer : std::as_const(served->viewers)) {
            if (viewer)
                viewer->update();
        }
        requests.erase(served);
    }
}

void Enqueue(const QString& path, QWidget* viewer)
{
    const auto waiting = std::ranges::find(requests, path, &Request::path);
    Request& request = waiting == requests.end() ? requests.emplace_back(Request{.path = path}) : *waiting;
    if (!request.viewers.contains(viewer))
        request.viewers.append(viewer);
    if (std::ranges::count(requests, true, &Request::running) < MaxRunning)
        Spawn(ServeAsync());
}

} // namespace

QImage Thumbnail::Image(QWidget* viewer) const
{
    if (!_file)
        return {};
    const Entry* known = memory.object(_file.Path());
    const Entry entry = known ? *known : Entry();
    if (entry.stamp != StampOf(_file.Path()))
        Enqueue(_file.Path(), viewer);
    return entry.image;
}

Task<QImage> Thumbnail::LoadAsync() const
{
    if (!_file)
        co_return QImage();
    // Not remembered here: the caller keeps the picture for as long as it needs it.
    co_return co_await RunOnWorker([path = _file.Path()] { return Make(path).image; });
}

} // namespace pavilune
