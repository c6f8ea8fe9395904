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

/// A file, and how it is drawn.
struct Source {
    /// Names the picture in the caches.
    QString Key() const { return drawing ? path + '\n' + drawing->name : path; }

    QString path;
    std::shared_ptr<const Thumbnail::Drawing> drawing;
};

struct Request {
    Source source;
    QList<QPointer<QWidget>> viewers;
    bool running = false;
};

QCache<QString, Entry> memory(MemoryBytes);
std::vector<Request> requests;

std::vector<Request>::iterator RequestFor(const QString& key)
{
    return std::ranges::find_if(requests, [&key](const Request& request) { return request.source.Key() == key; });
}

QByteArray StampOf(const QString& path)
{
    const QFileInfo file(path);
    // The second time changes when another file is renamed to this path, as when pages are reordered.
    return QByteArray::number(file.size()) + ' ' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + ' ' +
           QByteArray::number(file.metadataChangeTime().toMSecsSinceEpoch()) + '\n';
}

/// One file for each key, so that a page which is saved again and again does not fill the disk.
QString CachePathOf(const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return AppFolders::Cache().CreateFolder("thumbnails").File(hash.toHex()).Path();
}

/// A cache that is damaged or out of reach only costs time, so both of these keep quiet about failures.
QImage ReadCached(const QString& key, const QByteArray& stamp)
try {
    QFile cached(CachePathOf(key));
    return cached.open(QFile::ReadOnly) && cached.readLine() == stamp ? Imaging::Decode(cached.readAll()) : QImage();
} catch (const Error&) {
    return {};
}

void WriteCached(const QString& key, const Entry& entry)
try {
    QFile cached(CachePathOf(key));
    if (cached.open(QFile::WriteOnly))
        cached.write(entry.stamp + Imaging::EncodePng(entry.image));
} catch (const Error&) {
    return;
}

Entry Make(const Source& source)
{
    Entry entry{.stamp = StampOf(source.path)};
    entry.image = ReadCached(source.Key(), entry.stamp);
    if (!entry.image.isNull())
        return entry;
    try {
        const QSize limit(Thumbnail::Side, Thumbnail::Side);
        entry.image =
            source.drawing ? source.drawing->draw(source.path, limit) : Imaging::DecodeFile(source.path, limit);
    } catch (const std::exception&) {
        return entry;
    }
    WriteCached(source.Key(), entry);
    return entry;
}

Task<> RememberAsync(Source source)
{
    const Entry entry = co_await RunOnWorker([source] { return Make(source); });
    memory.insert(source.Key(), new Entry(entry), entry.image.sizeInBytes() + qsizetype(sizeof(Entry)));
}

/// Serves the newest request first: after a fast scroll, that is what is in view.
Task<> ServeAsync()
{
    for (;;) {
        const auto next = std::ranges::find(requests.rbegin(), requests.rend(), false, &Request::running);
        if (next == requests.rend())
            co_return;
        next->running = true;
        const Source source = next->source;
        co_await RememberAsync(source);
        const auto served = RequestFor(source.Key());
        for (QWidget* viewer : std::as_const(served->viewers)) {
            if (viewer)
                viewer->update();
        }
        requests.erase(served);
    }
}

void Enqueue(const Source& source, QWidget* viewer)
{
    const auto waiting = RequestFor(source.Key());
    Request& request = waiting == requests.end() ? requests.emplace_back(Request{.source = source}) : *waiting;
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
    const Source source{.path = _file.Path(), .drawing = _drawing};
    const Entry* known = memory.object(source.Key());
    const Entry entry = known ? *known : Entry();
    if (entry.stamp != StampOf(source.path))
        Enqueue(source, viewer);
    return entry.image;
}

Task<QImage> Thumbnail::LoadAsync() const
{
    if (!_file)
        co_return QImage();
    // Not remembered here: the caller keeps the picture for as long as it needs it.
    co_return co_await RunOnWorker(
        [source = Source{.path = _file.Path(), .drawing = _drawing}] { return Make(source).image; });
}

} // namespace pavilune
