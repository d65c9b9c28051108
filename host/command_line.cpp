/*
 * Declares the program's options and commands, parses the arguments and turns every refusal into a
 * UsageError in Spanish. Each option writes straight into the RunOptions of the CommandLine being
 * built, and the callback of the command used sets `command`, which stays Menu when none is given.
 * Unknown words are allowed through the library and collected, then RefuseExtras reports them,
 * with a suggestion where one is found. It runs after a failed parse as well as after a good one,
 * so that an unknown option is named before any complaint that it may have caused.
 */
#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <cctype>

#include "host/command_line_words.h"
#include "host/nearest_names.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kMostMovements = 100'000'000;

using Command = CommandLine::Command;

CLI::Option* AddBooks(CLI::App& app, RunOptions& options) {
  return app.add_option("--db", options.books, "Los libros: un archivo SQLite o una dirección postgresql://");
}

CLI::Option* AddCompany(CLI::App& app, RunOptions& options) {
  return app.add_option("--company", options.company, "El código de la compañía");
}

// `take` runs once for each value, in the order typed, so a repeated option adds to its list. A
// UsageError that it throws is no CLI::ParseError, and reaches the second handler in Parse.
void AddRepeated(CLI::App& app, const char* name, const char* form, const char* help,
                 std::function<void(const std::string&)> take) {
  app.add_option(name)->description(help)->type_name(form)->take_all()->each(std::move(take));
}

void AddRunOptions(CLI::App& run, RunOptions& options) {
  run.add_option("PROCEDIMIENTO", options.procedures, "Ventanas o informes, en el orden en que se ejecutan")
      ->required();
  AddBooks(run, options)->required();
  AddCompany(run, options)->required();
  run.add_option("--output", options.output, "El archivo .pdf o .txt; para los otros destinos, el nombre base")
      ->required();
  AddRepeated(run, "--set", "NOMBRE=VALOR", "Llena un campo, por ejemplo GLO:ANO=2024",
              [&](const std::string& text) { options.settings.push_back(Setting::Parse(text)); });
  AddRepeated(run, "--classify", "CAMPO=DESDE..HASTA",
              "Clasifica el informe; el primero es el grupo más externo",
              [&](const std::string& text) { options.ranges.push_back(ClassifiedRange::Parse(text)); });
  AddRepeated(run, "--arg", "TEXTO", "Un argumento del procedimiento",
              [&](const std::string& text) { options.arguments.push_back(text); });
  const std::vector<std::string> destinations{"Disco", "Archivo", "MetaFile", "Email"};
  run.add_option("--destination", options.destination,
                 "A dónde va el informe: " + Alternatives(destinations) + "; Disco si no se dice")
      ->type_name("DESTINO")
      ->transform(OneOf(destinations));
  const std::vector<std::string> formats{"HTML", "EXCEL", "WORD", "ASCII", "XML"};
  run.add_option("--export", options.export_format,
                 "Exporta además los valores del informe: " + Alternatives(formats))
      ->type_name("FORMATO")
      ->transform(OneOf(formats));
}

// The command that the words name; empty for the program itself.
std::string CommandOf(const CLI::App& app) {
  const std::vector<CLI::App*> used = app.get_subcommands();
  return used.empty() ? "" : used.front()->get_name();
}

std::vector<std::string> OptionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    // Positionals such as PROCEDIMIENTO have no dashes to misspell, so they are not offered.
    if (option->nonpositional()) names.push_back(option->get_name());
  }
  return names;
}

// "-o" stands for the options that begin with its letter; a longer one, for those that it misspells.
std::string SuggestedOptions(const std::string& word, const CLI::App& command) {
  const std::vector<std::string> names = OptionNames(command);
  if (word.size() != 2 || word[1] == '-') return SuggestionOf(word, names);
  std::vector<std::string> starting;
  for (const std::string& name : names) {
    // Under `run`, \"-c\" finds both --company and --classify. The size test keeps name[2] within
    // the name.
    if (name.starts_with("--") && name.size() > 2 && std::tolower(name[2]) == std::tolower(word[1]))
      starting.push_back(name);
  }
  return Suggesting(starting);
}

