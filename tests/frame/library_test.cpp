#include "frame/library.h"

#include <gmock/gmock.h>

#include "platform/services/siblings.h"

namespace talverin {
namespace {

TEST(Library, StartsAndStopsItsSiblingsOnceWithWhatTheHostGave) {
  static ErrorClass errors;
  INIClass late_settings{"otro.ini"};
  VORB2_INIT(&errors, nullptr);
  VORB2_INIT(nullptr, &late_settings);
  VORB2_KILL();
  VORB2_KILL();

  EXPECT_EQ(ActiveErrorManager, &errors);
  EXPECT_EQ(ActiveIniManager->file_name, "VORB2.INI");
  std::vector<SiblingCall> starts, stops;
  for (const std::string sibling : {"GRUV", "KW77", "PLIX0", "PLIX1", "PLIXC", "DWEN0"}) {
    starts.push_back({sibling + ":INIT", &errors, nullptr});
    stops.push_back({sibling + ":KILL"});
  }
  starts.insert(starts.end(), stops.begin(), stops.end());
  EXPECT_EQ(SiblingCalls(), starts);
}

}  // namespace
}  // namespace talverin
