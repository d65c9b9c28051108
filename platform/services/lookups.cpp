/*
 * Describes each lookup as data, namely a title, a record, its columns, the code fields and a
 * fixed condition, and hands it to RunLookup, which does the searching and choosing. The chosen
 * row comes back in the table's global record, so a caller primes that record before the call and
 * reads it afterwards. Conditions are built from the globals at the moment of the call, so
 * glo.CIAUSR and, for the reference codes, glo.INDICE must already be set.
 */
#include "platform/services/lookups.h"

#include "platform/data/globals.h"
#include "platform/services/lookup_window.h"

namespace talverin {
namespace {

// The code fields leave the company out, so this condition has to fix it; without it the list
// would mix the rows of several companies.
Sql OfCompany() { return Sql("COMPANIA = ?", glo.CIAUSR); }

// The code is both the first column and the place where the list opens. With no condition the
// whole table is listed.
void LookUpByName(std::string title, Record record, std::string& code, std::string& name, Sql condition = {}) {
  RunLookup({std::move(title), record, {{"Código", code, "s20"}, {"Nombre", name, "s60"}}, {code}, condition});
}

void LookUpAccount(std::string title, Sql condition) {
  RunLookup({std::move(title),
             cue,
             {{"Cuenta", cue.CUENTA, "s20"}, {"Nombre", cue.NOMCUENTA, "s60"}, {"Tipo", cue.TIPO, "s7"}},
             {cue.CUENTA},
             condition});
}

}  // namespace

// Year stands before month in the code fields because the opening position compares them in that
// order.
void PLIX0::SLCCPCG() {
  RunLookup({"Períodos contables",
             cpc,
             {{"Año", cpc.ANO, "s4"},
              {"Mes", cpc.MES, "s2"},
              {"Nombre", cpc.NOMPERIODO, "s15"},
              {"Desde", cpc.FECHAINI, "d6."},
              {"Hasta", cpc.FECHAFIN, "d6."}},
             {cpc.ANO, cpc.MES},
             OfCompany()});
}

void PLIX0::SLCNVL() {
  RunLookup({"Niveles de cuenta",
             nvl,
             {{"Nivel", nvl.NIVEL, "n3"}, {"Nombre", nvl.DESCIPCION, "s30"}, {"Dígitos", nvl.LONGITUD, "n3"}},
             {nvl.NIVEL}});
}

void PLIX0::SLCDTS() {
  LookUpByName("Códigos de " + glo.INDICE, dts, dts.CODIGO, dts.DESCRIPCION, Sql("INDICE = ?", glo.INDICE));
}

void PLIX0::SLCDTX() {
  LookUpByName("Códigos de " + glo.INDICE, dtx, dtx.CODIGO, dtx.DESCRIPCION,
               OfCompany().Append(" AND INDICE = ?", glo.INDICE));
}

void PLIX0::BRWCIU() { LookUpByName("Ciudades", ciu, ciu.CIUDAD, ciu.NOMBRE); }

void PLIX0::BRWDEP() {
  RunLookup({"Departamentos",
             dep,
             {{"Código", dep.DPTO, "s2"}, {"Nombre", dep.NOMBRE, "s40"}, {"País", dep.PAIS, "s15"}},
             {dep.DPTO}});
}

void PLIX0::BRWPUC() { LookUpByName("Plan Único de Cuentas", puc, puc.CUENTA, puc.NOMCUENTA); }

void PLIX1::SLCPRO() {
  RunLookup(
      {"Terceros",
       pro,
       {{"Código", pro.IDTERCERO, "s20"}, {"Razón social", pro.RAZONSOCIAL, "s60"}, {"NIT", pro.NIT, "s20"}},
       {pro.IDTERCERO}});
}

void PLIX1::BRWCLA() { LookUpByName("Clases de tercero", cla, cla.CLASE, cla.DESCRIPCION); }

void PLIXC::SLCCUE() { LookUpAccount("Cuentas", OfCompany()); }

void PLIXC::SLCCUEDET() {
  // The capitals let "Detalle" and "DETALLE" both pass.
  LookUpAccount("Cuentas de detalle", OfCompany().Append(" AND UPPER(TIPO) = 'DETALLE'"));
}

void PLIXC::SLCCBT() { LookUpByName("Comprobantes", cbt, cbt.COMPROBANTE, cbt.DESCRIPCION, OfCompany()); }

void PLIXC::SLCCBTS() { SLCCBT(); }

// The year is compared as text: with "2024" primed, the range from "2024" to "202499" admits
// "2024" and "202403" but neither "202312" nor "2025".
void PLIXC::SLCCBTN() {
  // A type numbered per month keeps the month after the year.
  RunLookup({"Consecutivos de " + cbtn.COMPROBANTE,
             cbtn,
             {{"Año", cbtn.ANO, "s12"},
              {"Consecutivo", cbtn.CONSECUTIVO, "n10"},
              {"Fecha", cbtn.FECHA, "d6."},
              {"Usuario", cbtn.USUARIO, "s20"}},
             {cbtn.ANO, cbtn.CONSECUTIVO},
             OfCompany().Append(" AND COMPROBANTE = ? AND ANO >= ? AND ANO <= ?", cbtn.COMPROBANTE, cbtn.ANO,
                                cbtn.ANO + "99")});
}

// The list opens at the first row of the primed grouping; the account is shown but plays no part
// in the position.
void PLIXC::SLCCUGH() {
  RunLookup({"Agrupaciones de cuentas",
             cugh,
             {{"Agrupación", cugh.AGRUPACION, "s20"}, {"Cuenta", cugh.REFERENCIA, "s30"}},
             {cugh.AGRUPACION},
             OfCompany()});
}

void DWEN0::SLCPGGR() { LookUpByName("Presupuestos", pggr, pggr.PRESUPUESTO, pggr.DESCRIPCION, OfCompany()); }

}  // namespace talverin
