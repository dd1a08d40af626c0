/*
 * Translates each command into the fixed text that names it, by a single switch. The enum's order
 * matters as well as its names: OutputTypeCommand and DisplayNrCommand compute a command from a
 * number, so their runs must stay contiguous and ascending for the result to get the matching text
 * here.
 */
#include "app/desktop/commands.h"

namespace qm {

// The result points to a string literal: it stays valid for the whole run and must not be freed.
const char* CommandName(Command command) {
  // There is no default case, so a compiler that checks switches over enums can report a command
  // added without a name.
  switch (command) {
    case Command::GenerateConstantsModule: return "mFileConstants";
    case Command::ArchiveProject: return "mProjectARJ";
    case Command::ProcedureDetails: return "mViewProcedure";
    case Command::IdentWindow: return "mViewIdents";
    case Command::Complexities: return "mViewComplexity";
    case Command::NestedLoops: return "mViewLoops";
    case Command::FileCallTree: return "mViewFileTree";
    case Command::ProcTreeAll: return "mViewProcTree0";
    case Command::ProcTreeFile: return "mViewProcTree1";
    case Command::ProcTreeProcedure: return "mViewProcTree2";
    case Command::Hypertext: return "mProjectHypertext";
    case Command::ProcedureReport: return "mReportProcedure";
    case Command::ProcTreeReportAll: return "mProjectTreeType0";
    case Command::ProcTreeReportFile: return "mProjectTreeType1";
    case Command::ProcTreeReportProcedure: return "mProjectTreeType2";
    case Command::ListFiles: return "mProjectListFiles";
    case Command::ListProcedures: return "mProjectListProcedures";
    case Command::ListVariables: return "mProjectListVars";
    case Command::LocalDefinitions: return "mReportLocalDef";
    case Command::NeedlessGlobals: return "mNeedlessGlobals";
    case Command::DllReport: return "mReportDLLs";
    case Command::ProblemReport: return "mProjectProblems";
    case Command::ProjectSummary: return "mReportProject";
    case Command::HypertextOptions: return "mOptionsHypertext";
    case Command::PrinterSetup: return "mPrinterSetup";
    case Command::PrinterFont: return "mOptionsPrinterFont";
    case Command::ToggleEnhancedDisplay: return "mEnhancedDisplay";
    case Command::ToggleUseWord: return "mOutputUseWord";
    // OutputTypeCommand(2) is OutputType0 + 2, which is OutputType2 and gives "OutputType2".
    case Command::OutputType0: return "OutputType0";
    case Command::OutputType1: return "OutputType1";
    case Command::OutputType2: return "OutputType2";
    case Command::OutputType3: return "OutputType3";
    case Command::OutputType4: return "OutputType4";
    // Display numbers start at 1: DisplayNrCommand(3) is DisplayNr1 + 3 - 1, which is DisplayNr3.
    case Command::DisplayNr1: return "DisplayNr1";
    case Command::DisplayNr2: return "DisplayNr2";
    case Command::DisplayNr3: return "DisplayNr3";
    case Command::FileDetailsWindow: return "FileDetailsWindow";
    case Command::FileDetailsReport: return "FileDetailsReport";
    case Command::FrxPictures: return "FrxPictures";
    case Command::HideAnalysisListOptions: return "HideAnalysisListOptions";
    case Command::RestoreAnalysisListOptions: return "RestoreAnalysisListOptions";
  }
  // Reached only by a value outside the enumerators, such as a cast of kCommandCount; the caller
  // gets an empty text, not null.
  return "";
}

}  // namespace qm
