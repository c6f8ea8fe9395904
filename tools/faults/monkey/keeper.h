// Keeps the monkey inside its scratch home, and notes what goes wrong beside what the sanitizers see: a message that
// nothing explains, a warning of Qt, a saved page that differs from its file. The monkey owns it.
#pragma once

#include "faults/monkey/gestures.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QFileDialog;

namespace pavilune {
class Dialog;
}

namespace pavilune::faults {

class Tally;

class Keeper : public QObject {
public:
    /// A file that it puts into the home folder.
    static constexpr char Picture[] = "picture.png";

    /// The editor must be there. Throws Error when a printer is within reach.
    Keeper(Dice& dice, Tally& tally);
    ~Keeper() override;

    /// To be called before every input. It answers a file picker, which the monkey could lead anywhere.
    void Watch();
    /// Every page that counts as saved must hold what its file does. Does nothing while the editor is at work.
    void CompareWithFiles();
    /// Every page in the library must be whole.
    void CheckLibrary();

    /// What has been found since the last call.
    QStringList TakeFindings();

private:
    void Answer(QFileDialog& picker);

    Dice& _dice;
    Tally& _tally;
    QPointer<Dialog> _lastMessage;
};

} // namespace pavilune::faults
