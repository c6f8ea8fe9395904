#include "entities/pictures/picture_cache.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace pavilune {
namespace {

/// Room for six full pages.
constexpr qsizetype SharedBudget = qsizetype{192} * 1024 * 1024;
/// Leaves the pool to loading and saving, and the memory to the pictures made: a large one may take as much as it
/// shows while it is decoded.
constexpr int MostDecodesAtOnce = 1;
/// The pictures stored last, which may be painted together.
constexpr int KeptOverBudget = 2;

template <typename List, typename Value>
bool Contains(const List& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

PictureCache& PictureCache::Shared()
{
    static PictureCache cache(SharedBudget);
    return cache;
}

std::optional<QImage> PictureCache::Request(const PictureSourcePtr& source, int level, QGraphicsObject& element)
{
    const Entry* nearest = UseNearest(source, level);
    if (nearest && nearest->level == level)
        return nearest->pixels;
    const std::optional<QImage> standIn = nearest ? std::optional(nearest->pixels) : std::nullopt;

    // There is no queue. An element that has to wait asks again when it is painted again, which doesn't happen to
    // one that was scrolled out of sight meanwhile.
    if (!Contains(_waiting, &element))
        _waiting.emplace_back(&element);
    if (std::ssize(_decoding) < MostDecodesAtOnce && !Contains(_decoding, source))
        Spawn(DecodeAsync(source, level));
    return standIn;
}

QImage PictureCache::Get(const PictureSourcePtr& source, int level)
{
    if (const Entry* nearest = UseNearest(source, level); nearest && nearest->level == level)
        return nearest->pixels;
    QImage pixels = source->Decode(level);
    Store(source, level, pixels);
    return pixels;
}

qsizetype PictureCache::SizeInBytes() const
{
    qsizetype size = 0;
    for (const Entry& entry : _entries)
        size += entry.pixels.sizeInBytes();
    return size;
}

const PictureCache::Entry* PictureCache::UseNearest(const PictureSourcePtr& source, int level)
{
    Entry* nearest = nullptr;
    for (Entry& entry : _entries) {
        if (entry.source.lock() == source &&
            (!nearest || std::abs(entry.level - level) < std::abs(nearest->level - level)))
            nearest = &entry;
    }
    if (nearest)
        nearest->lastUse = _stored;
    return nearest;
}

Task<> PictureCache::DecodeAsync(PictureSourcePtr source, int level)
{
    _decoding.push_back(source);
    const auto done = qScopeGuard([&] { std::erase(_decoding, source); });
    Store(source, level, co_await RunOnWorker([source, level] { return source->Decode(level); }));
    // Queued, because a very quick worker lets this run on inside the very paint that asked for it.
    for (const QPointer<QGraphicsObject>& element : std::exchange(_waiting, {})) {
        if (element)
            QMetaObject::invokeMethod(element, [element] { element->update(); }, Qt::QueuedConnection);
    }
}

void PictureCache::Store(const PictureSourcePtr& source, int level, const QImage& pixels)
{
    std::erase_if(_entries, [](const Entry& entry) { return entry.source.expired(); });
    _entries.push_back({source, level, pixels, ++_stored});
    // Another level of the same picture only stood in for this one.
    if (SizeInBytes() > _budget)
        std::erase_if(_entries,
                      [&](const Entry& entry) { return entry.source.lock() == source && entry.level != level; });
    while (SizeInBytes() > _budget) {
        const auto oldest = std::ranges::min_element(_entries, {}, &Entry::lastUse);
        // Pictures that overlap are painted together. Dropping one of them for another would decode without end.
        if (oldest->lastUse >= _stored - KeptOverBudget)
            break;
        _entries.erase(oldest);
    }
}

} // namespace pavilune
