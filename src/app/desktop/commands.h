// The commands of the main window whose work lives elsewhere (the views, the reports,
// the report writer's desktop side, the tools): each has one identity, so a hook is
// set and run by the same value and a misspelt command does not compile.
#pragma once

namespace qm {

enum class Command {
  // File
  GenerateConstantsModule,  // mFileConstants
  ArchiveProject,           // mProjectARJ
  // View
  ProcedureDetails,   // mViewProcedure
  IdentWindow,        // mViewIdents
  Complexities,       // mViewComplexity
  NestedLoops,        // mViewLoops
  FileCallTree,       // mViewFileTree
  ProcTreeAll,        // mViewProcTree0
  ProcTreeFile,       // mViewProcTree1
  ProcTreeProcedure,  // mViewProcTree2
  Hypertext,          // mProjectHypertext
  // Report
  ProcedureReport,          // mReportProcedure
  ProcTreeReportAll,        // mProjectTreeType0
  ProcTreeReportFile,       // mProjectTreeType1
  ProcTreeReportProcedure,  // mProjectTreeType2
  ListFiles,                // mProjectListFiles
  ListProcedures,           // mProjectListProcedures
  ListVariables,            // mProjectListVars
  LocalDefinitions,         // mReportLocalDef
  NeedlessGlobals,          // mNeedlessGlobals
  DllReport,                // mReportDLLs
  ProblemReport,            // mProjectProblems
  ProjectSummary,           // mReportProject
  // Options
  HypertextOptions,        // mOptionsHypertext
  PrinterSetup,            // mPrinterSetup
  PrinterFont,             // mOptionsPrinterFont
  ToggleEnhancedDisplay,   // mEnhancedDisplay
  ToggleUseWord,           // mOutputUseWord
  OutputType0,             // OutputType0..4: the "Report to:" options, in order
  OutputType1,
  OutputType2,
  OutputType3,
  OutputType4,
  DisplayNr1,  // DisplayNr1..3: the display numbers
  DisplayNr2,
  DisplayNr3,
  // The file information's own, and what the engine asks for during an analysis.
  FileDetailsWindow,
  FileDetailsReport,
  FrxPictures,
  HideAnalysisListOptions,
  RestoreAnalysisListOptions,
};

inline constexpr int kCommandCount = static_cast<int>(Command::RestoreAnalysisListOptions) + 1;

// The option OutputType(option) (0..4) and the display number n (1..3) as commands.
inline Command OutputTypeCommand(int option) {
  return static_cast<Command>(static_cast<int>(Command::OutputType0) + option);
}
inline Command DisplayNrCommand(int n) {
  return static_cast<Command>(static_cast<int>(Command::DisplayNr1) + n - 1);
}

// The object name of the menu item or control that runs the command ("mViewFileTree",
// "OutputType2"), or the command's own name where none does ("FileDetailsWindow").
const char* CommandName(Command command);

}  // namespace qm
