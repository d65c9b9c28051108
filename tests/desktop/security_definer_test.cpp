#include <gmock/gmock.h>

#include "reports/balances/procedures.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;

class SecurityDefiner : public testing::Test {
 protected:
  /// Opens the definer from the trial-balance window.
  void Define(Steps steps) {
    script.button = 0;
    steps.insert(steps.begin(), {Key(WindowManager::Key::AltF12), Do([this] { script.messages.pop_front(); })});
    script.Play(Vorb2_WinRptSACP, steps);
  }

  const Books books{"INSERT INTO USU (USUARIO, GRUPO) VALUES ('ana', 'AUX'), ('eva', 'AUX')"};
  ScriptedScreen script{books};
};

TEST_F(SecurityDefiner, ItsSettingsHoldForTheirGroupFromTheNextOpening) {
  Define({Highlight("?Controles", "?GLO:ANO"), Press("?Deshabilitado"),
          Highlight("?Controles", "Período : ...", 1), Press("?Oculto"), Type("?Grupo", "AUX"),
          Highlight("?Controles", "?GLO:MES"), Press("?Oculto"), Press("?Guardar")});
  script.Play(Vorb2_WinRptSACP, {ExpectEnabled("?GLO:ANO", false), ExpectVisible("?CallLookup", false),
                                 ExpectVisible("?GLO:MES")});

  Define({Highlight("?Controles", "?GLO:ANO"), Press("?Libre"), Type("?Activa", "0"), Press("?Guardar")});
  EXPECT_THAT(books.Query("SELECT GRUPO, CONTROL, CODIGO FROM SCC ORDER BY 1"),
              ElementsAre("ADM|?CallLookup|1O", "AUX|?GLO:MES|1O"));
  script.Play(Vorb2_WinRptSACP, {ExpectVisible("?CallLookup")});
}

TEST_F(SecurityDefiner, WritesNothingWhenCancelled) {
  Define({Press("?Oculto"), Press("?Cancel")});
  EXPECT_THAT(books.Query("SELECT (SELECT COUNT(*) FROM SCC) + (SELECT COUNT(*) FROM SPR)"), ElementsAre("0"));
}

}  // namespace
}  // namespace talverin::test
