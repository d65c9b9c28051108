/*
 * Checks the values that reports print and forms read: texts counted in characters, amounts held
 * in whole cents, and pictures that format and read them. Rounding goes half away from zero, and
 * what cannot be held or read is refused by a Failure or a false result. The picture tests build
 * on the amount and text functions tested before them.
 */
#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

Amount Pesos(const char* text) { return Amount::Parse(text).value(); }

TEST(Text, CountsCharactersAndKnowsSpanishCapitals) {
  EXPECT_EQ(Upper("pingüino ñandú áéíó ß"), "PINGÜINO ÑANDÚ ÁÉÍÓ ß");
  EXPECT_TRUE(SameText("Año  ", "AÑO"));
  EXPECT_EQ(Length("Año"), 3);
  // The text has 36 characters but 40 bytes in UTF-8, as each of its four accented letters takes
  // two.
  EXPECT_EQ(Length("Cañón de Chicamocha, año 2024: señal"), 36);
  EXPECT_EQ(Length("ÑÑÑÑÑÑÑÑÑ"), 9);
  EXPECT_EQ(Left("Ñandú", 2), "Ña");
  // Positions start at 1, and a length that runs past the end takes what is left.
  EXPECT_EQ(Substring("Ñandú", 4, 9), "dú");
}

