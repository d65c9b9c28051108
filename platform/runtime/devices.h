#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/export_table.h"
#include "platform/runtime/page_spool.h"
#include "platform/runtime/pending_file.h"

namespace talverin {

/// The two printers that every installation has. Both print into a file.
inline constexpr const char* kPdfPrinter = "PDF";
inline constexpr const char* kTextPrinter = "Texto";

/// Told as each page goes out: how many are out already, and how many in all. It may throw to stop the job, and
/// then nothing of it is printed.
using PageProgress = std::function<void(int done, int total)>;

struct PrintJob {
  std::string printer;
  std::string file;  ///< Empty to print on paper.
  int copies = 1;
  PageProgress on_page = [](int, int) {};
};

struct Letter {
  std::string company;
  std::string recipients;  ///< Empty for those of the settings.
  std::string subject;
  std::string index_file;  ///< The page index; it and the pages that it lists are attached.
  /// Where an attached file lies while it waits for its name, if not at its name.
  std::map<std::string, std::string> written_at;
};

/// Everything that pages and rows leave the program through. Each error is a Failure, after which no file is
/// half written and any earlier file of the same name is as it was.
class Devices {
 public:
  virtual ~Devices() = default;

  /// The system's printers, the default one first.
  virtual std::vector<std::string> Printers() = 0;

  virtual void Print(const PageSpool& pages, const PrintJob& job) = 0;

  /// Hands over the bytes of each page as a WMF image, in order.
  virtual void DrawMetafiles(const PageSpool& pages, const ByteSink& take_image) = 0;

  /// Answers what the user should be told about where the letter went.
  virtual std::string Mail(const Letter& letter) = 0;

  /// The format is "HTML", "EXCEL", "WORD", "ASCII" or "XML"; the file gets that format's ending unless the
  /// name already has it. Answers the file's name.
  virtual std::string Export(const ExportTable& table, const std::string& format, const std::string& name) = 0;
};

/// The host lends its devices before it calls any procedure.
void UseDevices(Devices* lent);
Devices& devices();

}  // namespace talverin
