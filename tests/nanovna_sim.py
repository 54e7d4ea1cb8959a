# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
"""A simulated NanoVNA on a pseudo-terminal, for the live-sweep tests.

    nanovna_sim.py --protocol text|v2 (--load FILE.s1p | --resonance MHZ) [--model NAME]
                   [--fault F]... [--link PATH] [--stats FILE] [--point-ms MS]
                   [--connect short|open|load|antenna] [--error-box on|off]
    nanovna_sim.py --print-error-box HZ [HZ ...]

Prints the slave's path (e.g. /dev/pts/7) on stdout, then answers on it
until stdin reaches EOF (when stdin is a pipe, socket or terminal) or it gets
SIGTERM/SIGINT. S11 comes from the Touchstone file, interpolated linearly,
or from a J of the given resonance.

Lines on stdin, each answered with one line on stdout:
    connect short|open|load|antenna   what is at the reference plane from the
                                      next point measured on: "connected short"
    stats                             "scans N points M mode R" (v2: R is
                                      register 0x26, 2 once it has its own
                                      sweep and screen back) or "scans N
                                      points M paused P" (text: P is 1 while
                                      a scan has left its screen frozen)
The --stats file gets the same line on exit. N counts the scan commands
(refused ones too) or the V2's FIFO reads, M the points sent.

--print-error-box prints, for each frequency, the error terms the V2 family's
raw ratios go through with --error-box on, one line each:
    HZ e00.re e00.im e11.re e11.im e10e01.re e10e01.im
"""
import argparse
import cmath
import ctypes
import fcntl
import math
import os
import select
import signal
import stat
import struct
import sys
import termios
import time

BUILT = 'Build Time: Jan  1 2026 - 00:00:00'
TEXT_MODELS = {
    # name: (version, info lines, points per scan, line buffer)
    'h4': ('1.2.52', ['Board: NanoVNA-H 4',
                      '2019-2024 Copyright @DiSlord (based on @edy555 source)',
                      'Licensed under GPL.', '  https://github.com/DiSlord/NanoVNA-D',
                      'Version: 1.2.52', BUILT, 'Architecture: ARMv7E-M Platform: STM32F303'],
           401, 64),
    'h': ('1.2.43', ['Board: NanoVNA-H', '2016-2020 Copyright @edy555', 'Licensed under GPL.',
                     '  https://github.com/hugen79/NanoVNA-H', 'Version: 1.2.43', BUILT,
                     'Architecture: ARMv6-M Platform: STM32F072'], 101, 64),
    'original': ('0.4.5-23-g587ad32ab',
                 ['NanoVNA', '2016-2019 Copyright @edy555',
                  'Licensed under GPL. See: https://github.com/ttrftech/NanoVNA',
                  'Version: 0.4.5-23-g587ad32ab', BUILT, 'Kernel: 4.0.0',
                  'Architecture: ARMv6-M Core Variant: Cortex-M0',
                  'Platform: STM32F072xB Entry Level Medium Density devices'], 101, 48),
}
# Registers F0..F4: variant, protocol, hardware revision, firmware major/minor.
# The LiteVNA answers like a V2 with a later board (rev 4) and firmware 1.2.
V2_MODELS = {'v2': (2, 1, 2, 1, 5), 'lite': (2, 1, 4, 1, 2)}
# What each sweeps, in Hz. The NanoVNA and -H firmware stop at 1.5 GHz; the
# H4 here runs DiSlord's build, which reaches 2.7 GHz on harmonics (hugen79's
# own H4 firmware stops at 1.5 GHz). The V2 reaches 4.4 GHz, the LiteVNA 6.3.
RANGES = {'original': (10000, 1500000000), 'h': (10000, 1500000000), 'h4': (10000, 2700000000),
          'v2': (50000, 4400000000), 'lite': (50000, 6300000000)}

TEXT_FAULTS = {'no-prompt', 'late-prompt', 'comma', 'garbled', 'at-noise', 'info-without-version'}
V2_FAULTS = {'bootloader'}
# over-one: one point a calibration slip, |S11| just above 1 (data, not garbage)
# stall: silent from halfway through a scan or a FIFO read on, deaf, its port left open
FAULTS = TEXT_FAULTS | V2_FAULTS | {'split', 'slow', 'hang', 'unplug', 'silent', 'not-analyser',
                                    'huge', 'short', 'over-one', 'stall'}
