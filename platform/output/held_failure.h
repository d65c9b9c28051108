#pragma once

#include <exception>

namespace talverin {

/// No exception may cross a library that calls us back, so it waits here until the library has returned.
class HeldFailure {
 public:
  /// Does the work unless some has failed already. False once any has.
  template <class Work>
  bool Try(const Work& work) noexcept {
    try {
      if (!failure_) work();
    } catch (...) {
      failure_ = std::current_exception();
    }
    return !failure_;
  }

  void Rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace talverin
