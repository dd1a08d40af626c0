// What the parse of one file cannot settle from that file alone. A file is parsed into
// tables of its own (on any thread), then entered into the project's tables in file
// order; these notes are settled then, against the files entered before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// A parameter or ReDim name that no module-level name of its own file hides; a global
// of an earlier file by that name would hide it.
struct DeferredLocal {
  int local = 0;     // index in the file's own local table
  std::string name;  // as written, before it was cut to a record's length
};

// A Declare Sub or Function, read but not entered: the declare table and the libraries
// it names span the project.
struct DeferredDeclare {
  std::string name;  // cut to a name's length
  bool isPublic = false;
  bool isFunction = false;
  std::string library;  // as written, without its quotes
  std::string alias;    // empty when none
  std::string statement;
  int startLine = 0;
  std::int32_t filePos = 0;
};

struct FileParseNotes {
  std::vector<DeferredLocal> locals;
  std::vector<DeferredDeclare> declares;
};

}  // namespace qm
