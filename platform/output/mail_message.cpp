/*
 * Builds a MIME message piece by piece for a sink and parses the address lists it uses.
 * MailMessage::Write gives the headers, the text part, each attachment and the closing boundary in
 * that order. Addresses enter the headers unencoded, so they must come from ParseAddresses;
 * subjects and file names are encoded here.
 */
#include "platform/output/mail_message.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Every part is in base 64, which has no hyphen, so no part can hold this.
const std::string kBoundary = "talverin-part";

std::string Base64(std::string_view bytes) {
  // fromRawData does not copy, which is enough because toBase64 makes its own array before the
  // bytes can go.
  return QByteArray::fromRawData(bytes.data(), bytes.size()).toBase64().toStdString();
}

// Encoded, no character of the text can end the header.
std::string EncodedWords(std::string text) {
  // An encoded word may have 75 characters. Eleven characters of up to 4 bytes make 44 bytes, 60
  // in base 64, and 72 with the 12 around them; twelve could reach 76.
  constexpr int kCharactersInWord = 11;
  BlankControls(text);
  std::vector<std::string> words;
  for (std::string_view rest = text; !rest.empty();) {
    // Cuts between characters, since each word is decoded on its own.
    const std::size_t size = BytesOfFirst(rest, kCharactersInWord);
    words.push_back("=?utf-8?B?" + Base64(rest.substr(0, size)) + "?=");
    rest.remove_prefix(size);
  }
  return Join(words, "\r\n ");
}

std::string Part(const std::string& headers, std::string_view content) {
  // 57 bytes become 76 characters, the longest line MIME allows. Being a multiple of 3, it leaves
  // padding to the last line only: 100 bytes give lines of 76 and 60.
  constexpr std::size_t kBytesInLine = 57;
  std::string part = "--" + kBoundary + "\r\n" + headers + "Content-Transfer-Encoding: base64\r\n\r\n";
  for (std::size_t at = 0; at < content.size(); at += kBytesInLine) {
    part += Base64(content.substr(at, kBytesInLine)) + "\r\n";
  }
  return part;
}

std::string FileNameParameter(const QString& name) {
  const QByteArray plain = name.toUtf8(), encoded = plain.toPercentEncoding();
  // A name that percent-encoding leaves unchanged holds no quote, blank or line break and can
  // stand in quotes. Otherwise the extended form is used: "informe 1.wmf" is sent as
  // informe%201.wmf.
  return (encoded == plain ? "filename=\"" + plain + "\"" : "filename*=utf-8''" + encoded).toStdString();
}

std::string Attachment(const AttachedFile& attached) {
  QFile file(FromUtf8(attached.path));
  const QByteArray content = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
  // Covers both a failed open and a failed read, and so tells them from a file that is really
  // empty.
  if (file.error() != QFile::NoError) throw SystemFailure("No se pudo leer " + attached.name);
  const std::string type = attached.name.ends_with(".wmf") ? "image/wmf" : "application/octet-stream";
  return Part("Content-Type: " + type + "\r\nContent-Disposition: attachment;\r\n " +
                  FileNameParameter(QFileInfo(FromUtf8(attached.name)).fileName()) + "\r\n",
              content.toStdString());
}

}  // namespace

std::vector<std::string> ParseAddresses(const std::string& list) {
  const QRegularExpression separator(R"([,;\s]+)");
  const QRegularExpression address(R"(^[\w.!#$%&'*+/=?^`{|}~-]+@[A-Za-z0-9.-]+$)");
  std::vector<std::string> addresses;
  for (const QString& word : FromUtf8(list).split(separator, Qt::SkipEmptyParts)) {
    // Added before the test so that the error can quote it. An empty list is no error and gives no
    // addresses.
    addresses.push_back(word.toStdString());
    if (!address.match(word).hasMatch())
      throw Failure("Dirección de correo no válida: " + Quotable(addresses.back()));
  }
  return addresses;
}

void MailMessage::Write(const ByteSink& write) const {
  const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  write("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString() + "\r\n");
  // Takes the domain from the sender, which must contain an "@"; without one, substr would throw.
  write("Message-ID: <" + id + sender.substr(sender.find('@')) + ">\r\n");
  write("From: " + sender + "\r\n");
  // A message saved without recipients gets no such header.
  if (!recipients.empty()) write("To: " + Join(recipients, ",\r\n ") + "\r\n");
  write("Subject: " + EncodedWords(subject) + "\r\n");
  write("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + kBoundary + "\"\r\n\r\n");
  write(Part("Content-Type: text/plain; charset=utf-8\r\n", text));
  for (const AttachedFile& file : attached_files) {
    CheckInterrupt();
    write(Attachment(file));
  }
  write("--" + kBoundary + "--\r\n");
}

}  // namespace talverin
