#pragma once

#include "platform/output/mail_message.h"
#include "platform/output/mail_settings.h"

namespace talverin {

/// Sends to all the recipients or to none. The connection is encrypted and the certificate checked; only a
/// server on this machine, which is given no password, may do without.
void SendBySmtp(const MailMessage& message, const MailSettings& settings);

}  // namespace talverin
