#!/usr/bin/env python3
"""Reads a public header and prints it as Doxygen reads it.

The headers keep plain C comments, which `zetostr --help ENTRY` shows as
they stand. The comment right above a declaration is its documentation and
covers the declarations that follow it up to a blank line or the next
comment (a widestr_fun_ twin below its widestr_nousar_ entry, the forms of
one operation). An entry's comment is written in a light form:

    The brief: its first sentence. Any further description.
    name: what the parameter `name` is (null allowed or not, whose it is).
    Returns: what comes back, and who releases it with what.
    Reports:
    - "text" the first report, and what then happens
    - "text" the next one
    Twins: other_entry, another_entry.

where a line that opens with "name:", "Returns:", "Reports:" or "Twins:"
starts its part and the lines indented under it continue it. This filter
turns each part into its Doxygen section (the brief, \\param, \\return, a
Reports list, \\sa), gives every declaration a comment of its own with the
parameters it has (the caller location of the widestr_nousar_ entries is
described once, here), links each declaration to the others under its
comment, and makes every entry name in a text a link. A
"/* ---- Title ---- */" line opens a subject: a member group under that
title, described by the note that may follow it, as far as the next
subject. Other comments followed by a blank line stay plain; the file's
first comment becomes the file's own, and a comment after a member on its
line becomes that member's. Characters that Doxygen would read as commands
are escaped outside `code` spans and quoted texts, which it reads as they
stand.
"""
import glob
import os
import re
import sys

ESCAPES = {"\\": "\\\\", "*": "\\*", "@": "\\@", "<": "\\<", ">": "\\>", "&": "\\&", "%": "\\%", "#": "\\#"}
SECTION = re.compile(r"^/\* ---- (.*) ---- \*/$")
PART = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*):(?: (.*))?$")
LOCATION = {
    "modulo_origen": "the caller's module tag, shown in reports only (a null tag is "
                     "itself reported when a report names it)",
    "linea_modulo_origen": "the caller's line, shown in reports only",
}
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def entry_names():
    """Every entry the headers declare, for the links."""
    names = set()
    paths = glob.glob(os.path.join(ROOT, "include", "*.h")) + \
        glob.glob(os.path.join(ROOT, "services", "*", "*.h"))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            names.update(re.findall(r"ZT_EXPORT [^;(]*?\b([A-Za-z_][A-Za-z0-9_]*)\(", f.read()))
    return names


NAMES = entry_names()


def escape_plain(text):
    text = "".join(ESCAPES.get(c, c) for c in text)
    # An underscore at either end of a word would start or end emphasis.
    text = re.sub(r"(?<![A-Za-z0-9])_|_(?![A-Za-z0-9])", r"\\_", text)
    # An entry's name becomes a link to it.
    return re.sub(r"\b([A-Za-z_][A-Za-z0-9_]*)\b(?!\()",
                  lambda m: m.group(1) + "()" if m.group(1) in NAMES else m.group(1), text)


def escape(text):
    # Doxygen reads `code` spans and "quoted texts" (the report texts) as
    # they stand.
    parts = re.split(r"(`[^`]*`|\"[^\"]*\")", text)
    return "".join(p if p[:1] in ("`", '"') else escape_plain(p) for p in parts)


def comment_end(lines, i):
    while "*/" not in lines[i]:
        i += 1
    return i


def depth_change(line):
    code = re.sub(r"/\*.*?\*/", "", line)
    return code.count("{") - code.count("}")


def comment_text(lines):
    """The comment's lines without its markers and the leading " * "."""
    text = []
    for n, line in enumerate(lines):
        s = line.strip()
        if n == 0:
            s = s[2:]
        if s.endswith("*/"):
            s = s[:-2]
        if n > 0 and s.startswith("*"):
            s = s[1:]
        if s.startswith(" "):
            s = s[1:]
        text.append(s.rstrip())
    while text and text[-1] == "":
        text.pop()
    while text and text[0] == "":
        text.pop(0)
    return text


def parts_of(text, parameters):
    """The comment's description and its parts."""
    description = []
    params = {}
    returns = None
    reports = []
    reports_intro = []
    twins = []
    current = None  # the part that an indented line continues
    in_reports = False
    for line in text:
        m = PART.match(line)
        key = m.group(1) if m else None
        rest = (m.group(2) or "") if m else ""
        if key not in parameters and key not in ("Returns", "Reports", "Twins", "See"):
            key = None
        if key is not None:
            in_reports = key == "Reports"
            current = None
        if key in parameters:
            params[key] = [rest]
            current = params[key]
        elif key == "Returns":
            returns = [rest]
            current = returns
        elif key == "Reports":
            # A text on its line says what holds for every report.
            if rest:
                reports_intro.append(rest)
                current = reports_intro
        elif key is not None:
            twins.extend(n.strip() for n in rest.rstrip(".").split(","))
        elif in_reports and line.startswith("- "):
            reports.append([line[2:]])
            current = reports[-1]
        elif line.startswith("  ") and current is not None:
            current.append(line.strip())
        else:
            description.append(line)
            current = None
            in_reports = False
    if reports_intro and not reports:
        reports, reports_intro = [reports_intro], []
    return description, params, returns, (reports_intro, reports), twins


def paragraphs(lines):
    """The description's paragraphs; a "- " line starts a list item."""
    out = [[]]
    for l in lines:
        if l.startswith("- ") or (l.strip() and out[-1] and out[-1][0].startswith("- ")
                                  and not l.startswith(" ")):
            out.append([])
        if l.strip():
            out[-1].append(l.strip())
        elif out[-1]:
            out.append([])
    return [" ".join(p) for p in out if p]


