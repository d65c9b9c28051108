/*
 * Puts the choice of a classification in front of a period report: running it first asks for the
 * classification, and the subclass's report follows if that question is answered with a yes.
 */
#include "classification/classified_period_window.h"

#include "classification/picker.h"

namespace talverin {

void ClassifiedPeriodWindow::AddClassifiedBox() { AddLine(ClassifiedBox("  Clasificado ?")); }

void ClassifiedPeriodWindow::AddUsualLines() {
  AddClassifiedBox();
  AddSection(Section::Frame::Group);
  AddReportKind();
  AddPeriodAndLevel();
}

void ClassifiedPeriodWindow::Init() {
  Clear({glo.ANO, glo.MES});
  glo.TIP_INF = "Resumido";
}

void ClassifiedPeriodWindow::RunReport() {
  if (AskClassification(Vorb2_wincla, level_.button)) RunClassifiedReport();
}

}  // namespace talverin
