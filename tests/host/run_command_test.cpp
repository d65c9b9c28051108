#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kPeriod = " --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=4 ";
const std::string kWindow = "Vorb2:WinRptSACP" + kPeriod;
const std::string kReport = "Vorb2:RptSACP --set GLO:TIP_INF=Resumido" + kPeriod;

constexpr const char* kTwoCostCentres = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA) VALUES ('01', '1', 'Activo');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CCOSTO, DEBITOS) VALUES
    ('01', '2024', '02', '1', 'A', 10), ('01', '2024', '02', '1', 'B', 5);
)";

std::string Secured(const std::string& procedure, const std::string& control) {
  return "INSERT INTO SPR VALUES ('CONTABILIDAD', '" + procedure +
         "', '1'); INSERT INTO SCC VALUES ('CONTABILIDAD', '" + procedure + "', 'ADM', '" + control +
         "', '1D')";
}

TEST(RunCommand, AnIncompleteReportIsOneMessageAndNoFile) {
  struct Case {
    std::string words, change, message;
  };
  const Case cases[] = {
      {kWindow, "DELETE FROM USU", "no tiene permiso para Vorb2:WinRptSACP: no tiene fila en USU"},
      {kWindow, "UPDATE PER SET PROCESO = 'vorb2:winrptsacp'",
       "no tiene permiso para Vorb2:RptSACP: falta en PER la fila (CONTABILIDAD, ADM, Vorb2:RptSACP)"},
      {kWindow,
       "UPDATE PER SET PROCESO = 'vorb2:winrptsacp'; INSERT INTO PER VALUES ('CONTABILIDAD', 'ADM', 'RptSACP')",
       "no tiene permiso para Vorb2:RptSACP"},
      {kWindow, "UPDATE PER SET GRUPO = 'OTRO'",
       "no tiene permiso para Vorb2:WinRptSACP: falta en PER la fila (CONTABILIDAD, ADM, Vorb2:WinRptSACP)"},
      {kWindow, "UPDATE PER SET APLICACION = 'NOMINA'",
       "no tiene permiso para Vorb2:WinRptSACP: falta en PER la fila (CONTABILIDAD, ADM, Vorb2:WinRptSACP)"},
      {kWindow, Secured("Vorb2:WinRptSACP", "?GLO:NVL"), "La seguridad no permite usar ?glo:nvl"},
      {kWindow, Secured("Vorb2:WinRptSACP", "?Button2"), "La seguridad no permite usar ?Button2"},
      {kWindow + "--classify Ccosto=A..B", Secured("Vorb2:FrmQCL", "?QCL:HASTA"), "no permite usar ?QCL:HASTA"},
      {kWindow, "DROP TABLE SCC; INSERT INTO SPR VALUES ('CONTABILIDAD', 'Vorb2:WinRptSACP', '1')", "SCC"},
      {kWindow + "--classify Area=A..B", "", "No se puede clasificar por Area"},
      {kWindow + "--set GLO:MES=", "", "Diligencie Campos de pantalla"},
      {kWindow + "--set GLO:NVL=9", "", "Nivel de Cuenta no Definido"},
      {kWindow + "--classify Ccosto=B..A", "", "Balance de Prueba: No hay nada que imprimir"},
      {kWindow + "--classify Ccosto=A..B --classify Tercero=T2..", "", "No hay nada que imprimir"},
      {kWindow,
       "DROP INDEX SACLLAVE; DROP INDEX SACLLAVE1; DROP INDEX SACPERIODO; DROP INDEX SACTERCERO; DROP INDEX "
       "SACRANGO;"
       " ALTER TABLE SAC DROP COLUMN CREDITOS",
       "no such column: SAC.CREDITOS"},
      {kWindow, "UPDATE SAC SET DEBITOS = 'diez'", "Valor no válido"},
      {"Vorb2:WinRptMAYOR --destination Archivo --export XML" + kPeriod, "", "no tiene exportación"},
      {"Vorb2:WinRptB VORB2:KILL --classify Ccosto=A..B" + kPeriod, "", "no se puede clasificar"},
      {"Vorb2:WinRptB Vorb2:WinRptBalance" + kPeriod, "", "Compañia no Encontrada"},
      {"Vorb2:WinRptB Vorb2:WinRptBalance --destination Archivo" + kPeriod, "", "Compañia no Encontrada"},
      {kWindow, "DELETE FROM EPR", "La compañía 01 no existe"}};
  for (const Case& test : cases) {
    const Books books(kTwoCostCentres + test.change);
    const Outcome run = books.Run(test.words);
    EXPECT_EQ(run.status, 1) << test.message;
    EXPECT_THAT(run.errors, HasSubstr(test.message));
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_THAT(books.output().Files(), IsEmpty()) << test.message;
  }
}

