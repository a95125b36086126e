#pragma once

/// Injects faults into the calls by which this process gives, moves and takes away the names of files: rename,
/// link, unlink and remove, whether the game, the standard library or SQLite makes them. Unarmed, each does what
/// the system does.
namespace quarry::NameFaults {

enum class Fault {
    Kill,         // the process dies at once, as when the power goes or it is killed
    FailOnce,     // that one call fails with an I/O error
    FailFromThen  // that call and every later one fail
};

/// Counts the calls from now on and injects `fault` at the `at`th, counting from 1.
void Arm(int at, Fault fault);
void Disarm();
/// Since the last `Arm`.
int Calls();

}  // namespace quarry::NameFaults
