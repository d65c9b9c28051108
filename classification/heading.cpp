#include "classification/heading.h"

#include "classification/descriptions.h"
#include "frame/dimensions.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

const Dimension* DimensionThatHeads(const SAC& row, const QCL& chosen) {
  const Dimension* dimension = FindDimension(chosen.CLASIFICA);
  return dimension && dimension->caption && !IsBlank(row.*dimension->balance) ? dimension : nullptr;
}

}  // namespace

ClassificationHeading BuildClassificationHeading(const SAC& row, const char* department_caption) {
  std::string text;
  for (const QCL& chosen : glo.QCL.Chosen()) {
    const Dimension* dimension = DimensionThatHeads(row, chosen);
    if (!dimension) continue;
    const std::string& code = row.*dimension->balance;
    const bool own_caption = department_caption && dimension->balance == &SAC::DPTO;
    text = Clip(text + (own_caption ? department_caption : dimension->caption) + Clip(code) + "  " +
                FetchReferenceDescription(chosen.CLASIFICA, code));
  }
  return {ClassificationKey(row), text};
}

std::string ClassificationKey(const SAC& row) {
  std::string key;
  for (const QCL& chosen : glo.QCL.Chosen()) {
    if (const Dimension* dimension = DimensionThatHeads(row, chosen))
      key += "," + Clip(row.*dimension->balance);
  }
  return key;
}

}  // namespace talverin