TEST(RunCommand, ANameThatCannotBeSetIsUsageAndTheNearestNamesAreOffered) {
  const Books books;
  const std::pair<std::string, std::string> cases[] = {
      {"--set GLO:CIAUSR=02", "GLO:CIAUSR no se puede cambiar con --set"},
      {"--set qev:a_adi=1", "qev:a_adi no se puede cambiar con --set"},
      {"--set 'GLO:SQL=SELECT * FROM USU'", "GLO:SQL no se puede cambiar con --set"},
      {"--set GLO:ORDENSQL=USUARIO", "GLO:ORDENSQL no se puede cambiar con --set"},
      {"--set 'GLO:FILTRADO=1 = 1'", "GLO:FILTRADO no se puede cambiar con --set"},
      {"--set glo:orden=USUARIO", "glo:orden no se puede cambiar con --set"},
      {"--set GLO:AÑO=2024", "Nombre desconocido: GLO:AÑO; ¿quiso decir GLO:ANO o GLO:ANO1?"},
      {"--set glo:nivel=4", "Nombre desconocido: glo:nivel; ¿quiso decir GLO:NVL?"},
      {"--set GLO:NADA=1", "Nombre desconocido: GLO:NADA"},
      {"--set LOC:NADA=1", "Nombre desconocido: LOC:NADA"},
      {"--set LOC:COMPARATIVO=1", "Nombre desconocido: LOC:COMPARATIVO"},
  };
  for (const auto& [words, message] : cases) {
    const Outcome run = books.RunRaw(kWindow + words + " --output x.txt");
    EXPECT_EQ(run.status, 2) << words;
    EXPECT_EQ(run.errors, message + "\nUse talverin run --help para ver sus opciones.\n") << words;
    EXPECT_THAT(books.output().Files(), IsEmpty()) << words;
  }
}

TEST(RunCommand, AMisspeltProcedureIsRefusedWithTheNearestNames) {
  const Books books;
  const std::pair<std::string, std::string> cases[] = {
      {"Vorb2:WinRptAuxAcm", "Vorb2:WinRptAuxAcm; ¿quiso decir Vorb2:WinRptAuxAcum?"},
      {"vorb2:rptsacpp", "vorb2:rptsacpp; ¿quiso decir Vorb2:RptSACP, Vorb2:RptSACM o Vorb2:RptSACPRO?"},
      {"RptSACP", "RptSACP; ¿quiso decir Vorb2:RptSACP o Vorb2:RptSACM?"},
      {"Vorb2:RptDiaro", "Vorb2:RptDiaro; ¿quiso decir Vorb2:RptDiario?"},
      {"Balance", "Balance; talverin list los muestra"},
  };
  for (const auto& [name, message] : cases) {
    const Outcome run = books.RunRaw(name + kPeriod + "--output x.txt");
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.errors,
              "No existe el procedimiento " + message + "\nUse talverin run --help para ver sus opciones.\n");
  }
}

TEST(RunCommand, AWrongCommandLineIsUsage) {
  const Books books;
  for (const std::string& words :
       {kWindow, kWindow + "--output x.doc", "Vorb2:Nada --output x.txt" + kPeriod,
        kWindow + "--output x.txt --set ANO", kWindow + "--output x.txt --classify Ccosto=A",
        kWindow + "--output x --destination Fax", kWindow + "--output x.txt --arg sobra"}) {
    EXPECT_EQ(books.RunRaw(words).status, 2) << words;
  }
}

