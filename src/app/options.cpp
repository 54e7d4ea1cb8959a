// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "options.h"

#include "analyser/analyser.h"
#include "antenna/installation.h"
#include "antenna/twowire.h"
#include "antenna/types.h"
#include "rf/seriesthrough.h"
#include "runtime/conversion.h"
#include "words/words.h"

#include <QLocale>

#include <cmath>

namespace {

// Qt's own options, for the window: those that take a value, and those
// that do not. Qt takes them with one dash or two.
const QStringList qtWithValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
                              "display", "geometry", "title", "name", "visual", "ncols", "cmap", "im", "inputstyle",
                              "qwindowtitle", "dialogs"};
const QStringList qtAlone{"reverse", "widgetcount", "nograb", "dograb", "sync", "qwindowicon"};

// "-platform" or "--platform", and "-style=fusion": Qt's, and whether a value follows.
std::optional<bool> qtOption(const QString &argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const bool given = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    if (qtWithValue.contains(name))
        return !given;
    if (qtAlone.contains(name) && !given)
        return false;
    return std::nullopt;
}

// Qt's own options (-platform, -style…) and ours start with a dash and a
// letter; "-145" and "-.5" are frequencies.
bool looksLikeOption(const QString &argument)
{
    return argument.size() > 1 && argument[0] == u'-' && argument[1] != u'.'
           && !(argument[1] >= u'0' && argument[1] <= u'9');
}

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(rt::trim(text), &ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

QString said(const char *option, const QString &value, const QString &what)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(option), value, what);
}

Options wrong(const QString &what, bool usage = false)
{
    Options o;
    o.job = Options::Job::Usage;
    o.wrong = what;
    o.showUsage = usage;
    return o;
}

// The options as typed, before they are read.
struct Typed
{
    std::optional<QString> tube, line, antenna, asBuilt, ground, height, mast, coax, choke, chokeAt, points, through,
        range;

    bool installation() const { return asBuilt || ground || height || mast || coax || choke || chokeAt; }
};

// "--name VALUE" or "--name=VALUE"; false when it is not this option.
bool valueOf(const QStringList &args, qsizetype &i, const char *name, std::optional<QString> &into, bool &missing)
{
    const QString option = QLatin1String(name);
    const auto &argument = args[i];
    if (argument == option) {
        missing = i + 1 == args.size();
        if (!missing)
            into = args[++i];
        return true;
    }
    if (argument.startsWith(option + u'=')) {
        into = argument.mid(option.size() + 1);
        return true;
    }
    return false;
}

// Whether a dimension of the type may be 0 (the twin-lead J's notch): its
// rule of thumb keeps its shape with that dimension 0.
bool mayBeNothing(const antenna::AntennaType &type, char letter)
{
    auto lengths = type.start(100);
    const auto at = type.letters().indexOf(letter);
    if (at < 0 || std::size_t(at) >= lengths.size())
        return false;
    lengths[std::size_t(at)] = 0;
    return type.shapely(lengths);
}

// The lengths built, as the type's list "1470,491.88,48.35,46.25" or as
// pairs "A=1470,C=50": by letter, each a number above 0.
std::optional<std::vector<std::pair<char, double>>> builtLengths(const QString &text, const antenna::AntennaType &type)
{
    const auto parts = text.split(u',');
    const auto letters = type.letters();
    std::vector<std::pair<char, double>> built;
    const bool pairs = parts.front().contains(u'=');
    if (!pairs && parts.size() != letters.size())
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto &part = parts[i];
        char letter = 0;
        QString value = part;
        if (pairs) {
            const auto name = rt::trim(part.section(u'=', 0, 0));
            value = part.section(u'=', 1);
            if (name.size() != 1 || !letters.contains(name[0].toUpper().toLatin1()) || !part.contains(u'='))
                return std::nullopt;
            letter = name[0].toUpper().toLatin1();
            for (const auto &[seen, mm] : built) {
                if (seen == letter)
                    return std::nullopt;
            }
        } else {
            letter = letters[i];
        }
        const auto v = number(value);
        if (!v || !(*v > 0 || (*v == 0 && mayBeNothing(type, letter))))
            return std::nullopt;
        built.emplace_back(letter, *v);
    }
    return built;
}

} // namespace

