/*
 * Streams an export table into an xlsx workbook through libxlsxwriter in its constant-memory mode.
 * The Workbook constructor opens the book, its formats and a first sheet; AddRow fills sheets and
 * starts another when one is full; Close ends the last sheet and has the library assemble the
 * file. Library results pass through Check, which also reads `errno`, so `errno` is cleared before
 * the book is made.
 */
#include <xlsxwriter.h>

#include <cerrno>
#include <memory>

#include "platform/output/export_cells.h"
#include "platform/output/exports.h"
#include "platform/output/silenced_errors.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// An Excel cell holds no more characters than this, and the library refuses a longer string with
// an error that Check would turn into a failed export.
constexpr int kLongestText = 32767;
// Excel's default calendar starts in 1900, so Write gives earlier dates as text.
constexpr int kFirstYear = 1900;

// The library frees its temporary files only when it has written the book.
void Abandon(lxw_workbook* book) {
  lxw_sheet* sheet;
  // Closed before the book is freed, because freeing the book also frees the sheets that hold
  // these handles.
  STAILQ_FOREACH(sheet, book->sheets, list_pointers) std::fclose(sheet->u.worksheet->optimize_tmpfile);
  lxw_workbook_free(book);
}

class Workbook {
 public:
  Workbook(const ExportTable& table, PendingFile& file, unsigned rows_in_sheet);

  void AddRow(const ExportRow& row);
  void Close();

 private:
  lxw_format* NumberFormat(const char* pattern) const;
  void StartSheet();
  void EndSheet();
  lxw_error Write(lxw_col_t column, const Value& value);
  void Check(lxw_error error) const;

  const ExportTable& table_;
  PendingFile& file_;
  // Counts the heading row too.
  const unsigned rows_in_sheet_;
  // Declared before book_, so that the characters handed over as `tmpdir` outlive the book.
  std::string temporary_folder_ = TemporaryFolder();
  // If the export throws halfway, Abandon cleans up; Close releases the pointer first.
  std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book_{nullptr, Abandon};
  lxw_format *heading_, *amount_, *date_;
  lxw_worksheet* sheet_ = nullptr;
  int sheet_count_ = 0;
  // The row last written in the current sheet; 0 is the heading.
  lxw_row_t row_ = 0;
};

Workbook::Workbook(const ExportTable& table, PendingFile& file, unsigned rows_in_sheet)
    : table_(table), file_(file), rows_in_sheet_(rows_in_sheet) {
  lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = temporary_folder_.data()};
  {
    const SilencedErrors quiet;
    book_.reset(workbook_new_opt(file.working_path().c_str(), &options));
  }
  if (!book_) file_.Fail();

  std::string title = CleanText(table.title);
  lxw_doc_properties properties{.title = title.data()};
  workbook_set_properties(book_.get(), &properties);

  heading_ = workbook_add_format(book_.get());
  format_set_bold(heading_);
  format_set_bottom(heading_, LXW_BORDER_THIN);
  amount_ = NumberFormat("#,##0.00");
  // The backslashes make the dots literal: 29 February 2024 shows as 29.02.2024.
  date_ = NumberFormat("dd\\.mm\\.yyyy");
  StartSheet();
}

lxw_format* Workbook::NumberFormat(const char* pattern) const {
  lxw_format* format = workbook_add_format(book_.get());
  format_set_num_format(format, pattern);
  return format;
}

void Workbook::StartSheet() {
  sheet_ = workbook_add_worksheet(book_.get(), ("Hoja " + std::to_string(++sheet_count_)).c_str());
  if (!sheet_) file_.Fail();
  worksheet_freeze_panes(sheet_, 1, 0);
  row_ = 0;
  for (lxw_col_t index = 0; index < table_.QHL.size(); ++index) {
    const ExportColumn& column = table_.QHL[index];
    Check(worksheet_set_column(sheet_, index, index, CharactersWide(column), nullptr));
    Check(worksheet_write_string(sheet_, row_, index, CleanText(column.NOMBRE).c_str(), heading_));
  }
}

// Needs row_ as the sheet left it, so it runs before StartSheet sets it back to 0.
void Workbook::EndSheet() { Check(worksheet_autofilter(sheet_, 0, 0, row_, table_.QHL.size() - 1)); }

void Workbook::AddRow(const ExportRow& row) {
  // With a limit of 3, a sheet takes the heading and rows 1 and 2; the next row finds row_ at 2
  // and opens a new sheet. Testing on arrival of a row leaves no sheet with headings alone after
  // the last one.
  if (row_ + 1 == rows_in_sheet_) {
    EndSheet();
    StartSheet();
  }
  // In constant-memory mode a row is flushed once a later one begins, so rows are written strictly
  // downwards.
  ++row_;
  for (lxw_col_t column = 0; column < row.size(); ++column) {
    if (row[column]) Check(Write(column, *row[column]));
  }
}

lxw_error Workbook::Write(lxw_col_t column, const Value& value) {
  if (const auto* amount = std::get_if<Amount>(&value)) {
    return worksheet_write_number(sheet_, row_, column, amount->ToDouble(), amount_);
  }
  if (const auto* whole = std::get_if<int>(&value))
    return worksheet_write_number(sheet_, row_, column, *whole, nullptr);
  if (const auto* real = std::get_if<double>(&value))
    return worksheet_write_number(sheet_, row_, column, *real, nullptr);
  if (const auto* date = std::get_if<Date>(&value); date && date->calendar().year >= kFirstYear) {
    const auto [year, month, day] = date->calendar();
    lxw_datetime moment{year, month, day};
    return worksheet_write_datetime(sheet_, row_, column, &moment, date_);
  }
  return worksheet_write_string(sheet_, row_, column, Left(PlainText(value), kLongestText).c_str(), nullptr);
}

void Workbook::Close() {
  EndSheet();
  const SilencedErrors quiet;
  // workbook_close frees the book even when it fails, so ownership is given up first; otherwise
  // Abandon would free it again.
  Check(workbook_close(book_.release()));
}

// The library does not look at the writes to its temporary files, which leave no trace but `errno`.
void Workbook::Check(lxw_error error) const {
  // A successful call does not reset `errno`, so a full disk met during one write can still be
  // noticed at a later Check.
  if (error != LXW_NO_ERROR || errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO)
    file_.Fail();
}

}  // namespace

void ExportExcel(const ExportTable& table, PendingFile& file) { ExportExcelSheets(table, file, LXW_ROW_MAX); }

void ExportExcelSheets(const ExportTable& table, PendingFile& file, unsigned rows_in_sheet) {
  // Must precede the constructor, whose headings already go through Check; an old value would fail
  // a good export.
  errno = 0;
  Workbook book(table, file, rows_in_sheet);
  table.QDAT.ForEach([&](const ExportRow& row) { book.AddRow(row); });
  book.Close();
}

}  // namespace talverin