TEST(RunCommand, AValueThatDoesNotFitIsUsageAndTheMessageSaysWhatFits) {
  const Books books(kTwoCostCentres);
  const std::string kMonth = "no sirve para GLO:MES. Escriba un mes del 1 al 13\n";
  const std::pair<std::string, std::string> cases[] = {
      {kWindow + "--set GLO:ANO=20245", "«20245» no sirve para GLO:ANO. Escriba un año del 1000 al 9999\n"},
      {kReport + "--set GLO:ANO=24", "«24» no sirve para GLO:ANO. Escriba un año del 1000 al 9999\n"},
      {kWindow + "--set GLO:MES=0", "«0» " + kMonth},
      {kWindow + "--set GLO:MES=14", "«14» " + kMonth},
      {kReport + "--set GLO:MES=1x", "«1x» " + kMonth},
      {kReport + "--set GLO:MES=002", "«002» " + kMonth},
      {"Vorb2:RptMCH --set GLO:MES_FINAL=-1", "«-1» no sirve para GLO:MES_FINAL. Escriba un"},
      {kReport + "--set GLO:NVL=x", "«x» no sirve para GLO:NVL. Escriba un número de hasta 3 cifras\n"},
      {kWindow + "--set GLO:TIP_INF=Largo",
       "«Largo» no sirve para GLO:TIP_INF. Los valores son: Resumido, Detallado"},
      {kWindow + "--classify Ccosto=A..123456789012345678901",
       "no sirve para Ccosto. Este campo admite hasta 20"}};
  for (const auto& [words, message] : cases) {
    const Outcome run = books.Run(words);
    EXPECT_EQ(run.status, 2) << words;
    EXPECT_THAT(run.errors, HasSubstr(message));
    EXPECT_THAT(books.output().Files(), IsEmpty()) << words;
  }
}

TEST(RunCommand, AMonthOfOneDigitIsThatMonthInAWindowAndInAReport) {
  const Books books(kTwoCostCentres);
  for (const std::string& words : {kWindow, kReport}) {
    const Lines february = books.Body(words, "SALDO");
    EXPECT_THAT(february, testing::Contains(HasSubstr("15.00"))) << words;
    EXPECT_EQ(books.Body(words + "--set GLO:MES=2", "SALDO"), february) << words;
  }
}

// Month 13 closes the year apart in books that have it, and there it is a period as any other. In other books
// it is no period to print alone or to start a range with; a range that ends with it takes in the whole year.
TEST(RunCommand, AMonthThirteenIsAPeriodOnlyOfBooksThatHaveIt) {
  const Books closing(std::string(kTwoCostCentres) + R"(
    INSERT INTO CPC (COMPANIA, ANO, MES, NOMPERIODO) VALUES ('01', '2024', '13', 'Cierre');
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CCOSTO, DEBITOS) VALUES ('01', '2024', '13', '1', 'A', 7.25);
  )");
  EXPECT_THAT(closing.Query("SELECT CAST(SUM(DEBITOS) * 100 AS INTEGER) FROM SAC WHERE MES = '13'"),
              ElementsAre("725"));
  EXPECT_THAT(closing.Body(kReport + "--set GLO:MES=13", "SALDO"), testing::Contains(HasSubstr("7.25")));

  const Books books(kTwoCostCentres);
  const std::string kRefusal = "«13» no sirve para GLO:MES. La compañía 01 no tiene período 13 en 2024\n";
  const std::pair<std::string, std::string> refused[] = {
      {kWindow + "--set GLO:MES=13", kRefusal},
      {kReport + "--set GLO:MES=13", kRefusal},
      {"Vorb2:RptPYG --set GLO:MES=13 --set GLO:ANO=2024", kRefusal},
      {"Vorb2:RptMCH --set GLO:MES_INICIAL=13 --set GLO:ANO_INCIAL=2024 --set GLO:MES_FINAL=13 "
       "--set GLO:ANO_FINAL=2024",
       "«13» no sirve para GLO:MES_INICIAL. La compañía 01 no tiene período 13 en 2024\n"}};
  for (const auto& [words, message] : refused) {
    const Outcome run = books.Run(words);
    EXPECT_EQ(run.status, 2) << words;
    EXPECT_THAT(run.errors, HasSubstr(message)) << words;
    EXPECT_THAT(books.output().Files(), IsEmpty()) << words;
  }
}

