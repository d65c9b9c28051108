#include "frame/skeletons/progress_meter.h"

#include <algorithm>
#include <utility>

namespace talverin {

void ProgressMeter::Open(const ProgressWindow& window) {
  window_ = screen().OpenProgress(window);
  next_repaint_ = {};
}

void ProgressMeter::Expect(int rows) {
  total_ = rows;
  done_ = 0;
}

void ProgressMeter::Service() {
  const auto now = std::chrono::steady_clock::now();
  if (now < next_repaint_) return;
  next_repaint_ = now + std::chrono::milliseconds(50);
  const long long percent = total_ > 0 ? std::min(done_ * 100 / total_, 100LL) : 0;
  if (!window_->Show(static_cast<int>(percent), item_)) throw ReportCancelled{};
}

PageProgress ProgressMeter::Steps(std::string what) {
  return [this, what = std::move(what)](int done, int total) {
    total_ = total;
    done_ = done;
    item_ = what + " " + std::to_string(done + 1) + " de " + std::to_string(total);
    Service();
  };
}

}  // namespace talverin
