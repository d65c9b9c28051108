/*
 * Checks catalogue reports over the rows of kMasterData: which rows are taken, in what order, and
 * what reaches the page, the text file or the error output. Most tests pass command words to
 * Books, naming either a window, which leads to its report, or the report itself. One test calls
 * the report procedures directly with a ScriptedScreen; their settings then come from glo, which
 * it has to reset between reports.
 */
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/procedures.h"
#include "tests/catalogues/master_data.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kDetailedAccounts =
    "Vorb2:winclaCUE --set GLO:TIP_INF=Detallado --set GLO:DETALLE_CI=1 --set GLO:DETALLE_IN=1 "
    "--set GLO:DETALLE_AF=1";

class Catalogues : public testing::Test {
 protected:
  Lines Body(const std::string& words, const char* last_caption) { return books.Body(words, last_caption); }

  // The first value of each line of the text file.
  std::string Codes(const std::string& words) {
    // The text file has one line per row and no page headings. Account and period lines start with
    // something other than the code, so this does not suit those two catalogues.
    Lines codes;
    for (const std::string& line : books.TextFile(words)) codes.push_back(line.substr(0, line.find(',')));
    return Join(codes, " ");
  }

  Books books{kMasterData};
};

TEST_F(Catalogues, ChooseAndOrderTheirRows) {
  // Without TODAS_CUE=1 the bounds are ignored, as the first case shows: 08 to 08 still gives all
  // three departments.
  const std::string range = " --set GLO:TODAS_CUE=1 ";
  // Ranges act on the code even when another column sets the order: Pais with 06 to 90 drops 05
  // and puts Bolivia's 90 before Colombia's 08. Codes compare as text, so 15 lies between 1 and 2.
  // Ñame follows Pasto because Ñ lies outside ASCII. With --classify, ".." alone takes the empty
  // value, here the city without a department. T1 fits under "Comercializadora de" although its
  // name is longer; T3 needs the bound to end in "del".
  const std::pair<std::string, const char*> cases[] = {
      {"Vorb2:WinRptDEP --set GLO:DESDE=08 --set GLO:HASTA=08", "05 08 90"},
      {"Vorb2:WinRptDEP --set GLO:CLASIFICA=Descripcion", "08 05 90"},
      {"Vorb2:WinRptDEP --set GLO:CLASIFICA=Pais" + range + "--set GLO:DESDE=06 --set GLO:HASTA=90", "90 08"},
      {"Vorb2:WinRptCIU --set GLO:CLASIFICA=Departamento", "77001 08001 05001 05002 90001"},
      {"Vorb2:WinRptCIU --set GLO:CLASIFICA=Descripcion" + range + "--set GLO:DESDE=05 --set GLO:HASTA=06",
       "05002 05001"},
      {"Vorb2:WinRptCIU" + range + "--set \"GLO:DESDE=9' AND '1'='1\" --set \"GLO:HASTA=91'\"", "90001"},
      {"Vorb2:WinRptPUC" + range + "--set GLO:CUENTA=1 --set GLO:CUENTA1=2", "1 15 2"},
      {"Vorb2:WinRptPUC --set GLO:CLASIFICA=Descripcion" + range + "--set GLO:CUENTA=3 --set GLO:CUENTA1=a1",
       "a1 3"},
      {"Vorb2:WinRptDTX --set GLO:INDICE=Ubicacion", "B A"},
      {"Vorb2:WinRptDTX --set GLO:INDICE=Ubicacion --set GLO:CLASIFICA=Codigo", "A B"},
      {"Vorb2:WinRptDTX --set 'LOC:TP_TABLA=Por Compania'", "2 1"},
      {"Vorb2:RptDTX --set GLO:INDICE=Ccosto --set GLO:CLASIFICA=CODIGO", "1 2"},
      {"Vorb2:winclaCIU", "05001 05002 08001 77001 90001"},
      {"Vorb2:winclaCIU --classify \"Nombre=L'Isla..Ñame\"", "90001 05001 77001"},
      {"Vorb2:winclaCIU --classify Pais=..", "77001"},
      {"Vorb2:RptCIU --classify Departamento=05..08 --classify Nombre=A..Z", "05002 05001 08001"},
      {"Vorb2:winclaPRO --classify Nit=700..800", "T2 T1"},
      {"Vorb2:winclaPRO --classify \"Razon Social=D'Luca Niño..D'Luca Niño\"", "T2"},
      {"Vorb2:winclaPRO --classify 'Razon Social=C..Comercializadora de'", "T1"},
      {"Vorb2:winclaPRO --classify 'Razon Social=C..Comercializadora del'", "T1 T3"},
  };
  for (const auto& [words, codes] : cases) EXPECT_EQ(Codes(words), codes) << words;
}