// Left to themselves, these would print another report's statement, or say that they have none in as many ways.
TEST(RunCommand, AReportOfTheStatementThatItsWindowLeavesMustFollowThatWindow) {
  const Books books;
  const std::pair<std::string, std::string> cases[] = {
      {"Vorb2:RptLibroDiario", "Vorb2:WinRptLibroDiario"},
      {"Vorb2:RptBalance", "Vorb2:WinRptBalance"},
      {"Vorb2:RptSACPRO", "Vorb2:winclaSACPRO"},
      {"Vorb2:RptMCHCBT_COPY", "Vorb2:WinRptMCHCBT"},
      {"Vorb2:WinRptAuxGen Vorb2:RptAuxGenCOPY Vorb2:RptAuxGenCOPY", "Vorb2:WinRptAuxGen"},
      {"Vorb2:WinRptSACP Vorb2:RptB", "Vorb2:WinRptB"}};
  for (const auto& [procedures, window] : cases) {
    const Outcome run = books.RunRaw(procedures + " --output x.txt" + kPeriod);
    const std::string report = procedures.substr(procedures.rfind(' ') + 1);
    EXPECT_EQ(run.status, 2) << procedures;
    EXPECT_THAT(run.errors, testing::StartsWith(report + " imprime la selección que deja la ventana " + window +
                                                ": nómbrela justo antes del informe\n"));
    EXPECT_THAT(books.output().Files(), IsEmpty());
  }
}

// Any account of the machine could read it in the list of processes.
TEST(RunCommand, APasswordInTheServersAddressIsRefusedBeforeItIsUsed) {
  const Folder folder;
  for (const std::string address :
       {"postgresql://ana:Secreto@localhost/libros", "postgres://ana:Secreto@/libros?host=/nada",
        "postgresql:///libros?user=ana&password=Secreto", "POSTGRESQL://ana:Secreto@localhost/libros",
        "Postgres://ana:Secreto@localhost/libros", "host=localhost password=Secreto dbname=libros",
        " dbname = libros password = Secreto", "password=Secreto"}) {
    for (const std::string& command : {"run " + kWindow + "--company 01 --output x.txt", std::string("init")}) {
      const Outcome run = Shell("talverin " + command + " --db '" + address + "'", folder);
      EXPECT_EQ(run.status, 1) << address;
      EXPECT_THAT(run.errors, HasSubstr("no puede llevar la contraseña"));
      EXPECT_THAT(run.errors, HasSubstr("~/.pgpass"));
      EXPECT_THAT(run.errors, testing::Not(HasSubstr("Secreto")));
    }
  }
  EXPECT_THAT(folder.Files(), IsEmpty());
}

// libpq would name the address whole in its complaint.
TEST(RunCommand, AServersAddressThatCannotBeReadIsRefusedWithoutQuotingIt) {
  const Folder folder;
  for (const std::string address :
       {"host=localhost password='Secreto", "POSTGRES://ana:x@Secreto@localhost/l"}) {
    const Outcome run = Shell("talverin init --db \"" + address + "\"", folder);
    EXPECT_EQ(run.status, 1) << address;
    EXPECT_THAT(run.errors, HasSubstr("dirección del servidor no es válida")) << address;
    EXPECT_THAT(run.errors, testing::Not(HasSubstr("Secreto")));
  }
  EXPECT_THAT(folder.Files(), IsEmpty());
}

