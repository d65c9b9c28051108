/*
 * Builds and runs the dialog for a report's destination and look. Its controls are tied to the
 * fields of a single DeviceChoice, which starts as the offered one with the kept answers laid over
 * it. Choosing a destination or a printer leads back to ShowDestination, which brings the printer
 * list, the visible fields and the file's ending into line with it. Finish checks the logo and the
 * file, keeps the answers and closes as completed; any other response makes RunDeviceWindow answer
 * nullopt.
 */
#include "platform/desktop/device_window.h"

#include <QColor>
#include <QFontDatabase>
#include <QImageReader>

#include "platform/desktop/kept_answers.h"
#include "platform/desktop/output_file_field.h"
#include "platform/desktop/small_dialogs.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/devices.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

struct Destination {
  const char* name;
  const char* ending;  ///< Of the file that the user names, unless a printer decides it.
  const char* explanation;
};

// Where the pages of a report went last, which the window opens on the next time; their look lasts anyway.
constexpr std::pair<const char*, std::string DeviceChoice::*> kKept[] = {
    {"Destino", &DeviceChoice::destination},
    {"Impresora", &DeviceChoice::printer},
    {"Archivo", &DeviceChoice::file},
    {"Para", &DeviceChoice::recipients},
};

// Kept answers win over the offered ones, field by field; a field with nothing kept stays as it
// was offered.
DeviceChoice Recalled(DeviceChoice choice, const KeptAnswers& kept) {
  for (const auto& [key, field] : kKept) kept.Recall(key, choice.*field);
  return choice;
}

constexpr Destination kDestinations[] = {
    {"Impresora", "", "Se imprime en papel desde la vista previa."},
    {"Disco", "", "El archivo se guarda al imprimir desde la vista previa."},
    {"Archivo", ".syt", "Guarda los valores del informe, separados por comas."},
    {"MetaFile", ".wsy", "Guarda una imagen .wmf de cada página, y su índice."},
    {"Email", ".wsy", "Guarda las imágenes de las páginas y las envía por correo."},
};

class DeviceWindow : public WindowManager {
 public:
  DeviceWindow(const DeviceChoice& offered, std::vector<std::string> printers, const KeptChoice& kept)
      : WindowManager("Salida del informe"),
        kept_(kept),
        choice_(Recalled(offered, kept_)),
        printers_(std::move(printers)) {
    // Without printers AddDestination takes "Impresora" off the list, so a choice offered or
    // recalled with it has to move to one that remains.
    if (printers_.empty() && GoesTo("Impresora")) choice_.destination = "Disco";
    if (choice_.typeface.empty()) choice_.typeface = Sheet().Typeface({});
    if (choice_.font_size <= 0) choice_.font_size = TextStyle().size;
    AddDestination();
    AddAppearance();
    AddDefaultButton(Button("?Aceptar", "&Aceptar", [this] { Finish(); }).Icon("Aceptar.ICO"));
    AddCloseButton("?Cancelar", "Cancelar", "cancelar.ico");
    // These two run last, as they hide and fill controls that the sections above have laid out,
    // and font_controls_ is empty until AddAppearance has run.
    ShowDestination();
    ShowFont();
  }

  const DeviceChoice& choice() const { return choice_; }

 private:
  void AddDestination() {
    Control& destination = Drop("?Destino", choice_.destination, "").OnAccept([this] { ShowDestination(); });
    for (const Destination& one : kDestinations) destination.choices.push_back(one.name);
    if (printers_.empty()) std::erase(destination.choices, "Impresora");

    AddSection(Section::Frame::Group, "Destino");
    AddLine("&Destino :", {destination, explanation_});
    AddLine("&Impresora :", {printer_.OnAccept([this] { ShowDestination(); })});
    AddLine("A&rchivo :", file_.controls());
    AddLine("&Para :",
            {recipients_.Tip("Direcciones separadas por comas; en blanco, las de la configuración")});
    AddLine("&Copias :", {Spin("?Copias", choice_.copies, "n3")});
  }

  void AddAppearance() {
    Control& typeface = Drop("?Letra", choice_.typeface, "");
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
      typeface.choices.push_back(family.toStdString());
    }
    const Controls style{Spin("?Puntos", choice_.font_size, "n2"), Check("?Negrita", "Negrita", choice_.bold),
                         Check("?Cursiva", "Cursiva", choice_.italic), color_};
    // The typeface has a line of its own, so it joins only this list, by which ShowFont shows or
    // hides both lines together.
    font_controls_ = style;
    font_controls_.push_back(typeface);

