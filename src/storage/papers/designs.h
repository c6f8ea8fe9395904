// The papers that are more than one call to the canvas. Each fills whatever page it is given.
#pragma once

namespace pavilune::Papers {

class PaperCanvas;

namespace Designs {

void Graph(PaperCanvas& canvas);
void Isometric(PaperCanvas& canvas);
void Music(PaperCanvas& canvas);
void ToDo(PaperCanvas& canvas);
void Phones(PaperCanvas& canvas);
void PhonesAndNotes(PaperCanvas& canvas);
void Tablet(PaperCanvas& canvas);
void TabletAndNotes(PaperCanvas& canvas);

void Daily(PaperCanvas& canvas);
void FiveDays(PaperCanvas& canvas);
void SevenDays(PaperCanvas& canvas);
void Monthly(PaperCanvas& canvas);
void Yearly(PaperCanvas& canvas);
void YearlyPlanner(PaperCanvas& canvas);
void ProjectPlanner(PaperCanvas& canvas);
void Homework(PaperCanvas& canvas);
void DailyPlanner(PaperCanvas& canvas);
void Fitness(PaperCanvas& canvas);
void HabitTracker(PaperCanvas& canvas);
void MenuPlanner(PaperCanvas& canvas);

} // namespace Designs

} // namespace pavilune::Papers
