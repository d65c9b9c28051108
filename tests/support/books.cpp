/*
 * Gives each test its own SQLite books and runs the talverin command on them through a shell. A
 * common file is created once and copied for each default Books, which then adds its rows by plain
 * SQL. Query and Execute share one connection routine, and the run helpers read the printed files
 * back from the output folder, which is separate from that of the books.
 */
#include "tests/support/books.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/data/drivers/books.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"

namespace talverin::test {
namespace {

// EPR must be filled before CPC, whose rows come from joining each company with five periods: ten
// rows in all. column1 to column4 are SQLite's own names for the columns of VALUES, so the
// February row of 2024 runs from 20240201 to 20240229.
constexpr const char* kCommonRows = R"(
  INSERT INTO VSV (IDVARIABLE) VALUES ('RPT:Logo');
  INSERT INTO EPR VALUES
    ('01', '900123456', '7', 'Andina S.A.S.', 'Ana Rey', 'Luis Peña', 'Eva Mora', '11', '22', '33', '44-T', '55-T'),
    ('02', '800765432', '1', 'Caribe Ltda.', 'Olga Paz', 'Juan Gil', 'Rosa Díaz', '66', '77', '88', '99-T', '10-T');
  INSERT INTO NVL VALUES
    (1, 'Clase', 1, 1), (2, 'Grupo', 1, 2), (3, 'Cuenta', 1, 4), (4, 'Subcuenta', 1, 6), (5, 'Auxiliar', 1, 8);
  INSERT INTO CPC (COMPANIA, ANO, MES, NOMPERIODO, FECHAINI, FECHAFIN)
    SELECT COMPANIA, column1, column2, column3, column1 || column2 || '01', column1 || column2 || column4
    FROM EPR, (VALUES ('2023', '11', 'Noviembre', '30'), ('2023', '12', 'Diciembre', '31'),
                      ('2024', '01', 'Enero', '31'), ('2024', '02', 'Febrero', '29'), ('2024', '03', 'Marzo', '31'));
  INSERT INTO DTR VALUES ('Ubicacion', 0), ('Ccosto', 1), ('Depto', 0);
)";

const std::string& CommonBooksFile() {
  // Both statics are set up on the first call and last until the program ends. The folder comes
  // first because the file is created inside it.
  static const Folder folder;
  static const std::string file = [] {
    CreateBooks(folder / "common.db", GrantEveryRight);
    return folder / "common.db";
  }();
  return file;
}

int CollectRow(void* rows, int count, char** values, char**) {
  Lines columns;
  // SQLite passes NULL as a null pointer, from which no string may be built; it is shown as an
  // empty column.
  for (int column = 0; column < count; ++column) columns.push_back(values[column] ? values[column] : "");
  static_cast<Lines*>(rows)->push_back(Join(columns, "|"));
  // Any other result would make sqlite3_exec stop with an error.
  return 0;
}

}  // namespace

Books::Books(const std::string& statements) : Books(CommonBooksFile(), kCommonRows + statements) {}

Books::Books(const std::string& copied_file, const std::string& statements) {
  // The copy keeps changes made by one test out of the common file.
  std::filesystem::copy_file(copied_file, file());
  Execute(statements);
}

Lines Books::Query(const std::string& statements) const {
  Lines rows;
  sqlite3* connection = nullptr;
  sqlite3_open(file().c_str(), &connection);
  // The setting belongs to the connection, so it is repeated on each one; it spares the wait for
  // the disk after every write.
  const std::string script = "PRAGMA synchronous = OFF;" + statements;
  // A failing statement marks the test as failed but does not leave the function, so the
  // connection is still closed below.
  EXPECT_EQ(sqlite3_exec(connection, script.c_str(), CollectRow, &rows, nullptr), SQLITE_OK)
      << sqlite3_errmsg(connection);
  sqlite3_close(connection);
  return rows;
}

ReportRun Books::Run(const std::string& words, const std::string& company) const {
  // Without this, a run that fails would seem to have printed the pages of the run before it.
  std::filesystem::remove(output_ / "informe.txt");
  const Outcome outcome = Shell(
      "talverin run " + words + " --db " + file() + " --company " + company + " --output informe.txt", output_);
  return {outcome, Printout(FileContents(output_ / "informe.txt"))};
}

Lines Books::Body(const std::string& words, std::string_view end_of_header) const {
  const ReportRun run = Run(words);
  EXPECT_EQ(run.status, 0) << run.errors;
  return run.Body(end_of_header);
}

Lines Books::TextFile(const std::string& words) const {
  const Outcome outcome = RunRaw(words + " --destination Archivo --output informe");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  return Split(FileContents(output_ / "informe.syt"), '\n');
}

Outcome Books::RunRaw(const std::string& words) const {
  return Shell("talverin run " + words + " --db " + file() + " --company 01", output_);
}

void ExpectEachToFail(const std::string& statements, std::span<const DamagedRun> cases,
                      const std::string& more_words) {
  for (const auto& [words, damage, message] : cases) {
    SCOPED_TRACE(words + " after " + damage);
    // New books for each case keep the damage of one from reaching the next.
    const Books books(statements + damage);
    const ReportRun run = books.Run(words + more_words);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr(message));
    EXPECT_THAT(run.pages, testing::IsEmpty());
    EXPECT_THAT(books.output().Files(), testing::IsEmpty());
  }
}

}  // namespace talverin::test