TEST_F(Catalogues, EachHasItsOwnHeaderLineAndFiles) {
  struct Case {
    void (*report)();
    const char *title, *captions, *line, *text_line, *frame;
  };
  // The PAAG of 0.456 is rounded to 0.46 on the page and in the file. Lists that account 4135
  // lacks leave empty values between the commas, though their captions are written.
  const Case cases[] = {
      {Vorb2_RptDEP, "DEPARTAMENTOS O REGIONES", "CODIGO|NOMBRE DEL DEPARTAMENTO O REGION|PAIS",
       "05|Nariño|Colombia", "05,Nariño,Colombia,", "271,1240,7948,8635"},
      {Vorb2_RptCiudades, "CIUDADES", "CODIGO|NOMBRE DE LA CIUDAD|DEPARTAMENTO|PAIS",
       "05001|Pasto|Nariño|Colombia", "05001,Pasto,Colombia,Nariño,", "271,1240,7938,8625"},
      {Vorb2_RptPUC, "PLAN UNICO DE CUENTAS", "CODIGO|NOMBRE DE LA CUENTA", "15|Bienes", "15,Bienes,",
       "271,1240,7917,8573"},
      {Vorb2_RptCPC, "Catalogo Para Periodos Contables",
       "AÑO|MES|DESCRIPCION|FECHA INICIAL|FECHA FINAL|PAAG|ESTADO",
       "2023|12|Diciembre|01.12.2023|31.12.2023|0.46|Cerrado|Sin Ajuste",
       "01.12.2023,31.12.2023,000000000000.46,Sin Ajuste,Cerrado,Diciembre,12,2023,", "271,1240,7958,8604"},
      {Vorb2_RptCIU, "Catalogo de Ciudades", "CODIGO|NOMBRE|DEPARTAMENTO|PAIS",
       "05001|Pasto|05|Nariño|Colombia", "05001,Pasto,Colombia,05,Nariño,", "250,1260,7948,8510"},
      {Vorb2_RptPRO, "Catalogo de Terceros", "TERCERO|NIT|RAZON SOCIAL|REPRESENTANTE|CIUDAD",
       "T1|800|Comercializadora de Alimentos|Ana Peña|Barranquilla",
       "T1,Comercializadora de Alimentos,800,Ana Peña,Barranquilla,DIRECCION,TELEFONOS,FAX,CLASE,Calle "
       "1,555,556,CL,"
       "BANCO,CUENTA,07,12-3,",
       "271,1260,7917,8604"},
      {Vorb2_RptCUE, "Catalogo de Cuentas",
       "CODIGO|NOMBRE DE LA CUENTA|NIVEL|TIPO|NTZ|PyG|IND.|CPTO|INDICE|CIERRE|AJUSTE|INV.",
       "4135|Ventas|Cuenta|Detalle|cr|IN|X",
       ",4135,Ventas,Cuenta,Detalle,cr,IN,,X,,,,NOMBRE,CUENTA DE CIERRE,,,REFERENCIAS,PRIORIDAD,DESCRIPCION,"
       "FORMA CONCATENACION,,,000000000000000,,CUENTAS AFECTADAS,NOMBRE,,,",
       "250,1302,8250,8688"},
      {Vorb2_RptDTS, "TABLAS DE REFERENCIA", "TABLA DE|CODIGO|DESCRIPCION", "9|Común", "9,Común,,",
       "115,1313,8125,8677"},
      {Vorb2_RptDTX, "TABLAS DE REFERENCIA", "TABLA DE|CODIGO|DESCRIPCION", "1|Ventas", "1,Ventas,,",
       "115,1500,8125,8302"},
  };
  // Gives the general table an entry under Ccosto too, so that one INDICE tells RptDTS, which
  // prints 9, from RptDTX, which prints 1.
  books.Execute("INSERT INTO DTS VALUES ('Ccosto', '9', 'Común')");
  ScriptedScreen user(books);
  user.device = DeviceChoice{.destination = "Archivo", .file = books.output() / "hoja"};
  glo.INDICE = "Ccosto";
  for (const Case& expected : cases) {
    // glo outlives a report, so filter and order are emptied lest those of one catalogue reach the
    // next.
    glo.FILTRADO = {};
    glo.ORDEN = {};
    expected.report();
    SCOPED_TRACE(user.reports.back());
    EXPECT_THAT(user.pages.at(0),
                testing::AllOf(Contains("Andina S.A.S.  900123456|Pagina 1"),
                               Contains(StartsWith(expected.title)), Contains("Ref - " + user.reports.back()),
                               Contains(expected.captions), Contains(expected.line)));
    EXPECT_THAT(Split(FileContents(books.output() / "hoja.syt"), '\n'), Contains(expected.text_line));
    // Runs the same report again by the name the screen recorded, this time to a metafile; the
    // index has to be given as a word here.
    books.RunRaw(user.reports.back() + " --set GLO:INDICE=Ccosto --destination MetaFile --output hoja");
    EXPECT_THAT(FileContents(books.output() / "hoja.wsy"),
                StartsWith(std::string("#REPORT,AT(") + expected.frame));
  }
}

