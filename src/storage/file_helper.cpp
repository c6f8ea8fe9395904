/*
 * Builds page-file names such as "Trip#01.png", takes them apart again, and gathers the files of a
 * folder into one list per note. Reading goes from the folder's listing through ParseNumber and
 * GetName to a slot at page number minus one. The name checks keep '#' out of note names, because
 * the last '#' is where a name is split. No state is kept between calls, so each listing shows the
 * disk as it is then.
 */
#include "storage/file_helper.h"

#include "platform/error.h"
#include "platform/files/safe_write.h"
#include "services/logging.h"
#include "storage/folder_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace pavilune {
namespace {

constexpr QLatin1String Extension(".png");
constexpr QChar Separator = u'#';
/// Of the 255 bytes that a file name may have, this leaves room for " (n)", the page number and the extension.
constexpr qsizetype MaxNameBytes = 220;

// Reads what stands between the last '#' and the extension. toInt also takes a sign or more zeros,
// so callers that need a real page must check the range themselves.
std::optional<int> ParseNumber(const QString& fileName)
{
    const qsizetype separator = fileName.lastIndexOf(Separator);
    if (separator < 0 || !fileName.endsWith(Extension))
        return std::nullopt;
    bool parsed = false;
    // For "Trip#01.png" the separator is 4: chopped gives "Trip#01", sliced(5) gives "01", and the
    // number is 1. "Trip#.png" leaves an empty text, which toInt refuses.
    const int number = QStringView(fileName).chopped(Extension.size()).sliced(separator + 1).toInt(&parsed);
    return parsed ? std::optional(number) : std::nullopt;
}

} // namespace

QString FileInfo::GetName(const QString& fileName)
{
    if (!fileName.endsWith(Extension))
        return {};
    if (!fileName.contains(Separator))
        return fileName.chopped(Extension.size());
    if (!ParseNumber(fileName)) {
        Logging::Message("Attempted to load a file with incompatible file name.");
        return {};
    }
    // Cut at the last '#', as in ParseNumber, so the name and the number come from the same split.
    return fileName.left(fileName.lastIndexOf(Separator));
}

int FileInfo::GetPageNumber(const QString& fileName)
{
    return ParseNumber(fileName).value_or(-1);
}

