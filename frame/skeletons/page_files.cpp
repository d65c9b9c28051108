#include "frame/skeletons/page_files.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>

#include "platform/data/globals.h"
#include "platform/runtime/devices.h"
#include "platform/runtime/text.h"
#include "platform/services/output_services.h"

namespace talverin {
namespace {

std::string PageImageName(const std::string& base_name, int number) {
  return base_name + Picture("n03").Format(number) + ".wmf";
}

int PagesListedIn(const std::string& index_file) {
  std::ifstream index(index_file);
  int lines = 0;
  for (std::string line; std::getline(index, line);) ++lines;
  return std::max(lines - 1, 0);
}

// The pages of an earlier, longer run are part of its set, which the new one replaces whole: those that its
// index counts, and any that follow them, those of an earlier report of this run included. They are sought
// when the files take their names, so that those of a run that took them meanwhile go too.
void RemoveLaterPages(const std::string& base_name, const PendingFile& index, int page_count,
                      PendingFileSet& set) {
  set.RemoveWithCommit(index.name(), [=, index_file = index.name()](const NameTaken& taken) {
    const int earlier_count = PagesListedIn(index_file);
    std::vector<std::string> later_pages;
    for (int page = page_count + 1;; ++page) {
      const std::string name = PageImageName(base_name, page);
      const bool exists = taken(name);
      if (!exists && page > earlier_count) break;
      if (exists) later_pages.push_back(name);
    }
    return later_pages;
  });
}

// No file takes its name until all are written and mailed, so a failure never leaves the pages of two runs
// under one index, nor those of a letter that did not go.
std::string WritePageFiles(const PageSpool& pages, const std::string& frame_line, const PageProgress& on_page,
                           bool by_mail) {
  const std::string base_name = Clip(qev.TMPFILE);
  glo.NOMBREARCHIVO = base_name + ".wsy";
  PendingFileSet set;
  PendingFile index(glo.NOMBREARCHIVO);
  index.Write(frame_line + "\n");

  std::deque<PendingFile> images;
  devices().DrawMetafiles(pages, [&](std::string_view bytes) {
    on_page(static_cast<int>(images.size()), pages.count());
    const std::string name = PageImageName(base_name, static_cast<int>(images.size()) + 1);
    PendingFile& image = images.emplace_back(name);
    image.Write(bytes);
    image.Close();
    index.Write(name + "\n");
  });
  index.Close();
  std::string mailed;
  if (by_mail) {
    std::map<std::string, std::string> written_at{{index.name(), index.working_path()}};
    for (const PendingFile& image : images) written_at[image.name()] = image.working_path();
    mailed = O_ENVIARMAIL(qev.COMPANIA, index.name(), qev.PROCESO, written_at);
  }
  for (PendingFile& image : images) image.Commit();
  index.CommitLast();
  RemoveLaterPages(base_name, index, static_cast<int>(images.size()), set);
  set.Commit();
  return mailed;
}

}  // namespace

std::string CountPagesAndMail(PageSpool& pages, const std::string& frame_line, const PageProgress& on_page) {
  for (int page = 1; page <= pages.count(); ++page) CONTEOPAGINAS(pages, pages.count(), page);

  const bool by_mail = SameText(qev.DESTINO, "Email");
  if (!by_mail && !SameText(qev.DESTINO, "MetaFile")) return "";
  return WritePageFiles(pages, frame_line, on_page, by_mail);
}

}  // namespace talverin
