/*
 * Signs the user in, sets the company and answers what may be run and which controls are
 * restricted. SignIn fills the `qev` globals, and O_VERIFI uses the group among them only to word
 * its refusal; the decision itself comes from a query on USU and PER at each call. LEERSPR and
 * LEERSCC return the stored code for their callers to interpret.
 */
#include "platform/services/rights.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {

void SignIn() {
  glo.USUARIO = qev.USUARIO = books().User();
  qev.APLICACION = kApplication;
  Read(usu, {qev.USUARIO});
  qev.GRUPO = usu.GRUPO;
  // Only a stored 1 grants the right; any other number withholds it.
  qev.A_ADI = usu.A_ADI == 1;
  qev.A_MOD = usu.A_MOD == 1;
  qev.A_BOR = usu.A_BOR == 1;
  qev.A_VERONLY = usu.A_VERONLY == 1;
}

void EnterCompany(const std::string& company) {
  // Checked before the company globals change, so a failed call leaves the former company in
  // force.
  if (!Read(epr, {company})) throw Failure("La compañía " + Quotable(company) + " no existe en estos libros");
  glo.CIAUSR = qev.COMPANIA = company;
  glo.EMPRESA = Clip(epr.NOMBRE);
}

// Both rows are needed, since O_VERIFI joins the user to the permit by group; "*" there stands for
// every procedure. The caller has to commit the transaction.
void GrantEveryRight(Transaction& transaction, const std::string& user) {
  USU account{.USUARIO = user, .GRUPO = "ADM", .A_ADI = 1, .A_MOD = 1, .A_BOR = 1, .A_VERONLY = 1};
  PER permit{.APLICACION = kApplication, .GRUPO = account.GRUPO, .PROCESO = "*"};
  transaction.Insert(account);
  transaction.Insert(permit);
}

bool O_VERIFI(std::string_view user, std::string_view application, std::string_view procedure) {
  // One permit is enough, either for "*" or for this procedure in any letter case; user and
  // application are compared as given.
  const Sql permits(
      "SELECT COUNT(*) FROM USU,PER WHERE USU.USUARIO = ? AND PER.GRUPO = USU.GRUPO AND PER.APLICACION = ?"
      " AND UPPER(PER.PROCESO) IN ('*',?)",
      user, application, Upper(procedure));
  if (Count(permits) > 0) return true;
  // Whoever may add the row learns from the message which one it is.
  const std::string row = std::string(application) + ", " + Clip(qev.GRUPO) + ", " + std::string(procedure);
  const std::string missing =
      IsBlank(qev.GRUPO) ? "no tiene fila en USU" : "falta en PER la fila (" + row + ")";
  ShowFailure("El usuario " + Quotable(user) + " no tiene permiso para " + Quotable(procedure) + ": " + missing,
              "Seguridad", MessageBox::Icon::Exclamation);
  return false;
}

// A security table that cannot be read must not leave the controls open, so these two let the error through.

std::string LEERSPR(std::string_view application, std::string_view procedure) {
  std::string secured;
  books()
      .Query(Sql("SELECT SPR.SEGURIDAD FROM SPR WHERE SPR.APLICACION = ? AND UPPER(SPR.PROCESO) = ?",
                 application, Upper(procedure)))
      ->Next({secured});
  return secured;
}

std::string LEERSCC(std::string_view application, std::string_view procedure, std::string_view control,
                    std::string_view group) {
  // With no row for the group the code stays empty, which means the control is free.
  std::string code;
  books()
      .Query(Sql("SELECT SCC.CODIGO FROM SCC WHERE SCC.APLICACION = ? AND UPPER(SCC.PROCESO) = ?"
                 " AND UPPER(SCC.CONTROL) = ? AND SCC.GRUPO = ?",
                 application, Upper(procedure), Upper(control), group))
      ->Next({code});
  return code;
}

}  // namespace talverin
