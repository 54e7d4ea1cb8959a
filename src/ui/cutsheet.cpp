// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/cutsheet.h"

#include "antenna/jpole.h"
#include "state/document.h"
#include "runtime/format.h"
#include "ui/artwork.h"
#include "ui/layout.h"
#include "ui/swrplot.h"
#include "ui/typediagram.h"
#include "words/windows.h"
#include "words/words.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <utility>

namespace ui {

namespace {

// The sheet is laid out in tenths of a millimetre on an A4 page.
constexpr double paperWidth = 2100;
constexpr double paperHeight = 2970;
constexpr double margin = 150;
constexpr double diagramScale = 4.4; // the window's diagram, 120 × 341, about 15 cm tall
constexpr double smallerDiagramScale = 3.1; // with a prediction below
constexpr int pngDotsPerInch = 200;

const QColor letterBlue(0, 0, 192); // the diagram's own letters
const QColor grey(96, 96, 96);

QFont sheetFont(int size)
{
    QFont font = qtFont(Font::Default);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const antenna::AntennaType &typeOf(const CutSheet &sheet)
{
    return sheet.antenna.type ? *sheet.antenna.type : antenna::jType();
}

QString title(const CutSheet &sheet) { return words::cutSheetTitle(typeOf(sheet), sheet.results.frequency); }

// What the sheet writes, by letter: the J's values as the boxes show them,
// never recomputed; another type's lengths as calculated for the results,
// its total last.
std::vector<std::pair<char, QString>> valuesOf(const CutSheet &sheet)
{
    std::vector<std::pair<char, QString>> values;
    const auto &type = typeOf(sheet);
    if (&type == &antenna::jType()) {
        for (const auto &result : calc::results)
            values.emplace_back(result.letter, sheet.results.texts[calc::indexOf(result.letter)]);
        return values;
    }
    for (const char letter : type.letters())
        values.emplace_back(letter, rt::format00(sheet.antenna[letter]));
    if (const auto total = type.total(sheet.antenna))
        values.emplace_back(total->letter, rt::format00(total->mm));
    return values;
}

// "A 1481.96 毫米", its letter in the diagram's blue, placed by the middle
// of its height and where its text starts, ends or has its centre.
void drawDimension(QPainter &p, QPointF at, Qt::Alignment alignment, char letter, const QString &value,
                   const QString &note = {})
{
    p.setFont(sheetFont(45));
    const QFontMetricsF metrics(p.font());
    const QString head = QStringLiteral("%1 ").arg(QLatin1Char(letter));
    const QString rest = words::lengthOf(value) + note;
    const double width = metrics.horizontalAdvance(head) + metrics.horizontalAdvance(rest);
    const double x = alignment & Qt::AlignRight ? at.x() - width
                     : alignment & Qt::AlignHCenter ? at.x() - width / 2
                                                    : at.x();
    const double baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
    p.setPen(letterBlue);
    p.drawText(QPointF(x, baseline), head);
    p.setPen(Qt::black);
    p.drawText(QPointF(x + metrics.horizontalAdvance(head), baseline), rest);
}

// What the model says and the analyser measured, from `top` to the bottom
// margin: the SWR curves beside the key figures and the lengths for the tube.
void paintPrediction(QPainter &p, const CutSheet &sheet, double top)
{
    const auto &prediction = sheet.prediction;
    const double mhz = sheet.results.mhz;
    p.setPen(Qt::black);
    p.setFont(sheetFont(36));
    // The heading says what was modelled, where it stands too: on as many lines as it takes.
    const auto said = words::cutSheet();
    const QString heading = prediction ? said.prediction + words::figures(*prediction, sheet.results.frequency).model
                                       : said.measuredSwr;
    const QRectF headingRoom(margin, top, paperWidth - 2 * margin, 200);
    const double headingHeight = p.boundingRect(headingRoom, Qt::TextWordWrap, heading).height();
    p.drawText(headingRoom, Qt::TextWordWrap, heading);
    top += headingHeight - 36;
    // The cuts made, a line each, across the foot of the page.
    QStringList cuts;
    if (!sheet.log.kept.empty()) {
        cuts << said.trimLog;
        for (std::size_t i = 0; i < sheet.log.kept.size(); ++i)
            cuts << words::keptSweepLine(sheet.log, i);
        if (const auto own = sheet.log.measuredTrim())
            cuts << words::measuredTrimLine(*own, prediction ? &*prediction : nullptr);
    }
    const double logHeight = cuts.isEmpty() ? 0 : 36.0 * cuts.size() + 20;
    const double bottom = paperHeight - margin - logHeight;
    const QRectF chart(margin, top + 60, 820, bottom - top - 60);
    paintSwrChart(p, chart, chartOf(prediction, sheet.measured, mhz), printColours(), sheetFont(26));

    const QRectF column(chart.right() + 50, chart.top(), paperWidth - margin - chart.right() - 50, chart.height());
    p.save();
    p.setFont(sheetFont(26));
    for (qsizetype i = 0; i < cuts.size(); ++i)
        p.drawText(QPointF(margin, bottom + 46 + 36.0 * double(i)), cuts[i]);
    p.restore();

    // The figures, the lengths and what was measured, each group after a
    // gap; an empty line takes no room.
    struct Line
    {
        double gap;
        QString text;
    };
    std::vector<Line> lines;
    if (prediction) {
        const auto f = words::figures(*prediction, sheet.results.frequency);
        for (const auto &line : {f.atF, f.lowest, f.band, f.gain, f.elevation, f.groundPlane, f.freeSpace, f.coax, f.mast})
            lines.push_back({0, line});
        double gap = 12;
        for (const auto &row : words::lengthRows(*prediction))
            lines.push_back({std::exchange(gap, 0), row});
        lines.push_back({12, f.trim});
    }
    if (!sheet.measured.empty()) {
        const auto f = words::measuredFigures(sheet.measured.back(), sheet.advice, mhz);
        lines.push_back({12, f.lowest});
        for (const auto &line : {f.band, f.impedance, f.cut})
            lines.push_back({0, line});
    }
    // Where each line goes in this font, and where the last one ends.
    auto place = [&](const std::function<void(const QRectF &, const QString &)> &draw) {
        double y = column.top();
        for (const auto &line : lines) {
            y += line.gap;
            if (line.text.isEmpty())
                continue;
            const QRectF room(column.left(), y, column.width(), bottom - y);
            const QRectF used = p.boundingRect(QRectF(room.topLeft(), QSizeF(room.width(), paperHeight)),
                                               Qt::TextWordWrap, line.text);
            if (draw)
                draw(room, line.text);
            y += used.height() + 8;
        }
        return y - 8;
    };
    // As large as fits above the trim log: a long log must not push what
    // to cut off the page.
    int size = prediction && !prediction->installation.isBare() ? 25 : 28;
    p.setFont(sheetFont(size));
    while (size > 16 && place({}) > bottom)
        p.setFont(sheetFont(--size));
    place([&](const QRectF &room, const QString &text) { p.drawText(room, Qt::TextWordWrap, text); });
}

void paintPaper(QPainter &p, const CutSheet &sheet)
{
    const QString version = QStringLiteral("Tolvera " TOLVERA_VERSION);
    const auto &type = typeOf(sheet);
    const auto values = valuesOf(sheet);
    const auto value = [&](char letter) {
        for (const auto &[l, text] : values) {
            if (l == letter)
                return text;
        }
        return QString();
    };

    p.setPen(Qt::black);
    p.setFont(sheetFont(80));
    p.drawText(QPointF(margin, margin + 80), title(sheet));
    p.setFont(sheetFont(32));
    p.setPen(grey);
    p.drawText(QRectF(margin, margin + 40, paperWidth - 2 * margin, 50), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1  %2").arg(version, sheet.date.toString(Qt::ISODate)));
    p.drawLine(QPointF(margin, margin + 120), QPointF(paperWidth - margin, margin + 120));

    // The diagram, large, with the values where its letters are.
    const auto &diagram = diagramOf(type);
    const bool predicted = sheet.prediction || !sheet.measured.empty();
    const double scale = predicted ? smallerDiagramScale : diagramScale;
    const QPointF origin((paperWidth - diagram.size.width() * scale) / 2, predicted ? 330 : 400);
    auto at = [&](QPointF point) { return origin + point * scale; };
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    diagram.paint(p, false);
    p.restore();
    const auto said = words::cutSheet();
    const auto total = type.total(sheet.antenna);
    for (const auto &label : diagram.labels) {
        if (label.leader) { // a value beyond another's dimension line, joined to its own
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(at(label.leader->p1()), at(label.leader->p2()));
        }
        drawDimension(p, at(label.at), label.alignment, label.letter, value(label.letter),
                      total && total->letter == label.letter ? words::totalNote(type) : QString());
    }

    // The table: letter, value, what it measures.
    const double top = predicted ? origin.y() + diagram.size.height() * scale + 150 : 2080;
    const double row = predicted ? 64 : 80;
    const double valueRight = margin + 520;
    const double textLeft = margin + 600;
    p.setFont(sheetFont(36));
    p.setPen(grey);
    p.drawText(QRectF(margin, top, 150, row), Qt::AlignLeft | Qt::AlignVCenter, said.dimension);
    p.drawText(QRectF(margin, top, valueRight - margin, row), Qt::AlignRight | Qt::AlignVCenter, said.length);
    p.drawText(QRectF(textLeft, top, paperWidth - margin - textLeft, row), Qt::AlignLeft | Qt::AlignVCenter,
               said.measures);
    p.setPen(QPen(grey, 2));
    p.drawLine(QPointF(margin, top + row), QPointF(paperWidth - margin, top + row));
    double y = top + row;
    for (const auto &[letter, text] : values) {
        p.setPen(letterBlue);
        p.drawText(QRectF(margin, y, 150, row), Qt::AlignLeft | Qt::AlignVCenter, QString(QLatin1Char(letter)));
        p.setPen(Qt::black);
        p.drawText(QRectF(margin, y, valueRight - margin, row), Qt::AlignRight | Qt::AlignVCenter, text);
        p.drawText(QRectF(textLeft, y, paperWidth - margin - textLeft, row), Qt::AlignLeft | Qt::AlignVCenter,
                   words::measures(type, letter));
        y += row;
        p.setPen(QPen(QColor(200, 200, 200), 1));
        p.drawLine(QPointF(margin, y), QPointF(paperWidth - margin, y));
    }
    p.setPen(Qt::black);
    if (&type == &antenna::jType()) // how E is made up, from A and B as shown
        p.drawText(QRectF(margin, y + 20, paperWidth - 2 * margin, row), Qt::AlignLeft | Qt::AlignVCenter,
                   words::totalWorked(value('A'), value('B'), value('E')));
    if (predicted)
        paintPrediction(p, sheet, y + row + 40);
}

} // namespace

std::optional<CutSheet> cutSheetOf(const state::Document &document, const QDate &date)
{
    if (!document.results())
        return std::nullopt;
    const auto sweeps = document.sweeps();
    return CutSheet{*document.results(), *document.antenna(), date, document.prediction(), sweeps,
                    sweeps.empty() ? antenna::Advice(antenna::NoAdvice::NoTarget) : document.advice(sweeps.back()),
                    document.trimLog()};
}

void paintCutSheet(QPainter &painter, const QRectF &page, const CutSheet &sheet)
{
    const double scale = std::min(page.width() / paperWidth, page.height() / paperHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(page.center());
    painter.scale(scale, scale);
    painter.translate(-paperWidth / 2, -paperHeight / 2);
    paintPaper(painter, sheet);
    painter.restore();
}

bool saveCutSheet(const CutSheet &sheet, const QString &fileName)
{
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0) {
        const double dotsPerTenthMm = pngDotsPerInch / 254.0;
        QImage image(int(paperWidth * dotsPerTenthMm), int(paperHeight * dotsPerTenthMm), QImage::Format_RGB32);
        image.setDotsPerMeterX(int(pngDotsPerInch / 0.0254));
        image.setDotsPerMeterY(int(pngDotsPerInch / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        paintCutSheet(painter, image.rect(), sheet);
        painter.end();
        return image.save(fileName, "PNG");
    }

    QPdfWriter writer(fileName);
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())))
        return false;
    writer.setTitle(title(sheet));
    writer.setCreator(QStringLiteral("Tolvera " TOLVERA_VERSION));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paintCutSheet(painter, QRectF(0, 0, writer.width(), writer.height()), sheet);
    return painter.end();
}

QString cutSheetFileName(const CutSheet &sheet)
{
    // Only what a file name can hold, on any system.
    QString frequency;
    for (QChar c : sheet.results.frequency) {
        if (c.isPrint() && !QStringLiteral("\\/:*?\"<>|").contains(c) && !c.isSpace())
            frequency += c;
    }
    return words::cutSheetFile(typeOf(sheet), frequency);
}

} // namespace ui