// The bounds act on year and month together: taken alone, no month is both at least 12 and at most
// 01.
TEST_F(Catalogues, PeriodRangeCrossesTheYearEndInTheUsersCompanyAlone) {
  EXPECT_THAT(Body("Vorb2:WinRptCPC --set GLO:TODAS_CUE=1 --set GLO:ANO=2023 --set GLO:MES=12 "
                   "--set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=01",
                   "PAAG"),
              ElementsAre(StartsWith("2023|12|"), "2024|01|Enero|01.01.2024|31.01.2024|0.00|Abierto|Ajustado",
                          "TOTALES DE REGISTROS >>>|2"));
  EXPECT_EQ(books.TextFile("Vorb2:WinRptCPC").size(), 5u);
  EXPECT_EQ(books.TextFile("Vorb2:RptCPC").size(), 5u);
}

// A group heading shows field names, joined values and descriptions: country Bolivia and
// department 90 give Bolivia90. Codigo narrows the rows but adds nothing to the heading. The city
// of department 77 has no country and gets in because ..Z starts at the empty value. SALTO=1 gives
// the three groups a page each, while the count runs on: 1, 2, 3.
TEST_F(Catalogues, CityGroupsFollowThePrioritiesAndEachMayEndItsPage) {
  const ReportRun run = books.Run(
      "Vorb2:winclaCIU --classify Pais=..Z --classify Departamento=06..99 "
      "--classify Codigo=0..99999 --set GLO:SALTO=1");
  EXPECT_EQ(run.pages.size(), 3u);
  EXPECT_THAT(run.Body("DEPARTAMENTO"),
              ElementsAre("DEP:PAIS,CIU:DPTO|77|,,", "77001|Ñame", "TOTAL DE REGISTROS|>>>|1",
                          "DEP:PAIS,CIU:DPTO|Bolivia90|,Bolivia,Zulia", "90001|L'Isla|90|Zulia|Bolivia",
                          "TOTAL DE REGISTROS|>>>|2", "DEP:PAIS,CIU:DPTO|Colombia08|,Colombia,Atlántico",
                          "08001|Barranquilla|08|Atlántico|Colombia", "TOTAL DE REGISTROS|>>>|3"));
}

