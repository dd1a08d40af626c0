// The analysis driver's error traps: the message that lets the user abort, retry or
// ignore a failed step, and the diagnostic lists written when a table step fails.
#pragma once

#include <exception>
#include <string>

#include "model/context.h"

namespace qm {

enum class ErrorTrap {
  FileLoop,    // phase 1 up to the table steps: names the analysis phase
  TableSteps,  // from ProcessDLLProcs to the end: names StepName, dumps the tables
};

enum class TrapChoice { Retry, Ignore, Abort };

// The text of the exception being handled, as the system words it ("Out of memory").
std::string CurrentErrorText();

// Shows the trap's message with the error text as its title and returns the choice;
// any answer other than Retry or Ignore counts as Abort. The table-step trap first
// writes the diagnostic lists.
TrapChoice ReportAnalysisError(Context& ctx, ErrorTrap trap, const std::string& errorText);

// Writes errproc.lst, errgproc.lst, errpdecl.lst and errident.lst into the writable
// directory, one entry per line, replacing earlier ones.
void WriteDiagnosticLists(Context& ctx);

// dir + "\" + name, without doubling the backslash of a drive root; a two-byte
// character whose trail byte is 0x5C does not end the folder in a backslash.
std::string JoinDosPath(const std::string& dir, const std::string& name,
                        const CodePage& codePage);

}  // namespace qm
