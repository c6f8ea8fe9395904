// The chunks in which a note's first page carries the note's paper settings.
#pragma once

#include "platform/async/async.h"
#include "platform/files/storage_item.h"
#include "setting/settings_current.h"

#include <QByteArray>

namespace pavilune {

struct Chunk;

/// What a page file says about its paper.
struct PageInfo {
    PaperSettings paper;
    /// The picture file of the custom paper, when the page carries one.
    QByteArray customPaper;
    /// The file could not be read, or only in part.
    bool failed = false;
    /// It is a note's first page, which carries the paper that its content was written on.
    bool namesPaper = false;
};

namespace PaperChunks {

/// For custom paper they include the custom paper picture, if there is one. Safe on a worker.
QByteArray ToBuffer(const PaperSettings& paper);

/// Reads one chunk into `info` when it is a paper chunk. False when it doesn't mark the page as one of ours, as any
/// other chunk doesn't. Throws Error for a paper chunk that can't be read, which keeps `info` as it was.
bool ReadChunk(const Chunk& chunk, PageInfo& info);

/// Reads the paper chunks in the bytes of a PNG into `info`. False when none of them marks it as a page of ours.
/// Throws Error at a damaged one.
bool ReadPageInfoChunks(QByteArrayView png, PageInfo& info);

/// The paper of the page file at `path`; that of a plain picture follows from its size. What the file doesn't say
/// stays as in `start`, but a page that names no size is portrait Letter. A failure is logged, and the result holds
/// what was read before it. Safe on a worker.
PageInfo LoadPageInfo(const QString& path, const PaperSettings& start);
/// The same on a worker, starting from the open note's paper as portrait Letter. It changes nothing.
Task<PageInfo> LoadPageInfoAsync(StorageFile file);
/// The paper of a note whose first page is `firstPage`: what that file says, or else the open note's paper.
Task<PaperSettings> PaperOfNoteAsync(StorageFile firstPage);

} // namespace PaperChunks

namespace SettingsCurrent {

/// Makes the paper of this page file that of the open note, its custom paper picture included. A null file changes
/// nothing, and a failure is only logged.
Task<> FromFileAsync(StorageFile file);

} // namespace SettingsCurrent

} // namespace pavilune
