/*
 * Checks how reports are mailed, both through whole runs and through SystemDevices directly. The
 * fixture's folder serves at once as settings folder, output folder and working folder of the
 * Python mail server, which leaves there what it received and who logged in. A test starts a
 * server, writes settings that point at it, sends, and then reads those files back.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/output/mail_settings.h"
#include "platform/output/system_devices.h"
#include "tests/output/fixtures.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Mail : public testing::Test {
 protected:
  // The password variable is cleared so that none from the environment or an earlier test is used.
  // The page's name holds a space, quotes and an ñ, which the attachment must keep.
  Mail() {
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    unsetenv(kMailPasswordVariable);
    std::ofstream(letter.index_file) << "#REPORT\n" << folder / "año \"1\".wmf\n";
    std::ofstream(folder / "año \"1\".wmf") << std::string(200, '.');
  }

  // Each call replaces the whole settings file. The extra lines land in the same [mail] section.
  void Configure(const std::string& server, const std::string& more = "") {
    std::ofstream(folder / "talverin.ini") << "[mail]\nserver=" << server << "\nsender=libros@example.com\n"
                                           << "recipients=ana@example.com, luis@example.com\n"
                                           << more;
  }

  std::string FailureOfSending() {
    return FailureOf([this] { SystemDevices().Mail(letter); });
  }
  Outcome RunReport() { return books.RunRaw(kSalesBalance + "--destination Email --output b"); }
  Lines Received() { return RunScript("read_back.py received.eml", folder); }

  const Books books = SalesBooks();
  // Refers into books, and letter is built from it, so the three must stay in this order.
  const Folder& folder = books.output();
  Letter letter{.company = "01", .subject = "Informe", .index_file = folder / "i.wsy"};
};

TEST_F(Mail, AnUnattendedReportReachesTheRecipientsOfTheSettings) {
  const Server server("mail_server.py", folder);
  Configure(server.address());
  const Outcome run = RunReport();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "Correo: El informe se envió a ana@example.com, luis@example.com\n");
  EXPECT_THAT(Received(),
              ElementsAre("X-MailFrom|libros@example.com", "X-RcptTo|ana@example.com, luis@example.com",
                          "From|libros@example.com", "To|ana@example.com, luis@example.com",
                          "Subject|Balance de Prueba - Andina S.A.S.", "b.wsy|intact", "b001.wmf|intact"));
  EXPECT_THAT(RunScript("read_back.py b001.wmf", folder), Contains("Arial Narrow|ANSI|Período 2024 02"));
}

TEST_F(Mail, WithNoServerItIsSavedAndNoTextBecomesAHeader) {
  // In the subject the line break becomes two blanks, so "Bcc:" stays part of the text instead of
  // starting a header.
  letter.subject = "Señal\r\nBcc: espia@example.com";
  letter.recipients = "eva@example.com";
  // No settings were written, so the letter goes to i.eml beside its index, from
  // talverin@localhost.
  EXPECT_THAT(SystemDevices().Mail(letter), HasSubstr("se guardó en " + folder / "i.eml"));
  EXPECT_THAT(RunScript("read_back.py i.eml", folder),
              ElementsAre("From|talverin@localhost", "To|eva@example.com",
                          "Subject|Señal  Bcc: espia@example.com", "i.wsy|intact", "año \"1\".wmf|intact"));

  // In an address a line break is not smoothed over: the letter is refused, and the message names
  // the piece that is no address.
  letter.recipients = "eva@example.com\r\nBcc: espia@example.com";
  EXPECT_EQ(FailureOfSending(), "Dirección de correo no válida: Bcc:");
}

TEST_F(Mail, ThePasswordGoesOnlyToATrustedServer) {
  const Server server("mail_server.py tls", folder);
  setenv(kMailPasswordVariable, "clave secreta", 1);
  Configure(server.address());
  // The settings name no certificate to check the server against, so sending stops before a login
  // is recorded.
  EXPECT_THAT(FailureOfSending(), HasSubstr("el certificado del servidor no es de confianza"));
  EXPECT_THAT(folder.Files(), Not(Contains("logins.txt")));

  // With the server's certificate named as ca_file the same letter goes through, and the login
  // shows the user.
  Configure(server.address(), "user=contador\nca_file=" + folder / "cert.pem");
  EXPECT_EQ(FailureOfSending(), "");
  EXPECT_EQ(FileContents(folder / "logins.txt"), "contador\n");
  EXPECT_THAT(Received(), Contains("i.wsy|intact"));

  setenv(kMailPasswordVariable, "otra", 1);
  EXPECT_THAT(FailureOfSending(), HasSubstr("rechazó el usuario o la contraseña"));
}

TEST_F(Mail, ThePasswordIsNeverSentInTheClearNorShown) {
  const Server server("mail_server.py", folder);
  setenv(kMailPasswordVariable, "clave secreta", 1);
  Configure(server.address());
  EXPECT_THAT(FailureOfSending(), HasSubstr("no ofrece una conexión cifrada"));

  // Without a password in the environment, the failure can only come from the one written into the
  // address. The message must explain this without repeating it.
  unsetenv(kMailPasswordVariable);
  Configure("smtp://ana:secreta@" + server.address());
  EXPECT_THAT(FailureOfSending(), AllOf(HasSubstr("sin usuario ni contraseña"), Not(HasSubstr("secreta"))));
  EXPECT_THAT(folder.Files(), Not(Contains("logins.txt")));
}

TEST_F(Mail, ARefusedRecipientAndAServerThatIsDownAreFailures) {
  {
    const Server server("mail_server.py", folder);
    Configure(server.address());
    // One refused recipient holds back the whole letter, even from the other one.
    letter.recipients = "ana@example.com; nadie@example.com";
    EXPECT_THAT(FailureOfSending(), HasSubstr("rechazó el mensaje con el código 550"));
    EXPECT_THAT(folder.Files(), Not(Contains("received.eml")));
  }
  // The server ended with the block above while the settings still give its address, so nothing
  // answers. The run fails and leaves no pages under their names.
  const Outcome run = RunReport();
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("el servidor no responde"));
  EXPECT_THAT(folder.Files(), testing::AllOf(Not(Contains("b.wsy")), Not(Contains("b001.wmf"))));
}

// The letter is on its way when the run is interrupted, and the earlier pages stay as they were.
TEST_F(Mail, ToAServerThatNeverAnswersTheEndOfTheLetterEndsAtAnInterrupt) {
  const Server server("mail_server.py silent", folder);
  Configure(server.address());
  Shell("echo anterior | tee b.wsy b001.wmf", folder);
  for (const char* signal : {"INT", "TERM"}) {
    // A marker from the first round would end the wait at once and send the second signal too
    // early.
    Shell("rm -f punto", folder);
    const Outcome run =
        Shell(SignalOnceItWaits("talverin run " + kSalesBalance +
                                    "--destination Email --output b --company 01 --db " + books.file(),
                                "[ -e punto ]", signal) +
                  "wait $report",
              folder);
    EXPECT_EQ(run.status, 1) << signal;
    EXPECT_EQ(run.out, "") << signal;
    EXPECT_EQ(run.errors, "Interrumpido: el trabajo no se completó\n") << signal;
    // Both files print their old line, and grep adds nothing unless a hidden working file remains.
    EXPECT_EQ(Shell("cat b.wsy b001.wmf; ls -A | grep '^[.]talverin'", folder).out, "anterior\nanterior\n")
        << signal;
  }
}

}  // namespace
}  // namespace talverin::test
