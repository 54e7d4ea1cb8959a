// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/installationgroup.h"

#include "ui/accessible.h"

#include "words/windows.h"
#include "words/words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// RG-58 is about 5 mm thick; a mast of garden tube some 30 mm; chokes of
// ferrite or coiled coax some 300 to 3000 ohms at VHF.
constexpr double defaultCoax = 5, defaultMast = 30, defaultChoke = 1000;

QDoubleSpinBox *spin(QWidget *parent, const char *name, double from, double to, int decimals, double value,
                     const QString &suffix, const QString &spoken)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(from, to);
    box->setDecimals(decimals);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAccessibleName(spoken);
    box->setKeyboardTracking(false); // one simulation for a typed number, not one a digit
    box->setMinimumWidth(96);
    return box;
}

} // namespace

InstallationGroup::InstallationGroup(const state::Document *document, QWidget *parent)
    : QGroupBox(words::installation().title, parent), document(document)
{
    const auto said = words::installation();
    setObjectName(QStringLiteral("installation"));
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(3);
    int row = 0;
    auto labelled = [&](const QString &text, QWidget *field, QWidget *more = nullptr) {
        auto *label = new QLabel(text, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(field, row, 2, 1, more ? 1 : 2);
        if (more)
            grid->addWidget(more, row, 3);
        ++row;
        return label;
    };

    ground = new QComboBox(this);
    ground->setObjectName(QStringLiteral("ground"));
    for (const auto kind : antenna::groundKinds)
        ground->addItem(words::groundName(kind), int(kind));
    ground->setAccessibleName(said.groundSpoken);
    sayChoice(ground);
    labelled(said.ground, ground);

    height = spin(this, "height", 0.1, 1000, 1, antenna::defaultHeight, said.metres, QString());
    heightLabel = labelled(said.height, height);

    mast = new QCheckBox(said.mast, this);
    mast->setObjectName(QStringLiteral("mast"));
    mastDiameter = spin(this, "mastDiameter", 1, 500, 1, defaultMast, said.millimetres, said.mastSpoken);
    grid->addWidget(mast, row, 0, 1, 2);
    grid->addWidget(mastDiameter, row++, 2, 1, 2);

    coax = new QCheckBox(said.coax, this);
    coax->setObjectName(QStringLiteral("coax"));
    coaxDiameter = spin(this, "coaxDiameter", 1, 50, 1, defaultCoax, said.millimetres, said.coaxSpoken);
    grid->addWidget(coax, row, 0, 1, 2);
    grid->addWidget(coaxDiameter, row++, 2, 1, 2);

    choke = new QCheckBox(said.choke, this);
    choke->setObjectName(QStringLiteral("choke"));
    chokeOhms = spin(this, "chokeOhms", 1, 100000, 0, defaultChoke, said.ohms, said.chokeSpoken);
    chokeFile = new QPushButton(said.chokeFile, this);
    chokeFile->setObjectName(QStringLiteral("chokeFile"));
    chokeFile->setAccessibleName(said.chokeFileSpoken);
    chokeFile->setToolTip(said.chokeFileSpoken);
    grid->addWidget(choke, row, 0, 1, 2);
    grid->addWidget(chokeOhms, row, 2);
    grid->addWidget(chokeFile, row++, 3);
    chokeSaid = new QLabel(this);
    chokeSaid->setObjectName(QStringLiteral("chokeMeasured"));
    chokeSaid->setWordWrap(true);
    chokeSaid->hide();
    grid->addWidget(chokeSaid, row++, 0, 1, 4);
    connect(chokeFile, &QPushButton::clicked, this, &InstallationGroup::chooseChokeFile);
    chokeAt = spin(this, "chokeAt", 0, 1000, 2, 0, said.metres, said.chokeAtSpoken);
    labelled(said.chokeAt, chokeAt);

    builtLabel = new QLabel(said.built, this);
    grid->addWidget(builtLabel, row++, 0, 1, 4);
    builtGrid = new QGridLayout;
    grid->addLayout(builtGrid, row++, 0, 1, 4);
    auto *reset = new QPushButton(said.reset, this);
    reset->setObjectName(QStringLiteral("builtReset"));
    reset->setAccessibleName(said.resetSpoken);
    grid->addWidget(reset, row++, 0, 1, 4);
    connect(reset, &QPushButton::clicked, this, [this] {
        showCalculated();
        emit changed();
    });
    showCalculated();

    for (auto *box : {mast, coax, choke})
        connect(box, &QCheckBox::toggled, this, [this] {
            enableWhatApplies();
            emit changed();
        });
    connect(ground, &QComboBox::currentIndexChanged, this, [this] {
        enableWhatApplies();
        emit changed();
    });
    // Ohms typed again: the choke is what they say, before anyone is told.
    connect(chokeOhms, &QDoubleSpinBox::valueChanged, this, [this] {
        measuredChoke.reset();
        showChoke();
    });
    for (auto *box : {height, mastDiameter, coaxDiameter, chokeOhms, chokeAt})
        connect(box, &QDoubleSpinBox::valueChanged, this, &InstallationGroup::changed);
    enableWhatApplies();
}

void InstallationGroup::chooseChokeFile()
{
    const auto said = words::installation();
    const auto name = QFileDialog::getOpenFileName(this, said.chokeFileTitle, QString(), said.chokeFileFilter);
    if (!name.isEmpty())
        useChokeFile(name);
}

bool InstallationGroup::useChokeFile(const QString &fileName)
{
    const auto read = rf::readSeriesThrough(fileName);
    if (const auto *error = std::get_if<rf::SeriesThroughError>(&read)) {
        showChoke();
        chokeSaid->setText(words::seriesThroughError(*error, fileName));
        chokeSaid->show();
        return false;
    }
    measuredChoke = antenna::MeasuredChoke{fileName, std::get<rf::SeriesThrough>(read)};
    showChoke();
    emit changed();
    return true;
}

// The measured choke at f, or why it cannot be used there; nothing for
// ohms typed, or no choke.
void InstallationGroup::showChoke()
{
    chokeSaid->setVisible(measuredChoke && coax->isChecked() && choke->isChecked());
    if (!measuredChoke) {
        chokeSaid->clear();
        return;
    }
    const auto &results = document->results();
    const auto &through = measuredChoke->through;
    if (results && !through.covers(results->mhz))
        chokeSaid->setText(words::problem(antenna::Problem::chokeOutside(through.s21.front().mhz, through.s21.back().mhz,
                                                                         measuredChoke->file)));
    else if (results)
        chokeSaid->setText(words::measuredChoke(*measuredChoke, results->mhz));
    else
        chokeSaid->setText(QFileInfo(measuredChoke->file).fileName());
}

void InstallationGroup::enableWhatApplies()
{
    const auto said = words::installation();
    const bool free = ground->currentData().toInt() == int(antenna::GroundKind::Free);
    // In free space the height is the mast and coax hanging below the antenna.
    heightLabel->setText(free ? said.below : said.height);
    height->setAccessibleName(free ? said.belowSpoken : said.heightSpoken);
    mastDiameter->setEnabled(mast->isChecked());
    coaxDiameter->setEnabled(coax->isChecked());
    choke->setEnabled(coax->isChecked());
    chokeOhms->setEnabled(coax->isChecked() && choke->isChecked());
    chokeFile->setEnabled(coax->isChecked() && choke->isChecked());
    chokeAt->setEnabled(coax->isChecked() && choke->isChecked());
    showChoke();
}

void InstallationGroup::showCalculated()
{
    const auto &type = *document->inputs().type;
    const auto letters = type.letters();
    if (builtLetters != letters) {
        // A box a dimension of the type, two to a row.
        while (auto *item = builtGrid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        built.clear();
        builtLetters = letters.toByteArray();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const char letter = letters[i];
            auto *box = spin(this, qPrintable(QStringLiteral("built%1").arg(QLatin1Char(letter))), 0.01, 10000000, 2, 0,
                             QString(), words::builtSpoken(letter));
            auto *label = new QLabel(QString(QLatin1Char(letter)), this);
            label->setBuddy(box);
            builtGrid->addWidget(label, int(i) / 2, i % 2 == 0 ? 0 : 2, Qt::AlignRight);
            builtGrid->addWidget(box, int(i) / 2, i % 2 == 0 ? 1 : 3);
            connect(box, &QDoubleSpinBox::valueChanged, this, &InstallationGroup::changed);
            built.push_back(box);
        }
        builtLabel->setBuddy(built.front());
    }
    const auto calculated = document->antenna();
    for (std::size_t i = 0; i < built.size(); ++i) {
        const QSignalBlocker quiet(built[i]); // the results' own simulation follows
        built[i]->setValue(calculated ? calculated->mm[i] : 0);
    }
    showChoke(); // at the new f
}

void InstallationGroup::fill(state::Inputs &inputs) const
{
    auto &inst = inputs.installation;
    inst = {};
    inst.ground = antenna::GroundKind(ground->currentData().toInt());
    inst.height = height->value();
    if (mast->isChecked())
        inst.mast = mastDiameter->value();
    if (coax->isChecked())
        inst.coax = coaxDiameter->value();
    if (coax->isChecked() && choke->isChecked()) {
        inst.choke = measuredChoke ? antenna::Choke(*measuredChoke) : antenna::Choke(chokeOhms->value());
        inst.chokeAt = chokeAt->value();
    }
    // The boxes show two decimals, as the results do: the same, they are
    // the calculated ones.
    auto shown = [](double v) { return std::round(v * 100) / 100; };
    const auto calculated = document->antenna();
    inputs.asBuilt.reset();
    if (!calculated)
        return;
    bool differ = false;
    std::vector<std::pair<char, double>> asBuilt;
    for (std::size_t i = 0; i < built.size(); ++i) {
        differ = differ || shown(built[i]->value()) != shown(calculated->mm[i]);
        asBuilt.emplace_back(builtLetters[qsizetype(i)], built[i]->value());
    }
    if (differ)
        inputs.asBuilt = asBuilt;
}

} // namespace ui
