#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/support/printout.h"

namespace talverin::test {

struct ReportRun : Outcome, Printout {};

/// Books for one test, and a folder for what it prints.
class Books {
 public:
  /// The companies "01" and "02", their periods from 2023-11 to 2024-03, the five levels, every right, and the
  /// reference tables Ubicacion (shared), Ccosto (per company) and Depto (shared); then the given statements.
  explicit Books(const std::string& statements = "");

  /// A copy of those of `talverin demo`.
  static Books Sample() { return Books(SampleBooksFile(), ""); }

  /// Plain SQLite, with none of our drivers in between. The columns of a row are joined by "|".
  Lines Query(const std::string& statements) const;
  void Execute(const std::string& statements) const { Query(statements); }

  /// `talverin run` with these words, as a shell reads them, into a text file.
  ReportRun Run(const std::string& words, const std::string& company = "01") const;

  /// What a run that must succeed prints below the page header that ends with `end_of_header`.
  Lines Body(const std::string& words, std::string_view end_of_header) const;

  /// The same to the destination "Archivo": the lines of the ".syt" file.
  Lines TextFile(const std::string& words) const;

  /// `talverin run` with these books and the company "01", and nothing else added.
  Outcome RunRaw(const std::string& words) const;

  std::string file() const { return home_ / "libros.db"; }
  const Folder& output() const { return output_; }

 private:
  Books(const std::string& copied_file, const std::string& statements);

  Folder home_;
  Folder output_;
};

/// A run on damaged books: its words, the statements that damage the books, and a part of what it must say.
struct DamagedRun {
  std::string words, damage, message;
};

/// Runs each case, with `more_words` after its own, on new books made of `statements` and then its damage. Each
/// must end with status 1 and its message, and leave neither a page nor a file.
void ExpectEachToFail(const std::string& statements, std::span<const DamagedRun> cases,
                      const std::string& more_words = "");

}  // namespace talverin::test
