// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "help.h"

#include "antenna/twowire.h"
#include "antenna/types.h"
#include "words/words.h"

#include <QStringList>

QString usageText()
{
    return Tolvera::tr("Usage: tolvera [--help | --version | FREQUENCY...]\n"
                       "       tolvera --predict [--antenna TYPE] [--tube MM | --line LINE] [INSTALLATION] [--save-s1p FILE] "
                       "[--deck FILE] [--json] FREQUENCY...\n"
                       "       tolvera --measured FILE [--through CABLE:METRES] [--antenna TYPE] [--tube MM | --line LINE] "
                       "[--json] [FREQUENCY]\n"
                       "       tolvera --sweep PORT [--points N] [--save FILE.s1p] [--through CABLE:METRES] [--antenna TYPE] "
                       "[--tube MM | --line LINE] [--json] FREQUENCY\n"
                       "       tolvera --calibrate PORT short|open|load [--points N] (--range LOW,HIGH | FREQUENCY)\n");
}

QString helpText()
{
    QStringList types, lines;
    for (const auto *type : antenna::antennaTypes())
        types << type->id();
    for (const auto &kind : antenna::lineKinds())
        lines << QLatin1StringView(kind.id);
    return usageText()
           + Tolvera::tr("J antenna calculator: type the transmit frequency in MHz, press\n"
                         "\"输出结果(Count)\" (Alt+C) and read the cut lengths A to D and the total\n"
                         "tube length E in millimetres.\n"
                         "With frequencies in MHz (tolvera 145 433.5), prints A to E for each\n"
                         "instead of opening the window; a frequency the window would reject gets\n"
                         "the window's message on standard error and exit status 1.\n"
                         "With --predict, simulates each antenna as calculated with nec2c (NEC-2,\n"
                         "in free space unless told where it stands) and prints its SWR, impedance\n"
                         "and gain, and the lengths corrected for the tube.\n"
                         "With --measured, reads an analyser's sweep (Touchstone .s1p or .s2p) and\n"
                         "prints its lowest SWR and SWR <= 2 band and, with a frequency, how much\n"
                         "to cut off A and B (or add) to resonate there.\n"
                         "With --sweep, sweeps the NanoVNA at PORT (/dev/ttyACM0, COM3, or auto)\n"
                         "from 0.95 to 1.05 times the frequency and prints what --measured prints.\n"
                         "\n"
                         "  --predict      simulate instead of only calculating\n"
                         "  --measured FILE  read an analyser's sweep\n"
                         "  --sweep PORT   sweep an analyser\n"
                         "  --points N     points of the sweep (as many as the analyser gives in one scan)\n"
                         "  --save FILE    save the sweep as Touchstone\n"
                         "  --through CABLE:METRES  the coax between analyser and antenna, taken out:\n"
                         "                 rg58:15, or vf=0.66,db100=10.5@145:15 for a cable of your own\n"
                         "  --calibrate PORT STANDARD  sweep a short, an open or a load at the cable's\n"
                         "                 end, for an analyser that sends raw ratios (a V2)\n"
                         "  --range LOW,HIGH  the calibration's range in MHz\n"
                         "  --save-s1p FILE  the predicted curve as Touchstone, the corrected one\n"
                         "                 beside it (FILE-corrected.s1p)\n"
                         "  --deck FILE    the NEC-2 deck of the model as solved\n"
                         "  --antenna TYPE the type of antenna: %1 (j, the J the window calculates, if not given)\n"
                         "  --tube MM      the tube's outside diameter in mm (15 if not given)\n"
                         "  --line LINE    the two-wire line it is cut from (slimjim, twinlead): %2,\n"
                         "                 or vf=V,wire=MM,spacing=MM (ribbon300 for twinlead if not given)\n"
                         "  --json         print the predictions (one array) or the sweep as JSON\n"
                         "  -h, --help     show this help and exit\n"
                         "  -v, --version  show the version and exit\n"
                         "Where it stands (INSTALLATION, with --predict):\n"
                         "  --as-built A,B,C,D  the lengths actually built, in mm, in the type's order\n"
                         "                 or as A=…,B=… (the others as calculated)\n"
                         "  --ground KIND  free (the default), perfect, average, poor, good or sea\n"
                         "  --height M     the J's bottom above the ground (10); in free space, the\n"
                         "                 mast and coax below it\n"
                         "  --mast MM      a metal mast of this outside diameter, from the bend down\n"
                         "  --coax MM      the coax's outside diameter (RG-58 about 5)\n"
                         "  --choke OHMS   a choke on the coax; or --choke FILE.s2p, its S21 measured\n"
                         "                 in series through a fixture\n"
                         "  --choke-at M   its place below the J's bottom (0)\n")
                 .arg(types.join(QStringLiteral(", ")), lines.join(QStringLiteral(", ")));
}
