/*
 * The first start settles the error manager and the settings, with VORB2.INI where none are given,
 * and a later start changes neither.
 */
#include "frame/library.h"

#include <gmock/gmock.h>

namespace talverin {
namespace {

TEST(Library, StartsOnceWithWhatTheHostGave) {
  static ErrorClass errors;
  INIClass late_settings{"otro.ini"};
  VORB2_INIT(&errors, nullptr);
  VORB2_INIT(nullptr, &late_settings);

  EXPECT_EQ(ActiveErrorManager, &errors);
  EXPECT_EQ(ActiveIniManager->file_name, "VORB2.INI");
}

}  // namespace
}  // namespace talverin
