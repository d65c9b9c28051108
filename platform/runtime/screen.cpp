/*
 * Routes messages to the one screen that the host has lent. The free functions build a MessageBox
 * and pass it to Screen::Ask, which makes the text readable before the screen's own Answer shows
 * it.
 */
#include "platform/runtime/screen.h"

#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Borrowed, not owned: the host must keep it alive, and screen() dereferences it without a check.
Screen* screen_in_use = nullptr;

void ShowStopPrompt(std::string text, bool is_failure) {
  // The index of the first button below, so the two must change together. Escape presses the last
  // one and goes on.
  constexpr int kEndProgram = 0;
  const MessageBox prompt{.text = std::move(text),
                          .caption = ErrorClass().GetProcedureName(),
                          .icon = is_failure ? MessageBox::Icon::Error : MessageBox::Icon::Exclamation,
                          .buttons = {"&Terminar el programa", "&Continuar"},
                          .is_failure = is_failure};
  if (screen().Ask(prompt) == kEndProgram) throw ProgramEnd{};
}

}  // namespace

int Screen::Ask(const MessageBox& box) {
  MessageBox readable = box;
  readable.text = Readable(box.text);
  readable.caption = Readable(box.caption);
  return Answer(readable);
}

void UseScreen(Screen* lent) { screen_in_use = lent; }

Screen& screen() { return *screen_in_use; }

void Notify(std::string text, std::string caption, MessageBox::Icon icon) {
  screen().Ask({.text = std::move(text), .caption = std::move(caption), .icon = icon});
}

void ShowFailure(std::string text, std::string caption, MessageBox::Icon icon) {
  // The flag is set whatever the icon, so an unattended run ends even on an Information box.
  screen().Ask({.text = std::move(text), .caption = std::move(caption), .icon = icon, .is_failure = true});
}

void ShowFailure(const Failure& failure) { ShowFailure(failure.what(), "", MessageBox::Icon::Error); }

void Stop(std::string text) { ShowStopPrompt(std::move(text), true); }

void Pause(std::string text) { ShowStopPrompt(std::move(text), false); }

}  // namespace talverin