namespace FileHelper {

QString GetPageName(const QString& noteName, int index)
{
    // Index 19999 is page 20000, the last one allowed; index 20000 throws.
    if (index >= MaxPageNumber)
        throw Error(QString("A note can't have more than %1 pages.").arg(MaxPageNumber));
    // Two digits are the least, not the most: index 0 gives "01" and index 99 gives "100".
    return noteName + Separator + QString::number(index + 1).rightJustified(2, '0') + Extension;
}

PageFiles GetFiles(const StorageFolder& folder, const QString& noteName)
{
    return GetFilesOfEach(folder, {noteName}).front();
}

std::vector<PageFiles> GetFilesOfEach(const StorageFolder& folder, const QStringList& noteNames)
{
    // Filled with the names asked for before the folder is read, so that a file of another note
    // finds no entry and is dropped.
    QHash<QString, PageFiles> found;
    for (const QString& noteName : noteNames)
        found.insert(noteName, {});

    for (const auto& [name, isFolder] : FolderHelper::List(folder.Path())) {
        const int number = FileInfo::GetPageNumber(name);
        // A name without a page number has -1 and leaves here, before GetName could log it as
        // incompatible. Page 0 and negative numbers would index before the start of the list.
        if (isFolder || number < 1 || number > MaxPageNumber)
            continue;
        const auto note = found.find(FileInfo::GetName(name));
        if (note == found.end())
            continue;
        // Must come before the reference below is taken, since growing the list can move its
        // entries. Page 3 of a note with none so far makes three entries, the first two null.
        AddMissingFiles(*note, number);
        // Of "Trip#1.png" and "Trip#01.png" the second is the one that saving writes, so it is the newer.
        StorageFile& page = (*note)[number - 1];
        const QString savedName = GetPageName(note.key(), number - 1);
        // The listing has no order, so the choice must not depend on it: the saved name wins
        // whether it comes first or last, and between two other spellings the greater name wins.
        if (name == savedName || (page.Name() != savedName && page.Name() < name))
            page = folder.File(name);
    }

    std::vector<PageFiles> files;
    // Answers in the order of the names asked for. A name given twice gets its files twice, and a
    // note without files gets an empty list.
    for (const QString& noteName : noteNames)
        files.push_back(found.value(noteName));
    return files;
}

void AddMissingFiles(PageFiles& files, int count)
{
    // Only grows the list: a smaller count leaves the entries as they are.
    if (std::ssize(files) < count)
        files.resize(count);
}

bool HasInvalidLetters(const QString& name)
{
    return !name.isEmpty() && (name.contains(Separator) || IsForbiddenFileName(name) || IsStagedName(name));
}

qsizetype ExcessLetters(const QString& name)
{
    return LettersBeyond(name, MaxNameBytes);
}

bool IsHiddenName(const QString& name)
{
    return name.startsWith('.');
}

bool IsInvalidName(const QString& name)
{
    return HasInvalidLetters(name) || ExcessLetters(name) > 0 || IsHiddenName(name);
}

void RequireValidName(const QString& name)
{
    // IsInvalidName lets the empty name pass, so it is refused here. The reason about the dot is
    // given only when no letter is at fault: ".trip" gets it, ".a#b" doesn't.
    if (name.trimmed().isEmpty() || IsInvalidName(name))
        throw Error(QString("\"%1\" can't be the name of a note or project%2.")
                        .arg(name, HasInvalidLetters(name) || !IsHiddenName(name) ? "" : ": a dot in front hides it"));
}

QString PathToString(const QString& rootPath, const QString& folderPath)
{
    // The slash keeps "/home/notes2" from passing as a folder below "/home/notes". For
    // "/home/notes/Work/2021" the first 12 characters go, which leaves "Work/2021". A folder
    // elsewhere is shown with its whole path.
    const bool belowRoot = folderPath.startsWith(rootPath + '/');
    return folderPath.mid(belowRoot ? rootPath.size() + 1 : 0).split('/', Qt::SkipEmptyParts).join(" > ");
}

bool IsPDF(const StorageFile& file)
{
    return file.FileType().compare(".pdf", Qt::CaseInsensitive) == 0;
}

bool IsZeroSize(const StorageFile& file)
{
    return !file || file.Size() == 0;
}

StorageFile Copy(const StorageFile& file, const StorageFolder& folder)
{
    return file ? file.Copy(folder, file.Name()) : StorageFile();
}

StorageFile CopyToTemp(const StorageFile& file, const StorageFolder& folder)
{
    // The name is 32 hexadecimal digits without a '#', so GetFilesOfEach finds no page number in
    // it and passes it over.
    return file ? file.Copy(folder, QUuid::createUuid().toString(QUuid::Id128) + Extension) : StorageFile();
}

namespace {

QString SuffixOf(KeptCopy kind)
{
    return kind == KeptCopy::Damaged ? QStringLiteral("damaged") : QStringLiteral("outside");
}

} // namespace

QString KeptCopyPath(const QString& pagePath, KeptCopy kind, int number)
{
    const QString suffix = SuffixOf(kind);
    // The path stays outside arg(), or a "%1" in a note's name would be taken for the place of the
    // number.
    return number == 1 ? pagePath + '.' + suffix : pagePath + QString(".%1.").arg(number) + suffix;
}

void MoveKeptCopies(const QString& from, const QString& to)
{
    const QFileInfo page(from);
    const QString prefix = page.fileName() + '.';
    for (const KeptCopy kind : {KeptCopy::Damaged, KeptCopy::Outside}) {
        const QString suffix = SuffixOf(kind);
        // Filtered by the suffix alone, because a '*' or '[' in a note's name would act as a
        // wildcard; the prefix is compared as plain text below. The list is complete before the
        // first rename, so moving files doesn't disturb the loop.
        for (const QString& name : page.dir().entryList({"*." + suffix}, QDir::Files)) {
            // "page.damaged", or "page.N.damaged" for a later one.
            const QStringView rest = name.startsWith(prefix) ? QStringView(name).sliced(prefix.size()) : QStringView();
            // For "Trip#01.png.2.damaged" the rest is "2.damaged"; without its last 8 characters
            // it is "2". The bare suffix counts as number 1. For anything else isNumber ends up
            // false, and the file is left alone.
            bool isNumber = rest == suffix;
            const int number = isNumber                               ? 1
                               : rest.endsWith(QString('.' + suffix)) ? rest.chopped(suffix.size() + 1).toInt(&isNumber)
                                                                      : 0;
            if (!isNumber || number < 1)
                continue;
            const QString copy = page.dir().filePath(name);
            const QString target = KeptCopyPath(to, kind, number);
            // A copy that can't be moved doesn't stop the others.
            if (QFile::exists(target) || !QFile::rename(copy, target))
                Logging::Message(QString("The copy \"%1\" of a page stays where it is.").arg(copy));
        }
    }
}

void Delete(const StorageFile& file)
{
    if (file)
        file.Delete();
}

void DeleteFiles(const std::vector<StorageFile>& files)
{
    try {
        // Null entries are passed over by Delete, so a list with gaps may be given as it is.
        std::ranges::for_each(files, Delete);
    } catch (const Error& failure) {
        Logging::Message("Can't delete temp files - " + MessageOf(failure));
    }
}

} // namespace FileHelper
} // namespace pavilune
