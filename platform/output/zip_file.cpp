/*
 * Writes the entries into a compressed zip archive at the working path of a pending file. Adding
 * an entry only registers its source; libzip reads and compresses the content inside zip_close. An
 * exception must not cross libzip's C code, so one thrown by a piece there is held and thrown
 * again once zip_close has returned.
 */
#include "platform/output/zip_file.h"

#include <zip.h>

#include <cerrno>
#include <deque>
#include <memory>

#include "platform/output/held_failure.h"

namespace talverin {
namespace {

constexpr int kFastDeflate = 3;

// Feeds an entry to libzip, which asks for the bytes while it closes the archive.
class EntrySource {
 public:
  // Told no size, libzip would use the 64-bit format, which some word processors refuse.
  EntrySource(const ZipEntry& entry, HeldFailure& failure) : entry_(entry), failure_(failure) {
    // The first of the two passes over the pieces. The sum must equal what Read later delivers, so
    // a piece may not change in between.
    for (int piece = 0; piece < entry.piece_count; ++piece) size_ += entry.piece(piece).size();
  }

  // Opening, closing and freeing need no work and get 0, since WriteZip owns the sources.
  static zip_int64_t Serve(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
    EntrySource& source = *static_cast<EntrySource*>(self);
    switch (command) {
      case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
      case ZIP_SOURCE_READ: return source.Read(static_cast<char*>(data), size);
      case ZIP_SOURCE_STAT: return source.Describe(*static_cast<zip_stat_t*>(data));
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&kUnreadable, data, size);
      default: return 0;
    }
  }

 private:
  static constexpr zip_error_t kUnreadable{.zip_err = ZIP_ER_READ};

  zip_int64_t Read(char* into, std::size_t most) {
    // Loops past empty pieces, because a count of 0 tells libzip that the entry has ended. A piece
    // of 10 bytes read 4 at a time gives 4, 4 and 2 before the next is fetched. The view points
    // into piece_, which is therefore replaced only once it is used up.
    while (unread_.empty() && next_piece_ < entry_.piece_count) {
      if (!failure_.Try([this] { unread_ = piece_ = entry_.piece(next_piece_++); })) return -1;
    }
    const std::size_t count = unread_.copy(into, most);
    unread_.remove_prefix(count);
    return static_cast<zip_int64_t>(count);
  }

  zip_int64_t Describe(zip_stat_t& description) const {
    description.size = size_;
    description.valid |= ZIP_STAT_SIZE;
    return sizeof description;
  }

  const ZipEntry& entry_;
  HeldFailure& failure_;
  zip_uint64_t size_ = 0;
  int next_piece_ = 0;
  std::string piece_;
  std::string_view unread_;
};

bool AddEntry(zip_t* archive, const std::string& name, EntrySource& content) {
  zip_source_t* source = zip_source_function(archive, EntrySource::Serve, &content);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
  // The archive takes over the source only when the entry is added; otherwise it is still ours to
  // free.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kFastDeflate) == 0;
}

}  // namespace

void WriteZip(const std::vector<ZipEntry>& entries, PendingFile& file) {
  HeldFailure failure;
  // libzip keeps the address of each source, and a deque grows without moving its elements. It is
  // declared before the archive so that it is destroyed after it.
  std::deque<EntrySource> sources;
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(file.working_path().c_str(), ZIP_TRUNCATE, nullptr),
                                                   zip_discard);
  if (!archive) file.Fail();
  for (const ZipEntry& entry : entries) {
    if (!AddEntry(archive.get(), entry.name, sources.emplace_back(entry, failure))) file.Fail();
  }
  if (zip_close(archive.get()) != 0) {
    // Comes first, so that the caller hears of the exception from the piece and not of the read
    // error that libzip made of it.
    failure.Rethrow();
    errno = zip_error_code_system(zip_get_error(archive.get()));
    file.Fail();
  }
  // A successful zip_close has already freed the archive, while a failed one leaves it for
  // zip_discard.
  static_cast<void>(archive.release());
}

}  // namespace talverin
