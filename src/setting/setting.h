// One key of settings.ini, with its type and its default. Any part of the program may declare its own:
//     const Setting<bool> TraceLog{"traceLog", false};
//     if (TraceLog()) TraceLog.Set(false);
// A value that is missing or cannot be read gives the default. Settings belong to the UI thread.
#pragma once

#include "base/modes.h"
#include "base/paper_sizes.h"

#include <QColor>
#include <QString>

#include <optional>
#include <type_traits>

namespace pavilune {

/// The file itself: a flat map from key to text.
namespace SettingsBase {

std::optional<QString> GetValue(const char* key);
void SetValue(const char* key, const QString& value);

/// Writes what is pending now, and not when the program is next idle. Throws Error when the file cannot be
/// written; the values then last until the program ends.
void Flush();
/// Forgets every key.
void Clear();

QString ToText(bool value);
QString ToText(int value);
QString ToText(const QString& value);
QString ToText(const QColor& value);
QString ToText(PaperSizes::Standard value);

template <typename Enum>
    requires std::is_enum_v<Enum>
QString ToText(Enum value)
{
    return ToText(static_cast<int>(value));
}

/// Exists for bool, int, QString, QColor, the paper standard and the enumerations that Settings holds.
template <typename T>
std::optional<T> FromText(const QString& text);

} // namespace SettingsBase

template <typename T>
class Setting {
public:
    Setting(const char* key, T defaultValue) : _key(key), _default(std::move(defaultValue)) {}
    virtual ~Setting() = default;

    T operator()() const
    {
        const auto text = SettingsBase::GetValue(_key);
        return text ? SettingsBase::FromText<T>(*text).value_or(_default) : _default;
    }

    virtual void Set(const T& value) const { Store(value); }

    bool IsDefined() const { return SettingsBase::GetValue(_key).has_value(); }

    /// Writes the default when the key is missing.
    void SetUndefined() const
    {
        if (!IsDefined())
            Store(_default);
    }

private:
    void Store(const T& value) const { SettingsBase::SetValue(_key, SettingsBase::ToText(value)); }

    const char* _key;
    T _default;
};

} // namespace pavilune