STANDARDS = {'short': -1 + 0j, 'open': 1 + 0j, 'load': 0j}
SLIP = 1.003
HELP = 'Commands: scan scan_bin data frequencies sweep pause resume version info help'
UNPLUG = object()  # queue marker: pull the cable once everything before it is out


def read_s1p(path):
    """Touchstone v1 one-port reader: [(Hz, S11)] sorted by frequency."""
    scale, fmt, points = 1e9, 'MA', []
    units = {'HZ': 1.0, 'KHZ': 1e3, 'MHZ': 1e6, 'GHZ': 1e9}
    with open(path, encoding='ascii', errors='replace') as f:
        for line in f:
            line = line.split('!', 1)[0].strip()
            if line.startswith('#'):
                for word in line[1:].upper().split():
                    if word in units:
                        scale = units[word]
                    elif word in ('RI', 'MA', 'DB'):
                        fmt = word
            elif line:
                fr, a, b = (float(x) for x in line.split()[:3])
                if fmt == 'RI':
                    s = complex(a, b)
                else:
                    mag = a if fmt == 'MA' else 10 ** (a / 20)
                    s = cmath.rect(mag, math.radians(b))
                points.append((fr * scale, s))
    if not points:
        sys.exit(f'{path}: no data points')
    return sorted(points, key=lambda p: p[0])


class Load:
    """S11 of the file at any frequency: linear between its points, flat beyond."""

    def __init__(self, path):
        self.f, self.s = zip(*read_s1p(path))

    def s11(self, hz):
        f, s = self.f, self.s
        if hz <= f[0] or hz >= f[-1]:
            return s[0] if hz <= f[0] else s[-1]
        lo, hi = 0, len(f) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            lo, hi = (mid, hi) if f[mid] <= hz else (lo, mid)
        t = (hz - f[lo]) / (f[hi] - f[lo])
        return s[lo] + (s[hi] - s[lo]) * t


class ResonantJ:
    """S11 of a J resonating at `mhz`: 60 ohms there, the reactance of a
    series circuit around it (SWR 1.2 at resonance)."""

    def __init__(self, mhz):
        self.hz = mhz * 1e6

    def s11(self, hz):
        z = complex(60, 500 * (hz / self.hz - self.hz / hz))
        return (z - 50) / (z + 50)


def slip(s):
    """The same phase, just beyond total reflection."""
    return cmath.rect(SLIP, cmath.phase(s) if s else 0.0)


def error_terms(hz):
    """A V2's bridge and the short cable to its reference plane, as its raw
    ratios see them: directivity e00, source match e11 and reflection
    tracking e10e01, each turning smoothly with frequency as a real one's do."""
    x, w = hz / 6.3e9, 2 * math.pi * hz
    e00 = cmath.rect(0.05 + 0.15 * x, 0.6 - w * 0.35e-9)
    e11 = cmath.rect(0.08 + 0.05 * x, -1.1 - w * 0.2e-9)
    tracking = cmath.rect(0.95 - 0.4 * x, -w * 1.0e-9)   # there and back through 10 cm of coax
    return e00, e11, tracking


def through_error_box(hz, gamma):
    e00, e11, tracking = error_terms(hz)
    return e00 + tracking * gamma / (1 - e11 * gamma)


def make_raw(fd):
    # What cfmakeraw() does, plus CLOCAL/CREAD as a serial port would have.
    a = termios.tcgetattr(fd)
    a[0] &= ~(termios.IGNBRK | termios.BRKINT | termios.PARMRK | termios.ISTRIP | termios.INLCR
              | termios.IGNCR | termios.ICRNL | termios.IXON | termios.IXOFF | termios.IXANY)
    a[1] &= ~termios.OPOST
    a[2] = (a[2] & ~(termios.CSIZE | termios.PARENB)) | termios.CS8 | termios.CREAD | termios.CLOCAL
    a[3] &= ~(termios.ECHO | termios.ECHONL | termios.ICANON | termios.ISIG | termios.IEXTEN)
    a[6][termios.VMIN], a[6][termios.VTIME] = 1, 0
    termios.tcsetattr(fd, termios.TCSANOW, a)


def inq(fd):
    return struct.unpack('i', fcntl.ioctl(fd, termios.FIONREAD, b'\0' * 4))[0]


