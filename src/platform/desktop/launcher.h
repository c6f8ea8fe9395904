// Hands files, folders and addresses to the programs that the desktop has for them.
#pragma once

#include "platform/files/storage_item.h"

#include <QUrl>

#include <functional>

namespace pavilune::Launcher {

/// Both throw Error when the desktop has no program to start.
void Open(const QUrl& address);
void Open(const StorageItem& item);

/// Puts `open` in the place of the desktop, or the desktop back when it is null. For tests.
void Replace(std::function<bool(const QUrl&)> open);

} // namespace pavilune::Launcher
