/*
 * Asks the screen to open a document and turns a failure code it answers into a message for the
 * user.
 */
#include "frame/run_document.h"

#include <utility>

#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::pair<int, const char*> kOpenerFailures[] = {
    {0, "Out of memory or file is corrupt when running program"},
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Sharing violation"},
    {6, "Data segment error"},
    {8, "Not enough memory to run program"},
    {10, "Incorrect Windows version"},
    {11, "Invalid program file.  Non Windows or corrupt .exe file"},
    {12, "Not a Windows program"},
    {13, "MS-DOS 4.0 program"},
    {14, "Unknown program type"},
    {15, "Can not run a real mode program"},
    {16, "This program is already running and can only have one instance running"},
    {19, "This is a compressed program file"},
    {20, "One or more run time libraries are missing or corrupt"},
    {21, "This program requires 32bit extension for Windows"},
    {31, "No program associated with this file"},
};

}  // namespace

void RunDocument(std::string_view file_name) {
  const std::string file = Clip(file_name);
  const int result = screen().OpenDocument(file);
  // A result that the table does not list, such as 33, passes without a message. The codes are
  // listed once each, so at most one message appears.
  for (const auto& [code, text] : kOpenerFailures) {
    // The inner brackets matter: they make a std::string first, since two plain C strings cannot
    // be added. The file name ends up on a line of its own.
    if (code == result) Notify(text + ("\r\n" + file), "", MessageBox::Icon::None);
  }
}

}  // namespace talverin
