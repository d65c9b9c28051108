/*
 * Resolves a written name to a live field, looking first among the columns of the record buffers
 * and then in one fixed table of globals. That table also gives each global its picture and says
 * whether the user may set it. The year and month entries share two pictures, so every period
 * global is held to the same limits.
 */
#include "platform/data/names.h"

#include "platform/data/globals.h"
#include "platform/data/table.h"
#include "platform/runtime/text.h"

namespace talverin {

const Picture& YearPicture() {
  // Built on the first call, so it is ready whenever the table of globals below asks for it while
  // static objects are being set up. The limits are inclusive: 1000 and 9999 pass.
  static const Picture picture = Picture("n04").Within(1000, 9999, "un año");
  return picture;
}

const Picture& MonthPicture() {
  // The leading zero keeps joined periods in order when they are compared as text: "202309" comes
  // before "202310", but "20239" would come after it.
  static const Picture picture = Picture("n02").Within(1, 13, "un mes");
  return picture;
}

namespace {

// Values of user_may_set.
constexpr bool kSetByTheHost = false, kSetByItsWindow = false;

// Each field refers to the global itself, so what is read through an entry is its present value.
// An entry that stops at its picture is open to the user, because user_may_set defaults to true;
// one that the user must not touch has to say so. Both constants are false and differ only in the
// reason they give. A global without an entry cannot be reached by name.
const NamedGlobal kGlobals[] = {
    {"GLO:CIAUSR", glo.CIAUSR, "s20", kSetByTheHost},
    {"GLO:EMPRESA", glo.EMPRESA, "s100", kSetByTheHost},
    {"GLO:USUARIO", glo.USUARIO, "s30", kSetByTheHost},
    {"QEV:APLICACION", qev.APLICACION, "s12", kSetByTheHost},
    {"QEV:USUARIO", qev.USUARIO, "s", kSetByTheHost},
    {"QEV:GRUPO", qev.GRUPO, "s4", kSetByTheHost},
    {"QEV:COMPANIA", qev.COMPANIA, "s", kSetByTheHost},
    {"QEV:PROCESO", qev.PROCESO, "s25", kSetByTheHost},
    {"QEV:CNFOPCION", qev.CNFOPCION, "s60", kSetByTheHost},
    {"QEV:A_ADI", qev.A_ADI, "n1", kSetByTheHost},
    {"QEV:A_MOD", qev.A_MOD, "n1", kSetByTheHost},
    {"QEV:A_BOR", qev.A_BOR, "n1", kSetByTheHost},
    {"QEV:A_VERONLY", qev.A_VERONLY, "n1", kSetByTheHost},
    {"GLO:DRIVERPEGAR", glo.DRIVERPEGAR.AsField(), "s", kSetByTheHost},
    {"GLO:FECHA", glo.FECHA, "d6."},
    {"GLO:HORA", glo.HORA, "n5"},
    {"GLO:ANO", glo.ANO, YearPicture()},
    {"GLO:MES", glo.MES, MonthPicture()},
    {"GLO:ANO_INCIAL", glo.ANO_INCIAL, YearPicture()},
    {"GLO:MES_INICIAL", glo.MES_INICIAL, MonthPicture()},
    {"GLO:ANO_FINAL", glo.ANO_FINAL, YearPicture()},
    {"GLO:MES_FINAL", glo.MES_FINAL, MonthPicture()},
    {"GLO:ANO1", glo.ANO1, YearPicture()},
    {"GLO:MES1", glo.MES1, MonthPicture()},
    {"GLO:DESCRIMES", glo.DESCRIMES, "s30"},
    {"GLO:ANOCNT", glo.ANOCNT, YearPicture()},
    {"GLO:F_I", glo.F_I, "d6."},
    {"GLO:CLASIFICADO", glo.CLASIFICADO, "n1"},
    {"GLO:TODAS_CUE", glo.TODAS_CUE, "n1"},
    {"GLO:IMPRIMECEROS", glo.IMPRIMECEROS, "n1"},
    {"GLO:SALTO", glo.SALTO, "n1"},
    {"GLO:SALTORPMTO", glo.SALTORPMTO, "n1"},
    {"GLO:CUENTA", glo.CUENTA, "s17"},
    {"GLO:CUENTA1", glo.CUENTA1, "s17"},
    {"GLO:DESDE", glo.DESDE, "s30"},
    {"GLO:HASTA", glo.HASTA, "s30"},
    {"GLO:FECHA_I", glo.FECHA_I, "d6."},
    {"GLO:FECHA_F", glo.FECHA_F, "d6."},
    {"GLO:TIP_INF", glo.TIP_INF, "s28"},
    {"GLO:TPINFORME", glo.TPINFORME, "s20"},
    {"GLO:NVL", glo.NVL, "n3"},
    {"GLO:NVLMAXIMO", glo.NVLMAXIMO, "n3"},
    {"GLO:NVLMAXINICIO", glo.NVLMAXINICIO, "n3"},
    {"GLO:NVLMAXLONGITUD", glo.NVLMAXLONGITUD, "n3"},
    {"GLO:PRESUPUESTO", glo.PRESUPUESTO, "s20"},
    {"GLO:INDICE", glo.INDICE, "s20"},
    {"GLO:PORDCTO", glo.PORDCTO, "n1"},
    {"GLO:NRODOCTO", glo.NRODOCTO, "s20"},
    {"GLO:COMPROBANTE", glo.COMPROBANTE, "s20"},
    {"GLO:CLASE", glo.CLASE, "s1"},
    {"GLO:CLASIFICA", glo.CLASIFICA, "s20"},
    {"GLO:DETALLE_CI", glo.DETALLE_CI, "n1"},
    {"GLO:DETALLE_AF", glo.DETALLE_AF, "n1"},
    {"GLO:DETALLE_IN", glo.DETALLE_IN, "n1"},
    {"GLO:SQL", glo.SQL.AsField(), "s", kSetByItsWindow},
    {"GLO:ORDENSQL", glo.ORDENSQL.AsField(), "s", kSetByItsWindow},
    {"GLO:FILTRADO", glo.FILTRADO.AsField(), "s", kSetByItsWindow},
    {"GLO:ORDEN", glo.ORDEN.AsField(), "s", kSetByItsWindow},
    {"GLO:CAMRPMTO", glo.CAMRPMTO, "s255"},
    {"GLO:RPMTO", glo.RPMTO, "s255"},
    {"GLO:DESCPMTO", glo.DESCPMTO, "s255"},
    {"GLO:STRING99", glo.STRING99, "s20"},
    {"GLO:NOMBREARCHIVO", glo.NOMBREARCHIVO, "s"},
    {"GLO:NOMBRERRU", glo.NOMBRERRU, "s"},
    {"QEV:NCOPIAS", qev.NCOPIAS, "n3"},
    {"QEV:LOGO", qev.LOGO, "s"},
    {"QEV:SLCFONT", qev.SLCFONT, "n1"},
    {"QEV:TYPEFACE", qev.TYPEFACE, "s"},
    {"QEV:FONTSIZE", qev.FONTSIZE, "n2"},
    {"QEV:FONTCOLOR", qev.FONTCOLOR, "n8"},
    {"QEV:FONTSTYLE", qev.FONTSTYLE, "n1"},
    {"QEV:LANDSCAPE", qev.LANDSCAPE, "n1"},
};

}  // namespace

const NamedGlobal* FindGlobal(std::string_view name) {
  for (const NamedGlobal& global : kGlobals) {
    // SameText, not ==, is what lets "qev:logo" find "QEV:LOGO". The pointer leads into the static
    // table, so it stays good while the program runs and the caller owns nothing.
    if (SameText(global.name, name)) return &global;
  }
  return nullptr;
}

std::vector<std::string> SettableGlobalNames() {
  std::vector<std::string> names;
  for (const NamedGlobal& global : kGlobals) {
    if (global.user_may_set) names.emplace_back(global.name);
  }
  return names;
}

std::optional<Field> FindField(std::string_view name) {
  // A column wins over a global of the same name. The field belongs to the table's record buffer,
  // so its value is that of the row last read there.
  if (const auto [table, column] = FindQualifiedColumn(name); column) return Record(*table)[*column];
  if (const NamedGlobal* global = FindGlobal(name)) return global->field;
  // Unlike FieldName, an unknown name is no Failure here; the caller must check for the empty
  // result.
  return std::nullopt;
}

}  // namespace talverin