// A pipe would keep the run waiting for whoever writes to it: the books' kind is known before anything is
// opened.
TEST(RunCommand, BooksThatAreMissingDamagedOrNoFileAreRefusedAndLeftAlone) {
  const Folder folder;
  Shell(
      "echo no es una base de datos, aunque es bastante larga > rotos.db; mkfifo tubo.db; mkdir carpeta.db; "
      "ln -s tubo.db enlace.db",
      folder);
  const struct {
    std::string file, reason;
  } books[] = {{"faltan.db", "no existe"},       {"rotos.db", "dañado"},
               {"tubo.db", "es una tubería"},    {"enlace.db", "es una tubería"},
               {"carpeta.db", "es una carpeta"}, {"/dev/zero", "es un dispositivo"}};
  for (const auto& [file, reason] : books) {
    const Outcome run =
        Shell("timeout 20 talverin run " + kWindow + "--company 01 --output x.txt --db " + file, folder);
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_THAT(run.errors, HasSubstr("No se pudieron abrir los libros " + file + ": ")) << file;
    EXPECT_THAT(run.errors, HasSubstr(reason)) << file;
  }
  EXPECT_EQ(Shell("talverin init --db rotos.db", folder).status, 1);
  EXPECT_THAT(folder.Files(), ElementsAre("carpeta.db", "enlace.db", "rotos.db", "tubo.db"));
  EXPECT_THAT(FileContents(folder / "rotos.db"), testing::StartsWith("no es"));
}

TEST(RunCommand, AReportWithoutItsWindowIsClassifiedTooAndChangesNoByteOfTheBooks) {
  const Books books(kTwoCostCentres);
  const std::string before = FileContents(books.file());
  const ReportRun run = books.Run(kReport + "--classify Ccosto=B..B --set QEV:NCOPIAS=2");
  EXPECT_THAT(run.Starting("1|"), ElementsAre("1|Activo|0.00|5.00|0.00|5.00", "1|Activo|0.00|5.00|0.00|5.00"))
      << run.errors;
  EXPECT_TRUE(FileContents(books.file()) == before);
}

TEST(RunCommand, TheOutputIsThatOfTheLastReport) {
  const Books books(kTwoCostCentres);
  const ReportRun run = books.Run("Vorb2:WinRptMAYOR Vorb2:WinRptSACP VORB2:KILL" + kPeriod);
  EXPECT_THAT(run.Starting("TOTALES"), ElementsAre("TOTALES ...|15.00|0.00")) << run.errors;
}

TEST(RunCommand, ANoticeDoesNotSpoilTheReport) {
  const Books books(kTwoCostCentres);
  const ReportRun run = books.Run(kWindow + "--set GLO:CLASIFICADO=1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "No Indico Clasificacion\n");
  EXPECT_THAT(run.Starting("1|"), ElementsAre("1|Activo|0.00|15.00|0.00|15.00"));
}

TEST(RunCommand, ARunToTextNeverLoadsTheToolkit) {
  const Books books(kTwoCostCentres);
  for (const auto& [output, loads_toolkit] : {std::pair{"x.txt", false}, {"x.pdf", true}}) {
    const Outcome run = Shell(
        "LD_DEBUG=files talverin run " + kWindow + "--db " + books.file() + " --company 01 --output " + output,
        books.output());
    EXPECT_EQ(run.status, 0) << output;
    EXPECT_THAT(run.errors, HasSubstr("libvorb2.so")) << "the loader tells what it loads";
    EXPECT_EQ(run.errors.find("libtalverin-toolkit.so") != std::string::npos, loads_toolkit) << output;
  }
}

TEST(RunCommand, AnOutputThatCannotBeWrittenIsSaid) {
  const Books books(kTwoCostCentres);
  for (const char* output : {"--output no/x.txt", "--output no/x --destination Archivo"}) {
    const Outcome run = books.RunRaw(kWindow + output);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("No se pudo escribir no/x."));
  }
}

}  // namespace
}  // namespace talverin::test
