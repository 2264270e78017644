#!/usr/bin/env python3
"""Reads a public header and prints it as Doxygen reads it; with --check
HEADER..., fails when an entry's comment lacks one of its parts.

The headers keep plain C comments, which `zetostr --help ENTRY` shows as
they stand. The comment right above a declaration is its documentation and
covers the declarations that follow it up to a blank line or the next
comment (a widestr_fun_ twin below its widestr_nousar_ entry, the forms of
one operation). An entry's comment is written in a light form:

    The brief: its first sentence. Any further description.
    name: what the parameter `name` is (null allowed or not, whose it is).
    Returns: what comes back, and who releases it with what.
    Reports: what holds for all of them, if anything.
    - "text" the first report, and what then happens
    - "text" the next one
    See: its_twin, a_related_entry.

where a line that opens with "name:" (a parameter of the declaration),
"Returns:", "Reports:" or "See:" starts its part and the lines indented
under it continue it. This filter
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
    see = []
    current = None  # the part that an indented line continues
    in_reports = False
    for line in text:
        m = PART.match(line)
        key = m.group(1) if m else None
        rest = (m.group(2) or "") if m else ""
        if key not in parameters and key not in ("Returns", "Reports", "See"):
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
            see.append(rest)
            current = see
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
    see = [n.strip() for n in " ".join(see).rstrip(".").split(",") if n.strip()]
    return description, params, returns, (reports_intro, reports), see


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
    description, given, returns, reports, see = parts_of(text, set(params) | set(LOCATION))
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
            intro = " ".join(reports_intro)
            out.append(" * " + escape(intro[:1].upper() + intro[1:]))
        out.extend(" * - " + escape(" ".join(r)) for r in reports)
    links = [s for s in siblings if s != name] + [t for t in see if t not in siblings]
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


# ---- The C++ layer ----
#
# Its headers keep // comments. A comment right above code documents it; a
# comment that a blank line follows stays plain, and so does all of
# namespace detail. A function at namespace level that calls one C entry
# (the functions of zetostr/functions.hpp) is documented from that entry's
# own comment: its brief, the parameters of the same names, its return and
# its reports, the function's comment adding what is its own.

def c_docs():
    """The parts of every C entry's comment, by the entry's name."""
    docs = {}
    for path in glob.glob(os.path.join(ROOT, "include", "*.h")):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        i = 0
        while i < len(lines):
            if lines[i].strip().startswith("/*") and not SECTION.match(lines[i].strip()):
                j = comment_end(lines, i)
                declarations = declarations_after(lines, j)
                if declarations:
                    text = comment_text(lines[i:j + 1])
                    for a, b in declarations:
                        name, params = declaration_names(lines[a:b + 1])
                        description, given, returns, reports, _ = parts_of(text, set(params))
                        brief, _ = brief_and_details(description)
                        docs[name] = {"brief": brief, "params": given, "returns": returns,
                                      "names": params}
                i = j + 1
                continue
            i += 1
    return docs


def code_only(line):
    """The line without its comment and its literals, for counting braces."""
    line = re.sub(r"'(\\.|[^'\\])'", "''", line)
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    return line.split("//")[0]


CPP_KINDS = [
    (r"^(const )?(Wide)?Arg$", "a text: a pointer (null is passed on as null), an owner, a "
                              "std::string or a view (passed as a terminated copy)"),
    (r"^(Wide)?String &$", "the caller's owner, which holds whatever the entry leaves in it"),
    (r"^(Wide)?String &&$", "an owner handed over: the call releases its string"),
    (r"^(Wide)?List &$", "the caller's list owner, which holds whatever the entry leaves in it"),
]


def cpp_parameters(declaration):
    """(type, name) of each parameter of a function declaration."""
    flat = " ".join(declaration)
    m = re.search(r"\b[A-Za-z_][A-Za-z0-9_]*\s*\(([^()]*)\)", flat)
    out = []
    if not m:
        return out
    # The commas between parameters, not those of template arguments.
    pieces, depth, piece = [], 0, ""
    for ch in m.group(1):
        depth += (ch == "<") - (ch == ">")
        if ch == "," and depth == 0:
            pieces.append(piece)
            piece = ""
        else:
            piece += ch
    pieces.append(piece)
    for a in pieces:
        a = a.split("=")[0].strip()
        p = re.match(r"^(.*?)([A-Za-z_][A-Za-z0-9_]*)$", a)
        if a and p and p.group(1).strip():
            out.append((p.group(1).strip(), p.group(2)))
    return out


def call_arguments(body, entry):
    """The argument expressions of the call of `entry` in `body`."""
    start = body.find(entry + "(") + len(entry) + 1
    pieces, depth, piece = [], 0, ""
    for ch in body[start:]:
        if ch == ")" and depth == 0:
            break
        depth += (ch in "(<") - (ch in ")>")
        if ch == "," and depth == 0:
            pieces.append(piece)
            piece = ""
        else:
            piece += ch
    return pieces + [piece]


def cpp_function_doc(text, declaration, docs, twins):
    """The comment of one function that calls a C entry, or None."""
    body = " ".join(code_only(l) for l in declaration)
    called = [n for n in re.findall(r"\b([A-Za-z_][A-Za-z0-9_]*)\(", body) if n in docs]
    if not called:
        return None
    entry = called[0]
    c = docs[entry]
    # A function whose comment opens with the entries it stands for is
    # that entry in C++; one that uses entries to do something else (widen
    # through the formatting entry) has its own comment.
    opening = re.match(r"^\s*([A-Za-z_][A-Za-z0-9_]*)", " ".join(text))
    if not opening or opening.group(1) not in docs:
        return None
    arguments = call_arguments(body, entry)
    own = [l for l in text if l.strip()]
    # The comment opens with the entries it calls; what follows is its own.
    first = " ".join(own)
    while True:
        m = re.match(r"^([A-Za-z_][A-Za-z0-9_]*)(,? and its wide twin|, | and | or )?[.:]? ?",
                     first)
        if not m or m.group(1) not in docs:
            break
        first = first[m.end():]
    out = ["/// \\brief " + escape(c["brief"])]
    out.append("///")
    out.append("/// Calls " + entry + "()" + (": " + escape(first) if first else "."))
    for ctype, name in cpp_parameters(declaration):
        kind = next((t for r, t in CPP_KINDS if re.match(r, ctype)), None)
        # The entry's parameter that the argument made of this one fills.
        at = next((n for n, a in enumerate(arguments) if re.search(r"\b%s\b" % name, a)), None)
        c_name = c["names"][at] if at is not None and at < len(c["names"]) else name
        said = " ".join(c["params"].get(c_name, []))
        what = "; ".join(x for x in (kind, said) if x) or "as the description says"
        out.append("/// \\param " + name + " " + escape(what))
    result = re.match(r"^\s*(?:inline\s+)?(?:\[\[nodiscard\]\]\s+)?([A-Za-z_:<>]+)", body)
    rtype = result.group(1) if result else "void"
    # The entry's result is this one's only when it is returned as it comes
    # (in an owner or not); who releases it is the owner's business here.
    first_return = re.search(r"\breturn\b(.*)", body)
    direct = first_return and re.match(r"\s+(\w+\s*\(\s*)?" + entry + r"\(", first_return.group(1))
    c_returns = re.sub(r",? the caller's \(\w+ releases it\)", "",
                       " ".join(c["returns"] or [])) if direct else ""
    if rtype in ("String", "WideString", "List", "WideList", "Bytes") and direct:
        out.append("/// \\return the owner of the entry's result, which releases it itself (empty "
                   "where the entry gives null)" + (": " + escape(c_returns) if c_returns else "."))
    elif rtype == "bool":
        out.append("/// \\return true where the entry answers CIERTO, else false" +
                   ("; the entry's answer: " + escape(c_returns) if c_returns else "."))
    elif rtype != "void" and c_returns:
        out.append("/// \\return " + escape(c_returns))
    out.append("/// \\par Reports")
    out.append("/// Those of " + entry + "(), which it calls with these arguments.")
    links = [t for t in twins if t != entry]
    out.append("/// \\sa " + ", ".join(l + "()" for l in [entry] + links))
    return out


def slashes(text, first=False):
    """`text` (lines) as a /// comment: the file's, or a member's, whose
    first sentence is its brief."""
    if first:
        return ["/// \\file " + escape(text[0])] + ["/// " + escape(l) for l in text[1:]]
    brief, details = brief_and_details(text)
    out = ["/// \\brief " + escape(brief)]
    for paragraph in details:
        out.append("///")
        out.append("/// " + escape(paragraph))
    return out


def opened_scopes(line):
    """What each brace of the line opens ("ns", "class", "block") or closes (None)."""
    code = code_only(line)
    kinds = []
    for n, c in enumerate(code):
        if c == "{":
            before = code[:n]
            if re.search(r"\bnamespace\b", before):
                kinds.append("ns")
            elif re.search(r"\b(class|struct|union|enum)\b", before) and "(" not in before:
                kinds.append("class")
            else:
                kinds.append("block")
        elif c == "}":
            kinds.append(None)
    return kinds


CLASS_LIKE = r"^(template\s*<.*>\s*)?(class|struct|enum|union|namespace)\b"


def cpp_main(lines):
    docs = c_docs()
    out = []
    scopes = []    # what each open brace opened
    first = True
    subject = False
    i = 0

    def advance(line):
        for kind in opened_scopes(line):
            if kind is None:
                if scopes:
                    scopes.pop()
            else:
                scopes.append(kind)

    def in_detail():
        return any(k == "detail" for k in scopes)

    while i < len(lines):
        stripped = lines[i].strip()
        documentable = (not scopes or scopes[-1] in ("ns", "class")) and not in_detail()
        if stripped.startswith("//") and documentable:
            j = i
            while j + 1 < len(lines) and lines[j + 1].strip().startswith("//"):
                j += 1
            text = [re.sub(r"^\s*// ?", "", l) for l in lines[i:j + 1]]
            follows = lines[j + 1].strip() if j + 1 < len(lines) else ""
            m = re.match(r"^// ---- (.*) ----$", stripped)
            if first:
                out.extend(slashes(text, first=True))
                first = False
            elif m and i == j:
                if subject:
                    out.append("/** @} */")
                out.append("/** \\name " + escape(m.group(1)) + " */")
                out.append("/** @{ */")
                subject = True
            elif follows.startswith("#if") and scopes and scopes[-1] == "class":
                # A member whose form the language version chooses.
                out.extend(slashes(text))
            elif follows == "" or follows.startswith("#") or follows.startswith("}") or \
                    re.match(r"^(public|private|protected):", follows):
                out.extend(lines[i:j + 1])
            elif re.match(CLASS_LIKE, " ".join(l.strip() for l in lines[j + 1:j + 3])):
                out.extend(slashes(text))
            else:
                # The declarations the comment covers: at namespace level (the
                # byte and wide forms of a function) those up to a blank line,
                # the next comment or a class; in a class the next member, or
                # the run of operators that follows (the comparisons).
                namespace_level = not scopes or scopes[-1] == "ns"
                operators = re.match(r"^friend .*\boperator\b", follows)
                k = j + 1
                runs = []
                while k < len(lines) and lines[k].strip() and \
                        (namespace_level or not runs or
                         operators and re.match(r"^(friend .*\boperator\b|#)", lines[k].strip())) and \
                        not lines[k].strip().startswith("//") and \
                        not re.match(r"^(public|private|protected):", lines[k].strip()) and \
                        not re.match(CLASS_LIKE, lines[k].strip()):
                    start = k
                    if lines[k].strip().startswith("#"):
                        # A line of the preprocessor (the forms a language
                        # version chooses) is no declaration of the run.
                        k += 1
                        runs.append((start, k))
                        continue
                    level = 0
                    while True:
                        code = code_only(lines[k])
                        level += code.count("{") - code.count("}")
                        ended = level == 0 and code.rstrip().endswith(("}", ";"))
                        k += 1
                        if ended or k >= len(lines):
                            break
                    runs.append((start, k))
                called = []
                for a, b in runs:
                    called += [n for n in re.findall(r"\b([A-Za-z_][A-Za-z0-9_]*)\(",
                                                      " ".join(code_only(l) for l in lines[a:b]))
                               if n in docs][:1]
                for a, b in runs:
                    if not lines[a].strip().startswith("#"):
                        doc = cpp_function_doc(text, lines[a:b], docs, called) \
                            if namespace_level else None
                        out.extend(doc if doc else slashes(text))
                    out.extend(lines[a:b])
                    for l in lines[a:b]:
                        advance(l)
                i = k
                continue
            i = j + 1
            continue
        line = lines[i]
        if documentable and not stripped.startswith(("//", "}")):
            # A member's own comment after it on its line.
            line = re.sub(r"^(.*\S.*?)\s*// (.*)$",
                          lambda m: m.group(1) + "  ///< " + escape(m.group(2)), line)
        if re.match(r"^namespace detail \{", stripped):
            scopes.append("detail")
            advance(line.replace("{", "", 1))
        else:
            advance(line)
        if subject and not scopes and stripped.startswith("}"):
            out.append("/** @} */")
            subject = False
        out.append(line)
        i += 1
    sys.stdout.write("\n".join(out))


def check(paths):
    """Whether every entry's comment has its parts: a line for each
    parameter and, unless it returns nothing, its return. Prints each that
    lacks one, as the compilers print an error."""
    complete = True
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for i, line in enumerate(lines):
            if not line.startswith("ZT_EXPORT ") or i == 0:
                continue
            # The comment above the declarations this one closes a run of.
            j = i - 1
            while j > 0 and (lines[j].startswith("ZT_EXPORT ") or lines[j].startswith("    ") or
                             re.match(r"^ +[A-Za-z_].*[,;]$", lines[j])):
                j -= 1
            if not lines[j].rstrip().endswith("*/"):
                print("%s:%d: error: %s has no comment" % (path, i + 1, line), file=sys.stderr)
                complete = False
                continue
            k = j
            while k > 0 and not lines[k].lstrip().startswith("/*"):
                k -= 1
            end = i
            while not lines[end].rstrip().endswith(";"):
                end += 1
            name, params = declaration_names(lines[i:end + 1])
            _, given, returns, _, _ = parts_of(comment_text(lines[k:j + 1]), set(params))
            missing = [p for p in params if p not in given and p not in LOCATION]
            if not returns and not line.startswith("ZT_EXPORT void "):
                missing.append("Returns")
            if missing:
                print("%s:%d: error: %s lacks %s in its comment" %
                      (path, i + 1, name, ", ".join(missing)), file=sys.stderr)
                complete = False
    return complete


if sys.argv[1] == "--check":
    sys.exit(0 if check(sys.argv[2:]) else 1)
elif sys.argv[1].endswith(".hpp"):
    with open(sys.argv[1], encoding="utf-8") as f:
        cpp_main(f.read().split("\n"))
else:
    main()
