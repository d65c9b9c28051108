#pragma once

#include <string>

namespace talverin {

/// Loads a shared library that lies beside the program. Both functions throw a Failure when they cannot answer.
void* LoadBesideProgram(const char* file_name);
void* FindSymbol(void* library, const std::string& name);

}  // namespace talverin
