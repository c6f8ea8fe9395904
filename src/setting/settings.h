// The program's settings and constants. `Settings::AutoSave()` reads a setting and `Settings::AutoSave.Set(on)`
// writes it. The keys are in people's files, so they keep their spelling.
#pragma once

#include "base/page_metrics.h"
#include "setting/setting.h"
#include "setting/settings_current.h"

namespace pavilune {

/// A default for new notes that changes the open note's paper as well.
template <typename T>
class PaperSetting : public Setting<T> {
public:
    PaperSetting(const char* key, T defaultValue, T PaperSettings::* current)
        : Setting<T>(key, std::move(defaultValue)), _current(current)
    {}

    void Set(const T& value) const override
    {
        Setting<T>::Set(value);
        SettingsCurrent::Paper().*_current = value;
    }

private:
    T PaperSettings::* _current;
};

namespace Settings {

/// Of the page file format.
inline constexpr int Version = 3;
/// Page units to the inch.
inline constexpr double ConstDpi = 96;
/// Pages this far from the current one give up their ink canvas.
inline constexpr int CacheSize = 2;
using pavilune::LineHeight;
using pavilune::RedLineOffset;

/// The value of AppFolderOption that stands for the program's local folder.
inline const QString LocalFolder = QStringLiteral("Local App Folder");
/// The name of the library's root folder.
inline const QString Storage = QStringLiteral("Jorvane");

// The library
extern const Setting<QString> AppFolderOption;
extern const Setting<QString> AppFolderHistory;
extern const Setting<QString> DefaultProjectPath;
extern const Setting<QString> ProjectPath;
extern const Setting<QString> NoteName;
extern const Setting<QString> ThumbnailSize;

// The tools
extern const Setting<SelectionModes> SelectionMode;
extern const Setting<EraserModes> EraserMode;
extern const Setting<InkingModes> InkingMode;
extern const Setting<QColor> FontColor;

// The editor
extern const Setting<bool> FullScreen;
extern const Setting<bool> TitleBox;
extern const Setting<bool> AutoSave;
extern const Setting<bool> SaveQuality;
extern const Setting<bool> PdfQuality;
extern const Setting<InkInputModes> InkInputMode;
extern const Setting<WritingAreaPositions> WritingAreaPosition;
extern const Setting<bool> WritingArea;
extern const Setting<bool> BackToPen;
extern const Setting<bool> DoubleTap;
extern const Setting<bool> ReverseDirection;

// The paper
extern const PaperSetting<PaperSizes::Standard> PaperStandard;
extern const PaperSetting<bool> PaperLandscape;
extern const PaperSetting<QString> PaperName;
extern const PaperSetting<QColor> BackgroundColor;
extern const PaperSetting<bool> BorderLine;
extern const PaperSetting<bool> SaveFullPage;
extern const PaperSetting<bool> SaveBackground;

/// Writes the default of every missing key.
void Initialize();

/// Whether the user's first language is English.
bool English();

} // namespace Settings

} // namespace pavilune
