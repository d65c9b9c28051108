/*
 * Finds the known names closest to a mistyped word and phrases them as a Spanish question. Both
 * sides are put in upper case and split into characters, then compared by edit distance, and names
 * too far off are dropped. SuggestionOf chains the search and the phrasing, and yields an empty
 * string when nothing is near.
 */
#include "host/nearest_names.h"

#include <algorithm>
#include <map>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::size_t kMostSuggested = 3;

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  // Cuts by whole characters rather than bytes, so that a wrong accented letter counts as one
  // change.
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t size = BytesOfFirst(rest, 1);
    characters.emplace_back(rest.substr(0, size));
    rest.remove_prefix(size);
  }
  return characters;
}

// Changes, insertions, deletions and swaps of two neighbours, each of one character.
int EditDistance(const std::vector<std::string>& from, const std::vector<std::string>& to) {
  // cost[line][column] is the least number of changes from the first `line` characters of one to
  // the first `column` of the other. Against an empty beginning that is the length itself, which
  // fills the edges.
  std::vector<std::vector<int>> cost(from.size() + 1, std::vector<int>(to.size() + 1));
  for (std::size_t line = 0; line <= from.size(); ++line) cost[line][0] = static_cast<int>(line);
  for (std::size_t column = 0; column <= to.size(); ++column) cost[0][column] = static_cast<int>(column);
  for (std::size_t line = 1; line <= from.size(); ++line) {
    for (std::size_t column = 1; column <= to.size(); ++column) {
      const bool same = from[line - 1] == to[column - 1];
      int& here = cost[line][column];
      here = std::min(
          {cost[line - 1][column - 1] + !same, cost[line - 1][column] + 1, cost[line][column - 1] + 1});
      // "GLO" and "GOL" differ by one swap: at the last cell the final two letters match
      // crosswise, so the cost is cost[1][1] + 1 = 1 instead of 2.
      const bool swapped =
          line > 1 && column > 1 && from[line - 1] == to[column - 2] && from[line - 2] == to[column - 1];
      if (swapped) here = std::min(here, cost[line - 2][column - 2] + 1);
    }
  }
  return cost.back().back();
}

// A program's prefix, as "Vorb2:", is the part of a name most often left out.
std::string_view WithoutPrefix(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view word, const std::vector<std::string>& names) {
  const std::vector<std::string> typed = Characters(Upper(word));
  const bool has_prefix = word.find(':') != word.npos;
  // Allows one change for every three characters typed, and at least one: 5 characters allow 1, 6
  // allow 2.
  const int most_changes = std::max<int>(1, static_cast<int>(typed.size()) / 3);
  // Sorted by changes; names with equal counts keep the order in which they were given.
  std::multimap<int, std::string> near;
  for (const std::string& name : names) {
    // The prefix is ignored only when the word has none; the name suggested is still the full one.
    const std::vector<std::string> candidate = Characters(Upper(has_prefix ? name : WithoutPrefix(name)));
    const auto longer = std::max(typed.size(), candidate.size()),
               shorter = std::min(typed.size(), candidate.size());
    // The distance is at least the difference in length, so such a name can be dropped without
    // filling the table.
    if (longer - shorter > static_cast<std::size_t>(most_changes)) continue;
    const int changes = EditDistance(typed, candidate);
    if (changes <= most_changes) near.emplace(changes, name);
  }
  std::vector<std::string> nearest;
  for (auto name = near.begin(); name != near.end() && nearest.size() < kMostSuggested; ++name) {
    // Keeps only names within one change of the best: of distances 1, 2 and 3, the last is
    // dropped.
    if (name->first > near.begin()->first + 1) break;
    nearest.push_back(name->second);
  }
  return nearest;
}

std::string Alternatives(std::vector<std::string> names) {
  // No names give an empty string, and a single one stands without "o".
  if (names.size() < 2) return Join(names, "");
  const std::string last = names.back();
  names.pop_back();
  return Join(names, ", ") + " o " + last;
}

std::string Suggesting(const std::vector<std::string>& names) {
  return names.empty() ? "" : "; ¿quiso decir " + Alternatives(names) + "?";
}

std::string SuggestionOf(std::string_view word, const std::vector<std::string>& names) {
  return Suggesting(NearestNames(word, names));
}

}  // namespace talverin
