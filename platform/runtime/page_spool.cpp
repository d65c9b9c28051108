/*
 * Keeps finished pages in a scratch file, and only their offsets, sizes and stamps in memory. Add
 * writes a page's marks, then its texts; Load reads both back, then fills in the page counter and
 * the stamp on the loaded copy, so the stored bytes stay as written.
 */
#include "platform/runtime/page_spool.h"

namespace talverin {
namespace {

void FillPageCounter(Page& page, int number, int count) {
  for (Mark& mark : page.marks) {
    if (page.TextOf(mark) != kPageCounter) continue;
    const std::string text = "Pagina " + std::to_string(number) + " de " + std::to_string(count);
    // Appending the text and pointing the mark at it keeps the other marks' offsets valid.
    mark.text_start = static_cast<std::uint32_t>(page.texts.size());
    mark.text_size = static_cast<std::uint16_t>(text.size());
    page.texts += text;
    return;
  }
}

}  // namespace

void PageSpool::Add(const Page& page) {
  // The offset must be taken before the appends move the end of the file.
  const Entry entry{file_.size(), page.marks.size(), page.texts.size()};
  file_.Append({reinterpret_cast<const char*>(page.marks.data()), page.marks.size() * sizeof(Mark)});
  file_.Append(page.texts);
  entries_.push_back(entry);
}

Page PageSpool::Load(int index) const {
  const Entry& entry = entries_.at(index);
  const std::size_t mark_bytes = entry.mark_count * sizeof(Mark);
  Page page;
  page.marks.reserve(entry.mark_count + 1);
  page.marks.resize(entry.mark_count);
  page.texts.resize(entry.text_size);
  file_.Read(entry.offset, page.marks.data(), mark_bytes);
  file_.Read(entry.offset + mark_bytes, page.texts.data(), entry.text_size);
  // The total is the count at this moment, so load once all pages are added: index 0 of 12 gives
  // "Pagina 1 de 12".
  FillPageCounter(page, index + 1, count());
  if (!entry.stamp.empty()) page.Add(StampMark(), entry.stamp);
  return page;
}

Mark PageSpool::StampMark() const {
  constexpr int kHeight = 130;
  return {.style = {.size = 7, .align = Align::Right},
          .left = kPageMargin,
          .top = static_cast<std::int16_t>(sheet_.height() - kPageMargin),
          .width = static_cast<std::int16_t>(sheet_.width() - 2 * kPageMargin),
          .height = kHeight};
}

}  // namespace talverin
