#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/runtime/procedure.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(AddingAReport, TheGuidesExampleListsTheCompanysVoucherTypes) {
  const Books books(R"(
    INSERT INTO CBT (COMPANIA, COMPROBANTE, DESCRIPCION) VALUES
      ('01', 'FV', 'Factura de venta'), ('01', 'RC', 'Recibo de caja'), ('02', 'NC', 'Nota de otra compañía');)");
  ScriptedScreen user(books);
  user.device = DeviceChoice{.destination = "Impresora"};
  const auto report = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "Vorb2_RptCBT"));
  ASSERT_NE(report, nullptr) << dlerror();
  report();
  ASSERT_EQ(user.pages.size(), 1u);
  EXPECT_THAT(user.pages[0], AllOf(Contains(HasSubstr("Tipos de comprobante")), Contains("Ref - Vorb2:RptCBT"),
                                   Contains("Código|Nombre"), Contains("FV|Factura de venta"),
                                   Contains("RC|Recibo de caja"), Not(Contains(HasSubstr("otra compañía")))));
  EXPECT_NE(FindProcedure("Vorb2:RptCBT"), nullptr);
}

}  // namespace
}  // namespace talverin::test