// What a value from the books or the command line may hold never reaches a terminal as a command.
TEST(Text, ShowsOthersTextInAMessageEscapedAndCutToAReadableLength) {
  // A lone \x9B is not valid UTF-8, and \xC2\x9B encodes a control character; both appear as
  // escaped bytes. The literal is split before "2J" because a hex escape would swallow the 2. A
  // cut text has at most 59 characters before the ellipsis, and no escape is divided: 29 line
  // breaks give 58, and a thirtieth would make 60.
  const std::pair<std::string, std::string> quoted[] = {
      {"Cañón", "Cañón"},
      {"rojo\x1B[31m\x9B\xC2\x9B"
       "2J",
       "rojo\\x1B[31m\\x9B\\xC2\\x9B2J"},
      {"dos\r\nlíneas\tcon\x7F", "dos\\r\\nlíneas\\tcon\\x7F"},
      {"\xC3", "\\xC3"},
      {std::string(100, 'n'), std::string(59, 'n') + "…"},
      {std::string(100, '\n'), Replace(std::string(29, '.'), ".", "\\n") + "…"},
  };
  for (const auto& [text, shown] : quoted) EXPECT_EQ(Quotable(text), shown) << text;

  // Unlike Quotable, Readable keeps line breaks, including \r\n, but escapes a carriage return
  // that stands alone. Only the overlong word is cut, to 99 characters and an ellipsis, so the
  // sentence around it survives.
  const std::pair<std::string, std::string> messages[] = {
      {"Ya existe a.pdf\n¿Desea reemplazarlo?\r\n", "Ya existe a.pdf\n¿Desea reemplazarlo?\r\n"},
      {"Valor \x1B]0;título\x07 y \r", "Valor \\x1B]0;título\\x07 y \\r"},
      {"La compañía " + std::string(120'000, '7') + " no existe",
       "La compañía " + std::string(99, '7') + "… no existe"},
  };
  for (const auto& [message, shown] : messages) EXPECT_EQ(Readable(message), shown) << message;
}

TEST(Amount, RoundsHalfAwayFromZeroByTheDecimalText) {
  // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
  // 1.00; its decimal text gives 1.01. A negative value that rounds to zero loses its sign.
  const std::pair<double, const char*> cases[] = {{1.005, "1.01"},
                                                  {-1.005, "-1.01"},
                                                  {2.675, "2.68"},
                                                  {0.1 + 0.2, "0.30"},
                                                  {1e-9, "0.00"},
                                                  {-0.004, "0.00"},
                                                  {0.995, "1.00"},
                                                  {-1'234'567.89, "-1234567.89"},
                                                  {-0.6, "-0.60"},
                                                  {9'999'999'999'999.99, "9999999999999.99"},
                                                  {5e16, "50000000000000000.00"}};
  for (const auto& [stored, text] : cases) EXPECT_EQ(Amount::FromDouble(stored).ToText(), text);
  // 35 percent of 0.10 is 0.035, a half cent that goes up to 0.04, and down to -0.04 when
  // negative.
  EXPECT_EQ(Pesos("0.10").Percent(35), Pesos("0.04"));
  EXPECT_EQ(Pesos("-0.10").Percent(35), Pesos("-0.04"));
}

TEST(Amount, RefusesWhatItCannotHoldExactly) {
  EXPECT_THROW(Amount::FromDouble(1e300), Failure);
  // Each amount is 9e18 cents and fits in 64 bits; their sum does not, and must throw instead of
  // wrapping around.
  EXPECT_THROW(Pesos("90000000000000000") + Pesos("90000000000000000"), Failure);
}

TEST(Amount, HalfAPesoIsNoLongerZero) {
  EXPECT_TRUE(Pesos("-0.49").RoundsToZero());
  EXPECT_FALSE(Pesos("0.50").RoundsToZero());
  EXPECT_FALSE(Pesos("-0.50").RoundsToZero());
}

TEST(Amount, RoundsToPesosHalfAwayFromZeroAndDropsCentsForWholePesos) {
  // Each case has the amount, its rounded pesos and its whole pesos. WholePesos cuts towards zero,
  // so 1234.50 rounds to 1235 but has 1234 whole pesos.
  const std::tuple<const char*, const char*, std::int64_t> cases[] = {{"1234.49", "1234.00", 1234},
                                                                      {"1234.50", "1235.00", 1234},
                                                                      {"-1234.50", "-1235.00", -1234},
                                                                      {"-1234.99", "-1235.00", -1234},
                                                                      {"-0.49", "0.00", 0}};
  for (const auto& [amount, rounded, whole] : cases) {
    EXPECT_EQ(Pesos(amount).RoundedToPesos().ToText(), rounded) << amount;
    EXPECT_EQ(Pesos(amount).WholePesos(), whole) << amount;
  }
  // The extremes end in 07 and 08 cents, so both round towards zero and stay in range. Adding half
  // a peso before dividing would overflow here.
  EXPECT_EQ(Amount::FromCents(INT64_MAX).RoundedToPesos().cents(), INT64_MAX / 100 * 100);
  EXPECT_EQ(Amount::FromCents(INT64_MIN).RoundedToPesos().cents(), INT64_MIN / 100 * 100);
}

TEST(Amount, SaysWhatPartOfAWholeItIs) {
  EXPECT_DOUBLE_EQ(Pesos("25").PercentOf(Pesos("200")), 12.5);
  EXPECT_DOUBLE_EQ(Pesos("-50").PercentOf(Pesos("200")), -25);
  // A share of a zero total is 0, not a division by zero.
  EXPECT_DOUBLE_EQ(Pesos("50").PercentOf(Amount()), 0);
}

TEST(Picture, Prints) {
  const Date leap_day = Date::From(2024, 2, 29);
  // With a leading zero in the width, the sign takes one of the places and nothing is grouped:
  // -1234.5 under n015.2 fills exactly 15 characters. A number too wide for its picture is printed
  // in full, never cut, while s3 does cut a text. A trailing B leaves zero blank.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"s3", "Añejo", "Añe"},
      {"s20", "dos\nlíneas\f ", "dos líneas"},
      {"n18.2", Pesos("-1234.5"), "-1,234.50"},
      {"n(18.2)", Pesos("-1234.5"), "(1,234.50)"},
      {"n(21)", Pesos("-1234.5"), "(1,235)"},
      {"n(21)", Pesos("-0.49"), "0"},
      {"n015.2", Pesos("1234.5"), "000000001234.50"},
      {"n015.2", Pesos("-1234.5"), "-00000001234.50"},
      {"n015.2", Pesos("-1234567890123.45"), "-1234567890123.45"},
      {"n7.2", Pesos("999999.99"), "999,999.99"},
      {"n06", "12", "000012"},
      {"n06", "1234567", "1234567"},
      {"n-14", 12345, "12345"},
      {"n17.4", 0.12345, "0.1235"},
      {"n18.2", -0.001, "0.00"},
      {"N21.2B", Amount(), ""},
      {"@d6.", leap_day, "29.02.2024"},
      {"D10", leap_day, "2024/02/29"},
      {"D10.", leap_day, "2024.02.29"},
      {"d6.", Date(), ""},
      {"t4.", 14 * 3600 + 5 * 60 + 9, "14.05.09"}};
  for (const auto& [picture, value, printed] : cases)
    EXPECT_EQ(Picture(picture).Format(value), printed) << picture;
}

