// Starting programs and documents: the program the desktop associates with a document,
// starting a program with an argument list (never through a command shell), and
// watching whether a started task still runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// Codes of a failed association lookup, as the callers map them to error numbers.
enum AssociationCode : int {
  kAssocFileNotFound = 2,
  kAssocPathNotFound = 3,
  kAssocOutOfMemory = 8,
  kAssocLibraryError = 20,
  kAssocNoAssociation = 31,
  kAssocFound = 32,  // this and every code above it: found
};

struct Association {
  int code = kAssocNoAssociation;
  std::string program;  // when code >= kAssocFound: the program to start the document with
};

// The error number of a document whose opener ran but could not open it.
inline constexpr int kNoProgramToOpen = 31;

// The reason a start failed: an error number and the system's text for it.
struct ShellError {
  int number = 0;
  std::string text;
};

using TaskHandle = std::int64_t;  // 0 = no task

class Shell {
 public:
  virtual ~Shell() = default;
  // The program that opens a host document; directory is the document's host folder.
  virtual Association FindAssociatedProgram(const std::string& hostDocument,
                                            const std::string& hostDirectory) = 0;
  // True for a host file the system can run as a program.
  virtual bool IsProgramFile(const std::string& hostPath) = 0;
  // Starts argv[0] (a host path, or a name looked up on the search path) with the other
  // elements as its arguments, in workingDir when it is not empty. showCode is the
  // window state asked for (1 normal, 2 minimised, 3 maximised, 4 normal without
  // activation, 6 minimised without activation); a system may ignore it. Returns 0 and
  // the reason in error when nothing was started.
  virtual TaskHandle StartProgram(const std::vector<std::string>& argv, int showCode,
                                  const std::string& workingDir, ShellError* error) = 0;
  // How many instances of a started task still run: at least 1 while it runs, 0 after.
  virtual int UsageCount(TaskHandle task) = 0;
};

}  // namespace qm
