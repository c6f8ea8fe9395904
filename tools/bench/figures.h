// The figures, by the file that measures them. Each throws Error when what it means to measure does not happen.
#pragma once

#include "bench/measure.h"

namespace pavilune::bench {

// drawing.cpp: input events with their repaints, in the editor.
/// A pen move on 10,000 strokes / on an empty page.
Ratio PenMove();
/// Lifting the pen on a dense page / a cold repaint of that view.
Ratio StrokeEnd();
/// A scroll step over a dense page already seen / a cold repaint.
Ratio Scroll();
/// A move of the point eraser on a dense page / a cold repaint.
Ratio EraseMove();
/// A move of a drag of 1,000 selected strokes / a cold repaint.
Ratio DragMove();

// saving.cpp
/// The longest stall of the UI thread while a dense page is autosaved / that save's whole time.
Ratio SaveStall();
/// Saving one changed dense page in a note of 100 pages / of 2.
Ratio SaveScale();
/// Exporting 50 dense pages / just decoding their pictures.
Ratio PdfExport();
/// The peak of resident memory of a process that exports 50 dense pages / 5.
Ratio PdfMemory();

// opening.cpp
/// Opening a note until its first page is drawn beside the page list: 100 dense pages / 2.
Ratio OpenScale();
/// Resident memory after scrolling through 100 dense pages / through 5.
Ratio MemoryScale();
/// From reading the library to the first screenful of covers, whose thumbnails are on disk: 2,000 notes / 20.
Ratio GalleryScale();
/// Reading the library, with its projects, groups and project tree: 2,000 notes / 200.
Ratio LibraryScale();

// huge_ink.cpp
/// The longest stall of the UI thread while a page with a stroke of 20 million points comes near / a dense page.
Ratio HugeStrokeStall();

// pictures.cpp
/// The peak of resident memory of a process that shows a page of six pictures of 11,300 by 11,300 pixels, half of
/// them cut short / of six small ones.
Ratio PictureMemory();

// converting.cpp
/// Converting the RTF of a long document to HTML: ten times as long / the short one.
Ratio RtfScale();

// text_layout.cpp
/// Laying out and drawing a text box of ten times as many words / of the short one.
Ratio TextLayoutScale();
/// Laying out and drawing a text box of one word without a place to break it, ten times as long / the short one.
Ratio UnbrokenTextScale();

// Probes need a process that has done nothing else; see InOwnProcess.
/// In MiB, for a note of the project.
double MemoryAfterScrolling(const QString& noteName);
double TimeToCovers(const QString& libraryPath);
/// In MiB, for a note of the project.
double PeakAfterExport(const QString& noteName);
/// In MiB, for a note of the project.
double PeakAfterShowingPictures(const QString& noteName);

} // namespace pavilune::bench