// Contado excludes T2. The form of payment has no description, so its place before the first comma
// stays empty. Neither class ZZZ nor city 99999 is on file, yet T3 still prints.
TEST_F(Catalogues, ThirdPartyGroupsAreDescribedOnlyByClassAndCity) {
  EXPECT_THAT(Body("Vorb2:winclaPRO --classify 'Forma de Pago=Contado..Contado' --classify Clase=A..ZZZ "
                   "--classify Ciudad=0..99999",
                   "RAZON SOCIAL"),
              ElementsAre("PRO:FORMAPAGO,PRO:CLASE,PRO:CIUDAD|ContadoCL08001|,Clientes,Barranquilla",
                          StartsWith("T1|"), "PRO:FORMAPAGO,PRO:CLASE,PRO:CIUDAD|ContadoZZZ99999|,,",
                          "T3|900|Comercializadora del Norte|Eva Paz", "TOTALES DE REGISTROS >>>|2"));
}

TEST_F(Catalogues, DetailedThirdPartiesKeepTheirAddressOnTheirPageAndTheCountRunsOn) {
  // The recursion stops at 30, which with the three third parties of kMasterData makes the 33 of
  // the final count.
  books.Execute(R"(
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 30)
    INSERT INTO PRO (IDTERCERO, DIRECCION, BANCO) SELECT 'T4' || I, 'Calle', '01' FROM N)");
  const ReportRun run = books.Run("Vorb2:winclaPRO --set GLO:TIP_INF=Detallado");
  const Lines body = run.Body("RAZON SOCIAL");
  ASSERT_GT(run.pages.size(), 1u);
  EXPECT_THAT(Lines(body.begin(), body.begin() + 5),
              ElementsAre(StartsWith("T1|"), "DIRECCION|TELEFONOS|FAX|CLASE", "Calle 1|555|556|CL",
                          "BANCO|CUENTA", "07|12-3"));
  // Below the captions a page must start with a third party or the total, both beginning with T.
  // An address block torn from its row would put DIRECCION, Calle, BANCO or a bank code there.
  for (const Lines& page : run.pages) EXPECT_THAT(page.at(6), StartsWith("T"));
  EXPECT_EQ(body.back(), "TOTALES DE REGISTROS >>>|33");
}

TEST_F(Catalogues, DetailedAccountsListWhatHangsFromEach) {
  const char* indices = "REFERENCIAS|PRIORIDAD|DESCRIPCION|FORMA CONCATENACION";
  // 130 has three digits, which fits no level, so it prints Revise; its index Otro has no entry in
  // TRC and prints without a description. Closing account 2 exists in company 02 alone and
  // therefore shows no name. The index Tercero of 4135 also belongs to company 02 and is left out.
  EXPECT_THAT(Body(kDetailedAccounts, "NOMBRE DE LA CUENTA"),
              ElementsAre("1|Activo|Clase|Suma|DB|NO", "130|Deudores|Revise|Suma|DB|NO|X", indices, "Otro|4",
                          "13050501|Clientes|Auxiliar|detalle|DB|NO|X|R1|TC|X|X", "CUENTA DE CIERRE|NOMBRE",
                          "2", "4135|Ventas", indices, "Tercero|1|Por tercero|T-", "Ccosto|2|Por centro|C-",
                          "CUENTAS AFECTADAS|NOMBRE", "1|Activo", "4135|Ventas|Cuenta|Detalle|cr|IN|X", indices,
                          "Ccosto|3|Por centro|C-", "TOTAL DE CUENTAS EN EL INFORME|4"));
  // The later TIP_INF wins over the one in kDetailedAccounts, which leaves four accounts and the
  // total.
  EXPECT_EQ(Body(kDetailedAccounts + std::string(" --set GLO:TIP_INF=Resumido"), "NOMBRE DE LA CUENTA").size(),
            5u);
}

