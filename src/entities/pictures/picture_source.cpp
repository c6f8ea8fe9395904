/*
 * Keeps its own copy of a picture file's bytes and decodes them on demand. The constructor puts
 * the copy in a mapping or in _memory and points _bytes at it, so the other methods need not know
 * which it is.
 */
#include "entities/pictures/picture_source.h"

#include "platform/error.h"
#include "platform/files/app_folders.h"
#include "platform/imaging/imaging.h"
#include "services/logging.h"

#include <QTemporaryFile>

#include <sys/mman.h>

namespace pavilune {
namespace {

constexpr qsizetype LargestKeptInMemory = 256 * 1024;

/// Maps a copy of `bytes` in a file that has no name, so nothing can delete or change it. Null when there is no room.
void* MapCopy(QByteArrayView bytes)
{
    QTemporaryFile file(AppFolders::TemporaryPath() + "/picture");
    if (!file.open() || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return nullptr;
    // The mapping outlives the file's closing and removal on return, so only the address has to be
    // kept.
    void* mapping = mmap(nullptr, bytes.size(), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    return mapping == MAP_FAILED ? nullptr : mapping;
}

QByteArray Borrowed(QByteArrayView bytes)
{
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

} // namespace

PictureSourcePtr PictureSource::FromBytes(QByteArrayView bytes, const QString& name)
{
    // The size is read before the constructor runs, so bytes that are no picture throw before they
    // are copied.
    return PictureSourcePtr(new PictureSource(bytes, Imaging::SizeOf(Borrowed(bytes), name)));
}

Task<PictureSourcePtr> PictureSource::FromFileAsync(StorageFile file)
{
    return RunOnWorker(
        [path = file.Path(), name = file.Name()] { return FromBytes(StorageFile(path).ReadAll(), name); });
}

PictureSource::PictureSource(QByteArrayView bytes, QSize pixelSize)
    : _mapping(bytes.size() > LargestKeptInMemory ? MapCopy(bytes) : nullptr), _pixelSize(pixelSize)
{
    // Two cases end here: a picture of up to 262,144 bytes, and a larger one that could not be
    // mapped.
    if (!_mapping)
        _memory = bytes.toByteArray();
    _bytes = {_mapping ? static_cast<const char*>(_mapping) : _memory.constData(), bytes.size()};
}

PictureSource::~PictureSource()
{
    // _bytes has the length that was mapped, so it serves as the length to unmap.
    if (_mapping)
        munmap(_mapping, _bytes.size());
}

int PictureSource::LevelFor(QSizeF shown) const
{
    return Imaging::LevelFor(_pixelSize, shown);
}

QImage PictureSource::Decode(int level) const
{
    QString failure;
    const QImage image = Imaging::DecodeShown(Borrowed(_bytes), Imaging::Halved(_pixelSize, level), &failure);
    if (!failure.isEmpty())
        Logging::Message(failure);
    return image;
}

} // namespace pavilune
