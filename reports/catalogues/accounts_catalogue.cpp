/*
 * Prints the chart of accounts, one line for each account, and in the detailed form adds sub-lists
 * of closing accounts, indices and affected accounts. The catalogue base reads the accounts and
 * calls PrintCatalogueLine for each; this code works out the level and index letters, prints the
 * line and then runs one query for each sub-list asked for. Everything worked out passes through a
 * single AccountValues object, to which the columns, bands and text line are bound. Values must be
 * put there before the band that shows them is printed.
 */
#include "frame/accounts.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/catalogue_report.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kReport =
    ListReport(kAccountsCatalogueName, "Catalogo de Cuentas",
               "Las cuentas de la compañía con su nivel, tipo, naturaleza y marcas. El detallado "
               "puede mostrar sus cuentas de cierre, sus índices y las cuentas que afectan.",
               "Vorb2:winclaCUE");

constexpr int kCodeWidth = 720;
// Sub-lists begin just right of the code column, under the account's name.
constexpr int kSubListIndent = kCodeWidth + Span::kGap;
constexpr int kMostIndexLetters = 19;
constexpr bool kCentered = true;

struct RelatedAccount {
  std::string code, name;
};

/// What is worked out for one account. Each sub-list leaves its last row here, for the text file.
struct AccountValues {
  std::string REFERENCIA;  ///< The first letters of its indices.
  RelatedAccount closing, affected;
  std::string INDICECUI, DESCRIPTRC, FORMATRC;
  int PRIORIDADCUI = 0;
};

// Heading and line come from the same Columns, so the captions stay over their values.
struct SubList {
  explicit SubList(const Columns& columns)
      : heading(Band{columns.MinorCaptions()}.Heading()), line{columns.Values().Italic()} {}

  Band heading, line;
};

SubList RelatedAccountList(const char* code_caption, const char* name_caption, RelatedAccount& account) {
  return SubList(
      {kSubListIndent, {{code_caption, account.code, "s16", 1300}, {name_caption, account.name, "s60"}}});
}

SubList IndexList(AccountValues& loc) {
  return SubList({kSubListIndent,
                  {{"REFERENCIAS", loc.INDICECUI, "s20", 1300},
                   {"PRIORIDAD", loc.PRIORIDADCUI, "n2", 750, kCentered},
                   {"DESCRIPCION", loc.DESCRIPTRC, "s45", 2600},
                   {"FORMA CONCATENACION", loc.FORMATRC, "s10"}}});
}

// The flag is captured by reference and read when the source is evaluated, so it must be a field
// that outlives the source; a temporary would dangle. Only 1 gives a mark: 0 and 2 both show
// blank.
Source MarkOf(const int& flag) {
  return [&flag] { return flag == 1 ? "X" : ""; };
}

// One text line covers the account and its three sub-lists, captions included. Each sub-list
// contributes just the last row it left in loc, or blanks if it was not listed or had no rows.
TextLine AccountTextLine(AccountValues& loc) {
  const TextLine account{
      MarkOf(cue.RETENCION),   cue.CUENTA,   cue.NOMCUENTA,  nvl.DESCIPCION,     cue.TIPO,
      cue.NATURALEZA,          cue.PYG,      loc.REFERENCIA, MarkOf(cue.AJUSTE), MarkOf(cue.CIERRE),
      MarkOf(cue.INVENTARIOS), cue.CPTORETEN};
  const TextLine closing{"NOMBRE ", "CUENTA DE CIERRE", Formatted(loc.closing.code, "s16"), loc.closing.name};
  const TextLine index{"REFERENCIAS",
                       "PRIORIDAD",
                       "DESCRIPCION",
                       "FORMA CONCATENACION",
                       loc.FORMATRC,
                       loc.INDICECUI,
                       Formatted(loc.PRIORIDADCUI, "n015"),
                       loc.DESCRIPTRC};
  const TextLine affected{"CUENTAS AFECTADAS", "NOMBRE", Formatted(loc.affected.code, "s16"),
                          loc.affected.name};
  return account + closing + index + affected;
}

Catalogue ChartOfAccounts(AccountValues& loc) {
  return {.procedure = kReport.name(),
          .frame_line = "#REPORT,AT(250,1302,8250,8688),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,188)",
          .rows = View(cue).Where(Filter("UPPER(CLIP(CUE:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR))")),
          .columns = {{"CODIGO", cue.CUENTA, "s16", kCodeWidth},
                      {"NOMBRE DE LA CUENTA", cue.NOMCUENTA, "s60"},
                      {"NIVEL", nvl.DESCIPCION, "s10", 560},
                      {"TIPO", cue.TIPO, "s7", 380},
                      {"NTZ", cue.NATURALEZA, "s2", 230},
                      {"PyG", cue.PYG, "s2", 230},
                      {"IND.", MarkOf(cue.RETENCION), "s1", 270, kCentered},
                      {"CPTO", cue.CPTORETEN, "s4", 320, kCentered},
                      {"INDICE", loc.REFERENCIA, "s15", 480, kCentered},
                      {"CIERRE", MarkOf(cue.CIERRE), "s1", 400, kCentered},
                      {"AJUSTE", MarkOf(cue.AJUSTE), "s1", 420, kCentered},
                      {"INV.", MarkOf(cue.INVENTARIOS), "s1", 230, kCentered}},
          .text_line = AccountTextLine(loc),
          .progress_item = cue.NOMCUENTA,
          .progress_title = "Generando Reporte...",
          .count_caption = "TOTAL DE CUENTAS EN EL INFORME",
          .break_builder = VORB2_DISRMPTOCUE};
}

