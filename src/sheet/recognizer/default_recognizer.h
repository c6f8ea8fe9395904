// Which language handwriting is read in: the one that the user chose last, else that of the keyboard, else the first
// one installed. While one of these lives, switching the keyboard's language switches the recogniser too.
#pragma once

#include <QObject>

namespace pavilune {

class DefaultRecognizer : public QObject {
public:
    DefaultRecognizer();

    /// Empty when no language is installed.
    static QString GetDefaultRecognizer();
    /// Does nothing for a name that is not installed.
    static void UpdateLanguage(const QString& recognizerName);
};

/// Empty for a tag that is not known.
QString LanguageTagToRecognizerName(const QString& tag);

} // namespace pavilune