QString groundOption(antenna::GroundKind kind)
{
    using G = antenna::GroundKind;
    switch (kind) {
    case G::Free:
        return QStringLiteral("free");
    case G::Perfect:
        return QStringLiteral("perfect");
    case G::Average:
        return QStringLiteral("average");
    case G::Poor:
        return QStringLiteral("poor");
    case G::Good:
        return QStringLiteral("good");
    case G::Sea:
        return QStringLiteral("sea");
    }
    return {};
}

std::optional<QString> Options::typedFor(antenna::Problem::Input input) const
{
    using I = antenna::Problem::Input;
    const std::pair<const char *, std::optional<QString>> named[] = {
        {"--as-built", input == I::Lengths ? asBuilt : std::nullopt}, {"--height", input == I::Height ? height : std::nullopt},
        {"--mast", input == I::Mast ? mast : std::nullopt},           {"--coax", input == I::Coax ? coax : std::nullopt},
        {"--choke", input == I::Choke ? choke : std::nullopt},        {"--choke-at", input == I::ChokeAt ? chokeAt : std::nullopt},
        {"--line", input == I::Line ? line : std::nullopt},
    };
    for (const auto &[option, value] : named) {
        if (value)
            return QStringLiteral("%1 %2").arg(QLatin1String(option), *value);
    }
    return std::nullopt;
}

