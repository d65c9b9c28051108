/*
 * Sets up the shared ground for tests of the third-party reports: a small ledger, option strings
 * for the command line, and a test base that runs one report against its own copy of the ledger.
 * SAC balances and MCH postings tell the same story and have to be changed together: T2's January
 * credit of 30 in cost centre A is the postings of 10 and 20, and 100 + 50.25 in December opens
 * January at 150.25. Rows of company 02, of February and of the heading account 13 are there to
 * upset a total that takes in too much.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test::third_party {

// From December to February. T2 owes from the start, in two cost centres and a project; T1 first buys in
// January; T3 has a balance and never moves.
inline constexpr const char* kReceivables = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
    ('01', '13', 'Deudores', 'Suma'), ('01', '1305', 'Clientes', 'Detalle'), ('01', '4135', 'Ventas', 'Detalle'),
    ('02', '1305', 'Ajena', 'Detalle');
  INSERT INTO PRO (IDTERCERO, NIT, RAZONSOCIAL) VALUES ('T1', '11', 'Niño'), ('T2', '22', 'D''Luca'), ('T3', '33', 'Quieto');
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur');
  INSERT INTO CUGH VALUES ('01', 'CXC', '1305'), ('01', 'ING', '4135'), ('02', 'CXC', '4135');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2023', '12', '1305', 'T2', 'A', '', 100, 50.25, 0), ('01', '2023', '12', '1305', 'T3', 'B', '', 7, 0, 0),
    ('01', '2024', '01', '1305', 'T2', 'A', '', 150.25, 0, 30), ('01', '2024', '01', '1305', 'T2', 'A', 'P', 0, 5, 0),
    ('01', '2024', '01', '1305', 'T2', 'B', '', 0, 8, 0), ('01', '2024', '01', '1305', 'T3', 'B', '', 7, 0, 0),
    ('01', '2024', '01', '1305', 'T1', 'A', '', 0, 1000, 0), ('01', '2024', '01', '4135', 'T1', 'A', '', 0, 0, 900),
    ('01', '2024', '01', '4135', 'T2', 'A', '', 0, 0, 100), ('01', '2024', '01', '4135', 'T3', 'A', '', 0, 0, 0),
    ('01', '2024', '02', '1305', 'T2', 'A', '', 120.25, 0, 1), ('01', '2024', '01', '13', '', 'A', '', 9, 9, 9),
    ('02', '2024', '01', '1305', 'T1', 'A', '', 9, 9, 9);
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, COMPROBANTE, DOCUMENTO, FECHACTABLE,
                   REFERENCIA1, N_CHEQUE, DETALLE, TIPO, VALOR) VALUES
    ('01', '2024', '01', '1305', 'T2', 'A', '', 'RC', '1', '20240105', 'R9', '77', 'Abono', 'CR', 10),
    ('01', '2024', '01', '1305', 'T2', 'A', '', 'NC', '1', '20240106', 'R1', '', 'Rebaja', 'CR', 20),
    ('01', '2024', '01', '1305', 'T2', 'A', 'P', 'FV', '4', '20240107', 'F4', '', 'Obra', 'DB', 5),
    ('01', '2024', '01', '1305', 'T2', 'B', '', 'FV', '3', '20240108', 'F3', '', 'Flete', 'DB', 8),
    ('01', '2023', '12', '1305', 'T2', 'A', '', 'FV', '9', '20231231', 'F9', '', 'Venta', 'DB', 50.25),
    ('01', '2024', '01', '4135', 'T2', 'A', '', 'FV', '3', '20240108', 'F3', '', 'Ingreso', 'CR', 100),
    ('01', '2024', '01', '1305', 'T1', 'A', '', 'FV', '2', '20240102', 'F2', '', 'Venta', 'DB', 1000),
    ('01', '2024', '01', '4135', 'T1', 'A', '', 'FV', '2', '20240102', 'F2', '', 'Ingreso', 'CR', 900),
    ('01', '2024', '02', '1305', 'T2', 'A', '', 'RC', '2', '20240201', 'R2', '', 'Tarde', 'CR', 1),
    ('02', '2024', '01', '1305', 'T1', 'A', '', 'FV', '1', '20240101', 'F1', '', 'Ajena', 'DB', 9);
)";

// The ranges that the window "Saldos por Tercero" asks for: December and January, every third party.
inline const std::string kRanges =
    " --set GLO:DESDE=T1 --set GLO:HASTA=TZ --set GLO:ANO_INCIAL=2023 --set GLO:MES_INICIAL=12"
    " --set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=01 ";
// Starts and ends with a space, like the ranges above, so the two can be joined in either order
// and followed by further options.
inline const std::string kOnlyCustomers =
    " --set GLO:TODAS_CUE=1 --set GLO:CUENTA=1305 --set GLO:CUENTA1=1305 ";

/// Amounts as the text file holds them.
inline std::string Filed(std::initializer_list<double> amounts) {
  std::string text;
  for (const double amount : amounts) {
    char written[32];
    // The width of 15 counts the point, the decimals and a minus sign: 100 becomes
    // "000000000100.00," and -30 becomes "-00000000030.00,". The comma follows the last amount
    // too, and an empty list gives an empty string.
    std::snprintf(written, sizeof written, "%015.2f,", amount);
    text += written;
  }
  return text;
}

// A derived fixture passes in its report's command and the text that ends the report's header.
// GoogleTest builds a new object for each test, so rows that one test adds do not reach the next.
class ReportTest : public testing::Test {
 protected:
  ReportTest(std::string command, std::string end_of_header)
      : command(std::move(command)), end_of_header(std::move(end_of_header)) {}

  // The words are appended to the command with nothing between them, so they must begin with a
  // space.
  Lines Body(const std::string& words = "") const { return books.Body(command + words, end_of_header); }

  // A failed run has to do three things: return status 1, give the message somewhere in its errors
  // and leave no file in the output. The checks are EXPECTs, so a wrong status does not hide the
  // other two results.
  void ExpectFailure(const std::string& message, const std::string& words = "") const {
    const ReportRun run = books.Run(command + words);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr(message));
    EXPECT_THAT(books.output().Files(), testing::IsEmpty());
  }

  const std::string command, end_of_header;
  const Books books{kReceivables};
};

}  // namespace talverin::test::third_party
