#include "frame/skeletons/progress_meter.h"

#include <algorithm>
#include <utility>

namespace talverin {

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at the clock at most this many calls go by, and only while they come this close together,
// so that a repaint or a cancel is never held back by more than a few lines.
constexpr int kMostCallsBetweenLooks = 16;
constexpr auto kCloseTogether = std::chrono::milliseconds(1);
constexpr auto kBetweenRepaints = std::chrono::milliseconds(50);

}  // namespace

void ProgressMeter::Open(const ProgressWindow& window) {
  window_ = screen().OpenProgress(window);
  next_repaint_ = {};
  calls_between_looks_ = 1;
  calls_until_look_ = 0;
}

void ProgressMeter::Expect(int rows) {
  total_ = rows;
  done_ = 0;
}

void ProgressMeter::Service() {
  if (--calls_until_look_ > 0) return;
  const Clock::time_point now = Clock::now();
  const bool close_together = now - last_look_ < kCloseTogether;
  calls_between_looks_ = close_together ? std::min(2 * calls_between_looks_, kMostCallsBetweenLooks) : 1;
  calls_until_look_ = calls_between_looks_;
  last_look_ = now;
  if (now < next_repaint_) return;
  next_repaint_ = now + kBetweenRepaints;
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