Options readOptions(const QStringList &args)
{
    Options o;
    Typed typed;
    bool qt = false, optionsEnd = false, predict = false;
    std::optional<QString> measured, sweep, save, calibrate;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const auto &argument = args[i];
        bool missing = false;
        if (optionsEnd || !looksLikeOption(argument)) {
            o.frequencies << argument;
        } else if (argument == u"--") {
            optionsEnd = true;
        } else if (argument == u"--version" || argument == u"-v") {
            o.job = Options::Job::Version;
            return o;
        } else if (argument == u"--help" || argument == u"-h") {
            o.job = Options::Job::Help;
            return o;
        } else if (argument == u"--predict") {
            predict = true;
        } else if (argument == u"--json") {
            o.json = true;
        } else if (valueOf(args, i, "--tube", typed.tube, missing)) {
            if (missing)
                return wrong(Tolvera::tr("--tube needs a diameter in mm"));
        } else if (valueOf(args, i, "--line", typed.line, missing)) {
            if (missing)
                return wrong(Tolvera::tr("--line needs a line: %1").arg(words::lineWanted()));
        } else if (valueOf(args, i, "--measured", measured, missing)) {
            if (missing)
                return wrong(Tolvera::tr("--measured needs a file"));
        } else if (valueOf(args, i, "--sweep", sweep, missing) || valueOf(args, i, "--calibrate", calibrate, missing)
                   || valueOf(args, i, "--through", typed.through, missing) || valueOf(args, i, "--range", typed.range, missing)
                   || valueOf(args, i, "--points", typed.points, missing)
                   || valueOf(args, i, "--save", save, missing) || valueOf(args, i, "--save-s1p", o.saveS1p, missing)
                   || valueOf(args, i, "--deck", o.deck, missing) || valueOf(args, i, "--antenna", typed.antenna, missing)
                   || valueOf(args, i, "--as-built", typed.asBuilt, missing) || valueOf(args, i, "--ground", typed.ground, missing)
                   || valueOf(args, i, "--height", typed.height, missing) || valueOf(args, i, "--mast", typed.mast, missing)
                   || valueOf(args, i, "--coax", typed.coax, missing) || valueOf(args, i, "--choke-at", typed.chokeAt, missing)
                   || valueOf(args, i, "--choke", typed.choke, missing)) {
            if (missing)
                return wrong(Tolvera::tr("%1 needs a value").arg(argument));
        } else if (const auto value = qtOption(argument)) {
            qt = true;
            i += *value && i + 1 < args.size() ? 1 : 0; // its value is no frequency
        } else {
            return wrong(Tolvera::tr("%1: unknown option").arg(argument), true);
        }
    }

    if ((o.saveS1p || o.deck) && (!predict || sweep || measured || calibrate || o.frequencies.size() != 1))
        return wrong(Tolvera::tr("--save-s1p and --deck go with --predict and one frequency"));
    // Which job, and what goes with it.
    if (calibrate) {
        // The standard, and perhaps the frequency whose band is swept.
        if (sweep || measured || predict || o.frequencies.isEmpty() || o.frequencies.size() > 2 || typed.installation()
            || save || typed.through || (o.frequencies.size() == 2 && typed.range) || (o.frequencies.size() == 1 && !typed.range))
            return wrong(Tolvera::tr("--calibrate takes a port, the standard (short, open or load), and a frequency or "
                                     "--range LOW,HIGH"));
        const auto &standard = o.frequencies.front();
        o.standard = standard == u"short" ? std::optional(rf::Standard::Short)
                     : standard == u"open" ? std::optional(rf::Standard::Open)
                     : standard == u"load" ? std::optional(rf::Standard::Load)
                                           : std::nullopt;
        if (!o.standard)
            return wrong(said("--calibrate", standard, Tolvera::tr("the standard is short, open or load")));
        o.frequencies.removeFirst();
        o.job = Options::Job::Calibrate;
        o.port = calibrate;
    } else if (sweep) {
        if (predict || measured || o.frequencies.size() != 1 || typed.installation())
            return wrong(Tolvera::tr("--sweep takes one frequency, and no --predict or --measured"));
        o.job = Options::Job::Sweep;
    } else if (typed.points || save) {
        return wrong(Tolvera::tr("--points and --save go with --sweep"));
    } else if (typed.range) {
        return wrong(Tolvera::tr("--range goes with --calibrate"));
    } else if (measured) {
        if (predict || o.frequencies.size() > 1 || typed.installation())
            return wrong(Tolvera::tr("--measured takes one target frequency, and no --predict"));
        o.job = Options::Job::Measured;
    } else if (typed.line && !predict) {
        return wrong(Tolvera::tr("--line goes with --predict, --measured or --sweep"));
    } else if (typed.through && !measured) {
        return wrong(Tolvera::tr("--through goes with --measured and --sweep"));
    } else if ((typed.tube || typed.antenna || o.json) && !predict) {
        return wrong(Tolvera::tr("--tube and --json go with --predict or --measured"));
    } else if (typed.installation() && !predict) {
        return wrong(Tolvera::tr("--as-built, --ground, --height, --mast, --coax, --choke and --choke-at go with --predict"));
    } else if (predict && o.frequencies.isEmpty()) {
        return wrong(Tolvera::tr("--predict needs a frequency in MHz"));
    } else if (o.frequencies.isEmpty() || qt) {
        return o; // the window, with Qt's options
    } else {
        o.job = predict ? Options::Job::Predict : Options::Job::Results;
    }
    o.measured = measured;
    if (!o.port)
        o.port = sweep;
    o.save = save;

    // Each option read once, in this order; the first wrong one is said.
    auto &in = o.inputs;
    if (typed.antenna) {
        const auto *type = antenna::antennaType(*typed.antenna);
        if (!type)
            return wrong(said("--antenna", *typed.antenna, words::antennaTypes()));
        in.type = type;
    }
    // What it is made of: a tube or a line, as the type takes; a type cut
    // from line only is of 300-ohm ribbon unless told.
    const auto notMadeOf = words::problem(antenna::Problem::of(antenna::Problem::Kind::WrongConductor));
    if (typed.tube && typed.line)
        return wrong(Tolvera::tr("--tube and --line: the antenna is made of one of them"));
    if (typed.tube) {
        const auto tube = number(*typed.tube);
        if (!tube || !(*tube > 0))
            return wrong(said("--tube", *typed.tube, words::problem(antenna::Problem::of(antenna::Problem::Kind::BadTube))));
        if (!in.type->takes(antenna::Conductor::Kind::Tube))
            return wrong(said("--tube", *typed.tube, notMadeOf));
        in.conductor = antenna::Conductor::tube(*tube);
    }
    if (typed.line) {
        const auto line = antenna::parseLine(*typed.line);
        if (const auto *refused = std::get_if<antenna::LineRefusal>(&line))
            return wrong(said("--line", *typed.line, words::lineRefused(*refused)));
        if (!in.type->takes(antenna::Conductor::Kind::Line))
            return wrong(said("--line", *typed.line, notMadeOf));
        in.conductor = std::get<antenna::Conductor>(line);
        o.line = typed.line;
    } else if (!typed.tube && !in.type->takes(antenna::Conductor::Kind::Tube)) {
        in.conductor = antenna::lineKinds().front().conductor();
    }
    if (typed.asBuilt) {
        const auto built = builtLengths(*typed.asBuilt, *in.type);
        // Every length given must have the type's shape at once; some of
        // them, the rest as calculated, only once there is a frequency.
        bool shapely = built.has_value();
        if (built && built->size() == std::size_t(in.type->letters().size())) {
            std::vector<double> whole;
            for (const char letter : in.type->letters()) {
                for (const auto &[l, mm] : *built) {
                    if (l == letter)
                        whole.push_back(mm);
                }
            }
            shapely = in.type->shapely(whole);
        }
        if (!shapely)
            return wrong(said("--as-built", *typed.asBuilt, words::asBuiltWanted(*in.type)));
        in.asBuilt = *built;
        o.asBuilt = typed.asBuilt;
    }
    auto &inst = in.installation;
    if (typed.ground) {
        bool known = false;
        for (const auto kind : antenna::groundKinds) {
            if (*typed.ground == groundOption(kind)) {
                inst.ground = kind;
                known = true;
            }
        }
        if (!known)
            return wrong(said("--ground", *typed.ground, Tolvera::tr("the ground is one of free, perfect, average, poor, good, sea")));
    }
    if (typed.height) {
        const auto h = number(*typed.height);
        if (!h || *h <= 0)
            return wrong(said("--height", *typed.height, Tolvera::tr("the height is a number of metres above 0")));
        inst.height = *h;
        o.height = typed.height;
    }
    if (typed.mast) {
        inst.mast = number(*typed.mast);
        if (!inst.mast || *inst.mast <= 0)
            return wrong(said("--mast", *typed.mast, Tolvera::tr("the mast's outside diameter is a number of mm above 0")));
        o.mast = typed.mast;
    }
    if (typed.coax) {
        inst.coax = number(*typed.coax);
        if (!inst.coax || *inst.coax <= 0)
            return wrong(said("--coax", *typed.coax, Tolvera::tr("the coax's outside diameter is a number of mm above 0")));
        o.coax = typed.coax;
    }
    // A Touchstone file's name is the choke measured through a fixture (an
    // .s1p only to be told it has no S21): read now, its impedance taken at
    // each frequency predicted.
    const auto touchstoneName = [](const QString &v) {
        return v.endsWith(QLatin1String(".s2p"), Qt::CaseInsensitive) || v.endsWith(QLatin1String(".s1p"), Qt::CaseInsensitive);
    };
    if (typed.choke && touchstoneName(*typed.choke)) {
        const auto read = rf::readSeriesThrough(*typed.choke);
        if (const auto *error = std::get_if<rf::SeriesThroughError>(&read))
            return wrong(QStringLiteral("--choke %1").arg(words::seriesThroughError(*error, *typed.choke)));
        inst.choke = antenna::MeasuredChoke{*typed.choke, std::get<rf::SeriesThrough>(read)};
        o.choke = typed.choke;
    } else if (typed.choke) {
        const auto ohms = number(*typed.choke);
        if (!ohms)
            return wrong(said("--choke", *typed.choke, words::problem(antenna::Problem::of(antenna::Problem::Kind::BadChoke))));
        inst.choke = *ohms;
        o.choke = typed.choke;
    }
    if (typed.chokeAt) {
        const auto at = number(*typed.chokeAt);
        if (!at)
            return wrong(said("--choke-at", *typed.chokeAt,
                              words::problem(antenna::Problem::tooHigh(antenna::Problem::Kind::ChokeBelowGround, inst.height))));
        if (!inst.choke)
            return wrong(said("--choke-at", *typed.chokeAt, Tolvera::tr("goes with --choke")));
        inst.chokeAt = *at;
        o.chokeAt = typed.chokeAt;
    }
    // What no frequency can mend: a choke without coax, of nothing, in the ground.
    if (const auto problem = antenna::standing(inst))
        return wrong(QStringLiteral("%1: %2").arg(*o.typedFor(problem->input()), words::problem(*problem)));
    if (typed.through) {
        const auto line = rf::lineFrom(*typed.through);
        if (const auto *bad = std::get_if<rf::LineError>(&line))
            return wrong(said("--through", *typed.through, words::lineError(*bad)));
        o.through = std::get<rf::Line>(line);
    }
    if (typed.range) {
        const auto ends = typed.range->split(u',');
        const auto low = ends.size() == 2 ? number(ends[0]) : std::nullopt;
        const auto high = ends.size() == 2 ? number(ends[1]) : std::nullopt;
        if (!low || !high || !(*low > 0) || !(*low < *high))
            return wrong(said("--range", *typed.range, Tolvera::tr("two frequencies LOW,HIGH in MHz, LOW below HIGH")));
        o.range = std::pair(*low, *high);
    }
    if (typed.points) {
        bool ok = false;
        o.points = typed.points->toInt(&ok);
        if (!ok || !analyser::pointsInRange(*o.points))
            return wrong(said("--points", *typed.points, words::pointsRange()));
    }
    return o;
}