// An option that the program does not have explains any other refusal of the same words.
void RefuseExtras(const CLI::App& app) {
  // The argument makes the search go down into the command used, which collects its own extras.
  const std::vector<std::string> extras = app.remaining(true);
  if (extras.empty()) return;
  // Suggestions come from the options of the command in use, or the program's own when there is
  // none.
  const CLI::App& command = CommandOf(app).empty() ? app : *app.get_subcommands().front();
  for (const std::string& word : extras) {
    if (word.starts_with("-") && word.size() > 1) {
      // \"--ouput=a.pdf\" is sought as \"--ouput\". Without an equals sign, find answers npos and
      // substr keeps the whole word.
      const std::string option = word.substr(0, word.find('='));
      throw UsageError("No existe la opción " + Quotable(option) + SuggestedOptions(option, command),
                       CommandOf(app));
    }
  }
  if (CommandOf(app).empty()) {
    std::vector<std::string> commands;
    // With an empty filter the library gives every declared command; without an argument, as in
    // CommandOf, only those used.
    for (const CLI::App* command : app.get_subcommands({})) commands.push_back(command->get_name());
    const std::string suggestion = SuggestionOf(extras.front(), commands);
    // Only a word close to some command is taken for a misspelled one. Any other falls to the
    // general refusal below.
    if (!suggestion.empty()) throw UsageError("No existe la orden " + Quotable(extras.front()) + suggestion);
  }
  throw UsageError("No se esperaba " + Quotable(Join(extras, " ")), CommandOf(app));
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  CLI::App app("Informes contables de Talverin. Sin una orden, abre el menú.", "talverin");
  const auto add_command = [&](Command command, const char* name, const char* help) -> CLI::App& {
    // `line` is held by reference because the callback runs later, during parse; `command` is
    // copied because it is this lambda's own parameter and is gone by then.
    return *app.add_subcommand(name, help)->allow_extras()->callback([&line, command] {
      line.command = command;
    });
  };
  app.set_help_flag("-h,--help", "Muestra esta ayuda");
  app.require_subcommand(0, 1);
  // Words that mean nothing are refused below, because the library's own refusal quotes them whole, in English.
  app.allow_extras();
  AddBooks(app, line.options);
  AddCompany(app, line.options);

  // Each command declares a --db of its own that fills the same field as the program's. Being
  // required, it must come after the command's name even if one was given before it.
  AddBooks(add_command(Command::Init, "init", "Crea unos libros vacíos"), line.options)->required();
  CLI::App& demo = add_command(Command::Demo, "demo", "Crea unos libros de ejemplo");
  AddBooks(demo, line.options)->required();
  demo.add_option("--movements", line.movements,
                  "Cuántos movimientos tendrán, de 1 a " + std::to_string(kMostMovements))
      ->check(Between(1, kMostMovements));
  add_command(Command::List, "list", "Muestra los procedimientos de la biblioteca");
  AddRunOptions(add_command(Command::Run, "run", "Ejecuta ventanas e informes sin pantalla"), line.options);
  SpeakSpanish(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0, and app.exit then prints
    // the text.
    if (error.get_exit_code() != 0) {
      // Returns only when no word was left over, so the library's refusal is translated just in
      // that case.
      RefuseExtras(app);
      throw UsageError(InOurWords(error), CommandOf(app));
    }
    app.exit(error);
    line.command = Command::Help;
    return line;
  } catch (UsageError& error) {
    RefuseExtras(app);
    // The caller gets no CommandLine when this throws, so the error itself has to carry the
    // command for the help hint.
    error.command = CommandOf(app);
    throw;
  }
  RefuseExtras(app);
  line.name = CommandOf(app);
  return line;
}

}  // namespace talverin
