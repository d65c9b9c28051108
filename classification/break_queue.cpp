/*
 * Fills the queue QUI with the dimensions to break on and turns its rows into fields for the break
 * builder. The two balance entry points empty and reload the queue each time. The movement one
 * just reads it, so one of them must have run before. Balances break on CAMPORP, while movements
 * start from CAMPO and are described by the values in `mch`.
 */
#include "classification/break_queue.h"

#include "classification/break_builder.h"
#include "classification/descriptions.h"
#include "frame/dimensions.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"
#include "platform/services/gruv.h"

namespace talverin {

std::map<std::string, BreakQueueRow> QUI;

namespace {

struct CarriedColumn {
  const char* label;
  const char* field;
};

constexpr CarriedColumn kCarriedColumns[] = {
    {"Ubicacion", "Ubicacion"}, {"Ccosto", "CentroCosto"}, {"Area", "Area"},         {"Depto", "Depto"},
    {"Producto", "Producto"},   {"Grupo", "grupo"},        {"SubGrupo", "Subgrupo"}, {"Seccion", "seccion"},
    {"Sucursal", "sucursales"}, {"Tercero", "idtercero"}};

void LoadChosenRows() {
  QUI.clear();
  for (const QCL& row : glo.QCL.Chosen()) {
    // CAMPO is given twice, as the column for movements and as the one for balances. When two
    // chosen rows share a label, the first is kept.
    QUI.try_emplace(row.CLASIFICA, row.CLASIFICA, row.CAMPO, row.IND_CIA, row.DESDE, row.HASTA, row.CAMPO);
  }
}

// The account's dimension is queued with the balance row's own code as both ends of the range. A
// field "Area" gives "MCH:Area" for movements and "SAC:Area" for balances.
BreakQueueRow CarriedRow(const std::string& label, const Dimension& dimension, const std::string& field) {
  const std::string& code = sac.*dimension.balance;
  if (dimension.IsThirdParty()) return {label, "MCH:" + field, false, code, code, "SAC:IDTERCERO"};
  // Keep this ahead of the return, which reads dtr.IND_CIA for the table just looked up.
  const std::string reference_table = VERDTR(label);
  return {reference_table, "MCH:" + field, dtr.IND_CIA == 1, code, code, "SAC:" + field};
}

void LoadCarriedRows() {
  const Sql indices("SELECT * FROM CUI WHERE CUI.COMPANIA = ? AND CUI.CUENTA = ?", glo.CIAUSR, sac.CUENTA);
  for (const CUI& index : Select<CUI>(indices)) {
    const Dimension* dimension = FindDimension(index.INDICE);
    for (const auto& [label, field] : kCarriedColumns) {
      // Compares the dimensions found, not the texts, so an index matches under whatever spelling
      // FindDimension accepts.
      if (dimension == FindDimension(label))
        QUI.try_emplace(index.INDICE, CarriedRow(index.INDICE, *dimension, field));
    }
  }
}

// The two member pointers let one loop serve both record types: `column` picks the queue's column,
// and `value` the dimension's code in the record in hand. A label with no dimension is described
// with an empty code.
template <class Row>
std::vector<BreakField> QueueFields(std::string BreakQueueRow::*column, const Row& in_hand,
                                    std::string Row::*Dimension::*value) {
  std::vector<BreakField> fields;
  for (const auto& [label, row] : QUI) {
    const Dimension* dimension = FindDimension(label);
    fields.push_back(
        {row.*column, DescribeCode(row.INDICE, row.IND_CIA, dimension ? in_hand.*(dimension->*value) : "")});
  }
  return fields;
}

void BuildBalanceBreak() {
  BuildBreakExpression(QueueFields(&BreakQueueRow::CAMPORP, sac, &Dimension::balance));
}

const Listed kBalanceBuilder{BreakBuilderListing("VORB2:DISRMPTO", "saldos")};
const Listed kCarriedBuilder{BreakBuilderListing("VORB2:DISRMPTOCOPY", "saldos, con los índices de la cuenta")};
const Listed kMovementBuilder{BreakBuilderListing("VORB2:DISRMPTOMCH", "movimientos")};
const Listed kChangeTable{{.name = "CHGTBL",
                           .title = "Nombre de una columna en otra tabla",
                           .arguments = {{"Tabla :"}, {"Columna :"}},
                           .call = [](const Procedure::Arguments& texts) -> std::string {
                             return CHGTBL(texts[0].c_str(), texts[1].c_str());
                           }}};

}  // namespace

void VORB2_DISRMPTO() {
  LoadChosenRows();
  BuildBalanceBreak();
}

void VORB2_DISRMPTOCOPY() {
  LoadChosenRows();
  // Runs second on purpose: a dimension that was chosen keeps its own column and range, as a label
  // already queued is not replaced.
  LoadCarriedRows();
  BuildBalanceBreak();
}

void VORB2_DISRMPTOMCH() {
  std::vector<BreakField> fields = QueueFields(&BreakQueueRow::CAMPO, mch, &Dimension::movement);
  std::vector<std::string> as_queued;
  for (BreakField& field : fields) {
    // The queue may name the balances' columns, but the key is the movement line's.
    as_queued.push_back(field.column);
    // CHGTBL splits at a dot, so the field name is first turned into a column name.
    field.column = CHGTBL("MCH", ColumnNameOfField(field.column).c_str());
  }
  BuildBreakExpression(fields);
  // The build left the renamed columns here, as its key needed them. Putting back the queued names
  // must therefore come after it, and leaves the key as it was.
  glo.CAMRPMTO = Join(as_queued, ",");
}

const char* CHGTBL(const char* table, const char* column) {
  static std::string renamed;
  const std::string_view qualified = column;
  // Replaces what stands before the first dot. With no dot, npos + 1 wraps to 0 and the whole name
  // is kept, so "AREA" in "MCH" gives "MCH.AREA". The result is cut to 60 characters.
  renamed = Clip(Left(Upper(Clip(table) + "." + std::string(qualified.substr(qualified.find('.') + 1))), 60));
  return renamed.c_str();
}

}  // namespace talverin
