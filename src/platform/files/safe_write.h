// The one way in which a file replaces another: after a crash or a full disk, the target is either the old
// file or the complete new one. Safe to call on a worker.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

namespace pavilune {

/// Stages what `produce` writes in the target's own folder, syncs it, renames it over `path` and syncs the
/// folder. Throws Error, or what `produce` throws, and then leaves nothing behind.
void SafeWrite(const QString& path, const std::function<void(QIODevice& staged)>& produce);
void SafeWrite(const QString& path, QByteArrayView bytes);
void SafeCopy(const QString& sourcePath, const QString& path);

/// Whether `name` is that of a staged file, which only a crash can leave behind.
bool IsStagedName(const QString& name);

/// Makes the creations, renames and removals in a folder durable.
void SyncFolder(const QString& path);

} // namespace pavilune
