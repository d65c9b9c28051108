/*
 * Sends one letter through libcurl. The server's address is checked first, then the whole letter
 * goes to a scratch file, which gives libcurl a plain stream and a size known beforehand. One
 * session then receives the connection settings, the security rules and the envelope, and is run
 * once. An interrupt can end it in two ways, through the progress callback or by shutting the
 * watched socket, and other errors become a message through Reason.
 */
#include "platform/output/smtp.h"

#include <curl/curl.h>
#include <unistd.h>

#include <QUrl>
#include <memory>
#include <optional>

#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/scratch_file.h"

namespace talverin {
namespace {

// These are long because curl_easy_setopt is variadic and reads a long for such options.
constexpr long kConnectSeconds = 20, kSilenceSeconds = 120;

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

// The message does not repeat the value, which may hold a password.
QUrl ServerAddress(const MailSettings& settings) {
  const QString server = FromUtf8(settings.server);
  // Without a scheme, "localhost:25" would be parsed as the scheme "localhost", so smtp is put in
  // front.
  const QUrl address(server.contains("://") ? server : "smtp://" + server, QUrl::StrictMode);
  if (!address.isValid() || address.host().isEmpty() || server.contains('@') ||
      (address.scheme() != "smtp" && address.scheme() != "smtps")) {
    throw Failure("El valor de \"server\" en " + settings.file +
                  " debe ser servidor:puerto o smtps://servidor:puerto, sin usuario ni contraseña");
  }
  return address;
}

bool IsThisMachine(const QString& host) { return host == "localhost" || host == "127.0.0.1" || host == "::1"; }

void Secure(CURL* curl, const QUrl& server, const MailSettings& settings) {
  const bool logs_in = !settings.password.empty();
  // A user without a password stops here, before any connection. With neither, the session goes on
  // without logging in.
  if (!logs_in && !settings.user.empty()) {
    throw Failure(std::string("Falta la contraseña del correo en la variable ") + kMailPasswordVariable);
  }
  // CURLUSESSL_ALL fails when the server offers no encryption, while CURLUSESSL_TRY goes on in
  // clear. Having a password rules out the second even on this machine.
  const bool may_be_clear = !logs_in && IsThisMachine(server.host());
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(may_be_clear ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!settings.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.ca_file.c_str());
  if (!logs_in) return;
  curl_easy_setopt(curl, CURLOPT_USERNAME, (settings.user.empty() ? settings.sender : settings.user).c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
}

// Any answer other than zero makes libcurl abort the transfer.
int StopIfInterrupted(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Interrupted(); }

// libcurl waits for the server's reply to the end of the letter without asking whether to stop, so an interrupt
// shuts the connection under it.
using WatchedSocket = std::optional<ShutAtInterrupt>;

int WatchSocket(void* watched, curl_socket_t socket, curlsocktype) {
  static_cast<WatchedSocket*>(watched)->emplace(socket);
  return CURL_SOCKOPT_OK;
}

int CloseWatchedSocket(void* watched, curl_socket_t socket) {
  // The watch ends before the close, since the system may give the same descriptor number to
  // another file, which an interrupt would then shut.
  static_cast<WatchedSocket*>(watched)->reset();
  return close(socket);
}

void Connect(CURL* curl, const QUrl& server, WatchedSocket& watched) {
  // libcurl copies string options, so the temporary array may die with this statement.
  curl_easy_setopt(curl, CURLOPT_URL, server.toEncoded().constData());
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kSilenceSeconds);
  // Together with the limit of one byte per second, this ends a transfer that has stalled for 120
  // seconds, while a slow one that keeps moving goes on.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Progress reports are off by default, and without them StopIfInterrupted would never be called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopIfInterrupted);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, WatchSocket);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &watched);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, CloseWatchedSocket);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &watched);
}

std::string Reason(CURL* curl, CURLcode code) {
  constexpr long kFirstRefusal = 400;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return "no se encuentra el servidor";
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT: return "el servidor no responde";
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR: return "el servidor no ofrece una conexión cifrada";
    case CURLE_PEER_FAILED_VERIFICATION: return "el certificado del servidor no es de confianza";
    case CURLE_SSL_CACERT_BADFILE: return "no se pudo leer el archivo de certificados";
    case CURLE_LOGIN_DENIED: return "el servidor rechazó el usuario o la contraseña";
    default: break;
  }
  long reply = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
  // SMTP replies from 400 up are refusals, temporary or permanent, so 550 is reported with its
  // code. A lower reply, or 0 when there was none, falls through to the lost connection.
  if (reply >= kFirstRefusal) return "el servidor rechazó el mensaje con el código " + std::to_string(reply);
  return std::string("se perdió la conexión (") + curl_easy_strerror(code) + ")";
}

}  // namespace

void SendBySmtp(const MailMessage& message, const MailSettings& settings) {
  const QUrl server = ServerAddress(settings);
  ScratchFile text;
  message.Write([&](std::string_view bytes) { text.Append(bytes); });
  const Owned<std::FILE, std::fclose> upload(std::fopen(text.path().c_str(), "rbe"));
  Owned<curl_slist, curl_slist_free_all> recipients;
  for (const std::string& to : message.recipients)
    recipients.reset(curl_slist_append(recipients.release(), to.c_str()));
  // Declared before the session so that it is destroyed after it: cleaning up the session may
  // close the socket, and that callback uses this object.
  WatchedSocket watched;
  const Owned<CURL, curl_easy_cleanup> session(curl_easy_init());
  if (!upload || !session) throw SystemFailure("No se pudo preparar el correo");

  CURL* const curl = session.get();
  Connect(curl, server, watched);
  Secure(curl, server, settings);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, message.sender.c_str());
  // libcurl does not copy the list, so `recipients` must live until the transfer is over.
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READDATA, upload.get());
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) return;
  // An interrupt also surfaces as a libcurl error, so it is checked before the error is reported
  // as a failed delivery.
  CheckInterrupt();
  throw Failure("No se pudo enviar el correo por " + settings.server + ": " + Reason(curl, code));
}

}  // namespace talverin
