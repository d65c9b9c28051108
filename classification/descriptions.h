#pragma once

#include <string>
#include <string_view>

/// What a dimension's code stands for. A code that the books do not have gives an empty text.
namespace talverin {

/// From the reference table of that label, wherever its definition says that the codes are kept.
std::string FetchReferenceDescription(std::string_view label, std::string_view code);

/// For a row of a queue, which knows where its codes are kept; for "Tercero", the third party's name.
std::string DescribeCode(std::string_view label, bool per_company, std::string_view code);

}  // namespace talverin