// By the lengths of the standard chart's codes, whatever the books' own levels say.
void ReadLevelOfAccount() {
  // The index is the number of characters in the code: 1 gives level 1, 2 gives 2, 4 gives 3, 6
  // gives 4, and 7 or more give 5. Lengths 0, 3 and 5 have no level of their own and map to 0.
  constexpr int kLevelByDigits[] = {0, 1, 2, 0, 3, 0, 4, 5};
  // Longer codes are held to the last entry, so a code of 10 digits uses index 7 and gets level 5.
  const int digits = std::min<int>(Length(Clip(cue.CUENTA)), std::size(kLevelByDigits) - 1);
  // The text replaces the description in the nvl record, which the NIVEL column prints, so an
  // account without a readable level is marked and not shown with the previous account's level.
  if (!Read(nvl, {std::to_string(kLevelByDigits[digits])})) nvl.DESCIPCION = "Revise";
}

// The first argument supplies both the columns and the table, as in "INDICE,PRIORIDAD FROM CUI".
// The fields in into must follow the order of those columns, since each row is delivered into
// them.
Rows RowsOfAccount(const Sql& columns_from_table, Fields into) {
  return Select(Sql("SELECT ? WHERE COMPANIA = ? AND CUENTA = ?", columns_from_table, glo.CIAUSR, cue.CUENTA),
                std::move(into));
}

class AccountsCatalogue : public CatalogueReport {
 public:
  // The values are passed in and not owned, because the base class is built before any member of
  // this class and its columns already refer to them.
  explicit AccountsCatalogue(AccountValues& values) : CatalogueReport(ChartOfAccounts(values)), loc(values) {}

 private:
  std::vector<Row> Captions() const override {
    // The caption spans the IND. and CPTO columns, found by their headings; renaming either
    // heading in ChartOfAccounts means changing it here too.
    const Span taxes = columns().Under("IND.").Through(columns().Under("CPTO"));
    return {Row{Caption("IMPUESTOS", taxes).Centered()}, columns().Captions()};
  }

  void PrintCatalogueLine() override { PrintAccount(); }

  void PrintAccount() {
    // Resetting keeps one account's sub-list values out of the next account's text line. It
    // assigns to the existing object, so the bindings to its fields stay valid.
    loc = {};
    ReadLevelOfAccount();
    // The letters have to be collected before the line is printed, because REFERENCIA is one of
    // its columns.
    if (cue.INDICES == 1) CollectIndexLetters();
    Print(line_);
    if (!IsDetailed()) return;
    if (glo.DETALLE_CI) ListClosingAccounts();
    if (glo.DETALLE_IN) ListAccountIndices();
    // Affected accounts need both the option and a posting account; for other accounts the query
    // is not even run.
    if (glo.DETALLE_AF && IsPostingAccount(cue)) ListAffectedAccounts();
  }

  Rows ScanAccountIndices() {
    return RowsOfAccount(Sql("INDICE,PRIORIDAD FROM CUI"), {loc.INDICECUI, loc.PRIORIDADCUI});
  }

  // Joins the first letter of each index that can be read: indices starting with C and T give
  // "CT". An account flagged as indexed for which no letter is found gets "X", and more than 19
  // letters are cut.
  void CollectIndexLetters() {
    std::string letters;
    for (Rows indices = ScanAccountIndices(); indices.Next();) {
      if (Read(trc, {glo.CIAUSR, loc.INDICECUI})) letters += Clip(Left(trc.INDICE, 1));
    }
    loc.REFERENCIA = letters.empty() ? "X" : Left(letters, kMostIndexLetters);
  }

  void ListAccountIndices() {
    // The indices are scanned a second time, since collecting the letters used up the first scan.
    // Each row puts its key into loc.INDICECUI, which the lookup then uses.
    PrintSubList(indices_, ScanAccountIndices(), [this] {
      Read(trc, {glo.CIAUSR, loc.INDICECUI});
      loc.DESCRIPTRC = trc.DESCRIPCION;
      loc.FORMATRC = trc.FORMATO;
    });
  }

  void ListClosingAccounts() { ListRelatedAccounts(closing_, Sql("CUENTACIERRE FROM CUEF"), loc.closing); }
  void ListAffectedAccounts() { ListRelatedAccounts(affected_, Sql("CUENTAAFECTADA FROM CUZ"), loc.affected); }

  // account.code receives each row's code and then serves as the key for the name. The name is
  // read through a_cue because cue still holds the account being printed, which later queries and
  // the text line need.
  void ListRelatedAccounts(const SubList& list, const Sql& column_from_table, RelatedAccount& account) {
    PrintSubList(list, RowsOfAccount(column_from_table, {account.code}), [&account] {
      Read(a_cue, {glo.CIAUSR, account.code});
      account.name = a_cue.NOMCUENTA;
    });
  }

  // The row is described before anything is printed, because the bands take their values from loc.
  // The heading waits for the first row, so an empty list prints nothing.
  void PrintSubList(const SubList& list, Rows rows, const std::function<void()>& describe_row) {
    for (bool is_first = true; rows.Next(); is_first = false) {
      describe_row();
      if (is_first) Print(list.heading);
      Print(list.line);
    }
  }

  AccountValues& loc;
  const SubList closing_ = RelatedAccountList("CUENTA DE CIERRE", "NOMBRE ", loc.closing);
  const SubList indices_ = IndexList(loc);
  const SubList affected_ = RelatedAccountList("CUENTAS AFECTADAS", "NOMBRE", loc.affected);
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_RptCUE() {
  // Declared ahead of the report so that it is destroyed after it; the report keeps references to
  // it throughout.
  catalogues::AccountValues values;
  catalogues::AccountsCatalogue(values).Run();
}
