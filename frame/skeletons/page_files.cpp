#include "frame/skeletons/page_files.h"

#include <deque>
#include <map>

#include "platform/data/globals.h"
#include "platform/runtime/devices.h"
#include "platform/runtime/text.h"
#include "platform/services/output_services.h"

namespace talverin {
namespace {

// No file takes its name until all are written and mailed, so a failure never leaves the pages of two runs
// under one index, nor those of a letter that did not go.
std::string WritePageFiles(const PageSpool& pages, const std::string& frame_line, const PageProgress& on_page,
                           bool by_mail) {
  const std::string base_name = Clip(qev.TMPFILE);
  glo.NOMBREARCHIVO = base_name + ".wsy";
  PendingFile index(glo.NOMBREARCHIVO);
  index.Write(frame_line + "\n");

  std::deque<PendingFile> images;
  devices().DrawMetafiles(pages, [&](std::string_view bytes) {
    on_page(static_cast<int>(images.size()), pages.count());
    const std::string name = base_name + Picture("n03").Format(static_cast<int>(images.size()) + 1) + ".wmf";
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
  index.Commit();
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
