/*
 * Keeps the settings as text in settings.ini and converts that text to and from the types that
 * Setting<T> holds. Reads and writes share the one QSettings that File() holds. A FromText that
 * can't make sense of its text returns nothing, on which Setting falls back to its default.
 * SetValue leaves the moment of writing to QSettings, while Flush forces it and reports a denied
 * access.
 */
#include "setting/setting.h"

#include "base/color_helper.h"
#include "platform/error.h"
#include "platform/files/app_folders.h"

#include <QSettings>

#include <memory>

namespace pavilune::SettingsBase {

// Has to come before NumberedUpTo, since a specialisation must be declared ahead of its first use.
template <>
std::optional<int> FromText(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

namespace {

QSettings& File()
{
    static std::unique_ptr<QSettings> file;
    static QString folder;
    // The path is compared on every call. When it differs, a new QSettings replaces the old one,
    // whose destructor writes what was pending, so don't keep the returned reference across calls.
    if (const QString current = AppFolders::ConfigPath(); current != folder) {
        folder = current;
        file = std::make_unique<QSettings>(folder + "/settings.ini", QSettings::IniFormat);
    }
    return *file;
}

template <typename Enum>
std::optional<Enum> NumberedUpTo(Enum last, const QString& text)
{
    const auto number = FromText<int>(text);
    // Only the range is checked, so the enumerators must run from 0 to `last` without gaps. One
    // added after `last` is refused until the caller names it instead.
    if (!number || *number < 0 || *number > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Enum>(*number);
}

} // namespace

std::optional<QString> GetValue(const char* key)
{
    const QVariant value = File().value(key);
    if (!value.isValid())
        return std::nullopt;
    // A text with commas that was typed into the file without quotes arrives as a list.
    return value.toStringList().join(',');
}

void SetValue(const char* key, const QString& value)
{
    // An equal value causes no write. A missing key differs from every value, even an empty one,
    // and so gets written.
    if (GetValue(key) != value)
        File().setValue(key, value);
}

void Flush()
{
    File().sync();
    // The status is checked after sync, because setValue alone doesn't touch the file yet.
    if (File().status() == QSettings::AccessError) {
        throw Error(QString("Can't write \"%1\". Until you may write there, your settings are forgotten when "
                            "the program ends.")
                        .arg(File().fileName()));
    }
}

void Clear()
{
    File().clear();
}

QString ToText(bool value)
{
    return value ? "true" : "false";
}

QString ToText(int value)
{
    return QString::number(value);
}

QString ToText(const QString& value)
{
    return value;
}

QString ToText(const QColor& value)
{
    return ColorHelper::ToHex(value);
}

QString ToText(PaperSizes::Standard value)
{
    return PaperSizes::NameOf(value);
}

template <>
std::optional<bool> FromText(const QString& text)
{
    // Only these exact words count: "True" or "1" gives nothing, and so the setting's default.
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

template <>
std::optional<QString> FromText(const QString& text)
{
    return text;
}

template <>
std::optional<QColor> FromText(const QString& text)
{
    return ColorHelper::ParseHex(text);
}

template <>
std::optional<PaperSizes::Standard> FromText(const QString& text)
{
    return PaperSizes::ParseStandard(text);
}

template <>
std::optional<InkingModes> FromText(const QString& text)
{
    return NumberedUpTo(InkingModes::InkToShapeAndLine, text);
}

template <>
std::optional<EraserModes> FromText(const QString& text)
{
    return NumberedUpTo(EraserModes::PointLarge, text);
}

template <>
std::optional<SelectionModes> FromText(const QString& text)
{
    return NumberedUpTo(SelectionModes::TwoPagesSpacing, text);
}

template <>
std::optional<InkInputModes> FromText(const QString& text)
{
    return NumberedUpTo(InkInputModes::PenWithoutPressure, text);
}

template <>
std::optional<WritingAreaPositions> FromText(const QString& text)
{
    return NumberedUpTo(WritingAreaPositions::TopPalmGuard, text);
}

} // namespace pavilune::SettingsBase
