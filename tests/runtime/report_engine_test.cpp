/*
 * Prints bands through a ReportEngine into a PageSpool and compares the texts of each page in the
 * order of their marks. The fixture's Pages runs the printing, finishes the engine and loads the
 * pages back. Tests change the shared layout before they call Pages, because the engine is built
 * from it there.
 */
#include "platform/runtime/report_engine.h"

#include <gmock/gmock.h>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

using testing::ElementsAre;

constexpr Span kColumn{0, 1000};

// A band of that many tall rows; a page has room for its header, its footer and four of them.
Band Tall(Source text, int rows = 1) {
  // Repeats one row, so the height of a band is set by its count of rows alone.
  return Band(std::vector<Row>(rows, Row{Show(std::move(text), "s", kColumn)}.SpaceAbove(2000)));
}

Band Short(Source text) { return {Row{Show(std::move(text), "s", kColumn)}}; }

class Engine : public testing::Test {
 protected:
  // Each page's texts, joined by blanks.
  std::vector<std::string> Pages(const std::function<void(ReportEngine&)>& print) {
    PageSpool spool({});
    ReportEngine engine(layout, spool);
    print(engine);
    // Finish comes before the spool is read: it prints what is still held back, such as a last
    // heading without a line, and a page even when no band was printed.
    engine.Finish();
    std::vector<std::string> pages;
    for (int index = 0; index < spool.count(); ++index) {
      const Page page = spool.Load(index);
      std::vector<std::string> texts;
      for (const Mark& mark : page.marks) texts.emplace_back(page.TextOf(mark));
      pages.push_back(Join(texts, " "));
    }
    return pages;
  }

  Layout layout{.page_header = Short("H")};
};

TEST_F(Engine, BreaksPages) {
  struct Case {
    const char* what;
    std::vector<Band> bands;
    std::vector<std::string> pages;
  };
  // Room is four tall rows. After three "a" rows a heading T would still fit, but its line b would
  // not, so both move to the next page. At most six headings wait: a seventh sends "1" out at
  // once, onto the first page, where a short row still fits.
  const Case cases[] = {
      {"nothing printed", {}, {"H"}},
      {"a full page", {Tall("a", 4)}, {"H a a a a"}},
      {"a band is not split", {Tall("a", 3), Tall("b", 2)}, {"H a a a", "H b b"}},
      {"a heading goes with its line", {Tall("a", 3), Tall("T").Heading(), Tall("b")}, {"H a a a", "H T b"}},
      {"a last heading still prints", {Tall("a"), Tall("T").Heading()}, {"H a T"}},
      {"no empty first page", {Tall("a").PageBefore(), Tall("b").PageBefore()}, {"H a", "H b"}},
      {"no empty last page", {Tall("a").PageAfter(), Tall("b").PageAfter()}, {"H a", "H b"}},
      {"an empty band breaks too", {Tall("a"), Band().PageAfter(), Tall("b")}, {"H a", "H b"}},
      {"a blank row takes no room", {Tall("a", 4), Tall("")}, {"H a a a a"}},
      {"a band taller than a page starts one and goes on over the next, row by row",
       {Tall("a"), Tall("b", 6)},
       {"H a", "H b b b b", "H b b"}},
      {"six headings wait for their line",
       {Tall("a", 4), Short("1").Heading(), Short("2").Heading(), Short("3").Heading(), Short("4").Heading(),
        Short("5").Heading(), Short("6").Heading(), Tall("b")},
       {"H a a a a", "H 1 2 3 4 5 6 b"}},
      {"a seventh lets the first go",
       {Tall("a", 4), Short("1").Heading(), Short("2").Heading(), Short("3").Heading(), Short("4").Heading(),
        Short("5").Heading(), Short("6").Heading(), Short("7").Heading(), Tall("b")},
       {"H a a a a 1", "H 2 3 4 5 6 7 b"}}};
  for (const Case& test : cases) {
    const auto print_bands = [&](ReportEngine& engine) {
      for (const Band& band : test.bands) engine.Print(band);
    };
    EXPECT_EQ(Pages(print_bands), test.pages) << test.what;
  }
}

TEST_F(Engine, FootersShowTheirOwnGroupAndTheGrandTotalComesLast) {
  std::string type, document;
  Amount value;
  Tally of_type(value), of_all(value);
  // Outer group first. A new type also closes the document inside it: document stays "2" from the
  // third row to the fourth, yet "2]" and "[2" are printed around the change from A to B. Listing
  // of_type with its group restarts it, so B shows 4.00 and not 5.23.
  layout.breaks = {{type, Short(Phrase({"<", type})), Short(Phrase({type, "=", of_type.sum, ">"})), {&of_type}},
                   {document, Short(Phrase({"[", document})), Short(Phrase({document, "]"}))}};
  const Band line = Short("-").Tallies({&of_type, &of_all});

  const auto print = [&](ReportEngine& engine) {
    for (const auto& row : {std::tuple("A", "1", 100), {"A", "1", 20}, {"A", "2", 3}, {"B", "2", 400}}) {
      type = std::get<0>(row);
      document = std::get<1>(row);
      // The variables already hold the new row when Print notices the change, yet the footers must
      // show the old group: A sums 100 + 20 + 3 cents, printed as 1.23.
      value = Amount::FromCents(std::get<2>(row));
      engine.Print(line);
    }
    // Inside(0) places the band outside both groups, so their footers are printed before the grand
    // total.
    engine.Print(Short(of_all.sum).Inside(0));
  };
  EXPECT_THAT(Pages(print), ElementsAre("H <A [1 - - 1] [2 - 2] A=1.23> <B [2 - 2] B=4.00> 5.23"));
}

TEST_F(Engine, APageHeaderShowsTheValuesOfTheHeadingThatOpensThePage) {
  std::string account = "1";
  layout.page_header = Short(account);
  const auto print = [&](ReportEngine& engine) {
    engine.Print(Short("T").Heading());
    // The heading is still waiting when the account changes. The page header must keep "1", the
    // value at the time of the heading, although the page is only printed with the line that
    // follows.
    account = "11";
    engine.Print(Short("a"));
  };
  EXPECT_THAT(Pages(print), ElementsAre("1 T a"));
}

TEST_F(Engine, APageFooterCountsOnlyTheLinesUpToItsPage) {
  Tally lines;
  layout.page_footer = Short(lines.count);
  const Band line = Tall("-").Tallies({&lines});
  const auto print = [&](ReportEngine& engine) {
    // The fifth line causes the page break, so it must not be counted before the first footer is
    // printed: that one shows 4 and the next 5.
    for (int count = 0; count < 5; ++count) engine.Print(line);
  };
  EXPECT_THAT(Pages(print), ElementsAre("H - - - - 4", "H - 5"));
}

}  // namespace
}  // namespace talverin
