/*
 * Builds the signature block of the statutory books from the company's record, with the
 * representative in the middle and the accountant and auditor side by side below. Read must
 * succeed first, since it fills the names in `epr` and the labelled numbers that Rows and
 * TextColumns use.
 */
#include "frame/skeletons/signatures.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"

namespace talverin {
namespace {

constexpr int kLineWidth = 2600;
constexpr int kRoomToSign = 550;
constexpr const char* kRepresentative = "REPRESENTANTE LEGAL";
constexpr const char* kAccountant = "CONTADOR PUBLICO";
constexpr const char* kAuditor = "REVISOR FISCAL";

Span Around(int centre) { return {centre - kLineWidth / 2, kLineWidth}; }

Cell Under(Source text, Span line) { return Show(std::move(text), "s40", line).Centered().Shrinking(); }

}  // namespace

bool Signatures::Read() {
  // The qualifier reaches the namespace's Read; the bare name would find this method, which takes
  // no arguments.
  if (!talverin::Read(epr, {glo.CIAUSR})) return false;
  const std::string identity_card = "Cedula : ", professional_card = "Tarjeta Profesional : ";
  CEDULA = identity_card + epr.CEDULA_REP;
  CEDULA1 = identity_card + epr.CEDULA_CONTADOR;
  CEDULA2 = identity_card + epr.CEDULA_REVISOR;
  TARJETA1 = professional_card + epr.TARJETA_CONTADOR;
  TARJETA2 = professional_card + epr.TARJETA_REVISOR;
  return true;
}

std::vector<Row> Signatures::Rows(int page_width) {
  // On a width of 8000 the centres are 4000, 2000 and 6000, so left spans 700 to 3300 and right
  // 4700 to 7300. Under 5200 they would overlap.
  const Span middle = Around(page_width / 2), left = Around(page_width / 4), right = Around(page_width * 3 / 4);
  return {
      Row{Under(epr.REP_LEGAL, middle).Overlined()}.SpaceAbove(kRoomToSign),
      Row{Under(CEDULA, middle)},
      Row{Under(kRepresentative, middle)}.Bold(),
      Row{Under(epr.CONTADOR, left).Overlined(), Under(epr.REVISOR, right).Overlined()}.SpaceAbove(kRoomToSign),
      Row{Under(CEDULA1, left), Under(CEDULA2, right)},
      Row{Under(TARJETA1, left), Under(TARJETA2, right)},
      Row{Under(kAccountant, left), Under(kAuditor, right)}.Bold(),
  };
}

std::vector<Source> Signatures::TextColumns() {
  return {epr.REP_LEGAL, CEDULA,   kRepresentative, epr.CONTADOR, epr.REVISOR, CEDULA1,
          CEDULA2,       TARJETA1, TARJETA2,        kAuditor,     kAccountant};
}

}  // namespace talverin
