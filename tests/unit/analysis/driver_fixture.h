// A test context for the analysis driver: a main window that records everything the
// driver shows, files added straight to the file table, and hooks that stand in for
// the parser and the reference pass.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_driver.h"
#include "analysis/procedure_grid.h"
#include "support/test_context.h"
#include "symbols/fixed_text.h"

namespace qm::test {

class DriverView final : public MainView {
 public:
  std::map<std::string, std::string> labels;
  std::vector<std::string> phases;  // every PhaseNr text in order
  std::vector<std::pair<std::string, int>> gridRows;
  std::vector<std::string> events;  // calls without a value, in order
  std::string gaugeText;
  std::uint32_t gaugeColor = 0;
  long long gaugeValue = 0, gaugeMax = 0;
  std::string icon;
  bool listOptionsHidden = false;

  void SetLabel(std::string_view control, const std::string& text) override {
    labels[std::string(control)] = text;
    if (control == "PhaseNr") phases.push_back(text);
  }
  bool showsGrid = true;
  bool ShowsProcedureGrid() const override { return showsGrid; }
  void AddGridRow(const std::string& text, int procIndex) override {
    gridRows.emplace_back(text, procIndex);
  }
  // Takes the files' procedures, to make the rows when asked, as the desktop does.
  ProcedureGridRows* rowsOnDemand = nullptr;
  bool TakeGridFile(int fileIndex, std::vector<int>& procIndices) override {
    if (!rowsOnDemand) return false;
    rowsOnDemand->AddFile(fileIndex, std::move(procIndices));
    return true;
  }
  void SetProjectIcon(const std::string& bytes) override { icon = bytes; }
  void AnalysisStarted() override { events.push_back("AnalysisStarted"); }
  void AnalysisEnded(bool ok) override { events.push_back(ok ? "AnalysisEnded(ok)" : "AnalysisEnded"); }
  void PhaseOneFinished() override { events.push_back("PhaseOneFinished"); }
  void PhaseTwoStarted() override { events.push_back("PhaseTwoStarted"); }
  void SetGauge(long long value, long long max) override {
    gaugeValue = value;
    gaugeMax = max;
  }
  void SetGaugeColor(std::uint32_t bgr) override { gaugeColor = bgr; }
  void SetGaugeText(const std::string& text) override { gaugeText = text; }
  void HideAnalysisListOptions() override { listOptionsHidden = true; }
  void RestoreAnalysisListOptions() override { listOptionsHidden = false; }
};

struct DriverFixture {
  TestContext t;
  DriverView view;
  AnalysisHooks hooks;
  std::vector<std::pair<std::string, int>> steps;  // every step started, in order
  std::vector<int> parsed, scanned;

  Context& ctx() { return t.ctx; }

  DriverFixture() {
    t.ctx.svc.view = &view;
    hooks.beforeStep = [this](std::string_view step, int file) { steps.emplace_back(step, file); };
    hooks.parseSourceFile = [this](Context& c, int f) {
      parsed.push_back(f);
      FileRecord& file = c.files[f];
      const std::string& n = file.Name;
      std::string ext = n.size() > 4 ? n.substr(n.size() - 4) : "";
      file.IsBasic = ext == ".BAS" || ext == ".FRM" || ext == ".CLS";
    };
    hooks.scanFileReferences = [this](Context&, int f) { scanned.push_back(f); };
  }

  int AddFile(const std::string& path) {
    FileRecord file;
    file.Name = path;
    ctx().files.Append(file);
    return ctx().FileCount();
  }

  int AddProc(int fileIndex, const std::string& name, std::uint8_t propertyKind = kNoProperty) {
    ProcRecord proc;
    proc.Name = FixedText(name, kNameLength, CodePage::Windows1252());
    proc.FileIndex = fileIndex;
    proc.IsDeclarations = name.rfind("(declarations", 0) == 0;
    proc.PropertyKind = propertyKind;
    ctx().procs.Append(proc);
    return ctx().ProcCount();
  }

  // Start, run and end, as opening a project does.
  void Analyse(SavedAnalysisReader* saved = nullptr) {
    StartAnalysisUI(ctx());
    RunAnalysis(ctx(), saved, &hooks);
    EndAnalysisUI(ctx());
  }

  int StepCount(std::string_view step) const {
    int n = 0;
    for (const auto& s : steps) n += s.first == step;
    return n;
  }
};

}  // namespace qm::test
