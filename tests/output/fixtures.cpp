/*
 * Builds what the output tests share: sample books, text marks, a logo, and ways to run the Python
 * scripts and catch failures. A Server runs its script in the background from construction to
 * destruction, and its address is ready once the constructor returns.
 */
#include "tests/output/fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>

#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin::test {
namespace {

// Debian's modules are for Debian's interpreter.
const std::string kPython = "/usr/bin/python3 -B " SCRIPTS_FOLDER "/";

}  // namespace

Books SalesBooks() {
  return Books(R"(
    INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
      ('01', '1', 'Activo', 'Suma'), ('01', '130505', 'Clientes del país', 'Detalle');
    INSERT INTO CUI (COMPANIA, CUENTA, INDICE) VALUES ('01', '130505', 'Tercero');
    INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía');
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, SALDOINICIAL, DEBITOS) VALUES
      ('01', '2024', '02', '1', '', -2000, 1300.10), ('01', '2024', '02', '130505', 'T1', -2000, 1300.10);
    INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, COMPROBANTE, DOCUMENTO, FECHACTABLE, REFERENCIA1,
                     DETALLE, TIPO, VALOR) VALUES
      ('01', '2024', '02', '130505', 'T1', 'FV', '000001', '20240201', 'F1', 'Venta', 'DB', 1000.10),
      ('01', '2024', '02', '130505', 'T1', 'FV', '000002', '20240229', 'F2', 'Obra', 'DB', 300);)");
}

Mark TextAt(int top, int width, TextStyle style) {
  return {.style = style,
          .left = 1000,
          .top = static_cast<std::int16_t>(top),
          .width = static_cast<std::int16_t>(width),
          .height = 150};
}

std::string MakeLogo(const Folder& folder) {
  QImage logo(31, 20, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  for (int at = 0; at < 31 * 10; ++at) logo.setPixelColor(at % 31, at / 31, Qt::red);
  EXPECT_TRUE(logo.save((folder / "logo.png").c_str()));
  return folder / "logo.png";
}

// The last character, the final line break, is dropped before splitting so that it yields no empty
// line.
Lines RunScript(const std::string& words, const Folder& folder) {
  const Outcome outcome = Shell(kPython + words, folder);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  return Split(outcome.out.substr(0, outcome.out.size() - 1), '\n');
}

// The script ends with its input, so it cannot outlive the test however that ends.
Server::Server(const std::string& words, const Folder& folder) {
  const std::string port = folder / "port";
  // Reading the named pipe waits until the script has written its port, so no test connects too
  // early.
  mkfifo(port.c_str(), 0600);
  // The "e" closes this end in programs started later; a copy held by them would keep the script's
  // input open.
  input_ = popen(("cd '" + folder.path() + "' && exec " + kPython + words + " >port").c_str(), "we");
  address_ = "127.0.0.1:" + FileContents(port);
  std::remove(port.c_str());
}

// Closes the script's input, which ends it, and waits for it to exit.
Server::~Server() { pclose(input_); }

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
    return "";
  } catch (const Failure& failure) {
    return failure.what();
  }
}

}  // namespace talverin::test
