/*
 * Defines the program's settings with their keys and defaults, and has Initialize write out
 * defaults for keys that are missing. Each read goes to the settings file's current value, as no
 * setting keeps a copy. A paper setting also names the field of SettingsCurrent::Paper() that its
 * Set changes along with the file. The link runs one way: a change made to Paper() directly leaves
 * the default for new notes as it was.
 */
#include "setting/settings.h"

#include "platform/files/app_folders.h"

#include <QLocale>

namespace pavilune::Settings {

// LocalFolder is defined in the header, ahead of this line, and so is initialised before it is
// copied here.
const Setting<QString> AppFolderOption{"appFolderOption", LocalFolder};
const Setting<QString> AppFolderHistory{"appFolderHistory", ""};
// Empty until Initialize writes the real path, which is only known at run time.
const Setting<QString> DefaultProjectPath{"defaultProjectPath", ""};
const Setting<QString> ProjectPath{"projectPath", ""};
const Setting<QString> NoteName{"noteName", ""};
const Setting<QString> ThumbnailSize{"thumbnailSize", ""};

const Setting<SelectionModes> SelectionMode{"selectionMode", SelectionModes::Rectangular};
const Setting<EraserModes> EraserMode{"eraserMode", EraserModes::Stroke};
const Setting<InkingModes> InkingMode{"inkingMode", InkingModes::InkFreehand};
const Setting<QColor> FontColor{"fontColorHex", Qt::black};

const Setting<bool> FullScreen{"fullScreen", true};
const Setting<bool> TitleBox{"titleBox", true};
const Setting<bool> AutoSave{"autoSave", true};
const Setting<bool> SaveQuality{"saveQuality", false};
const Setting<bool> PdfQuality{"pdfQuality", false};
const Setting<InkInputModes> InkInputMode{"inkInputMode", InkInputModes::TouchWithWritingPane};
const Setting<WritingAreaPositions> WritingAreaPosition{"writingAreaPosition", WritingAreaPositions::Bottom};
const Setting<bool> WritingArea{"writingArea", true};
const Setting<bool> BackToPen{"backToPen", false};
const Setting<bool> DoubleTap{"doubleTap", true};
const Setting<bool> ReverseDirection{"reverseDirection", false};

const PaperSetting<PaperSizes::Standard> PaperStandard{"paperStandard", PaperSizes::Standard::Letter,
                                                       &PaperSettings::standard};
const PaperSetting<bool> PaperLandscape{"paperLandscape", false, &PaperSettings::landscape};
const PaperSetting<QString> PaperName{"paperName", "/Assets/Paper/Square/HighRes/ruled.png", &PaperSettings::paperName};
// Initialize repeats this key as a literal, and the two must match to the letter, or its default
// lands under a key that nobody reads.
const PaperSetting<QColor> BackgroundColor{"backgoundColorHex", Qt::white, &PaperSettings::backgroundColor};
const PaperSetting<bool> BorderLine{"borderLine", true, &PaperSettings::borderLine};
const PaperSetting<bool> SaveFullPage{"saveFullPage", true, &PaperSettings::saveFullPage};
const PaperSetting<bool> SaveBackground{"saveBackground", true, &PaperSettings::saveBackground};

void Initialize()
{
    // The fold calls SetUndefined on each setting in turn, whatever its type. Values that exist
    // stay, so running it again changes nothing.
    const auto setUndefined = [](const auto&... settings) { (settings.SetUndefined(), ...); };
    setUndefined(AppFolderOption, AppFolderHistory, SelectionMode, EraserMode, InkingMode);
    setUndefined(FullScreen, TitleBox, AutoSave, SaveQuality, PdfQuality, InkInputMode, WritingAreaPosition,
                 WritingArea, BackToPen, DoubleTap, ReverseDirection);
    // BackgroundColor is absent here, and FontColor above, because SetUndefined would store them
    // as ColorHelper writes them, and the short forms below would then find their keys taken.
    setUndefined(PaperStandard, PaperLandscape, PaperName, BorderLine, SaveFullPage, SaveBackground);

    // The colours start in their short form, and the project path depends on where the local folder is.
    setUndefined(Setting<QString>{"backgoundColorHex", "#FFFFFF"}, Setting<QString>{"fontColorHex", "#000000"},
                 Setting<QString>{"defaultProjectPath", AppFolders::LocalPath() + '/' + Storage});
}

bool English()
{
    // uiLanguages is in the user's order of preference, and value(0) copes with an empty list. Qt
    // falls back to the C locale for a name that it doesn't know, so that counts as English too.
    const QLocale::Language language = QLocale(QLocale::system().uiLanguages().value(0)).language();
    return language == QLocale::English || language == QLocale::C;
}

} // namespace pavilune::Settings