// Amounts and whole numbers print straight from their digits; they must come out as their statement text does.
TEST(Picture, PrintsANumberAsItsTextWouldPrint) {
  const char* const pictures[] = {"n18.2", "n-18.2", "n(18.2)", "n(21)",  "n15",    "n015.2", "n06",
                                  "n3",    "n18.1",  "n17.4",   "n18.2B", "n(21)b", "n30.21", "n40.30"};
  // The last number is written as a subtraction because 2147483648 does not fit in an int. It also
  // has no positive counterpart there, so negating it to get its digits would overflow.
  const Value numbers[] = {Amount(),
                           Pesos("0.05"),
                           Pesos("-0.05"),
                           Pesos("0.49"),
                           Pesos("-0.5"),
                           Pesos("-1234.55"),
                           Pesos("999.95"),
                           Pesos("-999.95"),
                           Pesos("1234567.89"),
                           Pesos("-90000000000000000.00"),
                           0,
                           7,
                           -12,
                           1234567,
                           2147483647,
                           -2147483647 - 1};
  for (const char* picture : pictures) {
    for (const Value& number : numbers) {
      EXPECT_EQ(Picture(picture).Format(number), Picture(picture).Format(ToText(number)))
          << picture << " " << ToText(number);
    }
  }
}

TEST(Picture, AppendsAfterWhatIsPrinted) {
  std::string printed = "x ";
  Picture("n(18.2)").AppendFormatted(Pesos("-1234.5"), printed);
  // Trailing white space is dropped from the appended text only; the blank after "x" that was
  // there before stays.
  Picture("s5").AppendFormattedText("año\t  \n ", printed);
  Picture("s").AppendFormattedText("   ", printed);
  Picture("n06").AppendFormattedText("12", printed);
  EXPECT_EQ(printed, "x (1,234.50)año000012");
}

TEST(Picture, ReadsOnlyWhatFits) {
  std::string text = "kept";
  int number = 7;
  Date date;
  EXPECT_FALSE(Picture("s4").Read("20245", text));
  EXPECT_FALSE(Picture("n-14").Read("12x", text));
  for (const char* typed : {"1000", "1.5", "4 OR 1", "-"})
    EXPECT_FALSE(Picture("n3").Read(typed, number)) << typed;
  for (const char* typed : {"2023-02-29", "29.02.24", "hoy"})
    EXPECT_FALSE(Picture("d6.").Read(typed, date)) << typed;
  // One check after all the refused readings shows that none of them touched its target.
  EXPECT_EQ(std::tie(text, number, date), std::tuple("kept", 7, Date()));

  EXPECT_TRUE(Picture("s4").Read("ÑÁÉÍ ", text));
  for (const char* typed : {"2024-02-29", "29.02.2024", "29/2/2024"}) {
    // The date is emptied before each reading, so a result left by the previous spelling cannot
    // pass for this one.
    EXPECT_TRUE(Picture("d6.").Read(typed, date = {}));
    EXPECT_EQ(date.ToText(), "20240229") << typed;
  }
}

TEST(Picture, ATextUnderAZeroFilledPictureIsKeptAsItPrintsAndWithinItsBounds) {
  const Picture month = Picture("n02").Within(1, 13, "un mes");
  // The text is stored with its zeros, "2" as "02". Empty input is accepted although bounds are
  // set, and stays empty.
  const std::pair<const char*, const char*> taken[] = {
      {"2", "02"}, {"02", "02"}, {" 7 ", "07"}, {"13", "13"}, {"", ""}};
  for (const auto& [typed, kept] : taken) {
    std::string text = "x";
    EXPECT_TRUE(month.Read(typed, text)) << typed;
    EXPECT_EQ(text, kept) << typed;
  }
  std::string text = "05";
  // "002" is refused although its number is within the bounds, because it has more digits than the
  // picture.
  for (const char* typed : {"0", "00", "14", "1x", "002", "-1", "2.0", "+2"}) {
    EXPECT_FALSE(month.Read(typed, text)) << typed;
  }
  EXPECT_EQ(text, "05");
  EXPECT_EQ(month.Hint(), "Escriba un mes del 1 al 13");
  int number = 0;
  EXPECT_TRUE(Picture("n02").Read("7", number));
  EXPECT_EQ(number, 7);
  EXPECT_THROW(Picture("n5.2").Within(1, 2, "un precio"), Failure);
}

TEST(Picture, RefusesATextThatIsNone) {
  // Braces are needed below: Picture(text) as a statement would declare a variable called text
  // instead of building a picture from this one.
  for (const char* text : {"", "x1", "n", "n(5.2", "n2.9", "d7", "s1x", "n9999999"}) {
    EXPECT_THROW(Picture{text}, Failure) << text;
  }
}

}  // namespace
}  // namespace talverin