    AddSection(Section::Frame::Group, "Presentación");
    AddLine("&Logo :", {logo_, Button("?ElegirLogo", "...", [this] { ChooseLogo(); })});
    AddLine(Check("?Horizontal", "Hoja &horizontal", choice_.landscape));
    AddLine(Check("?OtraLetra", "&Usar otro tipo de letra", choice_.own_font).OnAccept([this] { ShowFont(); }));
    AddLine("L&etra :", {typeface});
    AddLine("&Tamaño :", style);
  }

  bool GoesTo(std::string_view destination) const { return choice_.destination == destination; }

  // Called once at the start and again whenever the destination or the printer is accepted, so it
  // must give the same result when repeated.
  void ShowDestination() {
    // "Disco" offers two kinds of file in place of printers, so the same control decides there
    // between PDF and text.
    printer_.choices = GoesTo("Disco") ? std::vector<std::string>{kPdfPrinter, kTextPrinter} : printers_;
    // A printer left over from another destination may not be in the new list; then the first one
    // takes its place, or an empty name if the list is empty. This comes before the ending is
    // worked out below, which depends on the printer.
    if (!printer_.Store(choice_.printer)) choice_.printer = printer_.choices.empty() ? "" : printer_.choices[0];
    printer_.hidden = printer_.choices.empty();
    recipients_.hidden = !GoesTo("Email");
    SetVisible(file_.controls(), !GoesTo("Impresora"));
    for (const Destination& destination : kDestinations) {
      if (!GoesTo(destination.name)) continue;
      explanation_.text = destination.explanation;
      // For "Disco" the printer decides the ending, for the others the table does. Going from
      // "Disco" with the PDF printer to "Archivo" turns /tmp/ventas.pdf into /tmp/ventas.syt.
      file_.SetEnding(!GoesTo("Disco") ? destination.ending : choice_.printer == kPdfPrinter ? ".pdf" : ".txt");
    }
  }

  void ShowFont() {
    SetVisible(font_controls_, choice_.own_font);
    // The button's caption carries the colour as hexadecimal digits: 0xFF0000 reads "Color
    // #ff0000".
    color_.text = "Color " + QColor::fromRgb(choice_.font_color).name().toStdString();
  }

  void ChooseLogo() {
    choice_.logo = ChooseFileToRead("Logo", choice_.logo, "Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)")
                       .value_or(choice_.logo);
  }

  // Nothing is kept and the window stays open until each check has passed. A blank logo means none
  // and is not checked.
  void Finish() {
    if (!IsBlank(choice_.logo) && !QImageReader(FromUtf8(choice_.logo)).canRead()) {
      Notify("No se puede leer la imagen " + choice_.logo, "", MessageBox::Icon::Exclamation);
      return Focus(logo_);
    }
    if (!GoesTo("Impresora") && !file_.Confirm()) return;
    // Only "Disco" hands over the name with its ending; the others get it without, as in
    // /tmp/ventas for /tmp/ventas.wsy.
    choice_.file = GoesTo("Disco") ? file_.name() : file_.base_name();
    choice_.copies = std::max(choice_.copies, 1);
    for (const auto& [key, field] : kKept) kept_.Keep(key, choice_.*field);
    Close(Response::Completed);
  }

  KeptAnswers kept_;
  DeviceChoice choice_;
  const std::vector<std::string> printers_;
  // The members from here on refer to choice_ or copy from it when they are built, so they must
  // stay declared after it.
  OutputFileField file_{*this, choice_.file};
  Control& explanation_ = Label("");
  Control& printer_ = Drop("?Impresora", choice_.printer, "");
  Control& recipients_ = Entry("?Para", choice_.recipients, "s");
  Control& logo_ = Entry("?Logo", choice_.logo, "s");
  Control& color_ = Button("?Color", "Color", [this] {
    choice_.font_color = ChooseColor(choice_.font_color).value_or(choice_.font_color);
    ShowFont();
  });
  Controls font_controls_;
};

}  // namespace

std::optional<DeviceChoice> RunDeviceWindow(const DeviceChoice& offered, std::vector<std::string> printers,
                                            const KeptChoice& kept) {
  DeviceWindow window(offered, std::move(printers), kept);
  return window.Show() == Response::Completed ? std::optional(window.choice()) : std::nullopt;
}

}  // namespace talverin
