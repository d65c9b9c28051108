#include <gmock/gmock.h>

#include <regex>

#include "tests/support/program.h"

namespace talverin::test {
namespace {

using testing::IsEmpty;

const std::string kReport = "run Vorb2:WinRptSACP --db libros.db --company 01 --output x.txt ";

// The help page of the command that the words name, or the program's own.
std::string HintFor(const std::string& words) {
  for (const std::string command : {"init", "demo", "list", "run"}) {
    if (words.starts_with(command + " ") || words == command)
      return "\nUse talverin " + command + " --help para ver sus opciones.\n";
  }
  return "\nUse talverin --help para ver las órdenes.\n";
}

TEST(CommandLine, AWrongOneIsRefusedInTheProgramsOwnWordsAndCreatesNothing) {
  const std::string too_long(10'000, '7');
  const std::pair<std::string, std::string> refusals[] = {
      {"run", "Falta PROCEDIMIENTO"},
      {"run Vorb2:WinRptSACP --db libros.db --output x.txt", "Falta --company"},
      {"init", "Falta --db"},
      {"init --db", "--db espera un valor"},
      {"--company", "--company espera un valor"},
      {kReport + "--set", "--set espera un valor"},
      {"demo --db libros.db --movements=", "--movements espera un valor"},
      {"init --db libros.db --db otros.db", "--db se da una sola vez"},
      {kReport + "--output y.txt", "--output se da una sola vez"},
      {"demo --db libros.db --movements abc", "--movements: «abc» no es un número de 1 a 100000000"},
      {"demo --db libros.db --movements 1.5", "--movements: «1.5» no es un número de 1 a 100000000"},
      {"demo --db libros.db --movements 0", "--movements: «0» no es un número de 1 a 100000000"},
      {"demo --db libros.db --movements 100000001",
       "--movements: «100000001» no es un número de 1 a 100000000"},
      {"demo --db libros.db --movements " + too_long,
       "--movements: «" + too_long.substr(0, 59) + "…» no es un número de 1 a 100000000"},
      {kReport + "--destination Fax", "--destination: «Fax» no es ninguno de Disco, Archivo, MetaFile, Email"},
      {"list de todo", "No se esperaba de todo"},
      {"run Vorb2:WinRptSACP --db libros.db --company 01 -o a.txt",
       "No existe la opción -o; ¿quiso decir --output?"},
      {kReport + "-d Archivo", "No existe la opción -d; ¿quiso decir --db o --destination?"},
      {kReport + "--ouput y.txt", "No existe la opción --ouput; ¿quiso decir --output?"},
      {kReport + "--Set GLO:ANO=2024", "No existe la opción --Set; ¿quiso decir --set?"},
      {kReport + "--exportar=EXCEL", "No existe la opción --exportar; ¿quiso decir --export?"},
      {kReport + "--x", "No existe la opción --x"},
      {"--dbb libros.db", "No existe la opción --dbb; ¿quiso decir --db?"},
      {"lsit", "No existe la orden lsit; ¿quiso decir list?"},
      {"correr Vorb2:WinRptSACP", "No se esperaba correr Vorb2:WinRptSACP"},
  };
  const Folder folder;
  for (const auto& [words, message] : refusals) {
    const Outcome run = Shell("talverin " + words, folder);
    EXPECT_EQ(run.status, 2) << words;
    EXPECT_EQ(run.errors, message + HintFor(words)) << words;
    EXPECT_THAT(run.out, IsEmpty()) << words;
  }
  EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST(CommandLine, HelpIsInSpanishAndInLine) {
  const Folder folder;
  const Outcome demo = Shell("talverin demo --help", folder);
  EXPECT_EQ(demo.status, 0);
  EXPECT_EQ(demo.out,
            "Crea unos libros de ejemplo\n"
            "Uso: talverin demo [OPCIONES]\n"
            "\n"
            "Opciones:\n"
            "  -h,--help                     Muestra esta ayuda\n"
            "  --db TEXTO OBLIGATORIO        Los libros: un archivo SQLite o una dirección postgresql://\n"
            "  --movements NÚMERO            Cuántos movimientos tendrán, de 1 a 100000000\n"
            "\n");
  const std::string run = Shell("talverin run --help", folder).out;
  EXPECT_THAT(
      run, testing::HasSubstr("--destination DESTINO         A dónde va el informe: Disco, Archivo, MetaFile o "
                              "Email; Disco si no se dice\n"));
  EXPECT_THAT(run,
              testing::HasSubstr("--export FORMATO              Exporta además los valores del informe: HTML, "
                                 "EXCEL, WORD, ASCII o XML\n"));
  const std::regex english(
      R"(\b(Usage|Options|OPTIONS|SUBCOMMANDS?|Subcommands|Positionals|REQUIRED|TEXT|INT)\b)");
  for (const std::string command : {"", "init ", "demo ", "list ", "run "}) {
    const Outcome help = Shell("talverin " + command + "--help", folder);
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_THAT(help.errors, IsEmpty()) << command;
    EXPECT_THAT(help.out, testing::HasSubstr("\nUso: talverin " + command + "[OPCIONES]"));
    EXPECT_FALSE(std::regex_search(help.out, english)) << help.out;
  }
}

}  // namespace
}  // namespace talverin::test
