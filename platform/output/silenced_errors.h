#pragma once

namespace talverin {

/// While it lives, what the libraries print on standard error goes nowhere. Some print their own failures
/// there, in English and naming our hidden files, before they return them; the user hears of them from us
/// instead.
class SilencedErrors {
 public:
  SilencedErrors();
  SilencedErrors(const SilencedErrors&) = delete;
  SilencedErrors& operator=(const SilencedErrors&) = delete;
  ~SilencedErrors();

 private:
  int saved_;
};

}  // namespace talverin
