#include "host/run_command.h"

#include <algorithm>
#include <iostream>

#include "host/library.h"
#include "host/nearest_names.h"
#include "host/session.h"
#include "host/unattended_screen.h"
#include "platform/data/globals.h"
#include "platform/runtime/pending_file.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"

namespace talverin {
namespace {

using Kind = Procedure::Kind;

[[noreturn]] void RefuseProcedure(const std::string& name) {
  std::vector<std::string> names;
  for (const Procedure* procedure : Procedures()) names.push_back(procedure->name);
  const std::string suggestion = SuggestionOf(name, names);
  throw UsageError("No existe el procedimiento " + Quotable(name) +
                   (suggestion.empty() ? "; talverin list los muestra" : suggestion));
}

std::vector<const Procedure*> NamedProcedures(const RunOptions& options) {
  std::vector<const Procedure*> procedures;
  for (const std::string& name : options.procedures) {
    procedures.push_back(FindProcedure(name));
    if (!procedures.back()) RefuseProcedure(name);
  }
  return procedures;
}

bool PrintsReport(const Procedure* procedure) {
  return procedure->kind == Kind::Window || procedure->kind == Kind::Report;
}

void CheckUsage(const RunOptions& options, const std::vector<const Procedure*>& procedures) {
  std::size_t most_arguments = 0;
  for (const Procedure* procedure : procedures)
    most_arguments = std::max(most_arguments, procedure->arguments.size());
  if (options.arguments.size() > most_arguments) throw UsageError("Sobran valores de --arg");

  for (auto procedure = procedures.begin(); procedure != procedures.end(); ++procedure) {
    const std::string& window = (*procedure)->prepared_by;
    if (window.empty() || (procedure != procedures.begin() && SameText(procedure[-1]->name, window))) continue;
    throw UsageError((*procedure)->name + " imprime la selección que deja la ventana " + window +
                     ": nómbrela justo antes del informe");
  }

  const bool needs_printer = options.destination == "Disco" && options.export_format.empty() &&
                             std::any_of(procedures.begin(), procedures.end(), PrintsReport);
  if (needs_printer && options.FilePrinter().empty())
    throw UsageError("--output debe terminar en .pdf o en .txt");
}

class UnattendedRun {
 public:
  UnattendedRun(const RunOptions& options, const Library& library)
      : options_(options), library_(library), answers_(options), screen_(options, answers_) {
    UseScreen(&screen_);
  }
  ~UnattendedRun() { UseScreen(nullptr); }

  // Every file of the run, the export's included, takes its name only once the last report is whole, while the
  // books are still kept out of the outputs, and the run says where they went after that.
  void RunAll(const std::vector<const Procedure*>& procedures) {
    const Session session(options_.books);
    PendingFileSet outputs;
    EnterCompany(options_.company);
    for (auto procedure = procedures.begin(); procedure != procedures.end(); ++procedure) {
      if (std::none_of(procedure + 1, procedures.end(), PrintsReport)) screen_.ExpectLastReport();
      const bool prepares_next =
          procedure + 1 != procedures.end() && procedure[1]->prepared_by == (*procedure)->name;
      prepares_next ? Prepare(**procedure) : Run(**procedure);
    }
    answers_.CheckFieldsTaken();
    outputs.Commit();
  }

 private:
  void Run(const Procedure& procedure) {
    const int reports_before = screen_.reports_completed();
    if (procedure.kind == Kind::Report || procedure.kind == Kind::Routine) PrepareGlobals(procedure);
    // A catalogue's picker is also its window, and has just printed it.
    if (screen_.reports_completed() > reports_before) return;

    // An argument left out is an empty one.
    Procedure::Arguments arguments = options_.arguments;
    arguments.resize(procedure.arguments.size());
    const std::string result = library_.Call(procedure, arguments);

    if (!result.empty()) std::cout << result << '\n';
    if (PrintsReport(&procedure) && screen_.reports_completed() == reports_before) {
      throw Failure(procedure.name + " terminó sin producir el informe");
    }
  }

  // As the menu tells its user to: fill the window, press its report button and cancel that report's output,
  // which would put its own statement where the window left the one for the next report.
  void Prepare(const Procedure& window) {
    screen_.CancelOutput(true);
    library_.Call(window, {});
    screen_.CancelOutput(false);
  }

  void PrepareGlobals(const Procedure& procedure) {
    if (!options_.ranges.empty() && !procedure.picker.empty() && glo.QCL.Chosen().empty())
      RunPickerOf(procedure, library_.AsCaller());
    answers_.SetGlobals();
  }

  const RunOptions& options_;
  const Library& library_;
  Answers answers_;
  UnattendedScreen screen_;
};

}  // namespace

void RunUnattended(const RunOptions& options) {
  const Library library;
  const std::vector<const Procedure*> procedures = NamedProcedures(options);
  CheckUsage(options, procedures);
  UnattendedRun(options, library).RunAll(procedures);
}

}  // namespace talverin
