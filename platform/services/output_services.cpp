/*
 * Takes a report from the user's choice of output to a printer, mail or an exported file. O_GETDEV
 * offers the current settings of `qev`, and Adopt writes an accepted choice back to them and to
 * the two variables below, which last as long as the program. O_ENVIARMAIL takes its recipients
 * from there, so they are those of the last accepted O_GETDEV. WINEXPEXCEL asks for its own format
 * and name and changes none of this state.
 */
#include "platform/services/output_services.h"

#include "platform/data/globals.h"
#include "platform/runtime/devices.h"
#include "platform/runtime/procedure.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

std::string current_printer;
std::string mail_recipients;

// A procedure that is not listed, or has no title, goes by its own name.
std::string ReportTitle(const std::string& procedure) {
  const Procedure* listed = FindProcedure(procedure);
  return listed && !listed->title.empty() ? listed->title : procedure;
}

// In the current folder, under a title that may not name a folder.
std::string OfferedFile(const std::string& procedure) { return Replace(ReportTitle(procedure), "/", "-"); }

// The look of the pages lasts from report to report; where they go does not.
DeviceChoice OfferedDevice() {
  return {.destination = "Impresora",
          .file = OfferedFile(qev.PROCESO),
          .recipients = mail_recipients,
          .copies = qev.NCOPIAS,
          .logo = qev.LOGO,
          .landscape = qev.LANDSCAPE,
          .own_font = qev.SLCFONT,
          .typeface = qev.TYPEFACE,
          .font_size = qev.FONTSIZE,
          .font_color = qev.FONTCOLOR,
          .bold = (qev.FONTSTYLE & qev.kBold) != 0,
          .italic = (qev.FONTSTYLE & qev.kItalic) != 0};
}

void Adopt(const DeviceChoice& choice) {
  const bool into_file = choice.destination == "Disco";
  // The printer is kept in one place or the other: under "Disco" it goes to qev.GENPRINT and
  // CurrentPrinter answers an empty name; otherwise GENPRINT is the empty one.
  current_printer = into_file ? "" : choice.printer;
  mail_recipients = choice.recipients;
  qev.DESTINO = choice.destination;
  qev.GENPRINT = into_file ? choice.printer : "";
  qev.TMPFILE = choice.file;
  qev.NCOPIAS = choice.copies;
  qev.LOGO = choice.logo;
  qev.LANDSCAPE = choice.landscape;
  qev.SLCFONT = choice.own_font;
  qev.TYPEFACE = choice.typeface;
  qev.FONTSIZE = choice.font_size;
  qev.FONTCOLOR = choice.font_color;
  // Packs both styles into one number, which OfferedDevice takes apart again with the same two
  // bits.
  qev.FONTSTYLE = (choice.bold ? qev.kBold : 0) | (choice.italic ? qev.kItalic : 0);
}

}  // namespace

void O_GETDEV(const INIClass* settings) {
  const std::optional<DeviceChoice> choice = screen().ChooseDevice(OfferedDevice(), {settings, qev.PROCESO});
  // After a cancel the output settings and recipients stay as they were, so GLOBALREQUEST is the
  // caller's only sign of it.
  GLOBALREQUEST = choice ? Request::None : Request::Change;
  if (choice) Adopt(*choice);
}

const std::string& CurrentPrinter() { return current_printer; }

void CONTEOPAGINAS(PageSpool& pages, int page_count, int page_number) {
  // Stamp counts pages from 0: page 3 of 12 is stamped at index 2 with "Hoja 3 de 12".
  pages.Stamp(page_number - 1, "Hoja " + std::to_string(page_number) + " de " + std::to_string(page_count));
}

std::string O_ENVIARMAIL(const std::string& company, const std::string& index_file,
                         const std::string& procedure, const std::map<std::string, std::string>& written_at) {
  // The caller's company stands in while no company name has been set.
  const std::string company_name = IsBlank(glo.EMPRESA) ? company : Clip(glo.EMPRESA);
  return devices().Mail({.company = company_name,
                         .recipients = mail_recipients,
                         .subject = ReportTitle(procedure) + " - " + company_name,
                         .index_file = index_file,
                         .written_at = written_at});
}

std::optional<std::string> WINEXPEXCEL(const ExportTable& table, const std::vector<std::string>& formats,
                                       const std::string& procedure, const INIClass* settings) {
  const std::optional<ExportChoice> choice =
      screen().ChooseExport(formats, OfferedFile(procedure), {settings, procedure});
  if (!choice) return std::nullopt;
  return "Se exportó a " + devices().Export(table, choice->format, choice->name);
}

}  // namespace talverin
