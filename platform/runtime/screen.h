#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/application_objects.h"
#include "platform/runtime/control.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/page_spool.h"

namespace talverin {

class WindowManager;

struct MessageBox {
  enum class Icon { None, Information, Question, Exclamation, Error };

  std::string text;
  std::string caption;
  Icon icon = Icon::Information;
  std::vector<std::string> buttons = {"&Aceptar"};  ///< The last one is also Escape.

  /// The work asked for was not done, or not all of it. With nobody at the screen, that ends the run.
  bool is_failure = false;
};

struct ProgressWindow {
  std::string title;
  Control cancel;                 ///< Its text, and what security made of it.
  std::function<void()> on_help;  ///< Alt+F11.
};

/// An open progress window; it closes with this object.
class Progress {
 public:
  virtual ~Progress() = default;

  /// Repaints and takes the pending events. False once the user has cancelled.
  virtual bool Show(int percent, const std::string& item) = 0;
};

struct PrintPreviewClass {
  const PageSpool& pages;
  const INIClass* settings = nullptr;
  std::function<void()> on_export;  ///< Where set, the preview has the button "Exportacion".
  std::string print_target;         ///< The file or the printer that printing goes to.
};

/// What the output-device dialog asks. It opens on these values.
struct DeviceChoice {
  std::string destination;  ///< "Impresora", "Disco", "Archivo", "MetaFile" or "Email".
  std::string printer;      ///< For "Disco", the one that prints into the file.
  std::string file;         ///< For "Disco" the file itself; for the last three, the base name.
  std::string recipients;   ///< For "Email".
  int copies = 1;
  std::string logo;
  bool landscape = false;
  bool own_font = false;
  std::string typeface;
  int font_size = 0;
  int font_color = 0;  ///< 0xRRGGBB
  bool bold = false;
  bool italic = false;
};

struct ExportChoice {
  std::string format;
  std::string name;
};

/// Where a dialog keeps what the user last chose for one report, so that it opens on that the next time.
struct KeptChoice {
  const INIClass* settings = nullptr;  ///< Without one, nothing is kept.
  std::string report;
};

/// Whoever answers: the desktop, the command line of an unattended run, or a test's script. Every call is
/// modal, and any may throw ProgramEnd.
class Screen {
 public:
  virtual ~Screen() = default;

  /// Returns when the window has closed itself or the user has closed it.
  virtual void RunWindow(WindowManager& window) = 0;

  /// Shows the message as Readable makes it, and answers the index of the button pressed.
  int Ask(const MessageBox& box);

  virtual std::unique_ptr<Progress> OpenProgress(const ProgressWindow& window) = 0;

  /// True when the user chose to print.
  virtual bool Preview(const PrintPreviewClass& preview) = 0;

  // These three answer nothing when cancelled. The first two open on what was kept, where there is.
  virtual std::optional<DeviceChoice> ChooseDevice(const DeviceChoice& offered, const KeptChoice& kept) = 0;
  virtual std::optional<ExportChoice> ChooseExport(const std::vector<std::string>& formats,
                                                   const std::string& offered_name, const KeptChoice& kept) = 0;
  virtual std::optional<Date> ChooseDate(Date offered) = 0;

  /// False when it is known beforehand that nobody will export, which spares a report from keeping the rows.
  virtual bool MayExport() const { return true; }

  /// Does nothing where there is no clipboard.
  virtual void SetClipboard(const std::string& /*text*/) {}

  /// Opens a file with its usual program. Above 32 is success; otherwise the code that RunDocument explains.
  virtual int OpenDocument(const std::string& file) = 0;

 protected:
  /// Every message reaches the screen through here, and only as Ask has made it readable.
  virtual int Answer(const MessageBox& box) = 0;
};

/// The host lends its screen before it calls any procedure.
void UseScreen(Screen* lent);
Screen& screen();

/// Tells the user something, and the work goes on.
void Notify(std::string text, std::string caption = "", MessageBox::Icon icon = MessageBox::Icon::Information);

/// Tells the user why the work, or a part of it, is not done.
void ShowFailure(std::string text, std::string caption = "",
                 MessageBox::Icon icon = MessageBox::Icon::Information);
void ShowFailure(const Failure& failure);

/// The stop prompt: returns if the user goes on, and throws ProgramEnd otherwise.
void Stop(std::string text);

/// The same prompt when nothing has failed, so an unattended run goes on.
void Pause(std::string text);

}  // namespace talverin
