#pragma once

#include <string>
#include <string_view>

#include "platform/data/database.h"

/// QEV77's rights and control security, over the tables USU, PER, SPR and SCC. What is not granted is refused.
namespace talverin {

inline constexpr const char* kApplication = "CONTABILIDAD";

/// Fills the identity and rights globals for the user of the books in use.
void SignIn();

/// Makes it the user's company. One that the books do not have is a Failure.
void EnterCompany(const std::string& company);

void GrantEveryRight(Transaction& transaction, const std::string& user);

/// Whether the user may run the procedure; when not, it tells the user so.
bool O_VERIFI(std::string_view user, std::string_view application, std::string_view procedure);

/// "1" when the procedure's controls are secured.
std::string LEERSPR(std::string_view application, std::string_view procedure);

/// The control's two-character code for the group; empty when it is free.
std::string LEERSCC(std::string_view application, std::string_view procedure, std::string_view control,
                    std::string_view group);

}  // namespace talverin
