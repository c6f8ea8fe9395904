/*
 * Opens addresses and stored items through the desktop or a replacement set beforehand, and turns
 * a refusal of either into an Error.
 */
#include "platform/desktop/launcher.h"

#include "platform/error.h"

#include <QDesktopServices>

namespace pavilune::Launcher {
namespace {

std::function<bool(const QUrl&)> replacement;

} // namespace

void Open(const QUrl& address)
{
    if (!(replacement ? replacement(address) : QDesktopServices::openUrl(address)))
        throw Error(QString("No program was found to open \"%1\".").arg(address.toString(QUrl::PreferLocalFile)));
}

void Open(const StorageItem& item)
{
    Open(QUrl::fromLocalFile(item.Path()));
}

void Replace(std::function<bool(const QUrl&)> open)
{
    replacement = std::move(open);
}

} // namespace pavilune::Launcher