// An account has a single line, so a list keeps its last row: 4135 of the closing accounts 2 and
// 4135, Ccosto of the two indices. The line of 4135 itself shows that the values are emptied
// between accounts; otherwise it would repeat those of 13050501.
TEST_F(Catalogues, AccountTextLineHoldsTheLastRowOfItsOwnLists) {
  const Lines lines = books.TextFile(kDetailedAccounts);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(
      lines[2],
      "X,13050501,Clientes,Auxiliar,detalle,DB,NO,TC,,X,X,R1,NOMBRE,CUENTA DE CIERRE,4135,Ventas,REFERENCIAS,"
      "PRIORIDAD,DESCRIPCION,FORMA CONCATENACION,C-,Ccosto,000000000000002,Por centro,CUENTAS AFECTADAS,"
      "NOMBRE,1,Activo,");
  EXPECT_THAT(lines[3], testing::AllOf(HasSubstr("CUENTA DE CIERRE,,,"), testing::EndsWith("NOMBRE,,,")));
}

// The groups come in the order of the accounts, 1, 130, 13050501 and 4135, not of their values. XX
// is no known nature and leaves its description empty, while cr and detalle are recognised in
// spite of their case.
TEST_F(Catalogues, AccountGroupsAreDescribedInAnyLetterCase) {
  books.Execute("UPDATE CUE SET NATURALEZA = 'XX' WHERE CUENTA = '1'");
  EXPECT_THAT(books.Run("Vorb2:winclaCUE --classify Naturaleza=A..z --classify Tipo=A..z").Starting("CUE:"),
              ElementsAre("CUE:naturaleza,CUE:Tipo|XXSuma|,SUMA", "CUE:naturaleza,CUE:Tipo|DBSuma|,DEBITO,SUMA",
                          "CUE:naturaleza,CUE:Tipo|DBdetalle|,DEBITO,DETALLE",
                          "CUE:naturaleza,CUE:Tipo|crDetalle|,CREDITO,DETALLE"));
}

// Both reports end the table with a total; RptDTX adds a second one, written without a bar before
// >>>, at the foot of the page.
TEST_F(Catalogues, OnlyTheCompanysReferenceTableHasAPageFooter) {
  EXPECT_THAT(Body("Vorb2:RptDTS --set GLO:INDICE=Ubicacion", "TABLA DE"),
              ElementsAre("Ubicacion", "B|Norte", "A|Sur", "TOTALES DE REGISTROS|>>>|2"));
  EXPECT_THAT(Body("Vorb2:RptDTX --set GLO:INDICE=Ccosto", "TABLA DE"),
              ElementsAre("Ccosto", "2|Planta", "1|Ventas", "TOTALES DE REGISTROS|>>>|2",
                          "TOTALES DE REGISTROS >>>|2"));
}

TEST_F(Catalogues, WhatCannotBePrintedIsSaidAndLeavesNoFile) {
  // The first range runs backwards, 90 to 05, and takes nothing. Ccosto has entries in the
  // company's table alone, which WinRptDTX reads when LOC:TP_TABLA is "Por Compania".
  const std::pair<const char*, const char*> cases[] = {
      {"Vorb2:WinRptDEP --set GLO:TODAS_CUE=1 --set GLO:DESDE=90 --set GLO:HASTA=05",
       "No hay nada que imprimir"},
      {"Vorb2:WinRptDTX --set GLO:INDICE=Ccosto", "No hay nada que imprimir"},
  };
  for (const auto& [words, message] : cases) {
    const ReportRun run = books.Run(words);
    EXPECT_EQ(run.status, 1) << words;
    EXPECT_THAT(run.errors, HasSubstr(message));
    EXPECT_THAT(books.output().Files(), testing::IsEmpty());
  }
  // The catalogue's filter is the window's to compose.
  const ReportRun filtered = books.Run("Vorb2:RptPRO --set 'GLO:FILTRADO=PRO:NIT = '");
  // Status 2 stands for a setting that is not accepted, as against 1 for a report without rows.
  EXPECT_EQ(filtered.status, 2);
  EXPECT_THAT(filtered.errors, HasSubstr("GLO:FILTRADO no se puede cambiar con --set"));
  EXPECT_THAT(books.output().Files(), testing::IsEmpty());
}

}  // namespace
}  // namespace talverin::test
