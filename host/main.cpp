#include <iomanip>
#include <iostream>

#include "host/command_line.h"
#include "host/library.h"
#include "host/menu_command.h"
#include "host/new_books.h"
#include "host/run_command.h"
#include "host/sample_books/sample_books.h"
#include "platform/data/drivers/books.h"
#include "platform/data/table.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kIncomplete = 1, kUsage = 2;
constexpr const char* kInterrupted = "Interrumpido: el trabajo no se completó";

void ListProcedures() {
  constexpr int kNameWidth = 24;
  // Not used by name, but it must live through the loop, since the procedures listed belong to the
  // loaded library.
  const Library library;
  for (const Procedure* procedure : Procedures()) {
    std::cout << std::left << std::setw(kNameWidth) << procedure->name << "  " << procedure->title << '\n';
  }
}

// One line that says what was made, for whoever sets the books up.
void CreateBooksAndSaySo(const CommandLine& line, bool with_samples) {
  std::string owner;
  CreateBooks(line.options.books, [&](Transaction& books, const std::string& user) {
    FillEmptyBooks(books, user);
    if (with_samples) FillSampleBooks(books, line.movements);
    // Copied out because the message is written only after CreateBooks has returned.
    owner = user;
  });
  std::cout << "Se crearon los libros " << NameOf(line.options.books) << ": " << Tables().size()
            << (with_samples ? " tablas con datos de ejemplo" : " tablas vacías, salvo la fila RPT:Logo")
            << ", y todos los derechos para " << owner << '\n';
}

void Execute(const CommandLine& line) {
  using Command = CommandLine::Command;
  switch (line.command) {
    case Command::Help: return;
    case Command::Init: return CreateBooksAndSaySo(line, false);
    case Command::Demo: return CreateBooksAndSaySo(line, true);
    case Command::List: return ListProcedures();
    case Command::Run: return RunUnattended(line.options);
    case Command::Menu: return RunMenu(line.options);
  }
}

std::string HelpHint(const std::string& command) {
  if (command.empty()) return "Use talverin --help para ver las órdenes.";
  return "Use talverin " + command + " --help para ver sus opciones.";
}

int Main(int argc, char** argv) {
  CatchInterrupts();
  // Outside the try so that the handler can see it. It is still empty when Parse itself throws,
  // and the error's own command is used then.
  std::string command;
  try {
    const CommandLine line = CommandLine::Parse(argc, argv);
    command = line.name;
    Execute(line);
    return 0;
  } catch (const UsageError& error) {
    std::cerr << Readable(error.what()) << '\n'
              << HelpHint(error.command.empty() ? command : error.command) << '\n';
    return kUsage;
  } catch (const std::exception& error) {
    // What failed after an interrupt failed because of it, as a server abandoned in mid-answer.
    std::cerr << (Interrupted() ? kInterrupted : Readable(error.what())) << '\n';
    return kIncomplete;
  } catch (const ProgramEnd& end) {
    // An interrupt is mentioned here too, but the status stays the one that the end carries.
    if (Interrupted()) std::cerr << kInterrupted << '\n';
    return end.status;
  }
}

}  // namespace
}  // namespace talverin

int main(int argc, char** argv) { return talverin::Main(argc, argv); }
