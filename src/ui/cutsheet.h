// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/prediction.h"
#include "antenna/trimlog.h"
#include "calc/calculation.h"
#include "rf/measurement.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace state {
class Document;
}

namespace ui {

// What a builder takes to the workshop: one calculation's dimensions on
// the diagram and in a table, on one page.
struct CutSheet
{
    calc::Calculated results; // the frequency as calculated, A to E as the boxes show them
    antenna::Antenna antenna; // as calculated for the results: the J's lengths are the boxes', another type's its own
    QDate date;
    std::optional<antenna::Prediction> prediction; // of these results, when one was made
    std::vector<rf::Measurement> measured;         // analyser sweeps, the last one latest
    antenna::Advice advice = antenna::NoAdvice::NoTarget; // what to cut for the last sweep, or why nothing
    antenna::TrimLog log;                          // the cuts made
};

// The sheet of what the document holds, if it holds results.
std::optional<CutSheet> cutSheetOf(const state::Document &document, const QDate &date);

// Draws the sheet as large as fits in page, keeping an A4 page's shape.
void paintCutSheet(QPainter &painter, const QRectF &page, const CutSheet &sheet);

// Saves a PNG for a name ending in .png, a PDF otherwise. False when the
// file cannot be written.
bool saveCutSheet(const CutSheet &sheet, const QString &fileName);

// The name the save dialog proposes: "J型天线-145MHz.pdf".
QString cutSheetFileName(const CutSheet &sheet);

} // namespace ui
