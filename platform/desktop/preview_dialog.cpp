/*
 * Runs a modal window that pages through a print preview and answers whether to print. The turn
 * buttons, their shortcuts, the page box and scrolling past an edge all post their work, which
 * ends in GoTo, the one place that changes page_, loads the sheet and updates the bar. AskToPrint
 * shows the first page and then runs until prints_ holds an answer, which the print and leave
 * commands and reject supply. An export leaves prints_ alone, so the preview stays open after it.
 */
#include "platform/desktop/preview_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "platform/desktop/kept_answers.h"
#include "platform/desktop/modal_dialog.h"
#include "platform/desktop/page_view.h"
#include "platform/desktop/widgets.h"
#include "platform/output/toolkit.h"

namespace talverin {
namespace {

constexpr const char* kZoomKey = "VistaPrevia/Zoom";
constexpr int kPercentages[] = {50, 75, 100, 125, 150, 200, 300};
// Must stay one of kPercentages: AddZoom falls back on finding it in the list, and an absent value
// would leave no choice selected, whose data reads as 0, the whole page.
constexpr int kFirstZoom = 125;
// The size the window takes when the user restores it from its maximized start.
constexpr QSize kRestoredSize(1000, 700);

class PreviewDialog : public ModalDialog {
 public:
  explicit PreviewDialog(const PrintPreviewClass& preview)
      : ModalDialog("Vista previa - " + preview.pages.sheet().title), preview_(preview) {
    if (preview.settings) settings_.emplace(SettingsFile(*preview.settings), QSettings::IniFormat);
    view_->on_scrolled_past = [this](int direction) { Post([this, direction] { ScrollOn(direction); }); };
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar_);
    column->addWidget(view_);
    AddPaging();
    AddZoom();
    AddCommands();
    // The arrow keys should scroll the page from the start, not step the number in the page box.
    view_->setFocus();
    setWindowFlags(Qt::Window);
    resize(kRestoredSize);
    setWindowState(Qt::WindowMaximized);
  }

  // Hiding ends the editing of the page number, which must find the window still whole.
  ~PreviewDialog() override { hide(); }

  // page_ starts at 0, so GoTo(1) counts as a change and loads the first page. Reading prints_
  // afterwards relies on Run coming back only once its condition holds.
  bool AskToPrint() {
    GoTo(1);
    Run([this] { return prints_.has_value(); });
    return *prints_;
  }

 private:
  void AddPaging() {
    // Offsets as large as the page count reach either end from anywhere, because GoTo clamps: on
    // page 5 of 12, 5 - 12 = -7 becomes 1 and 5 + 12 = 17 becomes 12.
    AddTurn(QStyle::SP_MediaSkipBackward, "Primera página", Qt::Key_Home, -last_page());
    AddTurn(QStyle::SP_MediaSeekBackward, "Página anterior", Qt::Key_PageUp, -1);
    page_box_->setObjectName("?Pagina");
    page_box_->setRange(1, last_page());
    page_box_->setButtonSymbols(QSpinBox::NoButtons);
    page_box_->setCorrectionMode(QSpinBox::CorrectToNearestValue);
    page_box_->setAlignment(Qt::AlignRight);
    page_box_->setMinimumWidth(fontMetrics().horizontalAdvance("000000"));
    connect(page_box_, &QSpinBox::editingFinished, view_, [this] {
      // The number is taken now, since a page turn that runs before this action would overwrite it
      // in the box.
      Post([this, page = page_box_->value()] {
        GoTo(page);
        // After Enter the box still has the focus, which goes back to the page; when the user has
        // already moved elsewhere, the focus stays there.
        if (page_box_->hasFocus()) view_->setFocus();
      });
    });
    AddPrompted("&Página", page_box_);
    bar_->addWidget(NewLabel("de " + std::to_string(last_page())));
    AddTurn(QStyle::SP_MediaSeekForward, "Página siguiente", Qt::Key_PageDown, 1);
    AddTurn(QStyle::SP_MediaSkipForward, "Última página", Qt::Key_End, last_page());
  }

  void AddTurn(QStyle::StandardPixmap icon, const char* tip, Qt::Key key, int pages) {
    auto* button = new QToolButton;
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    // page_ is read when the action runs, not at the click, so two quick clicks turn two pages.
    const auto turn = [this, pages] { Post([this, pages] { GoTo(page_ + pages); }); };
    connect(button, &QToolButton::clicked, turn);
    connect(new QShortcut(key, this), &QShortcut::activated, turn);
    bar_->addWidget(button);
    turns_.emplace_back(button, pages);
  }