def watch_opens(path):
    """inotify on the slave, or None: tells when clients open and close it."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        # IN_OPEN, IN_CLOSE_WRITE, IN_CLOSE_NOWRITE
        if fd >= 0 and libc.inotify_add_watch(fd, path.encode(), 0x20 | 0x08 | 0x10) >= 0:
            return fd
    except (OSError, AttributeError):
        pass
    return None


def atoui(s):
    """Leading decimal digits, as the firmware's parser reads them; 0x/0b too.
    It counts in 32 bits: 5 GHz comes out as 705 MHz."""
    base = {'0x': 16, '0b': 2}.get(s[:2].lower(), 10)
    digits, n = '0123456789abcdef'[:base], 0
    for c in (s if base == 10 else s[2:]).lower():
        if c not in digits:
            break
        n = (n * base + digits.index(c)) & 0xFFFFFFFF
    return n


class Device:
    """What both protocols share: the output queue, the faults and the counters."""

    def __init__(self, args, load):
        self.load, self.faults = load, set(args.fault)
        self.connected = args.connect
        self.low, self.high = RANGES[args.model]
        self.queue = []            # [delay, bytes, due time] or UNPLUG, in order
        self.scans = self.points = 0
        self.hung, self.chunk = False, 0
        self.stalled = False
        self.silence = 0.0         # measuring time before the next output

    def gamma(self, hz):
        """The reflection at the reference plane: a standard, or the antenna."""
        return STANDARDS[self.connected] if self.connected in STANDARDS else self.load.s11(hz)

    def command(self, line):
        """A line from stdin: the user at the bench, or a test."""
        words = line.split()
        if len(words) == 2 and words[0] == 'connect' and words[1] in ('short', 'open', 'load', 'antenna'):
            self.catch_up(time.monotonic())   # what was measured before stays as it was
            self.connected = words[1]
            return 'connected ' + words[1]
        if words == ['stats']:
            return self.stats()
        return '? ' + line

    def catch_up(self, now):
        """Measures what it would have measured by now."""

    def send(self, data, delay=0.0):
        """Queue output; delay counts from when what comes before it is out."""
        delay, self.silence = delay + self.silence, 0.0
        if 'silent' in self.faults or not data:
            return
        if isinstance(data, str):
            data = data.encode()
        split = 'split' in self.faults
        while data:
            # split: 1-3 bytes at a time, 2 ms apart, so prompts and records straddle reads
            self.chunk += 1
            n = self.chunk % 3 + 1 if split else len(data)
            self.queue.append([delay + 0.002 * split, data[:n], None])
            data, delay = data[n:], 0.0

    def feed(self, data):
        if 'silent' in self.faults or self.hung:
            return
        if 'not-analyser' in self.faults:
            # a modem or a GPS: no echo, no prompt, ERROR to every line
            for _ in range(data.count(b'\r')):
                self.send('ERROR\r\n')
            return
        self.input(data)

    def tick(self, now):
        """Work that goes on with time; returns when it next needs doing."""
        return None


class TextShell(Device):
    def __init__(self, args, load):
        super().__init__(args, load)
        self.model = args.model
        self.version, self.info, self.max_points, self.max_line = TEXT_MODELS[args.model]
        self.line, self.paused = '', False
        self.pending = b''          # input that arrived while a command was running
        self.sweep = (50000, 900000000, 101)
        self.freqs = self.spread(*self.sweep)
        self.point_delay = 0.02 if 'slow' in self.faults else (args.point_ms or 0) / 1000
        if 'not-analyser' not in self.faults:
            self.send('\r\nNanoVNA Shell\r\n', self.prompt_delay())
            if 'no-prompt' not in self.faults:
                self.send('ch> ')

    @staticmethod
    def spread(start, stop, points):
        # as the firmware spreads them: rounded to the nearest hertz
        return [start + ((stop - start) * i + (points - 1) // 2) // (points - 1) for i in range(points)]

    def stats(self):
        return 'scans %d points %d paused %d' % (self.scans, self.points, self.paused)

    def prompt_delay(self):
        return 1.5 if 'late-prompt' in self.faults else 0.0

    def prompt(self):
        if 'no-prompt' not in self.faults:
            self.send('ch> ', self.prompt_delay())

    def value(self, v):
        text = '%.9f' % v
        return text.replace('.', ',') if 'comma' in self.faults else text

    def input(self, data):
        # The shell reads nothing while a command is still printing.
        self.pending += data
        while self.pending and not self.queue and not self.hung:
            c, self.pending = self.pending[0], self.pending[1:]
            if c == 0x0D:
                self.send('\r\n')
                self.run(self.line)
                self.line = ''
            elif c in (0x08, 0x7F):
                if self.line:
                    self.line = self.line[:-1]
                    self.send(b'\x08 \x08')
            elif 0x20 <= c < 0x7F and len(self.line) < self.max_line:
                self.line += chr(c)
                self.send(bytes([c]))
        if self.hung:
            self.pending = b''

    def run(self, line):
        if 'at-noise' in self.faults:
            # ModemManager got here first: the shell's answers to its probes
            self.send('AT?\r\nAT+CGMI?\r\n')
        words = line.split()
        if words:
            if len(words) > 5:
                self.send('too many arguments, max 4\r\n')
            elif words[0] in ('version', 'info', 'help'):
                lines = {'version': [self.version], 'info': self.info, 'help': [HELP]}[words[0]]
                if 'info-without-version' in self.faults and words[0] == 'info':
                    # a firmware whose info names the board only: its version is asked for
                    lines = [line for line in lines if not line.startswith('Version:')]
                self.send(''.join(line + '\r\n' for line in lines))
            elif words[0] in ('pause', 'resume'):
                self.paused = words[0] == 'pause'
            elif words[0] in ('scan', 'sweep', 'data', 'frequencies'):
                getattr(self, 'cmd_' + words[0])(words[1:])
            else:
                self.send(words[0] + '?\r\n')
            self.hung = 'hang' in self.faults or self.stalled
        if not self.stalled:
            self.prompt()

    def check(self, start, stop, points, scan=False):
        # Beyond its range the shell says what it says of a range it cannot take.
        if start == 0 or stop == 0 or start > stop or (scan and not self.low <= start <= stop <= self.high):
            self.send('frequency range is invalid\r\n')
        elif not 2 <= points <= self.max_points:
            self.send('sweep points exceeds range %d\r\n' % self.max_points)
        else:
            return True
        return False

    def cmd_scan(self, args):
        if len(args) < 2:
            self.send('usage: scan {start(Hz)} {stop(Hz)} [points] [outmask]\r\n')
            return
        start, stop = atoui(args[0]), atoui(args[1])
        points = atoui(args[2]) if len(args) > 2 else self.sweep[2]
        mask = atoui(args[3]) if len(args) > 3 else 0
        self.scans += 1     # refused or not: it was asked
        if not self.check(start, stop, points, scan=True):
            return
        self.paused = True
        self.freqs = self.spread(start, stop, points)
        # It measures every point, saying nothing, and only then prints them.
        self.silence = self.point_delay * points
        if not mask:
            return
        shown = points - 1 if 'short' in self.faults else points
        for i, hz in enumerate(self.freqs[:shown]):
            s = self.gamma(hz)
            if 'over-one' in self.faults and i == points // 4:
                s = slip(s)
            fields = []
            if mask & 1:
                fields.append(str(hz))
            if mask & 2:
                fields += [self.value(s.real), self.value(s.imag)]
                if 'garbled' in self.faults and i == points // 2:
                    fields[-2] = '0.0.1359530'
                if 'huge' in self.faults and i == points // 3:
                    fields[-1] = '2147483647.147483647'
            if mask & 4:
                fields += [self.value(0.0), self.value(0.0)]
            self.send(''.join(f + ' ' for f in fields) + '\r\n')
            self.points += 1
            if 'unplug' in self.faults and i + 1 == points // 2:
                self.queue.append(UNPLUG)
                return
            if 'stall' in self.faults and i + 1 == points // 2:
                self.stalled = True
                return

    def cmd_sweep(self, args):
        if not args:
            self.send('%d %d %d\r\n' % self.sweep)
            return
        start = atoui(args[0])
        stop = atoui(args[1]) if len(args) > 1 else self.sweep[1]
        points = self.sweep[2]
        if len(args) > 2 and self.model != 'original':  # it ignores POINTS
            points = atoui(args[2])
        if self.check(start, stop, points):
            self.sweep = (start, stop, points)
            self.freqs = self.spread(*self.sweep)

    def cmd_data(self, args):
        which = atoui(args[0]) if args else 0
        if which > 1:
            self.send('usage: data [array]\r\n')
            return
        for hz in self.freqs:
            s = self.gamma(hz) if which == 0 else 0j
            self.send('%s %s\r\n' % (self.value(s.real), self.value(s.imag)))

    def cmd_frequencies(self, args):
        self.send(''.join('%d\r\n' % hz for hz in self.freqs))


class BinaryV2(Device):
    FIFO, DEPTH, MODE = 0x30, 128, 0x26
    FWD = complex(600000, 800000)   # fixed incident wave, rotated so a client must divide
    OWN = (50000, 8999500, 101)     # the sweep on its own screen: 50 kHz to 900 MHz

    def __init__(self, args, load):
        super().__init__(args, load)
        self.regs = bytearray(256)
        self.regs[0xF0:0xF5] = bytes(V2_MODELS[args.model])
        if 'bootloader' in self.faults:
            self.regs[0xF3] = 0xFF
        # until told otherwise: 100 MHz on, 1 MHz steps, 101 points, 1 value each
        for addr, size, value in ((0x00, 8, 100000000), (0x10, 8, 1000000),
                                  (0x20, 2, 101), (0x22, 2, 1)):
            self.regs[addr:addr + size] = value.to_bytes(size, 'little')
        # The firmware reads back what was last written to 0x26; here entering
        # USB data mode sets it to 0, so that reading it says which mode the
        # device is in: 2 while it sweeps for its own screen.
        self.regs[self.MODE] = 2
        self.usb, self.sweep = False, self.OWN
        self.error_box = args.error_box == 'on'
        self.rate = 0.02 if 'slow' in self.faults else max(args.point_ms or 1.0, 0.01) / 1000
        self.inbuf, self.fifo = b'', []   # the FIFO: (index, raw ratio) as measured
        self.wanted = self.served = 0     # records owed to / sent for the FIFO read under way
        self.restart(time.monotonic())

    def get(self, addr, size):
        return int.from_bytes(self.regs[addr:addr + size], 'little')

    def stats(self):
        return 'scans %d points %d mode %d' % (self.scans, self.points, self.regs[self.MODE])

    def restart(self, now):
        self.index, self.next_at = 0, now + self.rate

    def enter_usb(self):
        # Any register written, or the FIFO read: its screen says "USB mode" and
        # its own sweep runs on until the sweep registers are written.
        if not self.usb:
            self.usb, self.regs[self.MODE] = True, 0

    def measure(self, i):
        """Point i of the sweep under way: rev0 / fwd, or None beyond its range."""
        start, step, points = self.sweep
        hz = start + i * step
        if not self.low <= hz <= self.high:
            return None
        g = self.gamma(hz)
        if 'over-one' in self.faults and i == points // 4:
            g = slip(g)
        m = through_error_box(hz, g) if self.error_box else g
        if 'huge' in self.faults and i == points // 3:
            m = complex(2147, 0)
        return m

    def record(self, entry):
        i, m = entry
        clip = lambda v: max(-2**31, min(2**31 - 1, round(v)))
        if m is None:
            # The firmware takes any frequency; beyond the synthesizers' range
            # nothing locks and what comes back is noise.
            fwd, rev = complex(37, -21), complex(900, -400)
        else:
            fwd, rev = self.FWD, m * self.FWD
        return struct.pack('<6iH6x', int(fwd.real), int(fwd.imag),
                           clip(rev.real), clip(rev.imag), 0, 0, i & 0xFFFF)

    def input(self, data):
        self.inbuf += data
        self.parse()

    def parse(self):
        sizes = {0x10: 2, 0x11: 2, 0x12: 2, 0x13: 2, 0x18: 3, 0x20: 3, 0x21: 4, 0x22: 6, 0x23: 10}
        # A blocked FIFO read holds up everything behind it, as on the device.
        while self.inbuf and not self.wanted and not self.hung:
            op = self.inbuf[0]
            n = sizes.get(op, 1)
            if len(self.inbuf) < n:
                return
            cmd, self.inbuf = self.inbuf[:n], self.inbuf[n:]
            now = time.monotonic()
            self.catch_up(now)
            if op == 0x0D:
                self.send(b'2')
            elif 0x10 <= op <= 0x13:
                size = 1 << (op - 0x10)
                self.send(self.regs[cmd[1]:cmd[1] + size].ljust(size, b'\0'))
            elif op == 0x18 and cmd[1] == self.FIFO:
                self.enter_usb()
                self.wanted, self.served = cmd[2] or self.get(0x20, 2), 0
                self.scans += 1
            elif 0x20 <= op <= 0x23:
                addr, value = cmd[1], cmd[2:]
                if addr not in (0x40, 0x42):   # averaging and power leave its mode alone
                    self.enter_usb()
                self.regs[addr:addr + len(value)] = value[:256 - addr]
                if addr in (0x00, 0x10, 0x20, 0x22):
                    self.sweep = (self.get(0x00, 8), self.get(0x10, 8), self.get(0x20, 2))
                    self.restart(now)
                elif addr == self.MODE and self.regs[self.MODE] == 2:
                    # its own sweep and screen back; the FIFO fills with that sweep
                    self.usb, self.sweep = False, self.OWN
                    self.restart(now)
                elif addr == self.FIFO:
                    self.fifo = []
            self.hung = op != 0x00 and 'hang' in self.faults
        if self.hung:
            self.inbuf = b''

    def catch_up(self, now):
        # The sweep goes on whether anyone reads or not; the queue keeps the
        # first 128 records and drops the rest until it is read.
        points = max(1, self.sweep[2] - ('short' in self.faults))   # short: the last point never comes
        while self.next_at <= now:
            if len(self.fifo) < self.DEPTH:
                self.fifo.append((self.index, self.measure(self.index)))
                self.index = (self.index + 1) % points
                self.next_at += self.rate
            else:
                missed = int((now - self.next_at) / self.rate) + 1
                self.index = (self.index + missed) % points
                self.next_at += missed * self.rate

    def tick(self, now):
        self.catch_up(now)
        while self.wanted and self.fifo:
            self.send(self.record(self.fifo.pop(0)))
            self.wanted -= 1
            self.served += 1
            self.points += 1
            if 'unplug' in self.faults and self.served == max(1, (self.served + self.wanted) // 2):
                self.queue.append(UNPLUG)
                self.wanted = 0
            if 'stall' in self.faults and self.served == max(1, (self.served + self.wanted) // 2):
                self.wanted, self.hung = 0, True
        if not self.wanted:
            self.parse()
        # Idle, the FIFO is brought up to date lazily; wake only for a blocked read.
        return self.next_at if self.wanted else None


def serve(master, slave, dev, watch_stdin):
    """Returns 'eof' when stdin closes, 'unplug' when the cable is to be pulled."""
    opens, clients = watch_opens(os.ttyname(slave)), 0
    typed = b''
    while True:
        now = time.monotonic()
        wake = dev.tick(now)
        head = dev.queue[0] if dev.queue else None
        if head is UNPLUG:
            return 'unplug'
        if head is not None and head[2] is None:
            head[2] = now + head[0]
        ready = head is not None and head[2] <= now
        if head is not None and not ready:
            wake = head[2] if wake is None else min(wake, head[2])
        timeout = None if wake is None else max(0.0, wake - now)
        rlist = [master] + [0] * watch_stdin + [opens] * (opens is not None)
        r, w, _ = select.select(rlist, [master] if ready else [], [], timeout)
        if 0 in r:
            data = os.read(0, 4096)
            if not data:
                return 'eof'
            typed += data
            while b'\n' in typed:
                line, typed = typed.split(b'\n', 1)
                line = line.decode('ascii', 'replace').strip()
                if line:
                    take_input(master, dev)   # what the client sent before counts first
                    try:
                        print(dev.command(line), flush=True)
                    except BrokenPipeError:
                        pass
        if opens in r:
            events = os.read(opens, 4096)    # 16 bytes each: wd, mask, cookie, len 0
            for i in range(0, len(events), 16):
                clients += 1 if struct.unpack_from('4I', events, i)[1] & 0x20 else -1
            if clients <= 0:
                # QSerialPort locks the port (TIOCEXCL) and a crashed client never
                # unlocks it; with our fd holding the tty the lock would outlive it.
                clients = 0
                fcntl.ioctl(slave, termios.TIOCNXCL)
        if w:
            try:
                n = os.write(master, head[1])
            except BlockingIOError:
                n = 0
            head[1] = head[1][n:]
            if not head[1]:
                dev.queue.pop(0)
                if not dev.queue:
                    dev.feed(b'')      # done talking: take up input that waited
        if master in r:
            take_input(master, dev)


def take_input(master, dev):
    try:
        data = os.read(master, 4096)
    except BlockingIOError:
        data = b''
    except OSError:
        # EIO: no slave open (cannot last, we hold one); poll gently
        time.sleep(0.05)
        data = b''
    if data:
        dev.feed(data)


def main():
    ap = argparse.ArgumentParser(description='Simulated NanoVNA on a pseudo-terminal.')
    ap.add_argument('--protocol', choices=('text', 'v2'))
    served = ap.add_mutually_exclusive_group()
    served.add_argument('--load', metavar='FILE.s1p')
    served.add_argument('--resonance', type=float, metavar='MHZ', help='a J resonating there')
    ap.add_argument('--model', choices=sorted(TEXT_MODELS) + sorted(V2_MODELS))
    ap.add_argument('--fault', action='append', default=[], choices=sorted(FAULTS))
    ap.add_argument('--link', metavar='PATH', help='symlink to the port (for Wine COM ports)')
    ap.add_argument('--stats', metavar='FILE',
                    help='write "scans N points M mode R" (v2) or "... paused P" (text) on exit')
    ap.add_argument('--point-ms', type=float, metavar='MS',
                    help='measuring time a point (default: text 0, v2 1; slow: 20); '
                         'a text scan is silent for points x MS, then prints')
    ap.add_argument('--connect', choices=('short', 'open', 'load', 'antenna'), default='antenna',
                    help='what is at the reference plane (default: the antenna, the load); '
                         'stdin "connect X" changes it while running')
    ap.add_argument('--error-box', choices=('on', 'off'), default='off',
                    help="v2: its raw ratios through a bridge's error terms (default off)")
    ap.add_argument('--print-error-box', type=float, nargs='+', metavar='HZ',
                    help='print the error terms at these frequencies and exit')
    args = ap.parse_args()
    if args.print_error_box:
        for hz in args.print_error_box:
            terms = error_terms(hz)
            print('%d %s' % (hz, ' '.join('%.17g %.17g' % (t.real, t.imag) for t in terms)))
        return 0
    if not args.protocol:
        ap.error('--protocol is required')
    if args.load is None and args.resonance is None:
        ap.error('one of --load or --resonance is required')
    text = args.protocol == 'text'
    if text and args.error_box == 'on':
        ap.error('the text shell calibrates on the device: no --error-box')
    args.model = args.model or ('h4' if text else 'v2')
    if args.model not in (TEXT_MODELS if text else V2_MODELS):
        ap.error(f'model {args.model} does not speak {args.protocol}')
    wrong = set(args.fault) & (V2_FAULTS if text else TEXT_FAULTS)
    if wrong:
        ap.error(f'fault {", ".join(sorted(wrong))} does not apply to {args.protocol}')
    load = Load(args.load) if args.load else ResonantJ(args.resonance)

    master, slave = os.openpty()
    make_raw(slave)
    make_raw(master)
    os.set_blocking(master, False)
    path = os.ttyname(slave)
    # Our own slave fd stays open, so the pty outlives the client's close.
    if args.link:
        tmp = args.link + '.tmp%d' % os.getpid()
        os.symlink(path, tmp)
        os.replace(tmp, args.link)
    mode = os.fstat(0).st_mode
    # /dev/null (a background job's stdin) would be EOF at once: only a pipe or terminal ends us
    watch_stdin = stat.S_ISFIFO(mode) or stat.S_ISSOCK(mode) or os.isatty(0)

    def stop(signum, frame):
        raise SystemExit(0)     # through the finally below, so the link and stats are seen to
    dev = (TextShell if text else BinaryV2)(args, load)
    try:
        signal.signal(signal.SIGTERM, stop)
        signal.signal(signal.SIGINT, stop)
        print(path, flush=True)
        if serve(master, slave, dev, watch_stdin) == 'unplug':
            # Hangup throws away what the client has not read yet: wait until
            # the slave's queue has stayed empty for 20 ms, then pull the cable.
            end, empty = time.monotonic() + 1.0, 0
            while empty < 4 and time.monotonic() < end:
                time.sleep(0.005)
                empty = empty + 1 if inq(slave) == 0 else 0
            os.close(master)
            master = None
    finally:
        for sig in (signal.SIGTERM, signal.SIGINT):
            signal.signal(sig, signal.SIG_IGN)
        if args.link and os.path.islink(args.link) and os.readlink(args.link) == path:
            os.unlink(args.link)
        if args.stats:
            with open(args.stats, 'w') as f:
                f.write(dev.stats() + '\n')
        for fd in (master, slave):
            if fd is not None:
                os.close(fd)
    return 0


if __name__ == '__main__':
    sys.exit(main())
