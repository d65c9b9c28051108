/*
 * Gathers a balance row's codes for the chosen dimensions into a break key and a caption line, in
 * the order of the choice. The full heading and the bare key pass each dimension through the same
 * test, so the plain heading's key and ClassificationKey agree for the same row. The variant with
 * the third party adds a code of its own, which the bare key does not add in that way.
 */
#include "classification/heading.h"

#include "classification/descriptions.h"
#include "frame/dimensions.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Gives null for an unknown label, a dimension without a caption or a blank value; callers then
// leave the dimension out.
const Dimension* DimensionThatHeads(const SAC& row, const QCL& chosen) {
  const Dimension* dimension = FindDimension(chosen.CLASIFICA);
  return dimension && dimension->caption && !IsBlank(row.*dimension->balance) ? dimension : nullptr;
}

void AppendValue(ClassificationHeading& heading, const char* caption, const std::string& code,
                 const std::string& description) {
  heading.ROMPTO += "," + Clip(code);
  // The caption brings its own spacing: " Ccosto : ", "01" and "Ventas" give " Ccosto : 01
  // Ventas". The outer Clip drops the two spaces left when there is no description.
  heading.CLASIFICACION = Clip(heading.CLASIFICACION + caption + Clip(code) + "  " + description);
}

void AppendDimension(ClassificationHeading& heading, const SAC& row, const QCL& chosen,
                     const char* department_caption) {
  const Dimension* dimension = DimensionThatHeads(row, chosen);
  if (!dimension) return;
  const std::string& code = row.*dimension->balance;
  // The department is known by its member in SAC, so the spelling of the label does not matter.
  const bool own_caption = department_caption && dimension->balance == &SAC::DPTO;
  AppendValue(heading, own_caption ? department_caption : dimension->caption, code,
              FetchReferenceDescription(chosen.CLASIFICA, code));
}

}  // namespace

ClassificationHeading BuildClassificationHeading(const SAC& row, const char* department_caption) {
  ClassificationHeading heading;
  for (const QCL& chosen : glo.QCL.Chosen()) AppendDimension(heading, row, chosen, department_caption);
  return heading;
}

ClassificationHeading BuildHeadingWithThirdParty(const SAC& row) {
  ClassificationHeading heading;
  for (const QCL& chosen : glo.QCL.Chosen()) {
    if (SameText(chosen.CLASIFICA, "Tercero") && !IsBlank(row.IDTERCERO))
      AppendValue(heading, " Tercero : ", row.IDTERCERO, "");
    AppendDimension(heading, row, chosen, nullptr);
  }
  return heading;
}

Row ClassificationKeyRow(ClassificationHeading& heading) {
  return Row{Show(heading.ROMPTO, "s255", {0, kPortraitWidth}).Size(6)};
}

Row ClassificationCaptionRow(ClassificationHeading& heading) {
  return Row{Show(heading.CLASIFICACION, "s254", {0, kPortraitWidth}).Size(9).Shrinking()}.Bold().Italic();
}

std::string ClassificationKey(const SAC& row) {
  std::string key;
  for (const QCL& chosen : glo.QCL.Chosen()) {
    // Must build the same text as AppendValue. Codes "01" and "N" give ",01,N"; a blank one leaves
    // no empty place, so "01" and blank give ",01".
    if (const Dimension* dimension = DimensionThatHeads(row, chosen))
      key += "," + Clip(row.*dimension->balance);
  }
  return key;
}

}  // namespace talverin