  void AddZoom() {
    auto* zoom = new QComboBox;
    zoom->setObjectName("?Zoom");
    zoom->addItem("Página completa", PageView::kWholePage);
    zoom->addItem("Ancho de página", PageView::kPageWidth);
    for (const int percent : kPercentages) zoom->addItem(QString("%1 %").arg(percent), percent);
    // A kept value that is not among the choices is not found (-1), so 110 opens at 125. The kept
    // -1 of kPageWidth is item data, not an index, and is found like any percentage.
    const int kept = settings_ ? zoom->findData(settings_->value(kZoomKey, kFirstZoom).toInt()) : -1;
    zoom->setCurrentIndex(kept >= 0 ? kept : zoom->findData(kFirstZoom));
    view_->SetZoom(zoom->currentData().toInt());
    // This signal comes only from the user's own choice, so opening the preview writes nothing to
    // the settings.
    connect(zoom, &QComboBox::activated, [this, zoom] {
      view_->SetZoom(zoom->currentData().toInt());
      if (settings_) settings_->setValue(kZoomKey, zoom->currentData());
    });
    bar_->addSpacing(fontMetrics().height());
    AddPrompted("&Zoom", zoom);
  }

  void AddCommands() {
    QLabel* target = NewLabel(preview_.print_target.empty() ? "" : "Se imprime en " + preview_.print_target);
    target->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long target name is cut off instead of widening the window; the stretch below pushes the
    // commands to the right.
    target->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar_->addWidget(target, 1);
    AddCommand("?Imprimir", "&Imprimir", "Aceptar.ICO", [this] { prints_ = true; });
    if (preview_.on_export) AddCommand("?Exportacion", "&Exportacion", "Guardar.ico", [this] { Export(); });
    AddCommand("?Close", "&Salir", "Exits.ico", [this] { prints_ = false; });
  }

  void AddCommand(const char* name, const char* text, const char* icon, std::function<void()> action) {
    QPushButton* button = NewButton(text, icon);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, [this, action] { Post(action); });
    bar_->addWidget(button);
  }

  void AddPrompted(const char* text, QWidget* widget) {
    QLabel* prompt = NewLabel(text);
    prompt->setBuddy(widget);
    bar_->addWidget(prompt);
    bar_->addWidget(widget);
  }

  int last_page() const { return preview_.pages.count(); }
  // Needs at least one page, since clamp requires that its lower bound not exceed the upper one.
  int Nearest(int page) const { return std::clamp(page, 1, last_page()); }

  // Pages count from 1 here and from 0 in Load. A target that clamps to the current page does
  // nothing, and a turn button that would do nothing is disabled: on page 1, one back gives 0,
  // which clamps to 1 again.
  void GoTo(int page) {
    if (Nearest(page) == page_) return;
    page_ = Nearest(page);
    view_->ShowPage(preview_.pages.Load(page_ - 1));
    page_box_->setValue(page_);
    for (const auto& [button, pages] : turns_) button->setEnabled(Nearest(page_ + pages) != page_);
  }

  void ScrollOn(int direction) {
    // Without this, scrolling up on the first page would jump to its foot although no page was
    // turned.
    if (Nearest(page_ + direction) == page_) return;
    GoTo(page_ + direction);
    if (direction < 0) view_->ScrollToFoot();
  }

  // The pages outlive an export that fails, so the user can try another place.
  void Export() const {
    try {
      preview_.on_export();
    } catch (const Failure& failure) {
      ShowFailure(failure);
    }
  }

  // Escape and the close box answer no through prints_, so that Run ends in the same way as for a
  // command.
  void reject() override {
    Post([this] { prints_ = false; });
  }

  // Must outlive the dialog, and stay declared ahead of view_, whose initializer reads it.
  const PrintPreviewClass& preview_;
  // Empty when the preview names no settings; the zoom is then not remembered.
  std::optional<QSettings> settings_;
  QHBoxLayout* const bar_ = new QHBoxLayout;
  QSpinBox* const page_box_ = new QSpinBox;
  PageView* const view_ = new PageView(preview_.pages.sheet());
  std::vector<std::pair<QToolButton*, int>> turns_;
  int page_ = 0;  ///< From 1.
  std::optional<bool> prints_;
};

}  // namespace

bool RunPreviewDialog(const PrintPreviewClass& preview) { return PreviewDialog(preview).AskToPrint(); }

}  // namespace talverin
