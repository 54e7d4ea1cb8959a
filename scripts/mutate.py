#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
"""Mutation run over every layer of src/: how many small slips in the code
do the tests catch?

Mutants are made from the C++ text itself, each one slip: a comparison
turned into its neighbour or its negation (< into <= or >=), + - * / into
their opposite, && into ||, a ! dropped, a number changed (0 and 1 swapped,
n into n+1 and n-1, a decimal scaled by 1.2), two arguments of the same kind
swapped, a statement that only calls something dropped, a returned true
turned false and back. Comments, strings, preprocessor lines, template
brackets, -> and << >>, operator declarations and parameter lists are left
alone, and so is code compiled only for Windows.

A layer is a folder under src/. From each a seeded random sample is drawn
(--per-layer), the source tree copied once to a temporary folder (the
working tree is never touched), configured and built there, and the
layer's tests (LAYER_TESTS) run once unmutated: they must pass. Then for each
mutant the file is patched, what the tests need rebuilt, the tests run (at
most 3x their unmutated time) and the file restored. A mutant is killed by
the tests when one fails or runs out of time, killed by the compiler when
it does not build (not a mistake a test caught: counted apart), equivalent
when scripts/mutants-equivalent.txt says why nobody could notice it, and
survives otherwise.

    scripts/mutate.py [--layer NAME ...] [--only FILE ...] [--per-layer N]
                      [--seed S] [-j N] [--hand] [--list] [--report FILE]
                      [--again FILE]

--again runs the mutants a file names (a report's "if equivalent:" lines,
one a line) instead of a sample: the survivors of a run, once there are
tests for them.

The share caught per layer is killed by tests / (sampled - equivalent -
killed by the compiler). Survivors are listed with the mutated line and the
entry that marks them equivalent, for when they are.
"""

