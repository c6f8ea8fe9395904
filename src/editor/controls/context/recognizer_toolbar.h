// Shows the text that was read from the selected handwriting, to be corrected, copied or put in the ink's place.
// RecognizerSession fills it. It starts hidden.
#pragma once

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace pavilune {
class ToggleSwitch;
}

namespace pavilune::editor {

class RecognizerToolbar : public QWidget {
    Q_OBJECT

public:
    RecognizerToolbar();

    /// Without a language the bar closes, and the user is told why.
    void SetLanguages(const QStringList& names);
    void SetSelectedLanguage(const QString& name);
    QString GetSelectedLanguage() const;
    void SetIgnoreCasing(bool ignore);
    bool GetIgnoreCasing() const;
    /// A text that is no reading of the selection, but a hint, can't be copied or put on the page.
    void SetText(const QString& text, bool isReading = true);

    /// Hides the bar, without OnClose.
    void Escape();

signals:
    void Replace(const QString& text);
    /// The user has chosen another language or casing.
    void OptionChanged();
    void OnClose();

private:
    void BuildLayout(QWidget* closeButton);
    void Close();
    void OnReplace();

    QPlainTextEdit* _textBox;
    QComboBox* _languages;
    ToggleSwitch* _ignoreCasing;
    QPushButton* _copyButton;
    QPushButton* _replaceButton;
};

} // namespace pavilune::editor
