/*
 * Maps between the keyboard's language and the names of installed recognisers. The user's choice
 * and a switch of keyboard write the same setting, so the later one wins. Reading it checks the
 * name against the installed ones again.
 */
#include "sheet/recognizer/default_recognizer.h"

#include "platform/recognition/ink_recognizer.h"
#include "setting/setting.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

namespace pavilune {
namespace {

const Setting<QString> StoredRecognizer{"DefaultRecognizer", ""};

struct Language {
    const char* recognizerName;
    const char* tags;
};

// Tags are compared whole and with their case, so "de-CH" finds German while "de" finds nothing.
constexpr Language Languages[] = {
    {"English", "en-US en-GB en-CA en-AU"},
    {"German", "de-DE de-CH"},
    {"Spanish", "es-ES es-MX es-AR"},
    {"French", "fr fr-FR"},
    {"Japanese", "ja ja-JP"},
    {"Italian", "it"},
    {"Dutch", "nl-NL nl-BE"},
    {"Chinese (Simplified)", "zh zh-CN zh-Hans-CN"},
    {"Chinese (Traditional)", "zh-Hant zh-TW"},
    {"Russian", "ru"},
    {"Portuguese", "pt-BR pt-PT"},
    {"Korean", "ko"},
    {"Polish", "pl"},
    {"Swedish", "sv"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Norwegian", "nb nn"},
    {"Finnish", "fi"},
    {"Romanian", "ro"},
    {"Croatian", "hr"},
    {"Serbian (Latin)", "sr-Latn"},
    {"Serbian", "sr"},
    {"Catalan", "ca"},
};

QString GetDefaultRecognizerByCurrentInputLanguage()
{
    const QStringList installed = InkRecognizerContainer::GetRecognizers();
    const QLocale input = QGuiApplication::inputMethod()->locale();
    // Two spellings are tried because Qt shortens the first: a German keyboard gives "de", which
    // no row has, then "de-DE", which fits.
    for (const QString& tag : {input.bcp47Name(), input.name().replace('_', '-')}) {
        if (QString name = LanguageTagToRecognizerName(tag); installed.contains(name))
            return name;
    }
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    return installed.value(0);
}

} // namespace

DefaultRecognizer::DefaultRecognizer()
{
    const auto followKeyboard = [] { StoredRecognizer.Set(GetDefaultRecognizerByCurrentInputLanguage()); };
    // With this as the context, the connection ends when the object does.
    connect(QGuiApplication::inputMethod(), &QInputMethod::localeChanged, this, followKeyboard);
    if (StoredRecognizer().isEmpty())
        followKeyboard();
}

QString DefaultRecognizer::GetDefaultRecognizer()
{
    const QString stored = StoredRecognizer();
    // The stored recogniser may have been removed since. The substitute is only returned, not
    // stored, so the choice counts again once it is back.
    return InkRecognizerContainer::GetRecognizers().contains(stored) ? stored
                                                                     : GetDefaultRecognizerByCurrentInputLanguage();
}

void DefaultRecognizer::UpdateLanguage(const QString& recognizerName)
{
    if (InkRecognizerContainer::GetRecognizers().contains(recognizerName))
        StoredRecognizer.Set(recognizerName);
}

QString LanguageTagToRecognizerName(const QString& tag)
{
    for (const Language& language : Languages) {
        if (QString(language.tags).split(' ').contains(tag))
            return language.recognizerName;
    }
    return {};
}

} // namespace pavilune
