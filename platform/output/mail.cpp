/*
 * Mails a report's index and pages, or saves the message when no server is set. MailLetter reads
 * the settings and composes the whole message first, so a bad address or unreadable index stops it
 * before anything is saved or sent.
 */
#include "platform/output/mail.h"

#include <filesystem>
#include <fstream>

#include "platform/output/smtp.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

AttachedFile Found(const std::string& name, const Letter& letter) {
  const auto written = letter.written_at.find(name);
  // A name without an entry in written_at serves as its own path.
  return {name, written == letter.written_at.end() ? name : written->second};
}

std::vector<AttachedFile> IndexAndItsPages(const Letter& letter) {
  std::vector<AttachedFile> files{Found(letter.index_file, letter)};
  std::ifstream index(files.front().path);
  std::string line;
  // The first line of the index is read and dropped; each later line names a page to attach. An
  // index that is empty or cannot be opened ends here.
  if (!std::getline(index, line)) throw SystemFailure("No se pudo leer " + letter.index_file);
  while (std::getline(index, line)) files.push_back(Found(line, letter));
  return files;
}

std::string Sender(const MailSettings& settings) {
  const std::vector<std::string> senders = ParseAddresses(settings.sender);
  if (senders.size() == 1) return senders.front();
  // A message that is only saved can do without a configured sender, whether none or several were
  // given; sending needs exactly one.
  if (settings.server.empty()) return "talverin@localhost";
  throw Failure("Escriba la dirección del remitente en \"sender\", en " + settings.file);
}

MailMessage Compose(const Letter& letter, const MailSettings& settings) {
  return {.sender = Sender(settings),
          .recipients = ParseAddresses(IsBlank(letter.recipients) ? settings.recipients : letter.recipients),
          .subject = letter.subject,
          .text = "Se adjuntan las páginas del informe de la compañía " + letter.company + " y su índice.\r\n",
          .attached_files = IndexAndItsPages(letter)};
}

std::string Save(const MailMessage& message, const std::string& index_file) {
  // The extension is replaced, so informe.txt gives informe.eml; a name without a dot just gains
  // the extension.
  const std::string name = std::filesystem::absolute(index_file.substr(0, index_file.rfind('.')) + ".eml");
  PendingFile file(name);
  message.Write(file.sink());
  // Reached only when the whole message was written; an exception before it leaves the file
  // uncommitted.
  file.Commit();
  return name;
}

}  // namespace

std::string MailLetter(const Letter& letter) {
  const MailSettings settings = MailSettings::Read();
  const MailMessage message = Compose(letter, settings);
  // Tested before the recipients, because a saved message may have none.
  if (settings.server.empty()) {
    return "No hay servidor de correo en " + settings.file + ". El mensaje no se envió: se guardó en " +
           Save(message, letter.index_file);
  }
  if (message.recipients.empty()) {
    throw Failure("El correo no tiene destinatarios: escríbalos en \"recipients\", en " + settings.file);
  }
  SendBySmtp(message, settings);
  return "El informe se envió a " + Join(message.recipients, ", ");
}

}  // namespace talverin