import argparse
import dataclasses
import json
import os
import random
import re
import runpy
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The CTest tests that cover each layer, as `ctest -R` patterns (anchored
# here). A layer not in the table, or whose patterns name no test any more,
# runs the whole suite but EXCLUDED_TESTS.
LAYER_TESTS = {
    "runtime": ["test_runtime", "test_calc"],  # numbers read and printed; the calculation on top
    "calc": ["test_calc", "test_mainwindow"],  # the formula; the window that shows it
    "rf": ["test_rf", "test_touchstone", "test_trimlog", "test_prediction", "test_golden", "test_app"],  # one-ports,
    # files, lines, calibration; an SWR curve summed up; the command line that calibrates and sweeps
    "antenna": ["test_necmodel", "test_prediction", "test_installation", "test_trimlog", "test_physics",
                "test_collinear", "test_twowire", "test_golden", "test_app"],  # the model, nec2c, the advice; every
    # figure printed; the lengths each type refuses, as the command line says
    "state": ["test_state", "test_trimlog", "test_physics", "test_predictionwindow", "test_analyserpanel"],
    "analyser": ["test_analyser", "test_golden"],  # the protocols on a pty; a live sweep printed
    "words": ["test_trimlog", "test_prediction", "test_mainwindow", "test_cutsheet", "test_smithchart", "test_golden",
              "test_app", "test_predictionwindow"],  # the Smith chart's hover says a point in words; the lines' names
    "ui": ["test_mainwindow", "test_cutsheet", "test_predictionwindow", "test_analyserpanel", "test_smithchart",
           "test_app"],  # the widgets; the real window in Xvfb
    "app": ["test_app", "test_golden"],  # command line, console; what it prints
}
# Slow, and about the package or Orca rather than the code.
EXCLUDED_TESTS = ["test_package", "test_screenreader"]

# Compiled only for Windows: never built here.
EXCLUDED_FILES = re.compile(r"(^|/)port_windows\.cpp$|_windows\.(cpp|h)$")
SOURCE_SUFFIXES = (".cpp", ".h")
# Undefined in the Linux build: code under #ifdef NAME is not compiled.
UNDEFINED_MACROS = {"Q_OS_WIN", "Q_OS_WINDOWS", "Q_OS_WIN32", "Q_OS_WIN64", "_WIN32", "WIN32", "_MSC_VER",
                    "__MINGW32__", "__MINGW64__", "Q_OS_MACOS", "Q_OS_DARWIN", "TOLVERA_PREDRAWN_ART"}

EQUIVALENT_FILE = "scripts/mutants-equivalent.txt"
BUILD_TIMEOUT = 1800  # s, the first build
REBUILD_TIMEOUT = 900  # s, after one mutant
TEST_TIMEOUT_FACTOR = 3
TEST_TIMEOUT_FLOOR = 20  # s: a test of a second or two would time out on a busy machine

# ---------------------------------------------------------------- reading C++

PUNCTUATORS = ["<=>", "...", "->*", "<<=", ">>=", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&",
               "||", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "::", ".*", "##"]
TOKEN_RE = re.compile(r"""
  (?P<ws>[ \t\r\f\v]+|\\\n)
| (?P<nl>\n)
| (?P<comment>//[^\n]*|/\*[\s\S]*?\*/)
| (?P<str>(?:u8|[uUL])?R"(?P<delim>[^()\\\s"]{0,16})\([\s\S]*?\)(?P=delim)"|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
| (?P<chr>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
| (?P<num>\.?\d(?:[eEpP][+-]|'(?=\w)|[\w.])*)
| (?P<ident>[A-Za-z_]\w*)
| (?P<punct>""" + "|".join(re.escape(p) for p in PUNCTUATORS) + r"""|[^\s])
""", re.X)
PP_RE = re.compile(r"[ \t]*#(?:[^\n\\]|\\[\s\S])*")

# Words after which a value begins rather than ends.
NOT_OPERAND = {"return", "case", "throw", "else", "do", "co_return", "co_yield", "co_await", "new", "delete",
               "sizeof", "alignof", "typename", "template", "operator", "if", "while", "for", "switch", "emit",
               "Q_EMIT", "goto", "and", "or", "not", "constexpr", "static", "const", "volatile", "inline",
               "decltype", "noexcept", "using", "namespace", "class", "struct", "enum", "public", "private",
               "protected", "virtual", "explicit", "friend", "typedef", "extern", "mutable", "auto"}
TYPE_WORDS = {"int", "double", "float", "char", "bool", "void", "auto", "long", "short", "unsigned", "signed",
              "size_t", "ptrdiff_t", "qsizetype", "qreal", "qint64", "quint64", "qint32", "quint32", "qint16",
              "quint16", "qint8", "quint8", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "int8_t", "int16_t",
              "int32_t", "int64_t", "const", "volatile", "char16_t", "char32_t", "char8_t", "wchar_t", "string",
              "string_view", "uchar", "uint", "ulong", "ushort"}
NOT_CALLS = {"if", "while", "for", "switch", "return", "sizeof", "alignof", "decltype", "catch", "static_assert",
             "noexcept", "alignas", "typeid", "defined", "operator", "throw", "co_return", "co_await",
             "requires", "explicit", "assert", "Q_ASSERT", "Q_ASSERT_X", "Q_UNUSED"}
# Calls whose arguments may be swapped without any effect.
SYMMETRIC = {"max", "min", "qMax", "qMin", "hypot", "swap", "gcd", "lcm", "fmax", "fmin", "qFuzzyCompare"}
# Calls whose arguments differ in type whatever their kind here: a swap only fails to build.
NOT_SWAPPED = SYMMETRIC | {"connect", "disconnect", "invokeMethod", "singleShot"}
# Statements whose text is a declaration, whatever it contains.
DECLARATION_STARTS = {"using", "typedef", "friend", "static_assert", "extern", "template", "namespace"}
# Compiled out in a release-like build (NDEBUG): a change there is invisible.
NO_OP_MACROS = {"Q_ASSERT", "Q_ASSERT_X", "assert", "Q_UNUSED", "static_assert"}
LABEL_WORDS = {"case", "default", "public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"}


@dataclasses.dataclass
class Token:
    kind: str
    text: str
    start: int
    end: int
    line: int
    col: int
    template: bool = False  # a template's < or >
    in_template: bool = False  # between them
    skip: bool = False  # in a declaration-only statement or a no-op macro
    code: bool = False  # inside a function body (or a block in one)
    parens: int = 0  # open ( and [ around it within its braces


def tokenize(text):
    """The code tokens, and the spans of preprocessor lines; comments and blanks dropped."""
    tokens, directives = [], []
    pos, line, line_start, at_line_start = 0, 1, 0, True
    while pos < len(text):
        if at_line_start:
            m = PP_RE.match(text, pos)
            if m:
                directives.append((line, m.group().strip()))
                line += m.group().count("\n")
                pos = m.end()
                line_start = text.rfind("\n", 0, pos) + 1
                continue
        m = TOKEN_RE.match(text, pos)
        kind = m.lastgroup if m.lastgroup != "delim" else "str"
        if m.group("str") is not None:
            kind = "str"
        piece = m.group()
        if kind == "nl":
            line += 1
            line_start = m.end()
            at_line_start = True
        elif kind in ("ws", "comment"):
            newlines = piece.count("\n")
            if newlines:
                line += newlines
                line_start = text.rfind("\n", 0, m.end()) + 1
        else:
            tokens.append(Token(kind, piece, m.start(), m.end(), line, m.start() - line_start + 1))
            newlines = piece.count("\n")  # a raw string
            if newlines:
                line += newlines
                line_start = text.rfind("\n", 0, m.end()) + 1
            at_line_start = False
        pos = m.end()
    return tokens, directives


def inactive_lines(directives):
    """Line ranges of branches never compiled on Linux: [(first, last), ...]."""
    def known(directive, condition):
        condition = condition.split("//")[0].strip()
        if condition == "0":
            return False
        if directive in ("ifdef", "ifndef"):
            if condition in UNDEFINED_MACROS:
                return directive == "ifndef"
            return None
        m = re.fullmatch(r"(!?)\s*(?:defined\s*\(?\s*(\w+)\s*\)?|(\w+))", condition)
        if m and (m.group(2) or m.group(3)) in UNDEFINED_MACROS:
            return bool(m.group(1))
        return None

    ranges, stack = [], []  # stack entries: [values of the branches so far, line where current began]
    for line, text in directives:
        m = re.match(r"#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)", text, re.S)
        if not m:
            continue
        directive, condition = m.group(1), m.group(2)
        if directive in ("if", "ifdef", "ifndef"):
            stack.append([[known(directive, condition)], line])
            continue
        if not stack:
            continue
        values, began = stack[-1]
        if values[-1] is False:
            ranges.append((began, line))
        if directive == "endif":
            stack.pop()
            continue
        if True in values:
            value = False
        elif directive == "else":
            value = True if all(v is False for v in values) else None
        else:
            value = known("if", condition)
        values.append(value)
        stack[-1][1] = line
    return ranges


def is_upper_camel(word):
    return word[0].isupper() and any(c.islower() for c in word)


def operand_end(t):
    """Whether a value ends with this token (so that a following - or * is binary)."""
    if t.kind in ("num", "str", "chr"):
        return True
    if t.kind == "ident":
        return t.text not in NOT_OPERAND
    return t.text in (")", "]")


def matching(tokens, i, opening, closing):
    """Index of the bracket closing tokens[i], or None."""
    depth = 0
    for j in range(i, len(tokens)):
        if tokens[j].text == opening:
            depth += 1
        elif tokens[j].text == closing:
            depth -= 1
            if depth == 0:
                return j
    return None


def mark_templates(tokens):
    stops = {";", "{", "}", "&&", "||", "?", "=", "==", "!=", "<=", ">=", "!", "+=", "-=", "return", "<<"}
    for i, t in enumerate(tokens):
        if t.text != "<" or t.template or i == 0:
            continue
        prev = tokens[i - 1]
        if not (prev.kind == "ident" and (prev.text not in NOT_OPERAND or prev.text == "template")):
            continue
        depth, j = 1, i + 1
        while j < len(tokens) and j - i < 80:
            u = tokens[j]
            if u.text in stops or u.kind in ("str", "chr"):
                break
            if u.text == "<":
                depth += 1
            elif u.text == ">":
                depth -= 1
            elif u.text == ">>":
                depth -= 2
            if depth <= 0:
                t.template = True
                for k in range(i + 1, j + 1):
                    tokens[k].in_template = True
                    if tokens[k].text in ("<", ">", ">>"):
                        tokens[k].template = True
                break
            j += 1


def mark_scopes(tokens):
    """Which tokens lie in a function body, which in a declaration-only statement or a no-op macro."""
    stack = []  # (index of the {, whether it opens a block of code, the ( depth outside it)
    opened = {}  # index of a } -> index of its {
    statement_start = True
    parens = 0
    for i, t in enumerate(tokens):
        prev = tokens[i - 1] if i else None
        in_code = bool(stack) and stack[-1][1]
        t.code = in_code
        if t.text in (")", "]"):
            parens = max(parens - 1, 0)
        t.parens = parens
        if t.text in ("(", "["):
            parens += 1
        if t.text == "{":
            opens_code = prev is not None and (
                prev.text in (")", "else", "do", "try", "const", "override", "noexcept", "mutable", "final", "]")
                or (in_code and prev.text in (";", "{", "}", ":")))
            if prev is not None and prev.text == "}" and not in_code:
                # Foo::Foo() : a{1}, b{2} { ... }: the body after a braced member initialiser
                j = opened.get(i - 1)
                opens_code = j is not None and j >= 2 and tokens[j - 1].kind == "ident" \
                    and tokens[j - 2].text in (",", ":")
            stack.append((i, opens_code, parens))
            parens = 0
        elif t.text == "}":
            if stack:
                j, _, parens = stack.pop()
                opened[i] = j
        if statement_start and t.kind == "ident" and t.text in DECLARATION_STARTS:
            # to the end of the statement (or to the body it declares)
            j = i
            while j < len(tokens) and tokens[j].text not in (";", "{"):
                tokens[j].skip = True
                j += 1
        statement_start = t.text in (";", "{", "}")
        if t.kind == "ident" and t.text in NO_OP_MACROS and i + 1 < len(tokens) and tokens[i + 1].text == "(":
            j = matching(tokens, i + 1, "(", ")")
            for k in range(i, (j if j is not None else i) + 1):
                tokens[k].skip = True


def is_declarator(tokens, i):
    """Whether the *, & or && at i declares a pointer or reference (Foo *p, auto &&x)."""
    if i == 0 or i + 1 >= len(tokens):
        return False
    prev, nxt = tokens[i - 1], tokens[i + 1]
    typeish = (prev.kind == "ident" and (prev.text in TYPE_WORDS or is_upper_camel(prev.text))) or (
        prev.text in (">", ">>") and prev.template)
    if prev.kind == "ident" and not typeish:
        k = i - 1  # std::atomic_bool *p, const value_type *p
        while k >= 2 and tokens[k - 1].text == "::" and tokens[k - 2].kind == "ident":
            k -= 2
        typeish = tokens[k].text == "std" or (k >= 1 and tokens[k - 1].text in ("const", "volatile"))
    follows = nxt.kind == "ident" or nxt.text in (")", ",", ">", "*", "&", "&&", "=", ";", "...", "[")
    return typeish and follows


# ---------------------------------------------------------------- making mutants

@dataclasses.dataclass
class Mutant:
    path: str  # relative to the tree, with /
    layer: str
    start: int
    end: int
    replacement: str
    op: str
    line: int
    col: int
    original: str = ""  # the line(s) as they stand, on one line
    mutated: str = ""
    key: str = ""  # what the equivalents file names it by

    @property
    def ident(self):
        return f"{self.path}:{self.line}:{self.col}:{self.op}"


COMPARISONS = {"<": ["<=", ">="], "<=": ["<", ">"], ">": [">=", "<="], ">=": [">", "<"], "==": ["!="],
               "!=": ["=="]}
ARITHMETIC = {"+": "-", "-": "+", "*": "/", "/": "*", "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*=",
              "++": "--", "--": "++"}


def number_mutations(text):
    """(new text, ...) for a numeric literal; none for what it cannot read."""
    body = text.replace("'", "")
    lower = body.lower()
    is_hex = lower.startswith("0x")
    is_float = not is_hex and ("." in body or "e" in lower)
    if is_float:
        m = re.fullmatch(r"([0-9.]+(?:[eE][+-]?\d+)?)([fFlL]?)", body)
        if not m:
            return []
        value, suffix = float(m.group(1)), m.group(2)
        if value == 0:
            return ["1.0" + suffix]
        scaled = "%.12g" % (value * 1.2)
        if "." not in scaled and "e" not in scaled:
            scaled += ".0"
        return [scaled + suffix]
    m = re.fullmatch(r"(0[xX][0-9a-fA-F]+|0[bB][01]+|\d+)([uUlLzZ]*)", body)
    if not m:
        return []
    digits, suffix = m.group(1), m.group(2)
    value = int(digits, 0) if not (len(digits) > 1 and digits[0] == "0" and digits[1].isdigit()) else int(digits, 8)
    news = [1] if value == 0 else [0, 2] if value == 1 else [value + 1, value - 1]
    if is_hex:
        upper = any(c in "ABCDEF" for c in digits[2:])
        return [digits[:2] + (f"{n:X}" if upper else f"{n:x}") + suffix for n in news]
    if lower.startswith("0b"):
        return [bin(n) + suffix for n in news]
    return [str(n) + suffix for n in news]


def split_arguments(tokens, open_i, close_i):
    """The arguments between ( and ) as lists of token indices; [] when there are none."""
    args, current, depth = [], [], 0
    for k in range(open_i + 1, close_i):
        u = tokens[k]
        if u.text in ("(", "[", "{") or (u.text == "<" and u.template):
            depth += 1
        elif u.text in (")", "]", "}") or (u.text == ">" and u.template):
            depth -= 1
        elif u.text == ">>" and u.template:
            depth -= 2
        if u.text == "," and depth == 0:
            args.append(current)
            current = []
        else:
            current.append(k)
    if current or args:
        args.append(current)
    return args


def declares(tokens, arg):
    """Whether an argument is a parameter's declaration rather than a value."""
    if tokens[arg[0]].text == "[":
        return False  # a lambda, whatever its own parameters
    top, depth = [], 0  # the argument's own tokens, not those inside its brackets
    for k in arg:
        u = tokens[k]
        if u.text in (")", "]", "}"):
            depth -= 1
        if depth == 0:
            top.append(k)
        if u.text in ("(", "[", "{"):
            depth += 1
    for a, b in zip(top, top[1:]):
        first, second = tokens[a], tokens[b]
        if second.kind == "ident" and ((first.kind == "ident" and first.text not in (
                "new", "delete", "sizeof", "throw", "co_await", "return")) or (first.template and first.text != "<")):
            return True
    if len(arg) == 1 and tokens[arg[0]].text in TYPE_WORDS:
        return True
    return any(tokens[k].text in ("*", "&", "&&", "...") and is_declarator(tokens, k) for k in top)


def argument_kind(tokens, arg):
    first = tokens[arg[0]]
    if len(arg) == 1:
        if first.kind == "num":
            return "float" if number_is_float(first.text) else "int"
        if first.kind in ("str", "chr"):
            return first.kind
        if first.text in ("true", "false"):
            return "bool"
        if first.text == "nullptr":
            return "null"
        return "expr"
    if len(arg) == 2 and first.text == "-" and tokens[arg[1]].kind == "num":
        return "float" if number_is_float(tokens[arg[1]].text) else "int"
    if first.kind == "ident" and len(arg) >= 4 and tokens[arg[1]].text == "(" and all(
            tokens[k].kind == "str" for k in arg[2:-1]):
        return "str"  # QStringLiteral("..."), tr("...")
    return {"[": "lambda", "&": "address", "{": "braces", "new": "new"}.get(first.text, "expr")


def number_is_float(text):
    lower = text.lower()
    return not lower.startswith("0x") and ("." in text or "e" in lower)


def statement_begins(tokens, i):
    """Whether a statement may begin at tokens[i] inside a body of code."""
    if i == 0:
        return False
    prev = tokens[i - 1]
    if prev.text in (";", "{", "}", "else", "do"):
        return True
    if prev.text == ")":
        depth = 0
        for k in range(i - 1, -1, -1):
            if tokens[k].text == ")":
                depth += 1
            elif tokens[k].text == "(":
                depth -= 1
                if depth == 0:
                    return k > 0 and tokens[k - 1].text in ("if", "for", "while", "constexpr")
        return False
    if prev.text == ":":
        for k in range(i - 2, -1, -1):
            if tokens[k].text in (";", "{", "}"):
                return tokens[k + 1].text in LABEL_WORDS
        return False
    return False


def call_statement_end(tokens, i):
    """The index of the ; when the statement at i only calls something, else None."""
    j = i
    if tokens[j].text in ("emit", "Q_EMIT"):
        j += 1
    head = tokens[j]
    if head.kind != "ident" or head.text in NOT_OPERAND or head.text in NOT_CALLS or head.text in TYPE_WORDS \
            or (head.text.isupper() and "_" in head.text) or head.text in ("this", "true", "false", "nullptr"):
        return None
    if j + 1 < len(tokens) and tokens[j + 1].kind == "ident":
        return None  # a declaration
    calls = 0
    j += 1
    while j < len(tokens):
        u = tokens[j]
        if u.text in (".", "->", "::") and j + 1 < len(tokens) and tokens[j + 1].kind == "ident":
            j += 2
        elif u.text == "<" and u.template:
            close = j
            depth = 0
            while close < len(tokens):
                if tokens[close].text == "<" and tokens[close].template:
                    depth += 1
                elif tokens[close].text == ">" and tokens[close].template:
                    depth -= 1
                elif tokens[close].text == ">>" and tokens[close].template:
                    depth -= 2
                if depth <= 0:
                    break
                close += 1
            j = close + 1
        elif u.text == "(":
            close = matching(tokens, j, "(", ")")
            if close is None:
                return None
            calls += 1
            j = close + 1
        elif u.text == ";":
            return j if calls else None
        else:
            return None
    return None


def line_bounds(text, start, end):
    first = text.rfind("\n", 0, start) + 1
    last = text.find("\n", max(end - 1, start))
    return first, len(text) if last < 0 else last


def one_line(region):
    return " ".join(part.strip() for part in region.splitlines() if part.strip())


def make(path, layer, text, start, end, replacement, op):
    first, last = line_bounds(text, start, end)
    line = text.count("\n", 0, start) + 1
    col = start - first + 1
    original = one_line(text[first:last])
    mutated = one_line(text[first:start] + replacement + text[end:last])
    return Mutant(path, layer, start, end, replacement, op, line, col, original, mutated)


def mutants_of(path, layer, text):
    """Every mutant of one file."""
    tokens, directives = tokenize(text)
    dead = inactive_lines(directives)
    tokens = [t for t in tokens if not any(a < t.line < b for a, b in dead)]
    mark_templates(tokens)
    mark_scopes(tokens)
    found = []

    def add(start, end, replacement, op):
        if text[start:end] != replacement:
            found.append(make(path, layer, text, start, end, replacement, op))

    for i, t in enumerate(tokens):
        if t.skip:
            continue
        prev = tokens[i - 1] if i else None
        nxt = tokens[i + 1] if i + 1 < len(tokens) else None
        after_operator = prev is not None and prev.text == "operator"
        if t.kind == "punct" and not after_operator:
            if t.text in COMPARISONS and not t.template:
                for new in COMPARISONS[t.text]:
                    add(t.start, t.end, new, f"cmp({t.text},{new})")
            elif t.text in ("+", "-", "*", "/"):
                if prev is not None and operand_end(prev) and not (t.text == "*" and is_declarator(tokens, i)):
                    new = ARITHMETIC[t.text]
                    add(t.start, t.end, new, f"arith({t.text},{new})")
                elif t.text == "-" and prev is not None and nxt is not None:
                    add(t.start, t.end, "", "arith(-x,x)")
            elif t.text in ("+=", "-=", "*=", "/=", "++", "--"):
                new = ARITHMETIC[t.text]
                add(t.start, t.end, new, f"arith({t.text},{new})")
            elif t.text == "&&" and not is_declarator(tokens, i):
                add(t.start, t.end, "||", "logic(&&,||)")
            elif t.text == "||":
                add(t.start, t.end, "&&", "logic(||,&&)")
            elif t.text == "!":
                add(t.start, t.end, "", "logic(!x,x)")
        elif t.kind == "num" and not t.in_template:
            pure_virtual = prev is not None and prev.text == "=" and nxt is not None and nxt.text == ";" and \
                i >= 2 and tokens[i - 2].text in (")", "const", "override") and t.text == "0"
            if not pure_virtual:
                for new in number_mutations(t.text):
                    add(t.start, t.end, new, f"const({t.text},{new})")
        elif t.kind == "ident" and t.text in ("true", "false") and prev is not None and prev.text == "return" \
                and nxt is not None and nxt.text == ";":
            new = "false" if t.text == "true" else "true"
            add(t.start, t.end, new, f"return({t.text},{new})")

        # two arguments of the same kind swapped
        if t.text == "(" and prev is not None and (
                (prev.kind == "ident" and prev.text not in NOT_CALLS and prev.text not in NOT_OPERAND
                 and not (i >= 2 and tokens[i - 2].text == "operator"))
                or (prev.text in (">", ">>") and prev.template)):
            close = matching(tokens, i, "(", ")")
            name = prev.text
            if prev.text in (">", ">>"):
                k = i - 1
                while k > 0 and not (tokens[k].text == "<" and tokens[k].template and not tokens[k - 1].in_template):
                    k -= 1
                name = tokens[k - 1].text if k > 0 else ""
            if close is not None and name not in NOT_SWAPPED:
                args = split_arguments(tokens, i, close)
                if len(args) >= 2 and all(args) and not any(declares(tokens, a) for a in args):
                    kinds = [argument_kind(tokens, a) for a in args]
                    last_of_kind = {}
                    for n, kind in enumerate(kinds):
                        if kind in ("address", "lambda"):
                            continue
                        if kind in last_of_kind:
                            m = last_of_kind[kind]
                            a, b = args[m], args[n]
                            a0, a1 = tokens[a[0]].start, tokens[a[-1]].end
                            b0, b1 = tokens[b[0]].start, tokens[b[-1]].end
                            if text[a0:a1] != text[b0:b1]:
                                add(a0, b1, text[b0:b1] + text[a1:b0] + text[a0:a1], f"swap({m + 1},{n + 1})")
                        last_of_kind[kind] = n

        # a statement that only calls something, dropped
        if t.code and t.parens == 0 and statement_begins(tokens, i):
            end = call_statement_end(tokens, i)
            if end is not None:
                span = text[t.start:tokens[end].end]
                add(t.start, tokens[end].end, "{}" + "\n" * span.count("\n"), "drop-call")
    return found


def layer_of(path):
    parts = Path(path).parts
    return parts[1] if len(parts) > 2 and parts[0] == "src" else None


def hand_mutants(tree):
    """The hand-written mutants of scripts/mutants.py, as a further source."""
    listed = tree / "scripts" / "mutants.py"
    if not listed.exists():
        return []
    # Run as a file, not imported: no __pycache__ in the working tree.
    hand = runpy.run_path(str(listed), run_name="tolvera_hand_mutants")
    found = []
    for ident, path, original, mutated, _ in hand["MUTANTS"]:
        if not (tree / path).exists():
            print(f"hand mutant {ident}: {path} is gone; left out", file=sys.stderr)
            continue
        text = (tree / path).read_text(encoding="utf-8")
        start = text.find(original)
        if start < 0 or text.count(original) != 1:
            print(f"hand mutant {ident}: its text is not once in {path}; left out", file=sys.stderr)
            continue
        found.append(make(path, layer_of(path), text, start, start + len(original), mutated, f"hand({ident})"))
    return found


def generate(tree, layers=None, only=None):
    """Every mutant of the chosen layers and files, keyed; {layer: [Mutant]} in file order."""
    by_layer = {}
    for folder in sorted(p for p in (tree / "src").iterdir() if p.is_dir()):
        layer = folder.name
        if layers and layer not in layers:
            continue
        by_layer[layer] = []
        for file in sorted(folder.rglob("*")):
            rel = file.relative_to(tree).as_posix()
            if file.suffix not in SOURCE_SUFFIXES or EXCLUDED_FILES.search(rel):
                continue
            if only and not any(rel == o or rel.endswith("/" + o) for o in only):
                continue
            text = file.read_text(encoding="utf-8")
            by_layer[layer].extend(mutants_of(rel, layer, text))
    return by_layer


def assign_keys(mutants):
    """Keys that do not move when lines are added elsewhere: file, line text, operator, occurrence."""
    seen = {}
    for m in sorted(mutants, key=lambda m: (m.path, m.start, m.op)):
        base = (m.path, m.original, m.op)
        n = seen.get(base, 0)
        seen[base] = n + 1
        m.key = f"{m.path} | {m.original} | {m.op} | {n}"


def read_equivalents(file):
    """{key: reason} from the equivalents file."""
    found = {}
    if not file.exists():
        return found
    key = None
    for number, raw in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if raw[0] in " \t":
            if key is None:
                sys.exit(f"{file}:{number}: a reason without a mutant above it")
            found[key] = (found[key] + " " + raw.strip()).strip()
            continue
        parts = raw.split(" | ", 1)
        tail = parts[1].rsplit(" | ", 2) if len(parts) == 2 else []
        if len(tail) != 3 or not tail[2].strip().isdigit():
            sys.exit(f"{file}:{number}: not 'path | line | operator | occurrence'")
        key = f"{parts[0].strip()} | {tail[0].strip()} | {tail[1].strip()} | {int(tail[2])}"
        found[key] = ""
    for key, reason in found.items():
        if not reason:
            sys.exit(f"{file}: {key} has no reason (an indented line below it)")
    return found


# ---------------------------------------------------------------- running

def run(command, cwd, timeout, env=None, log=None):
    """Runs a command in its own process group; ('ok'|'failed'|'timeout', seconds, output)."""
    t0 = time.monotonic()
    verdict = "interrupted"
    with tempfile.TemporaryFile() as out:
        process = subprocess.Popen(command, cwd=cwd, env=env, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            code = process.wait(timeout=timeout)
            verdict = "ok" if code == 0 else "failed"
        except subprocess.TimeoutExpired:
            verdict = "timeout"
        finally:
            if process.poll() is None or verdict == "timeout":
                try:
                    os.killpg(process.pid, signal.SIGKILL)  # the tests and whatever they started
                except ProcessLookupError:
                    pass
                process.wait()
        out.seek(0)
        output = out.read().decode("utf-8", "replace")
    if log:
        with open(log, "a", encoding="utf-8") as f:
            f.write(f"$ {' '.join(map(str, command))}\n{output}[{verdict}, {time.monotonic() - t0:.1f} s]\n")
    return verdict, time.monotonic() - t0, output


def targets_of_tests(build, names):
    """The build targets the named tests run, from CMake's file API and the CTest files; None for all.

    Read before anything is built: ctest itself names no command whose program is not there yet."""
    reply = build / ".cmake" / "api" / "v1" / "reply"
    artifacts = {}
    try:
        index = json.loads(max(reply.glob("index-*.json")).read_text())
        codemodel = index["reply"]["codemodel-v2"]["jsonFile"]
        model = json.loads((reply / codemodel).read_text())
        for target in model["configurations"][0]["targets"]:
            detail = json.loads((reply / target["jsonFile"]).read_text())
            for artifact in detail.get("artifacts", []):
                artifacts[os.path.normpath(build / artifact["path"])] = detail["name"]
    except (ValueError, KeyError, OSError):
        return None
    needed = set()
    add_test = re.compile(r'^add_test\(\s*(?:\[(=*)\[(.*?)\]\1\]|"([^"]*)"|(\S+))\s+(.*)\)\s*$', re.M)
    for testfile in build.rglob("CTestTestfile.cmake"):
        for m in add_test.finditer(testfile.read_text(encoding="utf-8", errors="replace")):
            if (m.group(2) or m.group(3) or m.group(4)) not in names:
                continue
            for word in re.findall(r'"([^"]*)"', m.group(5)):
                if os.path.normpath(word) in artifacts:
                    needed.add(artifacts[os.path.normpath(word)])
    return sorted(needed)


def tests_listed(build, ctest_args):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1", *ctest_args],
                             capture_output=True, text=True)
    if listing.returncode != 0:
        return []
    return [t["name"] for t in json.loads(listing.stdout).get("tests", [])]


def ctest_selection(build, layer, notes):
    """ctest arguments choosing the layer's tests, and the names they choose."""
    exclude = ["-E", "^(" + "|".join(EXCLUDED_TESTS) + ")$"]
    patterns = LAYER_TESTS.get(layer)
    if patterns:
        chosen = ["-R", "^(" + "|".join(patterns) + ")$", *exclude]
        names = tests_listed(build, chosen)
        if names:
            return chosen, names
        notes.append(f"{layer}: no test is called {' or '.join(patterns)} any more (LAYER_TESTS in "
                     f"scripts/mutate.py): the whole suite ran instead")
        print(notes[-1], flush=True)
    return exclude, tests_listed(build, exclude)


def failed_tests(output):
    m = re.search(r"The following tests FAILED:\n((?:\s+\d+ - .*\n?)+)", output)
    if not m:
        return []
    return [re.sub(r"^\s*\d+ - (\S+).*$", r"\1", line) for line in m.group(1).splitlines() if line.strip()]


def apply(file, text, mutant):
    file.write_text(text[:mutant.start] + mutant.replacement + text[mutant.end:], encoding="utf-8")


# ---------------------------------------------------------------- reporting

def report(layers, results, generated, args, started, equivalents, notes):
    rows, lines = [], []
    totals = dict.fromkeys(("generated", "sampled", "tests", "compiler", "survived", "equivalent", "open"), 0)
    lines.append("# Mutation run")
    lines.append("")
    lines.append(f"{time.strftime('%Y-%m-%d %H:%M')}, seed {args.seed}, {args.per_layer or 'all'} per layer"
                 f"{', with the hand list' if args.hand else ''}; {(time.monotonic() - started) / 60:.0f} min.")
    lines += [""] + [f"- {n}" for n in notes] + ([""] if notes else [])
    lines.append("| layer | tests | generated | sampled | killed by tests | killed by compiler | survived | "
                 "equivalent | share caught | with compiler | mean build + test |")
    lines.append("|---|---|---|---|---|---|---|---|---|---|---|")
    for layer, info in layers.items():
        mine = [r for r in results if r["mutant"].layer == layer]
        count = {v: sum(1 for r in mine if r["verdict"] == v) for v in ("tests", "compiler", "survived",
                                                                         "equivalent", "open")}
        sampled = len(info["sample"])
        judged = sampled - count["equivalent"] - count["open"]
        share = f"{100 * count['tests'] / (judged - count['compiler']):.0f} %" \
            if judged - count["compiler"] > 0 else "–"
        with_compiler = f"{100 * (count['tests'] + count['compiler']) / judged:.0f} %" if judged > 0 else "–"
        ran = [r for r in mine if r["verdict"] in ("tests", "survived", "compiler")]
        mean = (f"{sum(r['build'] for r in ran) / len(ran):.0f} + "
                f"{sum(r['test'] for r in ran) / len(ran):.0f} s") if ran else "–"
        tests = ", ".join(info.get("tests", [])) or "–"
        if "baseline" in info:
            tests += f" ({info['baseline']:.0f} s unmutated)"
        lines.append(f"| {layer} | {tests} | {generated[layer]} | {sampled} | {count['tests']} | "
                     f"{count['compiler']} | {count['survived']} | {count['equivalent']} | {share} | "
                     f"{with_compiler} | {mean} |")
        for k in ("tests", "compiler", "survived", "equivalent", "open"):
            totals[k] += count[k]
        totals["generated"] += generated[layer]
        totals["sampled"] += sampled
    judged = totals["sampled"] - totals["equivalent"] - totals["open"]
    if len(layers) > 1 and judged - totals["compiler"] > 0:
        lines.append(f"| all | | {totals['generated']} | {totals['sampled']} | {totals['tests']} | "
                     f"{totals['compiler']} | {totals['survived']} | {totals['equivalent']} | "
                     f"{100 * totals['tests'] / (judged - totals['compiler']):.0f} % | "
                     f"{100 * (totals['tests'] + totals['compiler']) / judged:.0f} % | |")
    if totals["open"]:
        lines.append("")
        lines.append(f"{totals['open']} sampled mutants were not run (yet): the run is under way, was stopped, "
                     f"or a layer's tests failed unmutated.")
    lines.append("")
    lines.append("Share caught: killed by tests / (sampled − equivalent − killed by the compiler); "
                 "with compiler: (killed by tests + compiler) / (sampled − equivalent).")

    def listing(title, verdict, extra):
        chosen = [r for r in results if r["verdict"] == verdict]
        if not chosen:
            return
        lines.append("")
        lines.append(f"## {title} ({len(chosen)})")
        for layer in layers:
            mine = [r for r in chosen if r["mutant"].layer == layer]
            if not mine:
                continue
            lines.append("")
            lines.append(f"### {layer}")
            lines.append("")
            for r in mine:
                m = r["mutant"]
                lines.append(f"- `{m.path}:{m.line}` {m.op}{extra(r)}")
                lines.append(f"  - was: `{m.original}`")
                lines.append(f"  - now: `{m.mutated}`")
                if verdict == "survived":
                    lines.append(f"  - if equivalent: `{m.key}`")

    listing("Survivors: a test a user would want is missing", "survived", lambda r: "")
    listing("Equivalent (left out of the share)", "equivalent", lambda r: f" — {r['reason']}")
    listing("Killed by the compiler", "compiler", lambda r: "")
    text = "\n".join(lines) + "\n"
    if args.report:
        Path(args.report).write_text(text, encoding="utf-8")
    return text


def main():
    here = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__)
    parser.add_argument("--source", type=Path, default=here, help="the source tree (default: %(default)s)")
    parser.add_argument("--layer", action="append", metavar="NAME", help="only this layer (a folder of src/)")
    parser.add_argument("--only", action="append", metavar="FILE", help="only this file (src/x/y.cpp or y.cpp)")
    parser.add_argument("--per-layer", type=int, default=40, metavar="N",
                        help="mutants drawn per layer, 0 for all (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=1, help="of the sample (default: %(default)s)")
    parser.add_argument("-j", "--jobs", type=int, default=2, help="parallel compile jobs (default: %(default)s)")
    parser.add_argument("--hand", action="store_true",
                        help="also every hand-written mutant of scripts/mutants.py, beyond the sample")
    parser.add_argument("--list", action="store_true", help="print the sampled mutants, do not run them")
    parser.add_argument("--again", metavar="FILE",
                        help="instead of a sample, the mutants FILE names, a line each as a report's "
                             "\"if equivalent:\" line (path | line | operator | occurrence): survivors run again")
    parser.add_argument("--report", metavar="FILE", help="also write the report as Markdown here")
    parser.add_argument("--keep", action="store_true", help="keep the temporary copy and its build")
    args = parser.parse_args()
    source = args.source.resolve()
    started = time.monotonic()

    layers_present = sorted(p.name for p in (source / "src").iterdir() if p.is_dir())
    for name in args.layer or []:
        if name not in layers_present:
            sys.exit(f"no layer {name}: there are {', '.join(layers_present)}")
    again = None
    if args.again:
        again = {line.strip().strip("`") for line in Path(args.again).read_text(encoding="utf-8").splitlines()
                 if line.strip() and not line.lstrip().startswith("#")}
    by_layer = generate(source, args.layer, args.only)
    if args.hand:
        for m in hand_mutants(source):
            if m.layer in by_layer and (not args.only or any(m.path.endswith(o) for o in args.only)):
                by_layer[m.layer].append(m)
    every = [m for ms in by_layer.values() for m in ms]
    assign_keys(every)
    equivalents = read_equivalents(source / EQUIVALENT_FILE)
    known = {m.key for m in every}
    notes = []
    if not args.only and not args.layer:
        stale = sorted(k for k in equivalents if k not in known)
        for k in stale:
            notes.append(f"{EQUIVALENT_FILE} names a mutant no longer made: `{k}`")

    layers, generated = {}, {}
    for layer, mutants in by_layer.items():
        pool = [m for m in mutants if not m.op.startswith("hand(")]
        hand = [m for m in mutants if m.op.startswith("hand(")]
        generated[layer] = len(pool)
        rng = random.Random(f"{args.seed}:{layer}")
        sample = pool if not args.per_layer or args.per_layer >= len(pool) else rng.sample(pool, args.per_layer)
        if again is not None:
            sample = [m for m in pool if m.key in again]
        sample = sorted(sample, key=lambda m: (m.path, m.start, m.op)) + hand
        if sample:
            layers[layer] = {"sample": sample}

    if args.list:
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # | head
        for layer, info in layers.items():
            print(f"== {layer}: {len(info['sample'])} of {generated[layer]}")
            for m in info["sample"]:
                mark = "  [equivalent]" if m.key in equivalents else ""
                print(f"{m.ident}{mark}\n    was: {m.original}\n    now: {m.mutated}")
        for note in notes:
            print(note, file=sys.stderr)
        return

    def with_open(results):
        """The results, and the sampled mutants not run yet."""
        done = {id(r["mutant"]) for r in results}
        return results + [{"mutant": m, "verdict": "open", "build": 0, "test": 0}
                          for info in layers.values() for m in info["sample"] if id(m) not in done]

    scratch = Path(tempfile.mkdtemp(prefix="tolvera-mutate-"))
    tree = scratch / "tree"
    build = tree / "build"
    log = Path(args.report).with_suffix(".log").resolve() if args.report else scratch / "mutate.log"
    log.write_text("")
    results = []
    try:
        shutil.copytree(source, tree, symlinks=True,
                        ignore=shutil.ignore_patterns(".git", "build", "build-*", "__pycache__"))
        (build / ".cmake" / "api" / "v1" / "query").mkdir(parents=True)
        (build / ".cmake" / "api" / "v1" / "query" / "codemodel-v2").touch()
        build_env = dict(os.environ, CCACHE_BASEDIR=str(tree), CCACHE_NOHASHDIR="1")
        test_env = dict(os.environ)
        test_tmp, runtime = scratch / "tmp", scratch / "runtime"
        test_tmp.mkdir()
        runtime.mkdir(mode=0o700)
        # the tests check that nothing stays behind in TMPDIR: one of their own
        test_env.update(TMPDIR=str(test_tmp), XDG_RUNTIME_DIR=str(runtime))
        configure = ["cmake", "-S", str(tree), "-B", str(build), "-DBUILD_TESTING=ON"]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        if shutil.which("ccache"):
            configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        print(f"copied the tree to {tree}; log: {log}", flush=True)
        if run(configure, tree, BUILD_TIMEOUT, env=build_env, log=log)[0] != "ok":
            sys.exit(f"cmake could not configure the copy: see {log}")

        for layer, info in layers.items():
            info["ctest"], info["tests"] = ctest_selection(build, layer, notes)
            info["targets"] = targets_of_tests(build, info["tests"])
        every_target = sorted({t for info in layers.values() for t in (info["targets"] or ["all"])})
        verdict, seconds, _ = run(["cmake", "--build", str(build), "-j", str(args.jobs), "--target", *every_target],
                                  tree, BUILD_TIMEOUT, env=build_env, log=log)
        if verdict != "ok":
            sys.exit(f"the unmutated copy does not build: see {log}")
        print(f"built {', '.join(every_target)} in {seconds:.0f} s", flush=True)

        def clean_tmp():
            for child in test_tmp.iterdir():
                if child.is_dir() and not child.is_symlink():
                    shutil.rmtree(child, ignore_errors=True)
                else:
                    child.unlink(missing_ok=True)

        for layer, info in layers.items():
            ctest = ["ctest", "--test-dir", str(build), "--output-on-failure", "--stop-on-failure", *info["ctest"]]
            build_command = ["cmake", "--build", str(build), "-j", str(args.jobs), "--target",
                             *(info["targets"] or ["all"])]
            # the last mutant of the layer before was restored, not yet rebuilt
            verdict, _, _ = run(build_command, tree, BUILD_TIMEOUT, env=build_env, log=log)
            if verdict == "ok":
                clean_tmp()
                verdict, seconds, output = run(ctest, tree, None, env=test_env, log=log)
            else:
                output = ""
            if verdict != "ok":
                notes.append(f"{layer}: its tests fail without any mutant ({', '.join(failed_tests(output))}); "
                             f"layer skipped, see {log}" if output else
                             f"{layer}: its tests do not build without any mutant; layer skipped, see {log}")
                print(notes[-1], flush=True)
                for m in info["sample"]:
                    results.append({"mutant": m, "verdict": "open", "build": 0, "test": 0})
                continue
            limit = max(TEST_TIMEOUT_FACTOR * seconds, TEST_TIMEOUT_FLOOR)
            info["baseline"] = seconds
            print(f"== {layer}: {len(info['sample'])} of {generated[layer]} mutants; "
                  f"{', '.join(info['tests'])} pass in {seconds:.0f} s (limit {limit:.0f} s)", flush=True)
            for n, m in enumerate(info["sample"], 1):
                record = {"mutant": m, "build": 0.0, "test": 0.0}
                if m.key in equivalents:
                    record.update(verdict="equivalent", reason=equivalents[m.key])
                    results.append(record)
                    print(f"[{layer} {n:2}/{len(info['sample'])}] equivalent {m.ident}", flush=True)
                    continue
                file = tree / m.path
                text = file.read_text(encoding="utf-8")
                with open(log, "a", encoding="utf-8") as f:
                    f.write(f"\n==== {m.ident}\n     was: {m.original}\n     now: {m.mutated}\n")
                try:
                    apply(file, text, m)
                    built, record["build"], _ = run(build_command, tree, REBUILD_TIMEOUT, env=build_env, log=log)
                    if built != "ok":
                        record.update(verdict="compiler", how="does not build" if built == "failed"
                                      else "build times out")
                    else:
                        clean_tmp()
                        tested, record["test"], output = run(ctest, tree, limit, env=test_env, log=log)
                        if tested == "ok":
                            record.update(verdict="survived", how="tests pass")
                        elif tested == "timeout":
                            record.update(verdict="tests", how="tests time out")
                        else:
                            record.update(verdict="tests", how="fails " + (", ".join(failed_tests(output)) or "?"))
                finally:
                    file.write_text(text, encoding="utf-8")
                results.append(record)
                print(f"[{layer} {n:2}/{len(info['sample'])}] {record['verdict']:8} {m.ident}  "
                      f"({record['how']}; {record['build']:.0f} + {record['test']:.0f} s)", flush=True)
                if args.report:  # so far, in case the run is stopped
                    report(layers, with_open(results), generated, args, started, equivalents, notes)
    except KeyboardInterrupt:
        notes.append("stopped by hand")
    finally:
        if args.keep:
            print(f"kept {scratch}", flush=True)
        else:
            shutil.rmtree(scratch, ignore_errors=True)

    print()
    print(report(layers, with_open(results), generated, args, started, equivalents, notes))


if __name__ == "__main__":
    main()
