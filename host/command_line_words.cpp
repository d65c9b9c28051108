/*
 * Gives the library's help Spanish labels, groups and layout, and its refusals Spanish wording.
 * SpeakSpanish hands one formatter to the program and to each command below it. The validators
 * answer an empty string for a value they accept and a Spanish message for one they refuse, which
 * InOurWords passes on untouched while it rewrites the library's own messages.
 */
#include "host/command_line_words.h"

#include <charconv>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

class SpanishHelp : public CLI::Formatter {
 public:
  static constexpr int kNameColumn = 32;

  SpanishHelp() {
    for (const auto& [english, spanish] : {std::pair{"Usage", "Uso"},
                                           {"OPTIONS", "OPCIONES"},
                                           {"SUBCOMMAND", "ORDEN"},
                                           {"Positionals", "Argumentos"},
                                           {"REQUIRED", "OBLIGATORIO"},
                                           {"TEXT", "TEXTO"},
                                           {"INT", "NÚMERO"}}) {
      label(english, spanish);
    }
    column_width(kNameColumn);
  }

  // The library pads by bytes, and may leave no blank before the description.
  std::string make_option(const CLI::Option* option, bool is_positional) const override {
    constexpr int kLeastGap = 2;
    const std::string name = "  " + make_option_name(option, is_positional) + make_option_opts(option);
    const int length = Length(name);
    // A name of length 30 gets a gap of 2 and its description on the same line; at 31 the
    // description moves to the next line, indented by 32.
    const std::string gap = length + kLeastGap <= kNameColumn ? std::string(kNameColumn - length, ' ')
                                                              : "\n" + std::string(kNameColumn, ' ');
    return name + gap + make_option_desc(option) + "\n";
  }
};

void SpeakSpanish(CLI::App& command, const std::shared_ptr<SpanishHelp>& help) {
  command.formatter(help);
  for (CLI::Option* option : command.get_options()) option->group("Opciones");
  // A command takes over its parent's formatter when it is added, so one set on the program
  // afterwards has to be handed down to each.
  for (CLI::App* subcommand : command.get_subcommands({})) {
    subcommand->group("Órdenes");
    SpeakSpanish(*subcommand, help);
  }
}

}  // namespace

void SpeakSpanish(CLI::App& program) { SpeakSpanish(program, std::make_shared<SpanishHelp>()); }

CLI::Validator OneOf(std::vector<std::string> choices) {
  // Joined before `choices` is moved into the lambda.
  const std::string listed = Join(choices, ", ");
  return CLI::Validator(
      [choices = std::move(choices), listed](std::string& value) {
        for (const std::string& choice : choices) {
          if (SameText(choice, value)) {
            // The value is changed in place, so the option stores the listed spelling: \"disco\"
            // becomes \"Disco\".
            value = choice;
            return std::string();
          }
        }
        return "«" + Quotable(value) + "» no es ninguno de " + listed;
      },
      "");
}

CLI::Validator Between(int least, int most) {
  return CLI::Validator(
      [least, most](const std::string& value) {
        int number = 0;
        const char* const end = value.data() + value.size();
        const auto [stop, failure] = std::from_chars(value.data(), end, number);
        // \"12x\" is refused because reading stops before the x, and a number too large for an int
        // because from_chars reports a failure.
        if (failure == std::errc() && stop == end && number >= least && number <= most) return std::string();
        return "«" + Quotable(value) + "» no es un número de " + std::to_string(least) + " a " +
               std::to_string(most);
      },
      "");
}

std::string InOurWords(const CLI::ParseError& refusal) {
  // Each refusal starts with the name of the option refused; after it, the validators' refusals are already
  // ours, and the others are told apart by the library's wording.
  const std::string said = refusal.what();
  // Ends at the first colon or blank, whichever comes first, so \"--db is required\" gives
  // \"--db\".
  const std::string option = said.substr(0, said.find_first_of(": "));
  if (dynamic_cast<const CLI::ValidationError*>(&refusal)) return said;
  if (dynamic_cast<const CLI::RequiredError*>(&refusal)) return "Falta " + option;
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&refusal)) {
    // This rests on the library's English text: if the phrase changed, a repeated option would be
    // reported as one without a value.
    return said.find(" At Most ") != said.npos ? option + " se da una sola vez" : option + " espera un valor";
  }
  return "La línea de órdenes no se entiende";
}

}  // namespace talverin
