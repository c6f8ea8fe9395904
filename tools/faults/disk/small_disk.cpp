/*
 * Mounts a tmpfs over a folder in a mount namespace of this process, and can make writing there
 * fail in three ways: no room, a read-only mount, or folders without write permission. The
 * constructor enters the namespaces, gives up all rights but the one to mount, and then mounts;
 * the id maps need rights that the second step drops. Mend undoes each of the three ways, and the
 * destructor detaches the tmpfs.
 */
#include "faults/disk/small_disk.h"

#include "platform/files/file_error.h"

#include <QDirIterator>
#include <QFile>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace pavilune::faults {
namespace {

constexpr char Filler[] = "/filler";
constexpr int Block = 4096;

void Mount(const QString& source, const QString& target, const char* type, unsigned long flags,
           const char* options = nullptr)
{
    if (mount(QFile::encodeName(source), QFile::encodeName(target), type, flags, options) != 0)
        throw FileError("mount", target);
}

void Tell(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text.toLatin1()) < 0)
        throw FileError("write", path, file.errorString());
}

/// In a user namespace of its own, anyone may mount.
void EnterOwnNamespaces()
{
    // The ids are read before unshare, because after it they read as the overflow id until the
    // maps are written. "1000 1000 1" maps the single id 1000 to itself.
    const QString user = QString("%1 %1 1").arg(getuid());
    const QString group = QString("%1 %1 1").arg(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        throw FileError("make a mount namespace for", "/");
    // The kernel refuses a group map from an unprivileged process until setgroups is denied.
    Tell("/proc/self/setgroups", "deny");
    Tell("/proc/self/uid_map", user);
    Tell("/proc/self/gid_map", group);
}

void KeepOnlyTheRightToMount()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    // CAP_SYS_ADMIN is enough to mount. CAP_DAC_OVERRIDE, which would let root ignore the
    // permissions that ForbidWriting sets, is dropped with the rest.
    rights[0].effective = rights[0].permitted = CAP_TO_MASK(CAP_SYS_ADMIN);
    if (syscall(SYS_capset, &header, rights.data()) != 0)
        throw FileError("give up the rights of root in", "/");
}

void SetWritable(const QString& folder, bool writable)
{
    const auto permissions = (QFile::ReadOwner | QFile::ExeOwner).setFlag(QFile::WriteOwner, writable);
    QFile::setPermissions(folder, permissions);
    for (QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); below.hasNext();)
        QFile::setPermissions(below.next(), permissions);
}

} // namespace

SmallDisk::SmallDisk(const QString& path) : _path(path)
{
    EnterOwnNamespaces();
    KeepOnlyTheRightToMount();
    Mount("small", path, "tmpfs", 0, "size=32m");
}

SmallDisk::~SmallDisk()
{
    umount2(QFile::encodeName(_path), MNT_DETACH);
}

void SmallDisk::Fill(int bytesLeft) const
{
    QFile filler(_path + Filler);
    if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
        throw FileError("write", filler.fileName(), filler.errorString());
    for (const QByteArray block(Block, 'x'); filler.write(block) > 0;) {
    }
    filler.resize(filler.size() - bytesLeft);
}

void SmallDisk::MountReadOnly(const QString& folder) const
{
    // The bind makes the folder a mount of its own, so that the remount turns only this folder
    // read-only. It takes two calls, as the kernel ignores MS_RDONLY while it binds.
    Mount(folder, folder, nullptr, MS_BIND);
    Mount({}, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY);
}

void SmallDisk::ForbidWriting(const QString& folder) const
{
    SetWritable(folder, false);
}

void SmallDisk::Mend(const QString& folder) const
{
    QFile::remove(_path + Filler);
    // Fails without effect when the folder is no mount. It comes before SetWritable, since a
    // read-only mount refuses new permissions.
    umount2(QFile::encodeName(folder), MNT_DETACH);
    SetWritable(folder, true);
}

} // namespace pavilune::faults
