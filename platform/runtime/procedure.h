#pragma once

#include <string>
#include <vector>

namespace talverin {

/// The headings of the host's menu.
namespace family {
inline constexpr const char* kBalances = "Balances";
inline constexpr const char* kJournal = "Diarios y comprobantes";
inline constexpr const char* kLedgers = "Auxiliares";
inline constexpr const char* kIncome = "Estados de resultados";
inline constexpr const char* kThirdParty = "Saldos por tercero";
inline constexpr const char* kCatalogues = "Catálogos";
inline constexpr const char* kAll[] = {kBalances, kJournal, kLedgers, kIncome, kThirdParty, kCatalogues};
}  // namespace family

/// What a library tells its host about one exported procedure. Its C symbol is its name with "_" for ":".
struct Procedure {
  enum class Kind {
    Window,  ///< Asks for a report's parameters and runs it.
    Dialog,  ///< A picker or an editor that other windows open.
    Report,
    Routine,  ///< Shows nothing.
  };

  /// A value that the host must obtain before the call: a global such as "GLO:ANO", or an argument.
  struct Input {
    std::string prompt;
    std::string global;                ///< Empty for an argument.
    std::vector<std::string> choices;  ///< Empty for any value.
    std::string codes;  ///< The column to look it up in, where its name does not say: "PRO.IDTERCERO".
  };

  /// One of several lines that a procedure has in the menu, each with its last argument already given.
  struct Variant {
    std::string title;
    std::string last_argument;
  };

  using Arguments = std::vector<std::string>;

  std::string name;
  Kind kind = Kind::Routine;
  std::string title;
  std::string help;

  /// Its heading in the menu. Empty for what is reached only through another procedure.
  std::string family;

  /// For a report in the menu, what it reads and no window of its own asks for.
  std::vector<Input> globals;

  /// The picker that fills the classification when a report is called without its window.
  std::string picker;

  /// For a report that runs a statement which a window leaves behind, that window.
  std::string prepared_by;

  /// The reports and dialogs that a window or a picker opens itself, each of which checks its own right.
  std::vector<std::string> opens;

  std::vector<Input> arguments;
  std::vector<Variant> variants;

  /// Calls a procedure that has arguments, with one text for each, and answers its result if it has one.
  std::string (*call)(const Arguments&) = nullptr;
};

/// Every procedure of the loaded library, by name.
const std::vector<const Procedure*>& Procedures();
const Procedure* FindProcedure(std::string_view name);

/// The procedures that a user needs a right to, a row of PER each, to run this one from the menu: itself, what
/// it opens, the window that prepares it, and the picker that classifies a report run alone. Routines need
/// none.
std::vector<std::string> RightsNeeded(const Procedure& procedure);

/// Lists a procedure for as long as it lives: a constant beside the procedure's definition.
class Listed {
 public:
  explicit Listed(Procedure procedure);
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;
  ~Listed();

  /// What the procedure goes by everywhere else: its rights, its help, its log lines.
  const std::string& name() const { return procedure_.name; }

 private:
  Procedure procedure_;
};

}  // namespace talverin
