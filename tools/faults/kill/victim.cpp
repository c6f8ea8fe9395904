/*
 * Plays the two child processes of a kill: one runs an operation under a burning fuse, the other
 * starts afterwards and prints the library it finds. Both do their work inside the callback of
 * Program::Run and end it by exiting the application.
 */
#include "faults/kill/victim.h"

#include "faults/kill/fuse.h"
#include "faults/kill/operations.h"
#include "faults/program.h"
#include "platform/error.h"

#include <QCoreApplication>

#include <iostream>

namespace pavilune::faults {

int RunVictim(const QStringList& arguments)
{
    const Operation& operation = Operations().at(arguments.value(0).toInt());
    Program::Preset(operation.note);
    return Program::Run([&] {
        operation.prepare();
        // Lit only after the preparation, so that the measured time and disk steps are those of
        // the operation alone.
        Fuse::Light({std::chrono::microseconds(arguments.value(1).toInt()), arguments.value(2).toInt()});
        operation.run();
        const Fuse::Length whole = Fuse::Quench();
        std::cout << whole.time.count() << ' ' << whole.diskSteps << '\n';
        QCoreApplication::exit();
    });
}

int RunSurvivor()
{
    return Program::Run([] {
        std::cout << qPrintable(Library::ToText(Library::Read())) << '\n';
        if (const QStringList strays = Library::Strays(); !strays.isEmpty())
            throw Error("Left behind: " + strays.join(", "));
        QCoreApplication::exit();
    });
}

} // namespace pavilune::faults