def brief_and_details(description):
    """The first sentence, and the paragraphs behind it."""
    paras = paragraphs(description)
    if not paras:
        return "", []
    text = paras[0]
    # The first sentence ends at a full stop outside `code` and "quotes".
    quote = None
    for i, c in enumerate(text):
        if quote:
            if c == quote:
                quote = None
        elif c in "`\"":
            quote = c
        elif c == "." and (i + 1 == len(text) or text[i + 1] == " "):
            rest = text[i + 1:].strip()
            return text[:i + 1], ([rest] if rest else []) + paras[1:]
    return text, paras[1:]


def declaration_names(decl):
    """The entry's name and its parameters' names."""
    flat = " ".join(decl)
    m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\(([^)]*)\)", flat)
    name, args = m.group(1), m.group(2)
    params = []
    for a in args.split(","):
        a = a.strip()
        if a in ("", "void", "..."):
            continue
        p = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", a)
        if p:
            params.append(p.group(1))
    return name, params


def doxygen_comment(text, name, params, returns_value, siblings):
    description, given, returns, reports, twins = parts_of(text, set(params) | set(LOCATION))
    brief, details = brief_and_details(description)
    out = ["/** \\brief " + escape(brief)]
    previous = ""
    for paragraph in details:
        # List items follow one another; paragraphs have a blank line between.
        if not (paragraph.startswith("- ") and previous.startswith("- ")):
            out.append(" *")
        out.append(" * " + escape(paragraph))
        previous = paragraph
    for p in params:
        if p in given:
            out.append(" * \\param " + p + " " + escape(" ".join(given[p])))
        elif p in LOCATION:
            out.append(" * \\param " + p + " " + escape(LOCATION[p]))
    if returns and returns_value:
        out.append(" * \\return " + escape(" ".join(returns)))
    reports_intro, reports = reports
    if reports:
        out.append(" * \\par Reports")
        if reports_intro:
            out.append(" * " + escape(" ".join(reports_intro)))
        out.extend(" * - " + escape(" ".join(r)) for r in reports)
    links = [s for s in siblings if s != name] + [t for t in twins if t not in siblings]
    if links:
        out.append(" * \\sa " + ", ".join(l + "()" if l in NAMES else l for l in links))
    out.append(" */")
    return out


def declarations_after(lines, j):
    """The declarations right after line j: [(first line, last line)]."""
    found = []
    k = j + 1
    while k < len(lines) and lines[k].strip().startswith("ZT_EXPORT "):
        end = k
        while not lines[end].rstrip().endswith(";"):
            end += 1
        found.append((k, end))
        k = end + 1
    return found


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    out = []
    first = True
    depth = 0
    grouping = False  # a member group of declarations that share a comment
    subject = False   # a member group of a subject
    i = 0
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        ends_group = stripped == "" or stripped.startswith("/*") or stripped.startswith("#") \
            or stripped.startswith("ZT_EXTERN_C")
        if grouping and ends_group:
            out.append("/**@}*/")
            grouping = False
        if subject and (SECTION.match(stripped) or stripped.startswith("ZT_EXTERN_C_END")):
            out.append("/**@}*/")
            subject = False
        m = SECTION.match(stripped)
        if m:
            # The subject's note: a comment after it that a blank line ends.
            k = i + 1
            while k < len(lines) and lines[k].strip() == "":
                k += 1
            note = []
            if k < len(lines) and lines[k].strip().startswith("/*") \
                    and not SECTION.match(lines[k].strip()):
                e = comment_end(lines, k)
                if e + 1 < len(lines) and lines[e + 1].strip() == "":
                    note = comment_text(lines[k:e + 1])
                    i = e
            out.append("/** \\name " + escape(m.group(1)))
            if note:
                out.append(" *")
                out.extend(" * " + escape(l) for l in note)
            out.append(" */")
            out.append("/**@{*/")
            subject = True
            i += 1
            continue
        if stripped.startswith("/*"):
            j = comment_end(lines, i)
            follows = lines[j + 1].strip() if j + 1 < len(lines) else ""
            declarations = declarations_after(lines, j) if depth == 0 else []
            if declarations and not first:
                text = comment_text(lines[i:j + 1])
                names = [declaration_names(lines[a:b + 1]) for a, b in declarations]
                siblings = [n for n, _ in names]
                for (a, b), (name, params) in zip(declarations, names):
                    returns_value = not re.match(r"ZT_EXPORT void [A-Za-z_]", lines[a].strip())
                    out.extend(doxygen_comment(text, name, params, returns_value, siblings))
                    out.extend(lines[a:b + 1])
                i = declarations[-1][1] + 1
                continue
            text = comment_text(lines[i:j + 1])
            if first:
                out.append("/** \\file")
                out.extend(" * " + escape(l) for l in text)
                out.append(" */")
                first = False
            elif follows and not follows.startswith("/*"):
                if depth == 0 and not follows.startswith("#") and not subject:
                    out.append("/**@{*/")
                    grouping = True
                out.append("/** " + escape(text[0]))
                out.extend(" * " + escape(l) for l in text[1:])
                out.append(" */")
            else:
                out.extend(lines[i:j + 1])
            i = j + 1
            continue
        # A member's own comment after it on its line.
        line = re.sub(r"/\*(?!\*)(.*)\*/\s*$", lambda m: "/**<" + escape(m.group(1)) + "*/", line)
        depth += depth_change(line)
        out.append(line)
        i += 1
    if grouping:
        out.append("/**@}*/")
    if subject:
        out.append("/**@}*/")
    sys.stdout.write("\n".join(out))


main()
