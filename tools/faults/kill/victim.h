// The two processes of one kill. Each takes a home folder as its first argument, and answers with one line.
#pragma once

#include <QStringList>

namespace pavilune::faults {

inline constexpr char VictimCommand[] = "kill-victim";
inline constexpr char SurvivorCommand[] = "kill-survivor";

/// The arguments are the number of an operation, and the microseconds and disk steps of its fuse. When it outlives the
/// operation, it tells how many of both that took.
int RunVictim(const QStringList& arguments);
/// Starts the program on what the victim has left, and tells what the library holds.
int RunSurvivor();

} // namespace pavilune::faults
