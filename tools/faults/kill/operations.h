// The operations during which the program is killed, and what each must make of the sample library.
#pragma once

#include "faults/library.h"

#include <vector>

namespace pavilune::faults {

struct Operation {
    QString name;
    /// The note that is open at the start.
    QString note;
    /// All that the user does before the files begin to change.
    void (*prepare)();
    /// Returns when they have changed.
    void (*run)();
    Library::State after;
    /// Whether each page changes by itself. Otherwise all change together.
    bool pageByPage = false;
};

const Library::State& SampleLibrary();
const std::vector<Operation>& Operations();

} // namespace pavilune::faults
