/*
 * Finds a code's description in one of three tables: third parties, codes kept per company, or
 * codes shared by all companies. Each lookup reads into that table's global record, replacing what
 * it held.
 */
#include "classification/descriptions.h"

#include "frame/dimensions.h"
#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {

std::string FetchReferenceDescription(std::string_view label, std::string_view code) {
  return Read(dtr, {label}) ? DescribeCode(label, dtr.IND_CIA == 1, code) : "";
}

std::string DescribeCode(std::string_view label, bool per_company, std::string_view code) {
  // Comes first because a third party is found by its code alone, whatever per_company says.
  if (const Dimension* dimension = FindDimension(label); dimension && dimension->IsThirdParty()) {
    return Read(pro, {code}) ? Clip(pro.RAZONSOCIAL) : "";
  }
  if (per_company) return Read(dtx, {glo.CIAUSR, label, code}) ? Clip(dtx.DESCRIPCION) : "";
  return Read(dts, {label, code}) ? Clip(dts.DESCRIPCION) : "";
}

}  // namespace talverin
